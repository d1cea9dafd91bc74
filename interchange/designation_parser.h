// Reading a designation as a structure: any maker's writing, the current
// national one, an old national number or an inch maker's number, each
// reading labelled with the system it belongs to.
#pragma once

#include "interchange/reading.h"

#include <string_view>
#include <vector>

namespace bearing::interchange {

// Every way `text` can be read, the likeliest first, never empty:
// - a brand word may lead it ("SKF 6204-2RS1", "skf6204"); full-width
//   characters read as ASCII; case, spaces, '-', '.' and '_' separate parts;
// - run-together writing is split by the structure and by which basic
//   designations the dimension tables hold: 6082RS is only 608-2RS, 62202RS is
//   both 6220-2RS and 62202-RS, and a separator leaves one reading;
// - a whole number that is an old national number reads as the current number
//   it stands for, after the current reading when the number is valid in both;
// - text with no basic designation gives one Literal reading that says so.
// Suffix codes whose meaning differs between makers are read by the brand word.
[[nodiscard]] std::vector<Reading> readDesignation(std::string_view text);

} // namespace bearing::interchange
