// The columns and indexes of the engine's four system tables as it defines them in a new
// Jet 4.0 database (tests/data/engine-written/V2000-empty.mdb): MSysObjects, the catalogue of
// every object; MSysACEs, the access-control rows; MSysQueries; MSysRelationships.
#pragma once

#include "jet/jet_page_builders.h"

#include <array>
#include <cstdint>
#include <vector>

namespace bearing::jet {

inline constexpr std::uint8_t kMemoType = 0x0C, kOleType = 0x0B;

// Each table's columns in column-number order, laid out.
const std::vector<DefColumn>& objectsColumns();
const std::vector<DefColumn>& acesColumns();
const std::vector<DefColumn>& queriesColumns();
const std::vector<DefColumn>& relationshipsColumns();

// The flag byte of each system index and the nine bytes after it, as the engine writes them.
extern const std::array<unsigned char, 10> kObjectsIndexFlags;
extern const std::array<unsigned char, 10> kAcesIndexFlags;
extern const std::array<unsigned char, 10> kQueriesIndexFlags;
extern const std::array<unsigned char, 10> kRelationshipsIndexFlags[3];

} // namespace bearing::jet
