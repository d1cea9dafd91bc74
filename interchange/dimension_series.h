// The published dimension series as tables of rows keyed by bore code, and the designation
// series (type letters and series digits) that draw their sizes from them. One dimension
// series serves every bearing type made in it, so each is written once.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace bearing::interchange {

// One size of a dimension series in millimetres, keyed by the bore code that ends the
// designation as written ("04", "/22", "3", "1012").
struct DimensionRow {
    std::string_view bore;
    double inner = 0;
    double outer = 0;
    double width = 0;
    std::optional<double> totalWidth{};
};

// A published table and where it was found.
struct DimensionTable {
    std::string_view source;
    std::span<const DimensionRow> rows;
};

// A designation series: what is written before the bore code ("62", "NU22", "302") and the
// table it is made in, limited to the bores the makers list for that type.
struct DesignationSeries {
    std::string_view code;
    const DimensionTable* table = nullptr;
    double smallestBore = 0;
    double largestBore = std::numeric_limits<double>::infinity();
};

// The designation series of each family, each kept with its tables in a file of its own.
[[nodiscard]] std::span<const DesignationSeries> radialSeries();
[[nodiscard]] std::span<const DesignationSeries> wideSeries();
[[nodiscard]] std::span<const DesignationSeries> taperedSeries();
[[nodiscard]] std::span<const DesignationSeries> thrustSeries();
[[nodiscard]] std::span<const DesignationSeries> needleSeries();
[[nodiscard]] std::span<const DesignationSeries> insertSeries();
[[nodiscard]] std::span<const DesignationSeries> inchSeries();

} // namespace bearing::interchange
