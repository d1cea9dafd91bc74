// Checks of a catalogue row against what its own designations say: the
// standard size of its basic designation, the agreement of its new, old and
// brand model, and the bearing type its number names.
#pragma once

#include "interchange/catalogue_check.h"

namespace bearing::interchange {

void checkDesignations(const Table& table, const GridColumns& columns,
                       std::vector<Finding>& findings);

} // namespace bearing::interchange
