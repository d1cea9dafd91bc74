// ISO 15 radial dimension series of diameter series 0, 2, 3, 4, 8 and 9 with their width
// series 0 and 1, and the ball and cylindrical roller designation series made in them. Bore
// codes 00..03 and the five-times rule above them follow the published rule; the rows list
// the bores the standard gives for each series.
#include "interchange/dimension_series.h"

#include <array>

namespace bearing::interchange {

namespace {

constexpr std::array kSeries10 = std::to_array<DimensionRow>({
    {"00", 10, 26, 8},    {"01", 12, 28, 8},    {"02", 15, 32, 9},    {"03", 17, 35, 10},
    {"04", 20, 42, 12},   {"05", 25, 47, 12},   {"06", 30, 55, 13},   {"07", 35, 62, 14},
    {"08", 40, 68, 15},   {"09", 45, 75, 16},   {"10", 50, 80, 16},   {"11", 55, 90, 18},
    {"12", 60, 95, 18},   {"13", 65, 100, 18},  {"14", 70, 110, 20},  {"15", 75, 115, 20},
    {"16", 80, 125, 22},  {"17", 85, 130, 22},  {"18", 90, 140, 24},  {"19", 95, 145, 24},
    {"20", 100, 150, 24}, {"21", 105, 160, 26}, {"22", 110, 170, 28}, {"24", 120, 180, 28},
    {"26", 130, 200, 33}, {"28", 140, 210, 33}, {"30", 150, 225, 35}, {"32", 160, 240, 38},
    {"34", 170, 260, 42}, {"36", 180, 280, 46}, {"38", 190, 290, 46}, {"40", 200, 310, 51},
});

constexpr std::array kSeries02 = std::to_array<DimensionRow>({
    {"00", 10, 30, 9},    {"01", 12, 32, 10},   {"02", 15, 35, 11},   {"03", 17, 40, 12},
    {"04", 20, 47, 14},   {"05", 25, 52, 15},   {"06", 30, 62, 16},   {"07", 35, 72, 17},
    {"08", 40, 80, 18},   {"09", 45, 85, 19},   {"10", 50, 90, 20},   {"11", 55, 100, 21},
    {"12", 60, 110, 22},  {"13", 65, 120, 23},  {"14", 70, 125, 24},  {"15", 75, 130, 25},
    {"16", 80, 140, 26},  {"17", 85, 150, 28},  {"18", 90, 160, 30},  {"19", 95, 170, 32},
    {"20", 100, 180, 34}, {"21", 105, 190, 36}, {"22", 110, 200, 38}, {"24", 120, 215, 40},
    {"26", 130, 230, 40}, {"28", 140, 250, 42}, {"30", 150, 270, 45}, {"32", 160, 290, 48},
    {"34", 170, 310, 52}, {"36", 180, 320, 52}, {"38", 190, 340, 55}, {"40", 200, 360, 58},
});

constexpr std::array kSeries03 = std::to_array<DimensionRow>({
    {"00", 10, 35, 11},   {"01", 12, 37, 12},   {"02", 15, 42, 13},   {"03", 17, 47, 14},
    {"04", 20, 52, 15},   {"05", 25, 62, 17},   {"06", 30, 72, 19},   {"07", 35, 80, 21},
    {"08", 40, 90, 23},   {"09", 45, 100, 25},  {"10", 50, 110, 27},  {"11", 55, 120, 29},
    {"12", 60, 130, 31},  {"13", 65, 140, 33},  {"14", 70, 150, 35},  {"15", 75, 160, 37},
    {"16", 80, 170, 39},  {"17", 85, 180, 41},  {"18", 90, 190, 43},  {"19", 95, 200, 45},
    {"20", 100, 215, 47}, {"21", 105, 225, 49}, {"22", 110, 240, 50}, {"24", 120, 260, 55},
    {"26", 130, 280, 58}, {"28", 140, 300, 62}, {"30", 150, 320, 65},
});

constexpr std::array kSeries04 = std::to_array<DimensionRow>({
    {"03", 17, 62, 17},
    {"04", 20, 72, 19},
    {"05", 25, 80, 21},
    {"06", 30, 90, 23},
    {"07", 35, 100, 25},
    {"08", 40, 110, 27},
    {"09", 45, 120, 29},
    {"10", 50, 130, 31},
    {"11", 55, 140, 33},
    {"12", 60, 150, 35},
    {"13", 65, 160, 37},
    {"14", 70, 180, 42},
    {"15", 75, 190, 45},
    {"16", 80, 200, 48},
    {"17", 85, 210, 52},
    {"18", 90, 225, 54},
    {"20", 100, 250, 58},
});

constexpr std::array kSeries18 = std::to_array<DimensionRow>({
    {"00", 10, 19, 5},    {"01", 12, 21, 5},    {"02", 15, 24, 5},    {"03", 17, 26, 5},
    {"04", 20, 32, 7},    {"05", 25, 37, 7},    {"06", 30, 42, 7},    {"07", 35, 47, 7},
    {"08", 40, 52, 7},    {"09", 45, 58, 7},    {"10", 50, 65, 7},    {"11", 55, 72, 9},
    {"12", 60, 78, 10},   {"13", 65, 85, 10},   {"14", 70, 90, 10},   {"15", 75, 95, 10},
    {"16", 80, 100, 10},  {"17", 85, 110, 13},  {"18", 90, 115, 13},  {"19", 95, 120, 13},
    {"20", 100, 125, 13}, {"22", 110, 140, 16}, {"24", 120, 150, 16}, {"26", 130, 165, 18},
    {"28", 140, 175, 18}, {"30", 150, 190, 20},
});

constexpr std::array kSeries19 = std::to_array<DimensionRow>({
    {"00", 10, 22, 6},    {"01", 12, 24, 6},   {"02", 15, 28, 7},   {"03", 17, 30, 7},
    {"04", 20, 37, 9},    {"05", 25, 42, 9},   {"06", 30, 47, 9},   {"07", 35, 55, 10},
    {"08", 40, 62, 12},   {"09", 45, 68, 12},  {"10", 50, 72, 12},  {"11", 55, 80, 13},
    {"12", 60, 85, 13},   {"13", 65, 90, 13},  {"14", 70, 100, 16}, {"15", 75, 105, 16},
    {"16", 80, 110, 16},  {"17", 85, 120, 18}, {"18", 90, 125, 18}, {"19", 95, 130, 18},
    {"20", 100, 140, 20},
});

// Bores under 10 mm: the designation ends in the bore itself (608 is 8 mm).
constexpr std::array kMiniature10 = std::to_array<DimensionRow>({
    {"4", 4, 12, 4},
    {"5", 5, 14, 5},
    {"6", 6, 17, 6},
    {"7", 7, 19, 6},
    {"8", 8, 22, 7},
    {"9", 9, 24, 7},
});

constexpr std::array kMiniature02 = std::to_array<DimensionRow>({
    {"3", 3, 10, 4},
    {"4", 4, 13, 5},
    {"5", 5, 16, 5},
    {"6", 6, 19, 6},
    {"7", 7, 22, 7},
    {"8", 8, 24, 8},
    {"9", 9, 26, 8},
});

constexpr std::array kMiniature03 = std::to_array<DimensionRow>({
    {"4", 4, 16, 5},
    {"5", 5, 19, 6},
    {"6", 6, 22, 7},
    {"7", 7, 26, 9},
    {"8", 8, 28, 9},
    {"9", 9, 30, 10},
});

// The narrow series 160 and 161 (dimension series 00 and 01), as far as DIN 625-1 and NTN's
// deep groove tables list them.
constexpr std::array kSeries00 = std::to_array<DimensionRow>({
    {"01", 12, 28, 7},
    {"02", 15, 32, 8},
    {"03", 17, 35, 8},
    {"04", 20, 42, 8},
    {"05", 25, 47, 8},
    {"06", 30, 55, 9},
    {"07", 35, 62, 9},
});

constexpr std::array kSeries01 = std::to_array<DimensionRow>({
    {"00", 10, 28, 8},
    {"01", 12, 30, 8},
});

// Bores written after a slash because the five-times rule cannot give them.
constexpr std::array kSlashBores02 = std::to_array<DimensionRow>({
    {"/22", 22, 50, 14},
    {"/28", 28, 58, 16},
    {"/32", 32, 65, 17},
});

constexpr std::array kSlashBores03 = std::to_array<DimensionRow>({
    {"/22", 22, 56, 16},
    {"/28", 28, 68, 18},
    {"/32", 32, 75, 20},
});

constexpr DimensionTable series10{"ISO 15:2017, dimension series 10", kSeries10};
constexpr DimensionTable series02{"ISO 15:2017, dimension series 02", kSeries02};
constexpr DimensionTable series03{"ISO 15:2017, dimension series 03", kSeries03};
constexpr DimensionTable series04{"ISO 15:2017, dimension series 04", kSeries04};
constexpr DimensionTable series18{"ISO 15:2017, dimension series 18", kSeries18};
constexpr DimensionTable series19{"ISO 15:2017, dimension series 19", kSeries19};
constexpr DimensionTable series00{"DIN 625-1 (ISO 15 dimension series 00), 16001 from NTN's tables",
                                  kSeries00};
constexpr DimensionTable series01{"DIN 625-1 (ISO 15 dimension series 01)", kSeries01};
constexpr DimensionTable slashBores02{"NACHI deep groove ball bearing tables, 62/22 to 62/32",
                                      kSlashBores02};
constexpr DimensionTable slashBores03{"NACHI deep groove ball bearing tables, 63/22 to 63/32",
                                      kSlashBores03};
constexpr DimensionTable miniature10{"ISO 15:2017, dimension series 10, bores under 10 mm",
                                     kMiniature10};
constexpr DimensionTable miniature02{"ISO 15:2017, dimension series 02, bores under 10 mm",
                                     kMiniature02};
constexpr DimensionTable miniature03{"ISO 15:2017, dimension series 03, bores under 10 mm",
                                     kMiniature03};

constexpr std::array kDesignations = std::to_array<DesignationSeries>({
    // Deep groove ball bearings; NTN and NSK write 68 and 69 for 618 and 619.
    {"60", &series10},
    {"60", &miniature10},
    {"62", &series02},
    {"62", &miniature02},
    {"62", &slashBores02},
    {"63", &series03},
    {"63", &miniature03},
    {"63", &slashBores03},
    {"64", &series04},
    {"618", &series18},
    {"619", &series19},
    {"68", &series18},
    {"69", &series19},
    {"160", &series00},
    {"161", &series01},
    // Angular contact ball bearings.
    {"70", &series10},
    {"719", &series19},
    {"72", &series02},
    {"73", &series03},
    // Self-aligning ball bearings.
    {"12", &series02},
    {"13", &series03},
    // Cylindrical roller bearings, single row, in their flange arrangements.
    {"N2", &series02},
    {"NU2", &series02},
    {"NJ2", &series02},
    {"NUP2", &series02},
    {"NF2", &series02},
    {"N3", &series03},
    {"NU3", &series03},
    {"NJ3", &series03},
    {"NUP3", &series03},
    {"NF3", &series03},
    {"N4", &series04},
    {"NU4", &series04},
    {"NJ4", &series04},
    {"NUP4", &series04},
    {"N10", &series10},
    {"NU10", &series10},
    {"NJ10", &series10},
});

} // namespace

std::span<const DesignationSeries> radialSeries() {
    return kDesignations;
}

} // namespace bearing::interchange
