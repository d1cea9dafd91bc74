// The Excel workbook of a table, through libxlsxwriter.
#include "interchange/xlsx_export.h"

#include "platform/file_io.h"
#include "platform/scratch_file.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bearing::interchange {

namespace {

// Wide enough for a long brand model, narrow enough that one odd cell does not push the others off
// the screen.
constexpr double kWidestColumn = 48;

std::optional<double> numberIn(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Columns are measured in widths of a digit: a Chinese character (three UTF-8 bytes and more)
// takes two.
double textWidth(std::string_view text) {
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80)
            continue;
        width += byte >= 0xE0 ? 2 : 1;
    }
    return width;
}

void check(lxw_error error, const char* what) {
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(std::string("无法写出 Excel 表格（") + what + "）：" +
                                 lxw_strerror(error));
}

void writeLine(lxw_worksheet* sheet, lxw_row_t row, const SheetLine& line, lxw_format* label,
               lxw_format* date) {
    check(worksheet_write_string(sheet, row, 0, line.label.c_str(), label), "标题");
    if (const auto* text = std::get_if<std::string>(&line.value)) {
        check(worksheet_write_string(sheet, row, 1, text->c_str(), nullptr), "说明");
    } else if (const auto* number = std::get_if<double>(&line.value)) {
        check(worksheet_write_number(sheet, row, 1, *number, nullptr), "说明");
    } else {
        const auto& when = std::get<SheetDateTime>(line.value);
        lxw_datetime cell{when.year, when.month, when.day, when.hour, when.minute, 0};
        check(worksheet_write_datetime(sheet, row, 1, &cell, date), "日期");
    }
}

void fillBook(lxw_workbook* book, const SheetTable& table) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, table.name.c_str());
    if (sheet == nullptr)
        throw std::runtime_error("无法建立 Excel 工作表“" + table.name + "”。");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd hh:mm");
    format_set_align(date, LXW_ALIGN_LEFT);

    lxw_row_t row = 0;
    for (const SheetLine& line : table.lines)
        writeLine(sheet, row++, line, bold, date);
    if (!table.lines.empty())
        ++row;

    // Each column's filled cells' formats, beside the texts they fill.
    std::vector<std::vector<std::pair<std::string, lxw_format*>>> fills(table.columns.size());
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        for (const auto& [text, colour] : table.columns[c].fills) {
            lxw_format* fill = workbook_add_format(book);
            format_set_bg_color(fill, colour);
            fills[c].emplace_back(text, fill);
        }
    const auto fillOf = [&fills](std::size_t column, const std::string& text) -> lxw_format* {
        for (const auto& [filled, format] : fills[column])
            if (filled == text)
                return format;
        return nullptr;
    };

    std::vector<double> widths(table.columns.size());
    const lxw_row_t titles = row;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const SheetColumn& column = table.columns[c];
        check(worksheet_write_string(sheet, titles, lxw_col_t(c), column.title.c_str(), bold),
              "列标题");
        widths[c] = textWidth(column.title);
    }
    for (const auto& cells : table.rows) {
        ++row;
        for (std::size_t c = 0; c < cells.size() && c < table.columns.size(); ++c) {
            if (!cells[c])
                continue;
            const std::string& text = *cells[c];
            widths[c] = std::max(widths[c], textWidth(text));
            const std::optional<double> number =
                table.columns[c].numbers ? numberIn(text) : std::nullopt;
            if (number)
                check(worksheet_write_number(sheet, row, lxw_col_t(c), *number, nullptr), "数字");
            else
                check(
                    worksheet_write_string(sheet, row, lxw_col_t(c), text.c_str(), fillOf(c, text)),
                    "文字");
        }
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        check(worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c),
                                   std::min(widths[c] + 2, kWidestColumn), nullptr),
              "列宽");
    // The titles stay in view however far down the rows are scrolled.
    worksheet_freeze_panes(sheet, titles + 1, 0);
}

void writeBook(const std::filesystem::path& path, const SheetTable& table) {
    lxw_workbook* book = workbook_new(path.c_str());
    if (book == nullptr)
        throw std::runtime_error("无法建立 Excel 表格。");
    try {
        fillBook(book, table);
    } catch (...) {
        // Closing also frees it; the scratch file it writes is removed with its folder entry.
        workbook_close(book);
        throw;
    }
    check(workbook_close(book), "保存");
}

} // namespace

void writeXlsx(const std::filesystem::path& path, const SheetTable& table) {
    // libxlsxwriter writes to a file name; the finished workbook is then written in one piece.
    const ScratchFile scratch("bearing-xlsx-");
    writeBook(scratch.path(), table);
    const std::vector<unsigned char> bytes = readWholeFile(scratch.path());
    writeFileAtomically(path, bytes.data(), bytes.size(), true);
}

} // namespace bearing::interchange
