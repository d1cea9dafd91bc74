// ISO 15 dimension series of width series 2 and 3 (22, 23, 30, 31, 32) and the self-aligning
// ball, cylindrical roller, spherical roller and wide deep groove ball designation series
// made in them.
#include "interchange/dimension_series.h"

#include <array>

namespace bearing::interchange {

namespace {

constexpr std::array kSeries22 = std::to_array<DimensionRow>({
    {"00", 10, 30, 14},   {"01", 12, 32, 14},   {"02", 15, 35, 14},   {"03", 17, 40, 16},
    {"04", 20, 47, 18},   {"05", 25, 52, 18},   {"06", 30, 62, 20},   {"07", 35, 72, 23},
    {"08", 40, 80, 23},   {"09", 45, 85, 23},   {"10", 50, 90, 23},   {"11", 55, 100, 25},
    {"12", 60, 110, 28},  {"13", 65, 120, 31},  {"14", 70, 125, 31},  {"15", 75, 130, 31},
    {"16", 80, 140, 33},  {"17", 85, 150, 36},  {"18", 90, 160, 40},  {"19", 95, 170, 43},
    {"20", 100, 180, 46}, {"22", 110, 200, 53}, {"24", 120, 215, 58}, {"26", 130, 230, 64},
    {"28", 140, 250, 68}, {"30", 150, 270, 73}, {"32", 160, 290, 80}, {"34", 170, 310, 86},
    {"36", 180, 320, 86}, {"38", 190, 340, 92}, {"40", 200, 360, 98},
});

constexpr std::array kSeries23 = std::to_array<DimensionRow>({
    {"00", 10, 35, 17},    {"01", 12, 37, 17},    {"02", 15, 42, 17},    {"03", 17, 47, 19},
    {"04", 20, 52, 21},    {"05", 25, 62, 24},    {"06", 30, 72, 27},    {"07", 35, 80, 31},
    {"08", 40, 90, 33},    {"09", 45, 100, 36},   {"10", 50, 110, 40},   {"11", 55, 120, 43},
    {"12", 60, 130, 46},   {"13", 65, 140, 48},   {"14", 70, 150, 51},   {"15", 75, 160, 55},
    {"16", 80, 170, 58},   {"17", 85, 180, 60},   {"18", 90, 190, 64},   {"19", 95, 200, 67},
    {"20", 100, 215, 73},  {"22", 110, 240, 80},  {"24", 120, 260, 86},  {"26", 130, 280, 93},
    {"28", 140, 300, 102}, {"30", 150, 320, 108}, {"32", 160, 340, 114}, {"34", 170, 360, 120},
    {"36", 180, 380, 126}, {"38", 190, 400, 132}, {"40", 200, 420, 138},
});

constexpr std::array kSeries30 = std::to_array<DimensionRow>({
    {"20", 100, 150, 37},
    {"22", 110, 170, 45},
    {"24", 120, 180, 46},
    {"26", 130, 200, 52},
    {"28", 140, 210, 53},
    {"30", 150, 225, 56},
    {"32", 160, 240, 60},
    {"34", 170, 260, 67},
    {"36", 180, 280, 74},
    {"38", 190, 290, 75},
    {"40", 200, 310, 82},
    {"44", 220, 340, 90},
    {"48", 240, 360, 92},
    {"52", 260, 400, 104},
    {"56", 280, 420, 106},
    {"60", 300, 460, 118},
});

constexpr std::array kSeries31 = std::to_array<DimensionRow>({
    {"20", 100, 165, 52},
    {"22", 110, 180, 56},
    {"24", 120, 200, 62},
    {"26", 130, 210, 64},
    {"28", 140, 225, 68},
    {"30", 150, 250, 80},
    {"32", 160, 270, 86},
    {"34", 170, 280, 88},
    {"36", 180, 300, 96},
    {"38", 190, 320, 104},
    {"40", 200, 340, 112},
    {"44", 220, 370, 120},
    {"48", 240, 400, 128},
});

// 52.4, 60.3 and 69.8 are the widths the standard gives these three sizes.
constexpr std::array kSeries32 = std::to_array<DimensionRow>({
    {"18", 90, 160, 52.4},
    {"20", 100, 180, 60.3},
    {"22", 110, 200, 69.8},
    {"24", 120, 215, 76},
    {"26", 130, 230, 80},
    {"28", 140, 250, 88},
    {"30", 150, 270, 96},
    {"32", 160, 290, 104},
    {"34", 170, 310, 110},
    {"36", 180, 320, 112},
    {"38", 190, 340, 120},
    {"40", 200, 360, 128},
});

constexpr DimensionTable series22{"ISO 15:2017, dimension series 22", kSeries22};
constexpr DimensionTable series23{"ISO 15:2017, dimension series 23", kSeries23};
constexpr DimensionTable series30{"ISO 15:2017, dimension series 30", kSeries30};
constexpr DimensionTable series31{"ISO 15:2017, dimension series 31", kSeries31};
constexpr DimensionTable series32{"ISO 15:2017, dimension series 32", kSeries32};

constexpr std::array kDesignations = std::to_array<DesignationSeries>({
    // Self-aligning ball bearings, made to a 110 mm bore.
    {"22", &series22, 10, 110},
    {"23", &series23, 10, 110},
    // Wide deep groove ball bearings, sold sealed (62202-2RS1, 62304-2RS), in the sizes of
    // dimension series 22 and 23 up to a 50 mm bore.
    {"622", &series22, 10, 50},
    {"623", &series23, 10, 50},
    // Cylindrical roller bearings of the wide series, from a 15 mm bore.
    {"N22", &series22, 15},
    {"NU22", &series22, 15},
    {"NJ22", &series22, 15},
    {"NUP22", &series22, 15},
    {"N23", &series23, 15},
    {"NU23", &series23, 15},
    {"NJ23", &series23, 15},
    {"NUP23", &series23, 15},
    // Spherical roller bearings, made from 22205 and 22308 up.
    {"222", &series22, 25},
    {"223", &series23, 40},
    {"230", &series30},
    {"231", &series31},
    {"232", &series32},
});

} // namespace

std::span<const DesignationSeries> wideSeries() {
    return kDesignations;
}

} // namespace bearing::interchange
