// The brands of a catalogue's rows: which brand each row is, and which
// brands the catalogue holds most of.
#pragma once

#include "interchange/catalogue_index.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

// The brand word a brand model (DZAO) begins with, in upper case: "SKF" of
// "SKF 6204-2RS1" and of "skf6204", "XYZ" of "XYZ 6204"; empty when none
// leads it ("NU 204", "6204").
[[nodiscard]] std::string brandOf(std::string_view brandModel);

class CatalogueBrands {
  public:
    CatalogueBrands(const Table& table, const GridColumns& columns);

    // The brands most rows carry, most first, alike counts by name; at most `count`.
    [[nodiscard]] std::vector<std::string> leading(std::size_t count) const;
    // The brand of `row`; empty for none.
    [[nodiscard]] std::string_view brand(std::uint32_t row) const {
        return m_names[m_rowBrands[row]];
    }

  private:
    // Entry 0 is no brand.
    std::vector<std::string> m_names;
    std::vector<std::size_t> m_counts;
    std::vector<std::uint32_t> m_rowBrands;
};

} // namespace bearing::interchange
