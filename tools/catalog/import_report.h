// What import tells the user when it is done: the rows written, and how each column was stored.
#pragma once

#include "tools/catalog/import_command.h"

#include <string>

namespace bearing::cli {

// Lines ending in a line feed: the rows, the file and the encoding first, then
// one indented line per column with its type and why it got it, then the
// columns the search needs that the file lacks.
[[nodiscard]] std::string importReport(const ImportSummary& summary, const std::string& mdbPath);

} // namespace bearing::cli
