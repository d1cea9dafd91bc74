// The system objects the engine writes into a new Jet 4.0 database, and the entries by which
// it registers a user table among them: the system tables MSysObjects, MSysACEs, MSysQueries
// and MSysRelationships (definitions, rows, index pages), the containers Tables, Databases and
// Relationships, the database object MSysDb, the access-control rows of each object and the
// usage maps of all of them.
#pragma once

#include "jet/jet_page.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bearing::jet {

// Where the system objects lie in a new file: pages 2 to 15; the user table's definition
// follows them.
inline constexpr std::uint32_t kFirstSystemPage = 2;
inline constexpr std::uint32_t kUserTableDefPage = 16;

// Throws std::invalid_argument, with a message the user can act on, when the engine could
// not hold a table of this name beside its own, or when its key in the catalogue's name index
// is not known exactly here.
void checkTableName(std::string_view name);

// Pages 2 to 15 of a new file holding one user table, named name (checked), whose definition
// is page kUserTableDefPage. created is the creation date of every object.
[[nodiscard]] std::vector<std::array<unsigned char, kPageSize>>
systemObjectPages(std::string_view tableName, double created);

} // namespace bearing::jet
