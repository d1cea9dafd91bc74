// A lookup's result and how it is shown.
#include "interchange/lookup.h"

#include "interchange/reading_text.h"
#include "interchange/size_text.h"

#include <QCoreApplication>

namespace bearing::interchange {

std::string_view basisLabel(Basis basis) {
    switch (basis) {
    case Basis::NewModel:
        return "新型号";
    case Basis::OldModel:
        return "旧型号";
    case Basis::BrandModel:
        return "品牌型号";
    case Basis::Size:
        return "尺寸";
    case Basis::SameModel:
        return "同型号";
    case Basis::EquivalentClosure:
        return "等效密封";
    case Basis::Nearest:
        return "最接近";
    }
    return {};
}

bool ReadRequest::inInches() const {
    for (const auto* size : {&inner, &outer, &height})
        if (*size && !(*size)->inches.empty())
            return true;
    return false;
}

std::string ReadRequest::description() const {
    std::string out;
    for (const Reading& reading : readings)
        out += (out.empty() ? "" : "；") + describe(reading);
    if (readings.empty() && !key.empty())
        out = QCoreApplication::translate("Interchange", "型号 %1")
                  .arg(QString::fromStdString(key))
                  .toStdString();
    const auto part = [&out](const char* name, const std::optional<Dimension>& size) {
        if (!size)
            return;
        if (!out.empty())
            out += " × ";
        out += std::string(name) + " " + millimetreText(size->millimetres) + " mm";
        if (!size->inches.empty())
            out += " (" + size->inches + ")";
    };
    if (!key.empty() && bySize())
        out += "，";
    const std::size_t sizesFrom = out.size();
    part("d", inner);
    part("D", outer);
    part("B", height);
    if (out.size() > sizesFrom && out.compare(sizesFrom, 3, " × ") == 0)
        out.erase(sizesFrom, 3);
    if (bySize())
        out += " ± " + millimetreText(tolerance) + " mm";
    if (!brand.empty())
        out += QCoreApplication::translate("Interchange", "，品牌 %1")
                   .arg(QString::fromStdString(brand))
                   .toStdString();
    if (!note.empty())
        out += QCoreApplication::translate("Interchange", "（%1）")
                   .arg(QString::fromStdString(note))
                   .toStdString();
    return out;
}

LookupResult::LookupResult(
    ReadRequest request, std::shared_ptr<const Table> table,
    std::array<std::size_t, static_cast<std::size_t>(catalogue::GridColumn::Count)> gridColumns,
    std::vector<Match> matches)
    : m_request(std::move(request)), m_table(std::move(table)), m_columns(gridColumns),
      m_matches(std::move(matches)) {
    for (const Match& match : m_matches) {
        if (match.typeDiffers)
            ++m_typeDiffers;
        else
            ++m_counts[static_cast<std::size_t>(match.basis)];
    }
}

std::optional<std::string_view> LookupResult::value(std::size_t position,
                                                    catalogue::GridColumn column) const {
    return m_table->cell(m_matches[position].row, m_columns[static_cast<std::size_t>(column)]);
}

std::string LookupResult::deviationText(std::size_t position) const {
    const auto& deviation = m_matches[position].deviation;
    return deviation ? millimetreText(*deviation) : std::string();
}

std::string LookupResult::caption() const {
    std::string out = "互换查询结果：" + std::to_string(m_matches.size()) + "条";
    std::string kinds;
    const auto kind = [&kinds](std::string_view label, std::size_t count) {
        if (count > 0)
            kinds += (kinds.empty() ? "，其中" : "、") + std::string(label) +
                     std::to_string(count) + "条";
    };
    for (std::size_t b = 0; b < kBasisCount; ++b)
        kind(basisLabel(static_cast<Basis>(b)), m_counts[b]);
    kind(kTypeDiffersLabel, m_typeDiffers);
    return out + kinds;
}

} // namespace bearing::interchange
