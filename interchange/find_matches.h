// The rows of a catalogue that a read request finds, ranked.
#pragma once

#include "interchange/catalogue_index.h"
#include "interchange/lookup.h"

#include <vector>

namespace bearing::interchange {

// Designation matches rank by how the key matched (whole key, start, inside),
// direct matches before the rows of the same new model they bring and before
// equivalent closures; size matches by their deviation; ties by new model
// number. With both a designation and sizes, the sizes narrow the designation's rows; size
// matches of another type than the starting row's come last.
[[nodiscard]] std::vector<Match> findMatches(const ReadRequest& request, const Table& table,
                                             const GridColumns& columns,
                                             const CatalogueIndex& index);

} // namespace bearing::interchange
