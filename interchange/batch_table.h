// An enquiry list's result as a table of text, as every output shows it: the
// command's CSV and workbook, and the window's copy and export.
#pragma once

#include "interchange/batch_lookup.h"
#include "interchange/xlsx_export.h"

#include <optional>
#include <string>
#include <vector>

namespace bearing::interchange {

// 行号, 询价型号, 识别为, 状态, one column per brand (its name), 数量, 备注.
[[nodiscard]] std::vector<std::string> batchTitles(const BatchResult& batch);

// Which of the titles hold numbers (行号, 数量).
[[nodiscard]] std::vector<bool> batchNumberColumns(const BatchResult& batch);

// A line's cells under batchTitles(); std::nullopt where there is nothing.
[[nodiscard]] std::vector<std::optional<std::string>> batchRow(const BatchResult& batch,
                                                               const BatchLine& line);

// The table as a workbook's sheet, under `lines` (what the list was, the
// catalogue, the date).
[[nodiscard]] SheetTable batchSheet(const BatchResult& batch, std::vector<SheetLine> lines);

// "批量互换查询：30行，其中完全相同12行、可替换9行、未找到9行": the lines,
// then how many of each status, in the order of the statuses.
[[nodiscard]] std::string batchCaption(const BatchResult& batch);

} // namespace bearing::interchange
