// Enquiry lines from text: cells pasted from a spreadsheet, lines of a message,
// a CSV or text file already read as UTF-8.
#pragma once

#include "interchange/enquiry_line.h"

#include <string_view>
#include <vector>

namespace bearing::interchange {

// One enquiry line per line of `utf8`, empty lines skipped. On each line the
// columns are separated by tabs (a spreadsheet's cells), else by commas (a
// CSV, whose fields may be quoted as RFC 4180 quotes them, line breaks
// included), else by two or more spaces: a single space belongs to the
// designation or size ("NSK 6204 DDU", "20 x 47 x 14"). A quoted field left
// open is read as far as its own line, which then says so, and the lines after
// it are read as lines.
[[nodiscard]] std::vector<EnquiryLine> readEnquiryText(std::string_view utf8);

} // namespace bearing::interchange
