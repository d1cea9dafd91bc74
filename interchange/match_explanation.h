// What a row of a lookup's result is, in one line: its designation split into
// parts, each with its meaning, and its sizes.
#pragma once

#include "interchange/lookup.h"

#include <string>

namespace bearing::interchange {

// "SKF 6204-2RS1: 6204 深沟球轴承 d20 D47 B14 · 2RS1 两面接触式密封 · C3 径向游隙大于普通组"
// for the match at `position`: the row's brand model (its new model when it has
// none), then prefixes, base number with the row's sizes, and suffixes. A size
// match whose type differs from the starting row's says so at the end. Empty
// for a row without any model number.
[[nodiscard]] std::string explainMatch(const LookupResult& result, std::size_t position);

} // namespace bearing::interchange
