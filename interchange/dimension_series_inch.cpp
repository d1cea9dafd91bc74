// Inch deep groove ball bearings of the 1600 series, published in fractions of an inch and
// kept here in millimetres. The designation is a catalogue number, not a bore code.
#include "interchange/dimension_series.h"

#include <array>

namespace bearing::interchange {

namespace {

constexpr double inches(double numerator, double denominator = 1) {
    return numerator / denominator * 25.4;
}

constexpr std::array kSeries1600 = std::to_array<DimensionRow>({
    {"01", inches(3, 16), inches(11, 16), inches(1, 4)},
    {"02", inches(1, 4), inches(11, 16), inches(1, 4)},
    {"03", inches(5, 16), inches(7, 8), inches(9, 32)},
    {"04", inches(3, 8), inches(7, 8), inches(9, 32)},
    {"05", inches(5, 16), inches(29, 32), inches(5, 16)},
    {"06", inches(3, 8), inches(29, 32), inches(5, 16)},
    {"07", inches(7, 16), inches(29, 32), inches(5, 16)},
    {"14", inches(3, 8), inches(9, 8), inches(3, 8)},
    {"15", inches(7, 16), inches(9, 8), inches(3, 8)},
    {"16", inches(1, 2), inches(9, 8), inches(3, 8)},
    {"20", inches(7, 16), inches(11, 8), inches(7, 16)},
    {"21", inches(1, 2), inches(11, 8), inches(7, 16)},
    {"22", inches(9, 16), inches(11, 8), inches(7, 16)},
    {"23", inches(5, 8), inches(11, 8), inches(7, 16)},
    {"28", inches(5, 8), inches(13, 8), inches(1, 2)},
    {"30", inches(3, 4), inches(13, 8), inches(1, 2)},
    {"33", inches(5, 8), inches(7, 4), inches(1, 2)},
    {"35", inches(3, 4), inches(7, 4), inches(1, 2)},
    {"38", inches(3, 4), inches(2), inches(9, 16)},
    {"40", inches(7, 8), inches(2), inches(9, 16)},
    {"41", inches(1), inches(2), inches(9, 16)},
    {"52", inches(9, 8), inches(5, 2), inches(5, 8)},
    {"54", inches(5, 4), inches(5, 2), inches(5, 8)},
    {"57", inches(5, 4), inches(41, 16), inches(11, 16)},
    {"58", inches(21, 16), inches(41, 16), inches(11, 16)},
});

constexpr DimensionTable series1600{"1600 series inch ball bearing table (Bearings.net catalogue)",
                                    kSeries1600};

constexpr std::array kDesignations = std::to_array<DesignationSeries>({
    {"16", &series1600},
});

} // namespace

std::span<const DesignationSeries> inchSeries() {
    return kDesignations;
}

} // namespace bearing::interchange
