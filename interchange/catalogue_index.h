// What a lookup needs of a catalogue, made once per catalogue content: the
// designation keys of the three model columns, their readings by basic
// designation (with each reading's closure class, see row_structure.h), the
// rows by new model key, and the three sizes as numbers side by side.
#pragma once

#include "catalogue/catalogue_layout.h"
#include "platform/growing_buffer.h"
#include "platform/huge_pages.h"
#include "table/table.h"

#include <algorithm>
#include <array>
#include <atomic>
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

// Where each grid column lies in `table`, which holds all seven (a searchable
// catalogue table).
[[nodiscard]] GridColumns gridColumnsOf(const Table& table);

// The three model columns whose keys a designation is looked up in.
enum class KeyColumn : std::uint8_t { NewModel, OldModel, BrandModel };
inline constexpr std::size_t kKeyColumns = 3;

// The three sizes.
enum class SizeColumn : std::uint8_t { Inner, Outer, Height };
inline constexpr std::size_t kSizeColumns = 3;

// Every row's key of one column, end to end in one text, each followed by a
// line feed (which no key holds), so that one search of the text finds a
// pattern in every row at once. A view: the index holds the memory.
class KeyText {
  public:
    KeyText() = default;
    KeyText(std::span<const char> text, std::span<const std::uint32_t> starts)
        : m_text(text), m_starts(starts) {}

    [[nodiscard]] std::string_view key(std::uint32_t row) const {
        return {m_text.data() + m_starts[row], m_starts[row + 1] - m_starts[row] - 1};
    }

    // Calls found(row, position in the row's key) for every occurrence of
    // `pattern` (not empty), in row order.
    template <typename Found> void find(std::string_view pattern, Found&& found) const;

    [[nodiscard]] std::span<const char> text() const { return m_text; }
    // Where each row's key starts, and after the last the text's end.
    [[nodiscard]] std::span<const std::uint32_t> starts() const { return m_starts; }

  private:
    std::span<const char> m_text;
    std::span<const std::uint32_t> m_starts;
};

// A row under the hash of its new model key; in that order, the rows with one
// key lie together.
struct KeyedRow {
    std::uint64_t hash;
    std::uint32_t row;
    std::uint32_t unused = 0; // written as is where the index is kept
    bool operator<(const KeyedRow& other) const {
        return hash != other.hash ? hash < other.hash : row < other.row;
    }
};

[[nodiscard]] std::uint64_t keyHash(std::string_view key);

// Where the readings of one basic designation lie among a column's postings.
struct BasicRows {
    std::uint64_t hash;      // of the basic designation
    std::uint32_t first;     // its first posting
    std::uint32_t count;     // how many there are
    std::uint32_t textStart; // the basic designation, in the column's basic text
    std::uint32_t textSize;
    bool operator==(const BasicRows&) const = default;
};

// Every reading the parser makes of a column's cells, by basic designation:
// the rows that hold each, ascending, with each reading's mark (closure class
// and inch, see row_structure.h), so that a lookup reads the rows of one basic
// designation rather than parsing or searching every row. A view: the index
// holds the memory.
class RowsByBasic {
  public:
    RowsByBasic() = default;
    // `basics` by hash; `rows` and `marks` side by side; no row at or past `rowCount` is read.
    RowsByBasic(std::span<const BasicRows> basics, std::span<const char> text,
                std::span<const std::uint32_t> rows, std::span<const std::uint8_t> marks,
                std::size_t rowCount)
        : m_basics(basics), m_text(text), m_rows(rows), m_marks(marks), m_rowCount(rowCount) {}

    // Calls found(row, mark) for each reading of `basic`, by row.
    template <typename Found> void find(std::string_view basic, Found&& found) const {
        const BasicRows* entry = entryOf(basic);
        if (!entry)
            return;
        for (std::uint32_t p = entry->first; p < entry->first + entry->count; ++p)
            if (m_rows[p] < m_rowCount)
                found(m_rows[p], m_marks[p]);
    }
    // The marks of `row`'s readings of `basic`; none when it has none.
    [[nodiscard]] std::span<const std::uint8_t> marksOf(std::uint32_t row,
                                                        std::string_view basic) const;

    [[nodiscard]] std::span<const BasicRows> basics() const { return m_basics; }
    [[nodiscard]] std::span<const char> text() const { return m_text; }
    [[nodiscard]] std::span<const std::uint32_t> rows() const { return m_rows; }
    [[nodiscard]] std::span<const std::uint8_t> marks() const { return m_marks; }

  private:
    [[nodiscard]] const BasicRows* entryOf(std::string_view basic) const;

    std::span<const BasicRows> m_basics;
    std::span<const char> m_text;
    std::span<const std::uint32_t> m_rows;
    std::span<const std::uint8_t> m_marks;
    std::size_t m_rowCount = 0;
};

