// The cells of an Excel workbook's (.xlsx) first sheet, as text: all an
// enquiry list needs of a workbook. Read with libzip and Qt's XML reader.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

// A workbook that cannot be read; what() says why, in the user's language,
// without the file's name (the caller knows it).
class WorkbookError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A row of the sheet that holds something.
struct WorkbookRow {
    std::size_t number = 0; // as the sheet numbers it, from 1
    // Column A first; cells left empty between filled ones are empty text.
    std::vector<std::string> cells;
};

// The first worksheet in the workbook's order (not the order in the zip):
// shared and inline text, numbers in their shortest form ("6204", "20.5"),
// TRUE and FALSE, error codes as written. Formulas give their stored value.
// Throws WorkbookError for bytes that are no zip, a zip that is no workbook or
// has no sheet, and parts larger than any enquiry list.
[[nodiscard]] std::vector<WorkbookRow> firstSheetRows(std::string_view bytes);

} // namespace bearing::interchange
