// Making the catalogue index from a table, and looking rows up in it.
#include "interchange/catalogue_index.h"

#include "interchange/designation_key.h"
#include "interchange/row_structure.h"
#include "platform/beside.h"
#include "table/number_text.h"

#include <xxhash.h>

#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace bearing::interchange {

namespace {

using catalogue::GridColumn;

std::size_t gridIndex(const GridColumns& columns, GridColumn column) {
    return columns[static_cast<std::size_t>(column)];
}

// A stored size: the engine's text form of a number, or text that holds one
// (" 47 ", "46.9"); NaN for anything else.
double sizeValue(std::optional<std::string_view> cell) {
    const std::optional<double> value = cell ? numberIn(*cell) : std::nullopt;
    return value.value_or(std::numeric_limits<double>::quiet_NaN());
}

// Appends what `entryOf` makes of each row to `text`, noting where it starts.
template <typename EntryOf>
void appendEntries(std::size_t rows, GrowingBuffer<char>& text,
                   GrowingBuffer<std::uint32_t>& starts, std::size_t textShare, EntryOf&& entryOf) {
    starts.reserve(rows + 1);
    text.reserve(textShare + rows);
    std::string scratch;
    for (std::size_t row = 0; row < rows; ++row) {
        starts.push(static_cast<std::uint32_t>(text.size()));
        scratch.clear();
        entryOf(scratch, row);
        scratch += '\n';
        text.append(scratch.data(), scratch.size());
    }
    starts.push(static_cast<std::uint32_t>(text.size()));
}

// Gathers a column's readings row by row, each basic designation under a
// number of its own, then lays them out by basic designation: the rows of one
// lie together and stay in row order.
class PostingsBuilder {
  public:
    struct Reading {
        std::uint32_t basic;
        std::uint8_t mark;
        bool operator==(const Reading&) const = default;
    };

    // What the index keeps of a cell's readings, each once.
    std::vector<Reading> readingsOf(const std::vector<interchange::Reading>& readings) {
        std::vector<Reading> keptReadings;
        for (const interchange::Reading& reading : readings) {
            if (!kept(reading))
                continue;
            const auto [it, inserted] =
                m_numbers.try_emplace(reading.basic, static_cast<std::uint32_t>(m_basics.size()));
            if (inserted)
                m_basics.push_back(&it->first);
            const Reading one{it->second, keptMark(reading)};
            if (std::find(keptReadings.begin(), keptReadings.end(), one) == keptReadings.end())
                keptReadings.push_back(one);
        }
        return keptReadings;
    }

    // Rows come in order.
    void add(std::uint32_t row, const std::vector<Reading>& readings) {
        for (const Reading& reading : readings)
            m_postings.push_back({reading.basic, row, reading.mark});
    }

    template <typename Basics, typename Rows, typename Marks>
    void layOut(Basics& basics, std::string& text, Rows& rows, Marks& marks) const {
        std::vector<std::uint32_t> next(m_basics.size() + 1);
        for (const Posting& posting : m_postings)
            ++next[posting.basic + 1];
        std::partial_sum(next.begin(), next.end(), next.begin());
        basics.resize(m_basics.size());
        for (std::uint32_t b = 0; b < m_basics.size(); ++b) {
            const std::string& basic = *m_basics[b];
            basics[b] = {keyHash(basic), next[b], next[b + 1] - next[b],
                         static_cast<std::uint32_t>(text.size()),
                         static_cast<std::uint32_t>(basic.size())};
            text += basic;
        }
        rows.resize(m_postings.size());
        marks.resize(m_postings.size());
        for (const Posting& posting : m_postings) {
            const std::uint32_t at = next[posting.basic]++;
            rows[at] = posting.row;
            marks[at] = posting.mark;
        }
        std::sort(basics.begin(), basics.end(), [&](const BasicRows& a, const BasicRows& b) {
            return a.hash != b.hash
                       ? a.hash < b.hash
                       : text.compare(a.textStart, a.textSize, text, b.textStart, b.textSize) < 0;
        });
    }

  private:
    struct Posting {
        std::uint32_t basic;
        std::uint32_t row;
        std::uint8_t mark;
    };
    std::unordered_map<std::string, std::uint32_t> m_numbers;
    // Each basic designation by its number; the map's keys do not move.
    std::vector<const std::string*> m_basics;
    std::vector<Posting> m_postings;
};

} // namespace