// How the current system reads a row's new model: not at all, or as a metric
// or an inch number.
enum class NumberUnit : std::uint8_t { Unread, Metric, Inch };

// Of each row, one bit for each model column the parser reads (by KeyColumn),
// and one for a new model whose first reading is an inch number.
inline constexpr std::uint8_t kInchNewModel = 1U << kKeyColumns;

class CatalogueIndex {
  public:
    // Made from the table's cells.
    CatalogueIndex(const Table& table, const GridColumns& columns);

    // Read in place from bytes an earlier process kept, which `owner` holds.
    struct Kept {
        std::array<KeyText, kKeyColumns> keys;
        std::array<RowsByBasic, kKeyColumns> rowsByBasic;
        std::span<const std::uint8_t> rowReadings;
        std::array<std::span<const double>, kSizeColumns> sizes;
        std::span<const KeyedRow> newModelOrder;
        std::shared_ptr<const void> owner;
    };
    explicit CatalogueIndex(Kept kept);

    [[nodiscard]] std::size_t rowCount() const { return m_rows; }
    [[nodiscard]] const KeyText& keys(KeyColumn column) const {
        return m_keys[static_cast<std::size_t>(column)];
    }
    // The readings of one column by basic designation.
    [[nodiscard]] const RowsByBasic& rowsByBasic(KeyColumn column) const {
        return m_rowsByBasic[static_cast<std::size_t>(column)];
    }
    // Whether the parser reads the row's cell of `column`: when not, it
    // holds no reading but a literal one.
    [[nodiscard]] bool readable(std::uint32_t row, KeyColumn column) const {
        return (m_rowReadings[row] >> static_cast<unsigned>(column) & 1U) != 0;
    }
    // How the current system reads the row's new model: its first reading.
    [[nodiscard]] NumberUnit newModelUnit(std::uint32_t row) const {
        if (!readable(row, KeyColumn::NewModel))
            return NumberUnit::Unread;
        return (m_rowReadings[row] & kInchNewModel) != 0 ? NumberUnit::Inch : NumberUnit::Metric;
    }
    [[nodiscard]] std::span<const std::uint8_t> rowReadings() const { return m_rowReadings; }
    // The rows whose new model key is `key` exactly.
    [[nodiscard]] std::vector<std::uint32_t> rowsWithNewModelKey(std::string_view key) const;

    // A row's size as a number; NaN where the cell is Null or no number. The
    // sizes are kept unsorted: a look at every row's number takes a few
    // milliseconds on a million rows, less than sorting them, which a process
    // that looks up once would pay each time.
    [[nodiscard]] double size(SizeColumn column, std::uint32_t row) const {
        return m_sizes[static_cast<std::size_t>(column)][row];
    }
    [[nodiscard]] std::span<const double> sizes(SizeColumn column) const {
        return m_sizes[static_cast<std::size_t>(column)];
    }
    // Every row by the hash of its new model key; made on first use.
    [[nodiscard]] std::span<const KeyedRow> newModelOrder() const;

    // True for the first caller only, who caches the index in the cache
    // folder; never for an index read from there.
    [[nodiscard]] bool startCaching() const { return !m_cachingStarted.exchange(true); }
    // Lets the next caller try again.
    void cachingFailed() const { m_cachingStarted = false; }

  private:
    template <typename T> using Array = std::vector<T, HugePageAllocator<T>>;

    std::size_t m_rows = 0;
    std::array<KeyText, kKeyColumns> m_keys;
    std::array<RowsByBasic, kKeyColumns> m_rowsByBasic;
    std::span<const std::uint8_t> m_rowReadings;
    std::array<std::span<const double>, kSizeColumns> m_sizes;
    // What the views above show: memory of the index's own, held in huge
    // pages once large (on a virtual machine a million rows' keys would
    // otherwise cost tens of thousands of page faults, more than making
    // them), or the kept bytes.
    std::array<GrowingBuffer<char>, kKeyColumns> m_keyText;
    std::array<GrowingBuffer<std::uint32_t>, kKeyColumns> m_keyStarts;
    struct Postings {
        Array<BasicRows> basics;
        std::string text;
        Array<std::uint32_t> rows;
        Array<std::uint8_t> marks;
    };
    std::array<Postings, kKeyColumns> m_postings;
    Array<std::uint8_t> m_rowReadingValues;
    std::array<Array<double>, kSizeColumns> m_sizeValues;
    std::shared_ptr<const void> m_kept;
    mutable std::once_flag m_newModelOrderMade;
    mutable Array<KeyedRow> m_newModelOrderValues;
    mutable std::span<const KeyedRow> m_newModelOrder;
    mutable std::atomic<bool> m_cachingStarted = false;
};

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
