// Insert ball bearings of the UC2 series (set-screw locking, for pillow blocks and flanged
// housings). The outer diameter is that of dimension series 02; the width field is the
// extended inner ring's width B. UC201 to UC203 are left out: the listings disagree on
// whether they take the 40 mm or the 47 mm outer ring.
#include "interchange/dimension_series.h"

#include <array>

namespace bearing::interchange {

namespace {

constexpr std::array kInsert2 = std::to_array<DimensionRow>({
    {"04", 20, 47, 31},
    {"05", 25, 52, 34.1},
    {"06", 30, 62, 38.1},
    {"07", 35, 72, 42.9},
    {"08", 40, 80, 49.2},
    {"09", 45, 85, 49.2},
    {"10", 50, 90, 51.6},
    {"11", 55, 100, 55.6},
    {"12", 60, 110, 65.1},
    {"13", 65, 120, 65.1},
});

constexpr DimensionTable insert2{"UC2 insert bearing tables as the insert makers list them",
                                 kInsert2};

constexpr std::array kDesignations = std::to_array<DesignationSeries>({
    {"UC2", &insert2},
});

} // namespace

std::span<const DesignationSeries> insertSeries() {
    return kDesignations;
}

} // namespace bearing::interchange
