// bearing-catalog interchange: what replaces a bearing, without the window.
#pragma once

#include "tools/catalog/options.h"

#include <ostream>

namespace bearing::cli {

// A lookup on bde.mdb in the current directory through the search's guarded
// run, printing the grid's seven columns, 匹配依据 and Δ as CSV in rank order;
// how the request was read and the result caption go to `log`. With --explain,
// the designation's parts and their meanings, without opening any file. With
// --batch, an enquiry list (runInterchangeBatch), read from standard input for "-".
void runInterchange(const InterchangeOptions& options, std::ostream& out, std::ostream& log);

} // namespace bearing::cli
