// Standard boundary dimensions: a basic designation split into its designation series and
// bore code, looked up in the dimension series that designation series is made in.
#include "interchange/boundary_dimensions.h"

#include "interchange/dimension_series.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

namespace bearing::interchange {

namespace {

using Family = std::span<const DesignationSeries> (*)();

constexpr std::array<Family, 7> kFamilies{radialSeries, wideSeries,   taperedSeries, thrustSeries,
                                          needleSeries, insertSeries, inchSeries};

bool inRange(const DesignationSeries& series, const DimensionRow& row) {
    return row.inner >= series.smallestBore && row.inner <= series.largestBore;
}

// Every basic designation the series hold with its dimensions, the first
// series in table order where two hold one: every parsed cell asks, so it is
// looked up rather than searched for.
class DimensionsByDesignation {
  public:
    DimensionsByDesignation() {
        for (const Family family : kFamilies)
            for (const DesignationSeries& series : family())
                for (const DimensionRow& row : series.table->rows)
                    if (inRange(series, row))
                        m_entries.push_back({std::string(series.code).append(row.bore),
                                             {row.inner, row.outer, row.width, row.totalWidth,
                                              series.table->source}});
        // Made whole before any view of its names is taken.
        for (const auto& [name, dimensions] : m_entries)
            m_byName.try_emplace(name, &dimensions);
    }

    [[nodiscard]] std::optional<BoundaryDimensions> find(std::string_view basic) const {
        const auto it = m_byName.find(basic);
        return it == m_byName.end() ? std::nullopt : std::optional(*it->second);
    }

  private:
    std::vector<std::pair<std::string, BoundaryDimensions>> m_entries;
    std::unordered_map<std::string_view, const BoundaryDimensions*> m_byName;
};

} // namespace

std::optional<BoundaryDimensions> standardDimensions(std::string_view basic) {
    static const DimensionsByDesignation dimensions;
    return dimensions.find(basic);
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
