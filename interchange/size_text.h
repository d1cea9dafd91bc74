// Sizes as a user types them: millimetres, inches with their fractions, and
// the trade's d × D × B text.
#pragma once

#include "interchange/lookup.h"

#include <optional>
#include <string_view>
#include <vector>

namespace bearing::interchange {

// The largest size taken, in millimetres: beyond any bearing made.
inline constexpr double kLargestSize = 100000.0;

// One size: "47", "47.5", "47mm", or inches: 1/2", 0.5in, 1-3/8", 1 3/8 in.
// `field` names the size in the message of the LookupInputError thrown for
// anything else (a negative, zero or huge value, 1/0", letters).
[[nodiscard]] Dimension readDimension(std::string_view text, std::string_view field);

// The tolerance in millimetres, 0 to kMaxTolerance; empty text gives the default.
[[nodiscard]] double readTolerance(std::string_view text);

// A size text in the trade's order d × D [× B], parts joined by x, X, ×, * (or
// their full-width forms): "20x47x14", "20*47", "1/2\" x 1-3/8\"". A single
// part counts as a size only with a unit ("20mm", "1/2\""): a bare number is a
// designation. std::nullopt when the text is no size at all (it is then read
// as a designation); LookupInputError when it is one written wrongly.
struct SizeText {
    std::optional<Dimension> inner;
    std::optional<Dimension> outer;
    std::optional<Dimension> height;
};
[[nodiscard]] std::optional<SizeText> readSizeText(std::string_view text);

// A length in millimetres as shown: at most three decimals, no trailing zeros.
[[nodiscard]] std::string millimetreText(double millimetres);

} // namespace bearing::interchange
