// The statement engine's text matching: LIKE over case-folded text and comparisons with an
// already folded operand, on the text rules of table/text_rules.h.
#pragma once

#include <optional>
#include <string_view>

namespace bearing {

// Whole-value LIKE over folded code points: "%" matches any run, including an
// empty one, "_" exactly one code point; every other code point matches itself.
[[nodiscard]] bool likeMatches(std::u32string_view value, std::u32string_view pattern);

// `pattern` already lowered; same rules as likeMatches, for text without any byte above 0x7F.
[[nodiscard]] bool likeMatchesAscii(std::string_view value, std::string_view pattern);
// A LIKE prefix `run`, already lowered, on one cell; nullopt when the cell's first bytes are not
// all ASCII and the cell must be folded to tell.
[[nodiscard]] std::optional<bool> startsWithAscii(std::string_view value, std::string_view run);
// <0, 0, >0 as the folded forms compare; `lowered` already lowered.
[[nodiscard]] int compareAsciiIgnoringCase(std::string_view value, std::string_view lowered);

// <0, 0, >0 as `value` folded compares with `folded`, code point by code
// point, stopping at the first that differs.
[[nodiscard]] int compareFolded(std::string_view value, std::u32string_view folded);

} // namespace bearing
