// A leaf page of an index tree (page type 4), as the engine writes one that holds every
// entry of a small index.
#pragma once

#include "jet/jet_page.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bearing::jet {

inline constexpr std::size_t kIndexEntryMask = 0x1B;   // a bit per byte of the entry area
inline constexpr std::size_t kIndexFirstEntry = 0x1E0; // where the entries begin

// The entries (each a key followed by its row pointer, see indexEntry) in ascending order of
// their bytes, on one page owned by the table definition at tableDefPage; no shared prefix.
// Throws std::invalid_argument when they do not fit in one page.
[[nodiscard]] std::array<unsigned char, kPageSize> indexLeafPage(std::uint32_t tableDefPage,
                                                                 std::vector<std::string> entries);

} // namespace bearing::jet
