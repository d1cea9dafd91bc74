// What a lookup needs of a catalogue, made once per decoded table and kept
// while the table is: the designation keys of the three model columns, the
// rows by new model key, and the three sizes as numbers side by side.
#pragma once

#include "platform/growing_buffer.h"
#include "platform/huge_pages.h"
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
// pattern in every row at once. Held in memory of its own, in huge pages once
// large: on a virtual machine a million rows' keys would otherwise cost tens of
// thousands of page faults, more than making them.
class KeyText {
  public:
    void reserve(std::size_t rows, std::size_t textBytes);
    // `scratch` is the caller's, so that no key needs memory of its own.
    void append(std::string_view cell, std::string& scratch);
    void finish();

    [[nodiscard]] std::string_view key(std::uint32_t row) const {
        const std::uint32_t* starts = m_starts.data();
        return {m_text.data() + starts[row], starts[row + 1] - starts[row] - 1};
    }

    // Calls found(row, position in the row's key) for every occurrence of
    // `pattern` (not empty), in row order.
    template <typename Found> void find(std::string_view pattern, Found&& found) const;

  private:
    GrowingBuffer<char> m_text;
    GrowingBuffer<std::uint32_t> m_starts;
};

class CatalogueIndex {
  public:
    CatalogueIndex(const Table& table, const GridColumns& columns);

    [[nodiscard]] const KeyText& keys(KeyColumn column) const {
        return m_keys[static_cast<std::size_t>(column)];
    }
    // The rows whose new model key is `key` exactly.
    [[nodiscard]] std::vector<std::uint32_t> rowsWithNewModelKey(std::string_view key) const;

    // A row's size as a number; NaN where the cell is Null or no number. The
    // sizes are kept unsorted: a look at every row's number takes a few
    // milliseconds on a million rows, less than sorting them, which a process
    // that looks up once would pay each time.
    [[nodiscard]] double size(SizeColumn column, std::uint32_t row) const {
        return m_sizes[static_cast<std::size_t>(column)][row];
    }

  private:
    template <typename T> using Array = std::vector<T, HugePageAllocator<T>>;

    std::size_t m_rows = 0;
    std::array<KeyText, kKeyColumns> m_keys;
    std::array<Array<double>, kSizeColumns> m_sizes;
    mutable std::once_flag m_newModelOrderMade;
    mutable Array<std::pair<std::uint64_t, std::uint32_t>> m_newModelOrder;
};

// The index of `table`, made the first time and kept while the process holds
// the table: a window's later lookups on the same catalogue content reuse it.
[[nodiscard]] std::shared_ptr<const CatalogueIndex>
catalogueIndex(const std::shared_ptr<const Table>& table, const GridColumns& columns);

template <typename Found> void KeyText::find(std::string_view pattern, Found&& found) const {
    const char* const begin = m_text.data();
    const char* const end = begin + m_text.size();
    const std::uint32_t* const starts = m_starts.data();
    const std::size_t startCount = m_starts.size();
    std::uint32_t row = 0;
    for (const char* hit = begin; hit < end; ++hit) {
        hit = static_cast<const char*>(
            ::memmem(hit, static_cast<std::size_t>(end - hit), pattern.data(), pattern.size()));
        if (!hit)
            return;
        const auto at = static_cast<std::size_t>(hit - begin);
        // Rows come in order, so the row of a later occurrence is found by
        // walking on from the last one when it is near, else by halving.
        if (starts[row + 1] <= at) {
            const auto next = std::upper_bound(starts + row + 1, starts + startCount,
                                               static_cast<std::uint32_t>(at));
            row = static_cast<std::uint32_t>(next - starts - 1);
        }
        found(row, at - starts[row]);
    }
}

} // namespace bearing::interchange
