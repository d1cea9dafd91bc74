// The catalogue index cached with the decoded table, and the one last used.
//
// The kept bytes: a fixed head (the format, the row count, the grid columns
// the index was made for, each key column's text size, and the sizes of each
// column's readings by basic designation), then each key column's starts and
// text, the three sizes, the rows by new model key, each column's basic
// designations, their text, rows and marks, and which of each row's cells
// the parser reads,
// each part starting on 8 bytes. They are read in place; the cache checks that they are whole and
// this build's, and the head and the starts are checked here before a key is
// read.
#include "interchange/cached_index.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <span>
#include <vector>

namespace bearing::interchange {

namespace {

constexpr std::string_view kKind = "interchange";
// Raised whenever the layout or the parsed form's meaning changes, so that a
// file an older build kept is made again rather than misread.
constexpr std::uint64_t kFormat = 3;

struct Head {
    std::uint64_t format;
    std::uint64_t rows;
    std::array<std::uint64_t, std::tuple_size_v<GridColumns>> columns;
    std::array<std::uint64_t, kKeyColumns> textBytes;
    std::array<std::uint64_t, kKeyColumns> basics;
    std::array<std::uint64_t, kKeyColumns> basicText;
    std::array<std::uint64_t, kKeyColumns> postings;
};

constexpr std::uint64_t padded(std::uint64_t n) {
    return (n + 7) / 8 * 8;
}

template <typename T> std::span<const T> viewAt(const unsigned char* at, std::uint64_t count) {
    return {reinterpret_cast<const T*>(at), static_cast<std::size_t>(count)};
}

Head headOf(const Table& table, const GridColumns& columns) {
    Head head{};
    head.format = kFormat;
    head.rows = table.rowCount();
    std::copy(columns.begin(), columns.end(), head.columns.begin());
    return head;
}

// Calls piece(bytes) for each part of the cached form of `index` in file
// order, filling in `head` as it goes; `head` is the first piece.
template <typename Piece> void layOut(const CatalogueIndex& index, Head& head, Piece&& piece) {
    static constexpr std::array<unsigned char, 8> kZeros{};
    piece(std::as_bytes(std::span(&head, 1)));
    const auto pad = [&](std::size_t written) {
        piece(std::as_bytes(std::span(kZeros)).first(padded(written) - written));
    };
    for (std::size_t k = 0; k < kKeyColumns; ++k) {
        const KeyText& keys = index.keys(static_cast<KeyColumn>(k));
        head.textBytes[k] = keys.text().size();
        piece(std::as_bytes(keys.starts()));
        pad(keys.starts().size_bytes());
        piece(std::as_bytes(keys.text()));
        pad(keys.text().size_bytes());
    }
    for (std::size_t s = 0; s < kSizeColumns; ++s)
        piece(std::as_bytes(index.sizes(static_cast<SizeColumn>(s))));
    piece(std::as_bytes(index.newModelOrder()));
    for (std::size_t k = 0; k < kKeyColumns; ++k) {
        const RowsByBasic& readings = index.rowsByBasic(static_cast<KeyColumn>(k));
        head.basics[k] = readings.basics().size();
        head.basicText[k] = readings.text().size();
        head.postings[k] = readings.rows().size();
        piece(std::as_bytes(readings.basics()));
        piece(std::as_bytes(readings.text()));
        pad(readings.text().size_bytes());
        piece(std::as_bytes(readings.rows()));
        pad(readings.rows().size_bytes());
        piece(std::as_bytes(readings.marks()));
        pad(readings.marks().size_bytes());
    }
    piece(std::as_bytes(index.rowReadings()));
    pad(index.rowReadings().size_bytes());
}

// Whether the basic designations of a column's readings lie within its text
// and postings, by hash, so that a lookup reads nothing outside them.
bool holdsTogether(std::span<const BasicRows> basics, std::uint64_t textBytes,
                   std::uint64_t postings) {
    return std::is_sorted(basics.begin(), basics.end(),
                          [](const BasicRows& a, const BasicRows& b) { return a.hash < b.hash; }) &&
           std::all_of(basics.begin(), basics.end(), [&](const BasicRows& entry) {
               return std::uint64_t{entry.first} + entry.count <= postings &&
                      std::uint64_t{entry.textStart} + entry.textSize <= textBytes;
           });
}

} // namespace

std::vector<unsigned char> cachedIndexBytes(const CatalogueIndex& index, const Table& table,
                                            const GridColumns& columns) {
    Head head = headOf(table, columns);
    std::vector<std::span<const std::byte>> pieces;
    layOut(index, head, [&](std::span<const std::byte> piece) { pieces.push_back(piece); });
    std::vector<unsigned char> bytes;
    for (const std::span<const std::byte> piece : pieces) {
        const auto* at = reinterpret_cast<const unsigned char*>(piece.data());
        bytes.insert(bytes.end(), at, at + piece.size());
    }
    return bytes;
}

std::shared_ptr<const CatalogueIndex> cachedIndexFrom(std::span<const unsigned char> bytes,
                                                      std::shared_ptr<const void> owner,
                                                      const Table& table,
                                                      const GridColumns& columns) {
    Head head{};
    if (bytes.size() < sizeof head)
        return nullptr;
    std::memcpy(&head, bytes.data(), sizeof head);
    const Head expected = headOf(table, columns);
    if (head.format != expected.format || head.rows != expected.rows ||
        head.columns != expected.columns)
        return nullptr;
    const std::uint64_t rows = head.rows;
    std::uint64_t size =
        sizeof head + rows * (kSizeColumns * sizeof(double) + sizeof(KeyedRow)) + padded(rows);
    for (std::size_t k = 0; k < kKeyColumns; ++k) {
        if (head.textBytes[k] > UINT32_MAX || head.basicText[k] > UINT32_MAX ||
            head.postings[k] > UINT32_MAX || head.basics[k] > head.postings[k])
            return nullptr;
        size += padded((rows + 1) * sizeof(std::uint32_t)) + padded(head.textBytes[k]) +
                head.basics[k] * sizeof(BasicRows) + padded(head.basicText[k]) +
                padded(head.postings[k] * sizeof(std::uint32_t)) + padded(head.postings[k]);
    }
    if (size != bytes.size())
        return nullptr;

    CatalogueIndex::Kept index;
    const unsigned char* at = bytes.data() + sizeof head;
    for (std::size_t k = 0; k < kKeyColumns; ++k) {
        const auto starts = viewAt<std::uint32_t>(at, rows + 1);
        at += padded(starts.size_bytes());
        const auto text = viewAt<char>(at, head.textBytes[k]);
        at += padded(text.size_bytes());
        // Every entry ends in a line feed, so the starts rise strictly.
        if (starts.front() != 0 || starts.back() != text.size() ||
            std::adjacent_find(starts.begin(), starts.end(), std::greater_equal<>()) !=
                starts.end())
            return nullptr;
        index.keys[k] = KeyText(text, starts);
    }
    for (std::span<const double>& sizes : index.sizes) {
        sizes = viewAt<double>(at, rows);
        at += sizes.size_bytes();
    }
    index.newModelOrder = viewAt<KeyedRow>(at, rows);
    at += index.newModelOrder.size_bytes();
    if (std::any_of(index.newModelOrder.begin(), index.newModelOrder.end(),
                    [&](const KeyedRow& keyed) { return keyed.row >= rows; }))
        return nullptr;
    // A posting's row is checked where it is read.
    for (std::size_t k = 0; k < kKeyColumns; ++k) {
        const auto basics = viewAt<BasicRows>(at, head.basics[k]);
        at += basics.size_bytes();
        const auto text = viewAt<char>(at, head.basicText[k]);
        at += padded(text.size_bytes());
        const auto postingRows = viewAt<std::uint32_t>(at, head.postings[k]);
        at += padded(postingRows.size_bytes());
        const auto marks = viewAt<std::uint8_t>(at, head.postings[k]);
        at += padded(marks.size_bytes());
        if (!holdsTogether(basics, text.size(), postingRows.size()))
            return nullptr;
        index.rowsByBasic[k] = RowsByBasic(basics, text, postingRows, marks, rows);
    }
    index.rowReadings = viewAt<std::uint8_t>(at, rows);
    index.owner = std::move(owner);
    return std::make_shared<const CatalogueIndex>(std::move(index));
}

std::shared_ptr<const CatalogueIndex> catalogueIndex(const std::shared_ptr<const Table>& table,
                                                     const GridColumns& columns,
                                                     const TableCache& cache, const ContentKey& key,
                                                     IndexSource* source) {
    // One table at a time: a window looks up on one catalogue, and a new
    // content replaces the decoded table the index was made from.
    static std::mutex mutex;
    static std::weak_ptr<const Table> indexedTable;
    static std::shared_ptr<const CatalogueIndex> index;
    const std::lock_guard lock(mutex);
    IndexSource found = IndexSource::Memory;
    if (!index || indexedTable.lock() != table) {
        index.reset();
        found = IndexSource::CacheFolder;
        if (const auto kept = cache.loadCompanion(key, table->name(), kKind))
            index = cachedIndexFrom(kept->bytes, kept->owner, *table, columns);
        if (!index) {
            found = IndexSource::Made;
            index = std::make_shared<const CatalogueIndex>(*table, columns);
        }
        indexedTable = table;
    }
    if (source != nullptr)
        *source = found;
    return index;
}

void cacheCatalogueIndex(const CatalogueIndex& index, const Table& table,
                         const GridColumns& columns, const TableCache& cache,
                         const ContentKey& key) noexcept {
    try {
        Head head = headOf(table, columns);
        std::vector<std::span<const std::byte>> pieces;
        layOut(index, head, [&](std::span<const std::byte> piece) { pieces.push_back(piece); });
        if (cache.storeCompanion(key, table.name(), kKind, pieces))
            return;
    } catch (...) {
        // Memory ran out: as for a failed writing, the next lookup tries again.
    }
    index.cachingFailed();
}

} // namespace bearing::interchange
