// The catalogue check: rows whose values would send a clerk to the wrong part
// or that the search cannot match as the user expects, found before a customer
// finds them. Reads the table; never changes it.
#pragma once

#include "interchange/catalogue_index.h"
#include "table/table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

// In the order the summary counts them.
enum class FindingKind : std::uint8_t {
    SizeOffStandard,      // a stored d, D or B (T) differs from the standard for the designation
    DesignationsDisagree, // new, old and brand model name different bearings
    TypeContradicts,      // the bearing type column names another type than the designation
    BrandWord,            // the brand model's brand word is not one the brand box finds
    DuplicateBrandModel,  // one brand model in two rows with different values
    EmptyKeys,            // a row without a new, old or brand model
    UnmatchableValue,     // spaces, full-width characters, a size that is no number
    Count
};
inline constexpr std::size_t kFindingKinds = static_cast<std::size_t>(FindingKind::Count);

// What a kind is, in the user's language ("尺寸与标准不符").
[[nodiscard]] std::string findingKindText(FindingKind kind);

struct Finding {
    std::uint32_t row = 0; // the table's row, from 0; shown from 1
    FindingKind kind = FindingKind::UnmatchableValue;
    std::string columns;  // the columns concerned, by name: "GDU", "newNO,DZAO"
    std::string stored;   // what the row holds
    std::string expected; // what it should hold; empty where that is not known
    std::string why;      // the standard, table or rule the finding rests on
};

// Every finding of `table` (a searchable catalogue table, its grid columns at
// `columns`, `index` made from it), by row, then kind.
[[nodiscard]] std::vector<Finding> checkCatalogue(const Table& table, const GridColumns& columns,
                                                  const CatalogueIndex& index);

// How many findings there are of each kind.
[[nodiscard]] std::array<std::size_t, kFindingKinds>
countByKind(const std::vector<Finding>& findings);

} // namespace bearing::interchange
