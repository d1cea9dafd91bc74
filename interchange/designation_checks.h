// Checks of a catalogue row against what its own designations say: the
// standard size of its basic designation, the agreement of its new, old and
// brand model, and the bearing type its number names.
#pragma once

#include "interchange/catalogue_check.h"

namespace bearing::interchange {

// `index` is the table's own: a row whose old or brand model it shows as the
// new model's bearing is not read again.
void checkDesignations(const Table& table, const GridColumns& columns, const CatalogueIndex& index,
                       std::vector<Finding>& findings);

} // namespace bearing::interchange
