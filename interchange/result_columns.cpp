// A lookup's result as a table of columns, and its order by any of them.
#include "interchange/result_columns.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace bearing::interchange {

namespace {

// Stable in both directions: ties keep rank order whichever way the column runs.
template <typename Less>
void orderStably(std::vector<std::size_t>& positions, SortDirection direction, Less less) {
    if (direction == SortDirection::Ascending)
        std::stable_sort(positions.begin(), positions.end(), less);
    else
        std::stable_sort(positions.begin(), positions.end(),
                         [&less](std::size_t a, std::size_t b) { return less(b, a); });
}

} // namespace

std::optional<catalogue::GridColumn> catalogueColumn(ResultColumn column) {
    if (static_cast<std::size_t>(column) < kLeadingColumns || column == ResultColumn::Count)
        return std::nullopt;
    return static_cast<catalogue::GridColumn>(static_cast<std::size_t>(column) - kLeadingColumns);
}

std::string_view resultColumnTitle(ResultColumn column) {
    if (column == ResultColumn::Basis)
        return "匹配依据";
    if (column == ResultColumn::Deviation)
        return "Δ最大";
    if (column == ResultColumn::Differences)
        return "差异";
    return catalogue::kGridColumns[static_cast<std::size_t>(*catalogueColumn(column))].title;
}

std::string_view basisText(const Match& match) {
    if (match.typeDiffers)
        return kTypeDiffersLabel;
    return basisLabel(match.basis);
}

std::vector<std::size_t> orderedPositions(const LookupResult& result, ResultColumn column,
                                          SortDirection direction) {
    std::vector<std::size_t> positions(result.size());
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    const std::span<const Match> matches = result.matches();
    if (column == ResultColumn::Basis) {
        orderStably(positions, direction, [matches](std::size_t a, std::size_t b) {
            return matches[a].basis < matches[b].basis;
        });
        return positions;
    }
    if (column == ResultColumn::Deviation) {
        orderStably(positions, direction, [matches](std::size_t a, std::size_t b) {
            return matches[a].deviation < matches[b].deviation;
        });
        return positions;
    }
    if (column == ResultColumn::Differences) {
        orderStably(positions, direction, [matches](std::size_t a, std::size_t b) {
            return matches[a].differences < matches[b].differences;
        });
        return positions;
    }
    const std::optional<catalogue::GridColumn> shown = catalogueColumn(column);
    if (!shown || result.empty())
        return positions;
    // The engine's own ordering, so that the rows sort as the search's do:
    // numbers by value, text ignoring case, Nulls first.
    const Table& table = *result.table();
    const int tableColumn =
        table.findColumn(catalogue::kGridColumns[static_cast<std::size_t>(*shown)].field);
    std::vector<std::uint32_t> rows(matches.size());
    std::unordered_map<std::uint32_t, std::size_t> positionOf;
    positionOf.reserve(matches.size());
    for (std::size_t i = 0; i < matches.size(); ++i) {
        rows[i] = matches[i].row;
        positionOf.emplace(matches[i].row, i);
    }
    orderRows(table, SortKey{static_cast<std::size_t>(tableColumn), direction}, rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
        positions[i] = positionOf.at(rows[i]);
    return positions;
}

} // namespace bearing::interchange
