// Standard boundary dimensions: a basic designation split into its designation series and
// bore code, looked up in the dimension series that designation series is made in.
#include "interchange/boundary_dimensions.h"

#include "interchange/dimension_series.h"

#include <array>

namespace bearing::interchange {

namespace {

using Family = std::span<const DesignationSeries> (*)();

constexpr std::array<Family, 7> kFamilies{radialSeries, wideSeries,   taperedSeries, thrustSeries,
                                          needleSeries, insertSeries, inchSeries};

bool inRange(const DesignationSeries& series, const DimensionRow& row) {
    return row.inner >= series.smallestBore && row.inner <= series.largestBore;
}

} // namespace

std::optional<BoundaryDimensions> standardDimensions(std::string_view basic) {
    for (const Family family : kFamilies) {
        for (const DesignationSeries& series : family()) {
            if (!basic.starts_with(series.code))
                continue;
            const std::string_view bore = basic.substr(series.code.size());
            for (const DimensionRow& row : series.table->rows) {
                if (row.bore == bore && inRange(series, row))
                    return BoundaryDimensions{row.inner, row.outer, row.width, row.totalWidth,
                                              series.table->source};
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> standardDesignations() {
    std::vector<std::string> designations;
    for (const Family family : kFamilies) {
        for (const DesignationSeries& series : family()) {
            for (const DimensionRow& row : series.table->rows) {
                if (inRange(series, row))
                    designations.push_back(std::string(series.code).append(row.bore));
            }
        }
    }
    return designations;
}

} // namespace bearing::interchange
