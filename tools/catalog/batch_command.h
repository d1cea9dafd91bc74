// bearing-catalog interchange --batch: a customer's enquiry list looked up at once.
#pragma once

#include "tools/catalog/options.h"

#include <istream>
#include <ostream>

namespace bearing::cli {

// Reads the list (options.batch: a file, or "-" for `in`), looks every line up
// on bde.mdb in the current directory in one guarded run, and prints a line per
// enquiry line as CSV to `out`, or writes it to the workbook options.xlsx; the
// result's caption goes to `log`.
void runInterchangeBatch(const InterchangeOptions& options, std::istream& in, std::ostream& out,
                         std::ostream& log);

} // namespace bearing::cli
