#include "jet/jet_index_page.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace bearing::jet {

std::array<unsigned char, kPageSize> indexLeafPage(std::uint32_t tableDefPage,
                                                   std::vector<std::string> entries) {
    std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
            });
    });
    std::array<unsigned char, kPageSize> page{};
    page[0] = 0x04;
    page[1] = 0x01;
    for (int i = 0; i < 4; ++i)
        page[4 + i] = static_cast<unsigned char>(tableDefPage >> (8 * i));
    std::size_t at = 0; // from the first entry
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& e = entries[i];
        if (kIndexFirstEntry + at + e.size() > kPageSize)
            throw std::invalid_argument("index entries do not fit in one page");
        std::memcpy(&page[kIndexFirstEntry + at], e.data(), e.size());
        at += e.size();
        // Every entry's start but the first is marked, and so is the end of the last.
        page[kIndexEntryMask + at / 8] |= static_cast<unsigned char>(1u << (at % 8));
    }
    const std::size_t freeSpace = kPageSize - kIndexFirstEntry - at;
    page[2] = static_cast<unsigned char>(freeSpace);
    page[3] = static_cast<unsigned char>(freeSpace >> 8);
    return page;
}

} // namespace bearing::jet
