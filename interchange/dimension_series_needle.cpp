// Needle roller bearings, whose designations carry sizes rather than ISO 15 series codes
// (HK and NK) or follow dimension series 49 (NA49, RNA49). Without an inner ring the inner
// field is the raceway diameter Fw the shaft must have; the width field is C.
#include "interchange/dimension_series.h"

#include <array>

namespace bearing::interchange {

namespace {

constexpr std::array kNeedle49 = std::to_array<DimensionRow>({
    {"00", 10, 22, 13},   {"01", 12, 24, 13},  {"02", 15, 28, 13},  {"03", 17, 30, 13},
    {"04", 20, 37, 17},   {"05", 25, 42, 17},  {"06", 30, 47, 17},  {"07", 35, 55, 20},
    {"08", 40, 62, 22},   {"09", 45, 68, 22},  {"10", 50, 72, 22},  {"11", 55, 80, 25},
    {"12", 60, 85, 25},   {"13", 65, 90, 25},  {"14", 70, 100, 30}, {"15", 75, 105, 30},
    {"16", 80, 110, 30},  {"17", 85, 120, 35}, {"18", 90, 125, 35}, {"19", 95, 130, 35},
    {"20", 100, 140, 40},
});

// The same bearings without their inner ring.
constexpr std::array kNeedle49Raceway = std::to_array<DimensionRow>({
    {"00", 14, 22, 13},   {"01", 16, 24, 13},   {"02", 20, 28, 13},   {"03", 22, 30, 13},
    {"04", 25, 37, 17},   {"05", 30, 42, 17},   {"06", 35, 47, 17},   {"07", 42, 55, 20},
    {"08", 48, 62, 22},   {"09", 52, 68, 22},   {"10", 58, 72, 22},   {"11", 63, 80, 25},
    {"12", 68, 85, 25},   {"13", 72, 90, 25},   {"14", 80, 100, 30},  {"15", 85, 105, 30},
    {"16", 90, 110, 30},  {"17", 100, 120, 35}, {"18", 105, 125, 35}, {"19", 110, 130, 35},
    {"20", 115, 140, 40},
});

// NK Fw/C: the code is the raceway diameter and the width.
constexpr std::array kMachinedNeedle = std::to_array<DimensionRow>({
    {"10/12", 10, 17, 12}, {"10/16", 10, 17, 16}, {"12/12", 12, 19, 12}, {"12/16", 12, 19, 16},
    {"14/16", 14, 22, 16}, {"15/16", 15, 23, 16}, {"16/16", 16, 24, 16}, {"17/16", 17, 25, 16},
    {"18/16", 18, 26, 16}, {"19/16", 19, 27, 16}, {"20/16", 20, 28, 16}, {"20/20", 20, 28, 20},
    {"22/16", 22, 30, 16}, {"22/20", 22, 30, 20}, {"24/16", 24, 32, 16}, {"24/20", 24, 32, 20},
    {"25/16", 25, 33, 16}, {"25/20", 25, 33, 20}, {"26/16", 26, 34, 16}, {"28/20", 28, 37, 20},
    {"29/20", 29, 38, 20}, {"30/20", 30, 40, 20}, {"30/30", 30, 40, 30}, {"32/20", 32, 42, 20},
    {"35/20", 35, 45, 20}, {"35/30", 35, 45, 30}, {"37/20", 37, 47, 20}, {"38/20", 38, 48, 20},
    {"40/20", 40, 50, 20}, {"40/30", 40, 50, 30}, {"42/20", 42, 52, 20}, {"45/20", 45, 55, 20},
    {"50/25", 50, 62, 25}, {"55/25", 55, 68, 25}, {"60/25", 60, 72, 25},
});

// HK FwC: two digits of raceway diameter, then the width.
constexpr std::array kDrawnCup = std::to_array<DimensionRow>({
    {"0608", 6, 10, 8},   {"0810", 8, 12, 10},  {"1010", 10, 14, 10}, {"1012", 10, 14, 12},
    {"1210", 12, 18, 10}, {"1212", 12, 18, 12}, {"1412", 14, 20, 12}, {"1512", 15, 21, 12},
    {"1612", 16, 22, 12}, {"1712", 17, 23, 12}, {"1812", 18, 24, 12}, {"2010", 20, 26, 10},
    {"2012", 20, 26, 12}, {"2016", 20, 26, 16}, {"2020", 20, 26, 20}, {"2210", 22, 28, 10},
    {"2216", 22, 28, 16}, {"2512", 25, 32, 12}, {"2516", 25, 32, 16}, {"2520", 25, 32, 20},
    {"2816", 28, 35, 16}, {"2820", 28, 35, 20}, {"3012", 30, 37, 12}, {"3016", 30, 37, 16},
    {"3020", 30, 37, 20}, {"3516", 35, 42, 16}, {"3520", 35, 42, 20}, {"4012", 40, 47, 12},
    {"4016", 40, 47, 16}, {"4020", 40, 47, 20}, {"4520", 45, 52, 20}, {"5020", 50, 58, 20},
});

constexpr DimensionTable needle49{"ISO 1206, dimension series 49 (Schaeffler NA49 tables)",
                                  kNeedle49};
constexpr DimensionTable needle49Raceway{"ISO 1206, dimension series 49 (Schaeffler RNA49 tables)",
                                         kNeedle49Raceway};
constexpr DimensionTable machinedNeedle{"Schaeffler NK needle roller bearing tables",
                                        kMachinedNeedle};
constexpr DimensionTable drawnCup{
    "ISO 3245 drawn cup needle roller bearings (Schaeffler HK tables)", kDrawnCup};

constexpr std::array kDesignations = std::to_array<DesignationSeries>({
    {"NA49", &needle49},
    {"RNA49", &needle49Raceway},
    {"NK", &machinedNeedle},
    {"HK", &drawnCup},
});

} // namespace

std::span<const DesignationSeries> needleSeries() {
    return kDesignations;
}

} // namespace bearing::interchange
