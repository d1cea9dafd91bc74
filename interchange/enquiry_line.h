// One line of a customer's enquiry list: the designation or size asked for,
// how many, and what the customer wrote beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

// The longest line read, in characters; longer lines are kept with a reason,
// as a stray paragraph pasted into the list would be.
inline constexpr std::size_t kLongestEnquiryLine = 1000;
// The most characters of a line the table shows of one that cannot be read.
inline constexpr std::size_t kShownEnquiryText = 60;

struct EnquiryLine {
    // Where it stands in what was given, as the user counts: the line of the
    // text, the row of the sheet.
    std::size_t number = 0;
    // The designation or size, as given (trimmed).
    std::string text;
    std::optional<std::uint32_t> quantity;
    // The further columns; a second column that is no quantity is part of it.
    std::string remark;
    // Why the line cannot be looked up; empty when it can.
    std::string problem;
};

// A line from its columns: the designation or size, then the quantity, then
// the remark. A single column may end in a quantity with its unit ("6204
// 10件"): a bare number after a space is part of the designation (NU 204).
// std::nullopt for a line with nothing in it. A line too long, holding
// control characters or bytes that were no text is kept, with its problem.
[[nodiscard]] std::optional<EnquiryLine> enquiryLine(std::size_t number,
                                                     std::vector<std::string> columns);

// A quantity: a whole number, optionally followed by a unit (件, 套, 个, 只,
// pcs, pc, set, sets; with or without a space). std::nullopt for anything else.
[[nodiscard]] std::optional<std::uint32_t> readQuantity(std::string_view text);

} // namespace bearing::interchange
