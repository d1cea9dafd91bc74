// The columns and indexes of the engine's four system tables as it defines them in a new
// Jet 4.0 database (tests/data/engine-written/V2000-empty.mdb): MSysObjects, the catalogue of
// every object; MSysACEs, the access-control rows; MSysQueries; MSysRelationships.
#pragma once

#include "jet/jet_page_builders.h"

#include <cstdint>
#include <vector>

namespace bearing::jet {

inline constexpr std::uint8_t kMemoType = 0x0C, kOleType = 0x0B;

// Each table's columns in column-number order, laid out.
const std::vector<DefColumn>& objectsColumns();
const std::vector<DefColumn>& acesColumns();
const std::vector<DefColumn>& queriesColumns();
const std::vector<DefColumn>& relationshipsColumns();

// The flags of the system indexes (see DefIndex), as the engine sets them in every file of
// tests/data/engine-written.
inline constexpr std::uint8_t kObjectsIndexFlags = 0x81;       // unique
inline constexpr std::uint8_t kAcesIndexFlags = 0x88;          // required
inline constexpr std::uint8_t kQueriesIndexFlags = 0x81;       // unique
inline constexpr std::uint8_t kRelationshipsIndexFlags = 0x82; // Nulls ignored

} // namespace bearing::jet
