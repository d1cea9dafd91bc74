// Reads, for tests, what a Jet 4 file holds beyond its rows' values: table definitions with
// their indexes, rows as stored bytes, the entries of an index tree. Independent of the reader
// and the writer, so that it can judge both our files and the engine's.
#pragma once

#include "jet/jet_text.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bearing::test {

// One column descriptor from the definition page. The defaulted == compares every field, which is
// why table() zeroes fixedOffset for variable columns before any comparison.
struct StructColumn {
    std::string name;
    unsigned type, number, varIndex, flags, fixedOffset, length;
    bool operator==(const StructColumn&) const = default;
};

// keyCount is not read from the 52-byte index entry. It comes from the 12-byte block at 63 + 12*i,
// offset 4.
struct StructIndex {
    std::vector<std::pair<unsigned, unsigned>> columns; // number, order
    std::uint32_t firstPage;
    unsigned flags;
    std::uint32_t keyCount; // from the header before the columns
};

struct StructLogicalIndex {
    std::string name;
    unsigned number, physical, type;
    bool operator==(const StructLogicalIndex&) const = default;
};

struct StructTable {
    unsigned type, rowCount;
    std::vector<StructColumn> columns; // in the order the definition lists them
    std::vector<StructIndex> indexes;
    std::vector<StructLogicalIndex> logicalIndexes;
    std::vector<unsigned> longValueColumns; // in the order the definition lists them
};

using StructRow = std::map<std::string, std::optional<std::string>>; // stored bytes, or Null

// The defaulted <=> orders by page, then by row, so maps keyed by RowId iterate in file order.
struct RowId {
    std::uint32_t page;
    unsigned row;
    auto operator<=>(const RowId&) const = default;
};

class JetStructure {
  public:
    explicit JetStructure(std::vector<unsigned char> image) : m_image(std::move(image)) {}

    // Throws unless the whole page fits in the image. With 10,000 bytes, pages 0 and 1 exist, but
    // page 2 would need 12,288 bytes.
    const unsigned char* page(std::uint32_t n) const {
        if ((n + 1) * kPage > m_image.size())
            throw std::out_of_range("page " + std::to_string(n) + " beyond the file");
        return m_image.data() + n * kPage;
    }
    std::uint32_t pageCount() const { return static_cast<std::uint32_t>(m_image.size() / kPage); }

    // Accepts only page type 0x02 with a zero continuation link at offset 4; a definition spanning
    // pages throws. The fields follow in sequence: 25-byte column entries, then each column name
    // as a 2-byte length plus UTF-16 bytes, then 52-byte real indexes, then 28-byte logical
    // indexes and their names, then 10-byte long-value entries up to 0xFFFF.
    StructTable table(std::uint32_t definitionPage) const {
        const unsigned char* p = page(definitionPage);
        if (p[0] != 0x02 || get32(p, 4) != 0)
            throw std::runtime_error("not a one-page table definition");
        StructTable t;
        t.rowCount = get32(p, 16);
        t.type = p[40];
        const unsigned columns = get16(p, 45), logical = get32(p, 47), real = get32(p, 51);
        // Column entries begin after the real-index blocks. With real=2 they start at 87, and five
        // columns put the names at 87 + 125 = 212.
        std::size_t at = 63 + 12 * real;
        for (unsigned i = 0; i < columns; ++i, at += 25)
            t.columns.push_back({"", p[at], get16(p, at + 5), get16(p, at + 7), p[at + 15],
                                 get16(p, at + 21), get16(p, at + 23)});
        // Names follow all the column entries, in the same order. Each advances `at` by its byte
        // length plus 2.
        for (auto& c : t.columns) {
            c.name = utf16(p + at + 2, get16(p, at));
            at += 2 + get16(p, at);
            if (!(c.flags & 0x01))
                c.fixedOffset = 0; // not used by variable columns; the engine leaves anything
        }
        for (unsigned i = 0; i < real; ++i, at += 52) {
            StructIndex index;
            // There are ten 3-byte column slots; a slot whose column number is 0xFFFF is unused
            // and skipped.
            for (unsigned k = 0; k < 10; ++k) {
                if (get16(p, at + 4 + 3 * k) != 0xFFFF)
                    index.columns.emplace_back(get16(p, at + 4 + 3 * k), p[at + 6 + 3 * k]);
            }
            index.firstPage = get32(p, at + 38);
            index.flags = p[at + 46]; // after four bytes the engine leaves over from memory
            index.keyCount = get32(p, 63 + 12 * i + 4);
            t.indexes.push_back(index);
        }
        for (unsigned i = 0; i < logical; ++i, at += 28)
            t.logicalIndexes.push_back({"", get32(p, at + 4), get32(p, at + 8), p[at + 23]});
        for (auto& l : t.logicalIndexes) {
            l.name = utf16(p + at + 2, get16(p, at));
            at += 2 + get16(p, at);
        }
        for (; get16(p, at) != 0xFFFF; at += 10)
            t.longValueColumns.push_back(get16(p, at));
        return t;
    }