CatalogueIndex::CatalogueIndex(const Table& table, const GridColumns& columns)
    : m_rows(table.rowCount()) {
    const std::size_t rows = m_rows;
    const std::array<std::size_t, kKeyColumns> keyColumns{
        gridIndex(columns, GridColumn::NewModel), gridIndex(columns, GridColumn::OldModel),
        gridIndex(columns, GridColumn::BrandModel)};
    const std::array<std::size_t, kSizeColumns> sizeColumns{
        gridIndex(columns, GridColumn::InnerDiameter),
        gridIndex(columns, GridColumn::OuterDiameter), gridIndex(columns, GridColumn::Height)};
    // A model column's keys are no longer than its text, which is a share of the table's.
    const std::size_t textShare =
        table.text().size() / std::max<std::size_t>(table.columnCount(), 1);
    // Sets the column's bit in `readRows` of each row it reads.
    const auto keysOf = [&](KeyColumn column, auto& readRows) {
        const std::size_t k = static_cast<std::size_t>(column);
        const auto cellOf = [&](std::size_t row) {
            return table.cell(row, keyColumns[k]).value_or(std::string_view());
        };
        appendEntries(
            rows, m_keyText[k], m_keyStarts[k], textShare, [&](std::string& out, std::size_t row) {
                const std::string_view text = cellOf(row);
                appendDesignationKey(
                    out, column == KeyColumn::BrandModel ? brandModelWithoutBrand(text) : text);
            });
        m_keys[k] = KeyText({m_keyText[k].data(), m_keyText[k].size()},
                            {m_keyStarts[k].data(), m_keyStarts[k].size()});
        PostingsBuilder postings;
        const bool old = column == KeyColumn::OldModel;
        // A new or old model repeats over a maker's rows: each text is read once.
        std::unordered_map<std::string_view, std::vector<PostingsBuilder::Reading>> read;
        for (std::uint32_t row = 0; row < rows; ++row) {
            const std::string_view text = cellOf(row);
            std::vector<PostingsBuilder::Reading> brandReadings;
            const std::vector<PostingsBuilder::Reading>* readings = &brandReadings;
            if (column == KeyColumn::BrandModel) {
                brandReadings = postings.readingsOf(cellReadings(text, old));
            } else {
                auto [it, inserted] = read.try_emplace(text);
                if (inserted)
                    it->second = postings.readingsOf(cellReadings(text, old));
                readings = &it->second;
            }
            postings.add(row, *readings);
            if (readings->empty())
                continue;
            readRows[row] |= static_cast<std::uint8_t>(1U << k);
            if (column == KeyColumn::NewModel && inchOfMark(readings->front().mark))
                readRows[row] |= kInchNewModel;
        }
        Postings& laid = m_postings[k];
        postings.layOut(laid.basics, laid.text, laid.rows, laid.marks);
        m_rowsByBasic[k] = RowsByBasic(laid.basics, {laid.text.data(), laid.text.size()}, laid.rows,
                                       laid.marks, rows);
    };
    // The brand models, whose brand words are sought first, take about as long
    // as the rest: they are keyed on another core meanwhile.
    std::vector<std::uint8_t> brandRead(rows);
    auto brandModels = startBeside([&] { keysOf(KeyColumn::BrandModel, brandRead); });
    m_rowReadingValues.resize(rows);
    keysOf(KeyColumn::NewModel, m_rowReadingValues);
    keysOf(KeyColumn::OldModel, m_rowReadingValues);
    for (auto& sizes : m_sizeValues)
        sizes.resize(rows);
    for (std::size_t row = 0; row < rows; ++row)
        for (std::size_t s = 0; s < kSizeColumns; ++s)
            m_sizeValues[s][row] = sizeValue(table.cell(row, sizeColumns[s]));
    for (std::size_t s = 0; s < kSizeColumns; ++s)
        m_sizes[s] = m_sizeValues[s];
    brandModels.get();
    for (std::size_t row = 0; row < rows; ++row)
        m_rowReadingValues[row] |= brandRead[row];
    m_rowReadings = m_rowReadingValues;
}

