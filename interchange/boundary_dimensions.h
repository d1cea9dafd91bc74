// Standard boundary dimensions of a basic designation, from the published
// dimension series, so that a bearing's size is known with or without a
// catalogue row for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

// Millimetres, in the order inner d, outer D, width B.
struct BoundaryDimensions {
    double inner = 0;
    double outer = 0;
    // B: the width (the inner ring's for a tapered roller bearing, the height H
    // of a thrust bearing).
    double width = 0;
    // T, the overall width of a tapered roller bearing; empty for every other type.
    std::optional<double> totalWidth;
    // The published table the entry comes from ("ISO 15:2017, diameter series 2").
    std::string_view source;
};

// The dimensions of `basic`, a basic designation as the parser writes it: upper
// case ASCII without separators, type letters, series digits and bore code
// ("6204", "30204", "NU220", "623", "62/22", "619/2.5", "UC204", "HK1012",
// "1602", "MR105", "51105"); empty when no published series holds it. That a
// basic designation is found here is what tells the parser it exists.
[[nodiscard]] std::optional<BoundaryDimensions> standardDimensions(std::string_view basic);

// Every basic designation the published series hold, in table order: what a parser's tests
// and fuzzing start from.
[[nodiscard]] std::vector<std::string> standardDesignations();

} // namespace bearing::interchange