    // Every row not deleted of the table, by where it lies, as its columns' stored bytes.
    std::map<RowId, StructRow> rows(std::uint32_t definitionPage) const {
        const StructTable t = table(definitionPage);
        std::map<RowId, StructRow> result;
        for (std::uint32_t n = 0; n < pageCount(); ++n) {
            const unsigned char* p = page(n);
            if (p[0] != 0x01 || get32(p, 4) != definitionPage)
                continue;
            for (unsigned r = 0; r < get16(p, 12); ++r) {
                const unsigned offset = get16(p, 14 + 2 * r);
                // Offsets with either of the top two bits set are skipped.
                if (offset & 0xC000)
                    continue;
                // Rows are packed down from the page end. Row 0 runs to 4096, and each later row
                // ends where the one before it begins. For example, with row 0 at 4000 and row 1
                // at 3900, row 1 spans 3900..4000.
                const unsigned end = r == 0 ? kPage : (get16(p, 14 + 2 * (r - 1)) & 0x1FFF);
                result[{n, r}] = decode(t, p + offset, end - offset);
            }
        }
        return result;
    }

    // The entries of the index tree whose root is page root, in tree order, prefixes restored.
    std::vector<std::string> indexEntries(std::uint32_t root) const {
        std::vector<std::string> entries;
        collect(root, entries, 0);
        return entries;
    }

    static std::string utf16(const unsigned char* bytes, std::size_t size) {
        std::string out;
        bearing::appendJetTextAsUtf8(out, bytes, size);
        return out;
    }
    static std::uint32_t get16(const unsigned char* p, std::size_t at) {
        return p[at] | (p[at + 1] << 8);
    }
    static std::uint32_t get32(const unsigned char* p, std::size_t at) {
        return get16(p, at) | (get16(p, at + 2) << 16);
    }

  private:
    static constexpr std::size_t kPage = 4096;

    // The null mask sits at the row's end and takes (count+7)/8 bytes; 5 columns need 1 byte.
    // Before the mask comes the variable-column count, and before that the variable offsets,
    // stored backwards. Fixed data starts 2 bytes in, after the column count.
    static StructRow decode(const StructTable& t, const unsigned char* row, std::size_t size) {
        const unsigned count = get16(row, 0);
        const std::size_t maskBytes = (count + 7) / 8;
        const unsigned char* mask = row + size - maskBytes;
        const std::size_t varCount = get16(row, size - maskBytes - 2);
        auto varOffset = [&](std::size_t k) { return get16(row, size - maskBytes - 4 - 2 * k); };
        StructRow values;
        for (const auto& c : t.columns) {
            const bool present = c.number < count && (mask[c.number / 8] >> (c.number % 8)) & 1;
            // Type 0x01 has no stored bytes: its value is the mask bit itself, as "\1" or "\0",
            // and it is never Null.
            if (c.type == 0x01) {
                values[c.name] = std::string(1, present ? '\1' : '\0');
            } else if (!present) {
                values[c.name] = std::nullopt;
            } else if (c.flags & 0x01) {
                values[c.name] =
                    std::string(reinterpret_cast<const char*>(row + 2 + c.fixedOffset), c.length);
            } else if (c.varIndex < varCount) {
                // A variable value runs from its own offset to the next one, so k needs entry k+1
                // as well.
                const std::size_t from = varOffset(c.varIndex), to = varOffset(c.varIndex + 1);
                values[c.name] = std::string(reinterpret_cast<const char*>(row + from), to - from);
            }
        }
        return values;
    }

    // The depth cap stops a looping tree. Type 0x04 pages are leaves, and type 0x03 pages point to
    // children.
    void collect(std::uint32_t n, std::vector<std::string>& entries, int depth) const {
        if (depth > 8)
            throw std::runtime_error("index tree too deep");
        const unsigned char* p = page(n);
        if (p[0] != 0x03 && p[0] != 0x04)
            throw std::runtime_error("page " + std::to_string(n) + " is no index page");
        // Each entry after the first is stored without its first `prefix` bytes, which are shared
        // with the page's first entry.
        const unsigned prefix = get16(p, 0x14);
        std::vector<std::size_t> starts{0x1E0};
        // Each set bit marks an entry starting at 0x1E0 + bit. Bits 10 and 25 give entries
        // 0x1E0..0x1EA and 0x1EA..0x1F9. Bytes after the last set bit belong to no entry.
        for (std::size_t bit = 0; bit < (0x1E0 - 0x1B) * 8; ++bit) {
            if ((p[0x1B + bit / 8] >> (bit % 8)) & 1)
                starts.push_back(0x1E0 + bit);
        }
        std::string first;
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            std::string e(reinterpret_cast<const char*>(p + starts[i]), starts[i + 1] - starts[i]);
            if (i == 0)
                first = e;
            else
                e = first.substr(0, prefix) + e;
            if (p[0] == 0x04) {
                entries.push_back(e);
            } else {
                // The last four bytes of an intermediate entry are its child page, big-endian.
                const std::uint32_t child = (static_cast<unsigned char>(e[e.size() - 4]) << 24) |
                                            (static_cast<unsigned char>(e[e.size() - 3]) << 16) |
                                            (static_cast<unsigned char>(e[e.size() - 2]) << 8) |
                                            static_cast<unsigned char>(e[e.size() - 1]);
                collect(child, entries, depth + 1);
            }
        }
    }

    std::vector<unsigned char> m_image;
};

} // namespace bearing::test