CatalogueIndex::CatalogueIndex(Kept kept)
    : m_rows(kept.sizes[0].size()), m_keys(kept.keys), m_rowsByBasic(kept.rowsByBasic),
      m_rowReadings(kept.rowReadings), m_sizes(kept.sizes), m_kept(std::move(kept.owner)) {
    std::call_once(m_newModelOrderMade, [&] { m_newModelOrder = kept.newModelOrder; });
    m_cachingStarted = true;
}

std::span<const KeyedRow> CatalogueIndex::newModelOrder() const {
    std::call_once(m_newModelOrderMade, [&] {
        // Placed by the hash's top bits first, then each small bucket sorted:
        // a third of the time of sorting a million rows at once.
        const KeyText& keys = m_keys[static_cast<std::size_t>(KeyColumn::NewModel)];
        // About one bucket a row, up to 65,536 buckets.
        const auto bucketBits = std::clamp<std::size_t>(std::bit_width(m_rows), 1, 16);
        const auto bucketOf = [bucketBits](std::uint64_t hash) {
            return hash >> (64 - bucketBits);
        };
        std::vector<std::uint32_t> bucketStarts((std::size_t{1} << bucketBits) + 1);
        Array<std::uint64_t> hashes(m_rows);
        for (std::uint32_t row = 0; row < m_rows; ++row) {
            hashes[row] = keyHash(keys.key(row));
            ++bucketStarts[bucketOf(hashes[row]) + 1];
        }
        std::partial_sum(bucketStarts.begin(), bucketStarts.end(), bucketStarts.begin());
        m_newModelOrderValues.resize(m_rows);
        std::vector<std::uint32_t> next(bucketStarts.begin(), bucketStarts.end() - 1);
        for (std::uint32_t row = 0; row < m_rows; ++row)
            m_newModelOrderValues[next[bucketOf(hashes[row])]++] = {hashes[row], row};
        for (std::size_t b = 0; b + 1 < bucketStarts.size(); ++b)
            std::sort(m_newModelOrderValues.begin() + bucketStarts[b],
                      m_newModelOrderValues.begin() + bucketStarts[b + 1]);
        m_newModelOrder = m_newModelOrderValues;
    });
    return m_newModelOrder;
}

std::vector<std::uint32_t> CatalogueIndex::rowsWithNewModelKey(std::string_view key) const {
    const KeyText& keys = m_keys[static_cast<std::size_t>(KeyColumn::NewModel)];
    const std::span<const KeyedRow> order = newModelOrder();
    const std::uint64_t hash = keyHash(key);
    auto it = std::lower_bound(order.begin(), order.end(), KeyedRow{hash, 0});
    std::vector<std::uint32_t> rows;
    for (; it != order.end() && it->hash == hash; ++it)
        if (keys.key(it->row) == key)
            rows.push_back(it->row);
    return rows;
}

const BasicRows* RowsByBasic::entryOf(std::string_view basic) const {
    const std::uint64_t hash = keyHash(basic);
    auto it = std::lower_bound(
        m_basics.begin(), m_basics.end(), hash,
        [](const BasicRows& entry, std::uint64_t wanted) { return entry.hash < wanted; });
    for (; it != m_basics.end() && it->hash == hash; ++it)
        if (std::string_view(m_text.data() + it->textStart, it->textSize) == basic)
            return &*it;
    return nullptr;
}

std::span<const std::uint8_t> RowsByBasic::marksOf(std::uint32_t row,
                                                   std::string_view basic) const {
    const BasicRows* entry = entryOf(basic);
    if (!entry)
        return {};
    const auto begin = m_rows.begin() + entry->first;
    const auto end = begin + entry->count;
    const auto [from, to] = std::equal_range(begin, end, row);
    return m_marks.subspan(static_cast<std::size_t>(from - m_rows.begin()),
                           static_cast<std::size_t>(to - from));
}

GridColumns gridColumnsOf(const Table& table) {
    GridColumns columns{};
    for (std::size_t c = 0; c < columns.size(); ++c)
        columns[c] = static_cast<std::size_t>(table.findColumn(catalogue::kGridColumns[c].field));
    return columns;
}

std::uint64_t keyHash(std::string_view key) {
    return XXH3_64bits(key.data(), key.size());
}

} // namespace bearing::interchange
