// The cells of an enquiry list's result.
#include "interchange/batch_table.h"

#include <array>

namespace bearing::interchange {

namespace {

constexpr std::size_t kStatusCount = static_cast<std::size_t>(EnquiryStatus::Unreadable) + 1;
// 状态, after 行号, 询价型号 and 识别为.
constexpr std::size_t kStatusColumn = 3;

} // namespace

std::vector<std::string> batchTitles(const BatchResult& batch) {
    std::vector<std::string> titles{"行号", "询价型号", "识别为", "状态"};
    titles.insert(titles.end(), batch.brands.begin(), batch.brands.end());
    titles.emplace_back("数量");
    titles.emplace_back("备注");
    return titles;
}

std::vector<bool> batchNumberColumns(const BatchResult& batch) {
    std::vector<bool> numbers(batch.brands.size() + 6, false);
    numbers.front() = true;
    numbers[numbers.size() - 2] = true;
    return numbers;
}

std::vector<std::optional<std::string>> batchRow(const BatchResult& batch, const BatchLine& line) {
    const auto text = [](const std::string& value) {
        return value.empty() ? std::nullopt : std::optional<std::string>(value);
    };
    std::vector<std::optional<std::string>> row{std::to_string(line.enquiry.number),
                                                text(line.enquiry.text), text(line.reading),
                                                std::string(statusLabel(line.status))};
    for (std::size_t b = 0; b < batch.brands.size(); ++b) {
        const auto best = batch.best(line, b);
        row.push_back(best ? std::optional<std::string>(*best) : std::nullopt);
    }
    row.push_back(line.enquiry.quantity
                      ? std::optional<std::string>(std::to_string(*line.enquiry.quantity))
                      : std::nullopt);
    row.push_back(text(line.enquiry.remark));
    return row;
}

SheetTable batchSheet(const BatchResult& batch, std::vector<SheetLine> lines) {
    SheetTable sheet;
    sheet.name = "批量互换查询";
    sheet.lines = std::move(lines);
    const std::vector<bool> numbers = batchNumberColumns(batch);
    const std::vector<std::string> titles = batchTitles(batch);
    for (std::size_t c = 0; c < titles.size(); ++c)
        sheet.columns.push_back({titles[c], numbers[c]});
    for (std::size_t s = 0; s < kStatusCount; ++s) {
        const auto status = static_cast<EnquiryStatus>(s);
        sheet.columns[kStatusColumn].fills.emplace_back(statusLabel(status), statusColour(status));
    }
    for (const BatchLine& line : batch.lines)
        sheet.rows.push_back(batchRow(batch, line));
    return sheet;
}

std::string batchCaption(const BatchResult& batch) {
    std::array<std::size_t, kStatusCount> counts{};
    for (const BatchLine& line : batch.lines)
        ++counts[static_cast<std::size_t>(line.status)];
    std::string out = "批量互换查询：" + std::to_string(batch.lines.size()) + "行";
    std::string kinds;
    for (std::size_t s = 0; s < kStatusCount; ++s)
        if (counts[s] > 0)
            kinds += (kinds.empty() ? "，其中" : "、") +
                     std::string(statusLabel(static_cast<EnquiryStatus>(s))) +
                     std::to_string(counts[s]) + "行";
    return out + kinds;
}

} // namespace bearing::interchange
