// How well an enquiry line is answered: one word for the clerk, decided in one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bearing::interchange {

enum class EnquiryStatus : std::uint8_t {
    Identical,   // 完全相同: a row is the bearing itself, nothing differing
    Replaceable, // 可替换: rows of its basic designation and closure class that differ in
                 // some way, or write the closure another maker's way
    SizeOnly,    // 仅尺寸相同: only rows of the same size
    Ambiguous,   // 有歧义: the line reads as more than one bearing
    NotFound,    // 未找到
    Unreadable,  // 无法识别
};

[[nodiscard]] std::string_view statusLabel(EnquiryStatus status);
// The background a status is shown on (0xRRGGBB), in the window and the workbook alike: greens
// for an answer, amber for a size alone or a doubt, reds for none.
[[nodiscard]] std::uint32_t statusColour(EnquiryStatus status);

// What the lookup of a line found, as the status needs it.
struct StatusFacts {
    bool readable = true;
    // How many bearings the line reads as; more than one is ambiguous.
    std::size_t readings = 1;
    // A row of the same basic designation and closure class with nothing
    // differing (for a text the parser could not read: whose new or brand
    // model is that text whole).
    bool wholeDesignation = false;
    // Rows found by designation otherwise: some 差异, the same new model, an
    // equivalent closure.
    bool otherDesignation = false;
    bool size = false;
};

// The status of a line: unreadable before anything else, then ambiguous, then
// the best thing found.
[[nodiscard]] EnquiryStatus enquiryStatus(const StatusFacts& facts);

} // namespace bearing::interchange
