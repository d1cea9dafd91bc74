// A lookup's result as a table: why each row is there and how far its size is
// off, ahead of the catalogue's seven columns, and the result in the order of
// any of them.
#pragma once

#include "catalogue/catalogue_layout.h"
#include "interchange/lookup.h"
#include "sql/row_order.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace bearing::interchange {

enum class ResultColumn : std::uint8_t {
    Basis,       // 匹配依据
    Deviation,   // Δ
    Differences, // 差异
    NewModel,
    OldModel,
    BrandModel,
    OuterDiameter,
    InnerDiameter,
    Height,
    BearingType,
    Count
};
inline constexpr std::size_t kResultColumns = static_cast<std::size_t>(ResultColumn::Count);

// The columns ahead of the catalogue's: the basis, the deviation and the differences.
inline constexpr std::size_t kLeadingColumns = 3;

// The result column that shows a catalogue column.
[[nodiscard]] constexpr ResultColumn resultColumn(catalogue::GridColumn column) {
    return static_cast<ResultColumn>(static_cast<std::size_t>(column) + kLeadingColumns);
}

// The catalogue column a result column shows; std::nullopt for the basis, the deviation and
// the differences.
[[nodiscard]] std::optional<catalogue::GridColumn> catalogueColumn(ResultColumn column);

// "匹配依据", "Δ最大" (the largest deviation of a size), "差异", then the catalogue's titles.
[[nodiscard]] std::string_view resultColumnTitle(ResultColumn column);

// The basis as the result shows it: its label, and for a size match whose
// type differs from the starting row's, that it differs ("尺寸·类型不同"), so
// that a copy or an export keeps the warning.
[[nodiscard]] std::string_view basisText(const Match& match);

// The positions of `result`'s matches ordered by `column`, stably, so that
// rows alike in that column keep their rank. The basis orders by rank of its
// kind, the deviation by its value (rows without one first when ascending), the differences
// by their text (the same bearing first when ascending),
// catalogue columns as a title click orders the search's rows.
[[nodiscard]] std::vector<std::size_t>
orderedPositions(const LookupResult& result, ResultColumn column, SortDirection direction);

} // namespace bearing::interchange
