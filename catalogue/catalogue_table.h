// The catalogue table as a run's work reads it: present, with the seven grid columns, each of
// them text or numbers.
#pragma once

#include "db/connection.h"
#include "table/table.h"

#include <memory>

namespace bearing {

// Throws CatalogueError, naming the file and what is wrong, when the connected catalogue lacks
// its table or one of the seven grid columns, or a column is neither text nor numbers.
void requireSearchColumns(Connection& connection);

// The catalogue table of a run's connection, connecting first when it is not
// connected (ConnectionError). Throws CatalogueError when the table or one of
// the seven grid columns is missing, or a column is neither text nor numbers.
[[nodiscard]] std::shared_ptr<const Table> searchableCatalogueTable(Connection& connection);

} // namespace bearing
