// The catalogue index and the one kept for the table last looked up.
#include "interchange/catalogue_index.h"

#include "interchange/designation_key.h"
#include "platform/beside.h"

#include <xxhash.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace bearing::interchange {

namespace {

using catalogue::GridColumn;

std::size_t gridIndex(const GridColumns& columns, GridColumn column) {
    return columns[static_cast<std::size_t>(column)];
}

// A stored size: the engine's text form of a number, or text that holds one
// (" 47 ", "46.9"); NaN for anything else.
double sizeValue(std::optional<std::string_view> cell) {
    if (!cell)
        return std::numeric_limits<double>::quiet_NaN();
    std::string_view text = *cell;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

std::uint64_t keyHash(std::string_view key) {
    return XXH3_64bits(key.data(), key.size());
}

} // namespace

void KeyText::reserve(std::size_t rows, std::size_t textBytes) {
    m_starts.reserve(rows + 1);
    m_text.reserve(textBytes + rows);
}

void KeyText::append(std::string_view cell, std::string& scratch) {
    m_starts.push(static_cast<std::uint32_t>(m_text.size()));
    scratch.clear();
    appendDesignationKey(scratch, cell);
    scratch += '\n';
    m_text.append(scratch.data(), scratch.size());
}

void KeyText::finish() {
    m_starts.push(static_cast<std::uint32_t>(m_text.size()));
}

CatalogueIndex::CatalogueIndex(const Table& table, const GridColumns& columns)
    : m_rows(table.rowCount()) {
    const std::size_t rows = m_rows;
    const std::array<std::size_t, kKeyColumns> keyColumns{
        gridIndex(columns, GridColumn::NewModel), gridIndex(columns, GridColumn::OldModel),
        gridIndex(columns, GridColumn::BrandModel)};
    const std::array<std::size_t, kSizeColumns> sizeColumns{
        gridIndex(columns, GridColumn::InnerDiameter),
        gridIndex(columns, GridColumn::OuterDiameter), gridIndex(columns, GridColumn::Height)};
    for (auto& sizes : m_sizes)
        sizes.resize(rows);
    // A model column's keys are no longer than its text, which is a share of the table's.
    const std::size_t textShare =
        table.text().size() / std::max<std::size_t>(table.columnCount(), 1);
    for (KeyText& keys : m_keys)
        keys.reserve(rows, textShare);
    const auto keysOf = [&](KeyColumn column) {
        const std::size_t k = static_cast<std::size_t>(column);
        std::string scratch;
        for (std::size_t row = 0; row < rows; ++row) {
            std::string_view text = table.cell(row, keyColumns[k]).value_or(std::string_view());
            if (column == KeyColumn::BrandModel)
                text = brandModelWithoutBrand(text);
            m_keys[k].append(text, scratch);
        }
        m_keys[k].finish();
    };
    // The brand models, whose brand words are sought first, take about as long
    // as the rest: they are keyed on another core meanwhile.
    auto brandModels = startBeside([&] { keysOf(KeyColumn::BrandModel); });
    keysOf(KeyColumn::NewModel);
    keysOf(KeyColumn::OldModel);
    for (std::size_t row = 0; row < rows; ++row)
        for (std::size_t s = 0; s < kSizeColumns; ++s)
            m_sizes[s][row] = sizeValue(table.cell(row, sizeColumns[s]));
    brandModels.get();
}

std::vector<std::uint32_t> CatalogueIndex::rowsWithNewModelKey(std::string_view key) const {
    const KeyText& keys = m_keys[static_cast<std::size_t>(KeyColumn::NewModel)];
    std::call_once(m_newModelOrderMade, [&] {
        m_newModelOrder.reserve(m_rows);
        for (std::uint32_t row = 0; row < m_rows; ++row)
            m_newModelOrder.emplace_back(keyHash(keys.key(row)), row);
        std::sort(m_newModelOrder.begin(), m_newModelOrder.end());
    });
    const std::uint64_t hash = keyHash(key);
    auto it = std::lower_bound(m_newModelOrder.begin(), m_newModelOrder.end(),
                               std::pair<std::uint64_t, std::uint32_t>(hash, 0));
    std::vector<std::uint32_t> rows;
    for (; it != m_newModelOrder.end() && it->first == hash; ++it)
        if (keys.key(it->second) == key)
            rows.push_back(it->second);
    return rows;
}

std::shared_ptr<const CatalogueIndex> catalogueIndex(const std::shared_ptr<const Table>& table,
                                                     const GridColumns& columns) {
    // One table at a time: a window looks up on one catalogue, and a new
    // content replaces the decoded table the index was made from.
    static std::mutex mutex;
    static std::weak_ptr<const Table> indexedTable;
    static std::shared_ptr<const CatalogueIndex> index;
    const std::lock_guard lock(mutex);
    if (index && indexedTable.lock() == table)
        return index;
    index.reset();
    index = std::make_shared<const CatalogueIndex>(*table, columns);
    indexedTable = table;
    return index;
}

} // namespace bearing::interchange
