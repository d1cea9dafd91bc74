// A designation's letters and digits, upper case, with where the writer put
// separators: what the parser reads, whatever way the text was typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bearing::interchange {

// '/' is kept before a bore size (62/22), '.' inside one (619/2.5); every other
// sign, space or control character only marks a boundary.
struct DesignationText {
    std::string text;
    std::uint64_t boundaries = 0; // bit i: a separator stood before character i

    [[nodiscard]] bool boundaryAt(std::size_t at) const {
        return at >= text.size() || ((boundaries >> at) & 1U) != 0;
    }
    // One past the last character of the part that `at` is in.
    [[nodiscard]] std::size_t segmentEnd(std::size_t at) const {
        std::size_t end = at + 1;
        while (!boundaryAt(end))
            ++end;
        return end;
    }
};

// Longer text is no designation; the limit keeps the boundaries in one word.
inline constexpr std::size_t kMaxDesignationCharacters = 63;

// Reads `in` (ASCII; full-width forms already narrowed) into `out`. False for
// text that is no designation: other than ASCII, too long, or nothing but separators.
[[nodiscard]] bool readDesignationText(std::string_view in, DesignationText& out);

} // namespace bearing::interchange
