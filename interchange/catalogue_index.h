// What a lookup needs of a catalogue, made once per decoded table and kept
// while the table is: the designation keys of the three model columns, the
// rows by new model key, and the three sizes as numbers in sorted order.
#pragma once

#include "search/catalogue.h"
#include "sql/table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bearing::interchange {

using GridColumns = std::array<std::size_t, static_cast<std::size_t>(catalogue::GridColumn::Count)>;

// The three model columns whose keys a designation is looked up in.
enum class KeyColumn : std::uint8_t { NewModel, OldModel, BrandModel };
inline constexpr std::size_t kKeyColumns = 3;

// The three sizes.
enum class SizeColumn : std::uint8_t { Inner, Outer, Height };
inline constexpr std::size_t kSizeColumns = 3;

// Every row's key of one column, end to end in one text, each followed by a
// line feed (which no key holds), so that one search of the text finds a
// pattern in every row at once.
class KeyText {
  public:
    void append(std::string_view cell);
    void finish();

    [[nodiscard]] std::string_view key(std::uint32_t row) const {
        return std::string_view(m_text).substr(m_starts[row],
                                               m_starts[row + 1] - m_starts[row] - 1);
    }

    // Calls found(row, position in the row's key) for every occurrence of
    // `pattern` (not empty), in row order.
    template <typename Found> void find(std::string_view pattern, Found&& found) const;

  private:
    std::string m_text;
    std::vector<std::uint32_t> m_starts;
};

class CatalogueIndex {
  public:
    CatalogueIndex(const Table& table, const GridColumns& columns);

    [[nodiscard]] const KeyText& keys(KeyColumn column) const {
        return m_keys[static_cast<std::size_t>(column)];
    }
    // The rows whose new model key is `key` exactly.
    [[nodiscard]] std::vector<std::uint32_t> rowsWithNewModelKey(std::string_view key) const;

    // A row's size as a number; NaN where the cell is Null or no number.
    [[nodiscard]] double size(SizeColumn column, std::uint32_t row) const {
        return m_sizes[static_cast<std::size_t>(column)][row];
    }
    // The rows whose size lies within [low, high], in no particular order.
    [[nodiscard]] std::span<const std::uint32_t> rowsSized(SizeColumn column, double low,
                                                           double high) const;

  private:
    std::array<KeyText, kKeyColumns> m_keys;
    std::array<std::vector<double>, kSizeColumns> m_sizes;
    // Made on first use: a catalogue looked up only by designation never sorts its sizes.
    mutable std::once_flag m_sizeOrderMade;
    mutable std::array<std::vector<std::uint32_t>, kSizeColumns> m_sizeOrder;
    mutable std::once_flag m_newModelOrderMade;
    mutable std::vector<std::pair<std::uint64_t, std::uint32_t>> m_newModelOrder;
};

// The index of `table`, made the first time and kept while the process holds
// the table: a window's later lookups on the same catalogue content reuse it.
[[nodiscard]] std::shared_ptr<const CatalogueIndex>
catalogueIndex(const std::shared_ptr<const Table>& table, const GridColumns& columns);

template <typename Found> void KeyText::find(std::string_view pattern, Found&& found) const {
    const char* const begin = m_text.data();
    const char* const end = begin + m_text.size();
    std::uint32_t row = 0;
    for (const char* hit = begin; hit < end; ++hit) {
        hit = static_cast<const char*>(
            ::memmem(hit, static_cast<std::size_t>(end - hit), pattern.data(), pattern.size()));
        if (!hit)
            return;
        const auto at = static_cast<std::size_t>(hit - begin);
        // Rows come in order, so the row of a later occurrence is found by
        // walking on from the last one when it is near, else by halving.
        if (m_starts[row + 1] <= at) {
            const auto next = std::upper_bound(m_starts.begin() + row + 1, m_starts.end(),
                                               static_cast<std::uint32_t>(at));
            row = static_cast<std::uint32_t>(next - m_starts.begin() - 1);
        }
        found(row, at - m_starts[row]);
    }
}

} // namespace bearing::interchange
