// A table written as an Excel workbook (.xlsx): a few lines saying what the table is (the query,
// the tolerance, the date) above a title row and the rows, numbers stored as numbers, the title
// row frozen and the columns as wide as their contents. Free of widgets, so that the window and
// the command line write the same file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace bearing::interchange {

// A moment of the local clock, as a spreadsheet's date cell holds it.
struct SheetDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
};

// A line above the table: its label in the first cell, its value in the second.
struct SheetLine {
    std::string label;
    std::variant<std::string, double, SheetDateTime> value;
};

struct SheetColumn {
    std::string title;
    // Cells that read wholly as a decimal number are stored as numbers; any other text (a size
    // written "bis 14") stays text.
    bool numbers = false;
    // Cells whose whole text is a key here are filled with its colour (0xRRGGBB): a status
    // column read at a glance.
    std::vector<std::pair<std::string, std::uint32_t>> fills{};
};

struct SheetTable {
    // The worksheet's tab name; Excel allows 31 characters and none of []:*?/\.
    std::string name;
    std::vector<SheetLine> lines;
    std::vector<SheetColumn> columns;
    // UTF-8 cells, one per column; std::nullopt for an empty cell.
    std::vector<std::vector<std::optional<std::string>>> rows;
};

// Writes `table` to `path`. The workbook is made in the temporary folder, then written beside
// `path` and renamed into place, so a failure leaves no partial file and an existing file intact.
// Throws std::runtime_error with the reason.
void writeXlsx(const std::filesystem::path& path, const SheetTable& table);

} // namespace bearing::interchange
