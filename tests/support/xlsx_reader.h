// An Excel workbook read back for tests: the first worksheet's cells with their stored types, the
// frozen rows and the column widths, through libzip and Qt's XML reader.
#pragma once

#include <QMap>
#include <QString>

#include <filesystem>

namespace bearing::test {

struct XlsxCell {
    // "s" a shared text, "n" a number (a date is a number with a date style), "str"/"inlineStr"
    // other text.
    QString type;
    // The text, or the number as written.
    QString value;
    // The cell's style index; 0 is the workbook's default.
    int style = 0;
};

struct XlsxSheet {
    // By reference: "A1", "B7".
    QMap<QString, XlsxCell> cells;
    // The rows above the frozen split; 0 when nothing is frozen.
    int frozenRows = 0;
    // Column widths by 1-based column number, in Excel's character widths.
    QMap<int, double> widths;
};

// Throws std::runtime_error when the file is no workbook with a first worksheet.
[[nodiscard]] XlsxSheet readFirstSheet(const std::filesystem::path& path);

} // namespace bearing::test
