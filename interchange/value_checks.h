// Checks of a catalogue's values as the search and the brand and type boxes
// read them: what a user types finds the row only when the value is written
// the way the search compares it.
#pragma once

#include "interchange/catalogue_check.h"

namespace bearing::interchange {

// Spaces around a value, full-width characters, a size stored as text that is
// no number or not the number's own form, a type the type box does not list.
void checkValues(const Table& table, const GridColumns& columns, std::vector<Finding>& findings);

// A brand model that the brand box does not find under a listed brand.
void checkBrandWords(const Table& table, const GridColumns& columns,
                     std::vector<Finding>& findings);

// Rows without any model, and one brand model in two rows with different values.
void checkKeys(const Table& table, const GridColumns& columns, std::vector<Finding>& findings);

} // namespace bearing::interchange
