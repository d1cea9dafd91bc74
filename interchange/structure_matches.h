// The rows a designation finds by its structure: the same basic designation
// and a closure of the same class, in any of the three model columns, each
// with what differs from the bearing asked for.
#pragma once

#include "interchange/catalogue_index.h"
#include "interchange/lookup.h"

#include <cstddef>
#include <vector>

namespace bearing::interchange {

struct StructureMatch {
    Match match;
    // Which of the request's readings found the row.
    std::size_t reading = 0;
};

// The rows of `table` that one of `request.readings` finds, unranked:
// - a row is found when a model's reading has a reading's basic designation
//   and, when the reading names a closure, the same closure class; the brand
//   restricts these as it does any lookup;
// - its 差异 compares the reading with the row's own designation (its brand
//   model where that reads as the same bearing, else the model that found
//   it), names a new model the catalogue files the row under that reads as
//   another bearing, and for the second reading of a number says which;
// - a closure written as another maker writes it is 等效密封;
// - a row found by its old or brand model brings the rows of its new model
//   whose own designation is the same bearing, of any brand, as 同型号.
[[nodiscard]] std::vector<StructureMatch> findByStructure(const ReadRequest& request,
                                                          const Table& table,
                                                          const GridColumns& columns,
                                                          const CatalogueIndex& index);

// The 差异 phrases of a match joined as the column shows them.
[[nodiscard]] std::string joinDifferences(const std::vector<std::string>& phrases);

} // namespace bearing::interchange
