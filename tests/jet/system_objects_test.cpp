// The system objects of the files we write against those the database engine wrote: the same
// system tables, columns and indexes, catalogue rows, access rows and index entries, and the
// index trees of MSysObjects and MSysACEs agreeing with their rows, in our files and the
// engine's alike.
//
// What may differ, each left out where the comparison meets it:
// - ids of tables (the page of their definition) and every other page number: index roots,
//   usage-map pointers, row pointers (the index check follows them in each file on its own);
// - dates: DateCreate, DateUpdate, the header's creation date and the password mask made of it;
// - the data itself: the user table's name, columns, rows and indexes, and the properties
//   (LvProp) the application stores on MSysDb and on tables;
// - the objects the database's desktop application adds on first opening a file, and with
//   them the row counts of MSysObjects and MSysACEs and the counts in their index headers;
// - bytes the engine leaves over from memory: the order bytes of unused index column slots,
//   the four bytes before an index's flags and the fixed-area offset of variable-length
//   columns.
#include "jet_structure.h"

#include "jet/jet_index_keys.h"
#include "jet/jet_index_page.h"
#include "jet/jet_page.h"
#include "jet/jet_writer.h"
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <tuple>

using namespace bearing;
using namespace bearing::test;
namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(BEARING_SOURCE_DIR) / "tests" / "data" / "engine-written";

constexpr std::uint32_t kCataloguePage = 2, kAcesPage = 3;

std::vector<unsigned char> engineFile(const char* name) {
    return readWholeFile(kData / name);
}

std::vector<unsigned char> ourFile(bool withRows) {
    JetWriter writer("ZQbearing",
                     {{"newNO", JetColumnType::Text}, {"WJIN", JetColumnType::Double}});
    if (withRows)
        writer.addRow({std::string("6204"), 47.0});
    return writer.finish(FileSignature::Working);
}

std::int32_t asLong(const std::optional<std::string>& v) {
    if (!v || v->size() != 4)
        throw std::runtime_error("not a Long");
    return static_cast<std::int32_t>(
        JetStructure::get32(reinterpret_cast<const unsigned char*>(v->data()), 0));
}

std::uint32_t asId(const std::optional<std::string>& v) {
    return static_cast<std::uint32_t>(asLong(v));
}

std::string nameOf(const StructRow& row) {
    const std::string& bytes = *row.at("Name");
    return JetStructure::utf16(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

using KeyOfRow = std::function<std::optional<std::string>(const StructRow&)>;

// Walks one index tree of a table: each entry's key is the one the engine makes of the row it
// points to, the keys ascend (strictly for a unique index), and every row is found exactly
// once. Returns what is wrong, nothing for a sound index.
std::vector<std::string> indexProblems(const JetStructure& file, std::uint32_t definitionPage,
                                       const std::string& indexName, const KeyOfRow& keyOf,
                                       bool unique) {
    std::vector<std::string> problems;
    auto problem = [&](const std::string& what) { problems.push_back(indexName + ": " + what); };
    const StructTable t = file.table(definitionPage);
    const auto logical =
        std::find_if(t.logicalIndexes.begin(), t.logicalIndexes.end(),
                     [&](const StructLogicalIndex& l) { return l.name == indexName; });
    if (logical == t.logicalIndexes.end())
        return {indexName + ": no such index"};
    const auto rows = file.rows(definitionPage);
    std::set<RowId> found;
    std::string previous;
    for (const std::string& entry : file.indexEntries(t.indexes.at(logical->physical).firstPage)) {
        if (entry.size() <= 4) {
            problem("an entry without a key");
            continue;
        }
        const auto* tail = reinterpret_cast<const unsigned char*>(entry.data() + entry.size() - 4);
        const RowId at{static_cast<std::uint32_t>(tail[0] << 16 | tail[1] << 8 | tail[2]), tail[3]};
        const auto row = rows.find(at);
        if (row == rows.end()) {
            problem("an entry points at no row: page " + std::to_string(at.page) + " row " +
                    std::to_string(at.row));
            continue;
        }
        const std::string where =
            "page " + std::to_string(at.page) + " row " + std::to_string(at.row);
        if (!found.insert(at).second)
            problem(where + " found twice");
        const std::string key = entry.substr(0, entry.size() - 4);
        const auto expected = keyOf(row->second);
        if (!expected)
            problem(where + " has no known key");
        else if (key != *expected)
            problem(where + ": the key is not that of its row");
        const auto unsignedLess = [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        };
        const bool before = std::lexicographical_compare(key.begin(), key.end(), previous.begin(),
                                                         previous.end(), unsignedLess);
        if (before || (unique && key == previous))
            problem(where + ": the key is out of order");
        previous = key;
    }
    if (found.size() != rows.size())
        problem(std::to_string(rows.size() - found.size()) + " rows not found");
    return problems;
}

// Both of MSysObjects' indexes and MSysACEs' one.
std::vector<std::string> systemIndexProblems(const JetStructure& file) {
    std::vector<std::string> problems;
    auto add = [&](std::vector<std::string> more) {
        problems.insert(problems.end(), more.begin(), more.end());
    };
    add(indexProblems(
        file, kCataloguePage, "ParentIdName",
        [](const StructRow& row) -> std::optional<std::string> {
            const auto name = jet::textIndexKey(nameOf(row));
            if (!name)
                return std::nullopt;
            return jet::longIndexKey(asLong(row.at("ParentId"))) + *name;
        },
        true));
    add(indexProblems(
        file, kCataloguePage, "Id",
        [](const StructRow& row) { return jet::longIndexKey(asLong(row.at("Id"))); }, true));
    add(indexProblems(
        file, kAcesPage, "ObjectId",
        [](const StructRow& row) { return jet::longIndexKey(asLong(row.at("ObjectId"))); }, false));
    return problems;
}

using Problems = std::vector<std::string>;

TEST(SystemIndexes, AgreeWithTheRowsInEngineFilesAndOurs) {
    for (const char* name :
         {"V2000-empty.mdb", "creation-date-V2000.mdb", "V2000-test.mdb", "V2003-test.mdb",
          "password-V2000_with-password.mdb", "access-written-jet4.mdb"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(systemIndexProblems(JetStructure(engineFile(name))), Problems{});
    }
    for (const bool withRows : {false, true}) {
        SCOPED_TRACE(withRows ? "ours with a row" : "ours empty");
        const JetStructure ours(ourFile(withRows));
        EXPECT_EQ(systemIndexProblems(ours), Problems{});
        // The engine counts in each index's header the distinct keys it ever held; a new file
        // has lost none.
        for (const std::uint32_t page : {kCataloguePage, kAcesPage}) {
            for (const StructIndex& index : ours.table(page).indexes) {
                std::set<std::string> keys;
                for (const std::string& entry : ours.indexEntries(index.firstPage))
                    keys.insert(entry.substr(0, entry.size() - 4));
                EXPECT_EQ(index.keyCount, keys.size()) << "index on page " << index.firstPage;
            }
        }
    }
}

TEST(SystemIndexes, CheckerFindsWrongKeysAndRowsNotFound) {
    const auto good = ourFile(true);
    // ParentIdName's leaf is page 7, Id's page 8; entries start at 0x1E0.
    auto changed = good; // the first name, Databases, keyed as Zatabases: after Relationships
    changed[7 * 4096 + 0x1E0 + 6] = 0x78;
    auto pointing = good; // the first Id entry points at the second row
    pointing[8 * 4096 + 0x1E0 + 8] = 1;
    for (const auto& [what, image, expected] :
         {std::tuple{"a letter changed", changed,
                     "ParentIdName: page 14 row 1: the key is not that of its row"},
          std::tuple{"a letter changed", changed,
                     "ParentIdName: page 14 row 2: the key is out of order"},
          std::tuple{"pointer moved", pointing, "Id: 1 rows not found"},
          std::tuple{"pointer moved", pointing, "Id: page 14 row 1 found twice"}}) {
        SCOPED_TRACE(what);
        const Problems problems = systemIndexProblems(JetStructure(image));
        EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end())
            << ::testing::PrintToString(problems);
    }
}

TEST(IndexLeafPage, IsTheEngineLeafPageRebuiltFromItsEntries) {
    const JetStructure engine(engineFile("V2000-empty.mdb"));
    for (const std::uint32_t leaf : {7u, 8u, 9u, 10u}) {
        SCOPED_TRACE(leaf);
        const unsigned char* page = engine.page(leaf);
        const auto rebuilt =
            jet::indexLeafPage(JetStructure::get32(page, 4), engine.indexEntries(leaf));
        EXPECT_TRUE(std::equal(rebuilt.begin(), rebuilt.end(), page));
    }
}

// The objects the database's desktop application adds when it first opens a file (its
// containers and property objects, numbered from 0x80000000, and the tables it flags 0x2 or
// 0x8) are not the engine's: the comparison leaves them out.
bool applicationObject(const StructRow& row) {
    const auto flags = asId(row.at("Flags"));
    return (flags & 0x80000000u) == 0 && (asId(row.at("Id")) >= 0x80000000u || (flags & 0x0A));
}

struct Object {
    std::string name;
    std::uint32_t id, parent;
    int type;
    std::uint32_t flags;
    std::string owner;               // the account, named by its first appearance
    std::vector<std::string> rights; // account, mask, inheritable; in stored order
};

// The engine's objects of a file by name, with accounts named in the order they first appear
// (objects by name, their owners, then their access rows), so that files of different
// workgroups compare.
std::map<std::string, Object> objects(const JetStructure& file) {
    std::map<std::string, std::string> accounts;
    auto account = [&](const std::optional<std::string>& sid) {
        if (!sid)
            return std::string("none");
        const auto [it, added] =
            accounts.emplace(*sid, "account" + std::to_string(accounts.size() + 1));
        return it->second;
    };
    std::map<std::string, Object> result;
    std::map<std::uint32_t, std::string> byId;
    for (const auto& [at, row] : file.rows(kCataloguePage)) {
        if (applicationObject(row))
            continue;
        Object o{nameOf(row),
                 asId(row.at("Id")),
                 asId(row.at("ParentId")),
                 static_cast<std::int16_t>(JetStructure::get16(
                     reinterpret_cast<const unsigned char*>(row.at("Type")->data()), 0)),
                 asId(row.at("Flags")),
                 {},
                 {}};
        byId[o.id] = o.name;
        result[o.name] = o;
        result[o.name].owner = row.at("Owner") ? *row.at("Owner") : std::string();
    }
    for (auto& [name, o] : result)
        o.owner = o.owner.empty() ? "none" : account(o.owner);
    for (const auto& [at, row] : file.rows(kAcesPage)) {
        const auto object = byId.find(asId(row.at("ObjectId")));
        if (object == byId.end())
            continue;
        char mask[16];
        std::snprintf(mask, sizeof mask, "%X", asId(row.at("ACM")));
        result[object->second].rights.push_back(
            account(row.at("SID")) + " " + mask +
            (row.at("FInheritable")->at(0) ? " inherited" : ""));
    }
    return result;
}

// Ours against the engine's: the same objects, parents, types, flags, owners and rights.
// Allowed to differ: a table's id (its definition's page) and the user table's name.
void compareObjects(const JetStructure& ours, const JetStructure& engine,
                    const std::string& ourTable, const std::string& engineTable) {
    auto mine = objects(ours);
    auto theirs = objects(engine);
    if (!engineTable.empty()) {
        ASSERT_EQ(theirs.count(engineTable), 1u);
        auto node = theirs.extract(engineTable);
        node.key() = ourTable;
        node.mapped().name = ourTable;
        theirs.insert(std::move(node));
    } else {
        mine.erase(ourTable);
    }
    ASSERT_EQ(mine.size(), theirs.size());
    for (const auto& [name, o] : theirs) {
        SCOPED_TRACE(name);
        ASSERT_EQ(mine.count(name), 1u);
        const Object& m = mine.at(name);
        if (o.type != 1) {
            EXPECT_EQ(m.id, o.id);
        }
        EXPECT_EQ(m.parent, o.parent);
        EXPECT_EQ(m.type, o.type);
        EXPECT_EQ(m.flags, o.flags);
        EXPECT_EQ(m.owner, o.owner);
        EXPECT_EQ(m.rights, o.rights);
    }
}

void compareSystemTables(const JetStructure& ours, const JetStructure& engine) {
    for (const std::uint32_t page : {2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(page);
        const StructTable m = ours.table(page), e = engine.table(page);
        EXPECT_EQ(m.type, e.type);
        EXPECT_EQ(m.columns, e.columns);
        EXPECT_EQ(m.logicalIndexes, e.logicalIndexes);
        EXPECT_EQ(m.longValueColumns, e.longValueColumns);
        ASSERT_EQ(m.indexes.size(), e.indexes.size());
        for (std::size_t i = 0; i < m.indexes.size(); ++i) {
            EXPECT_EQ(m.indexes[i].columns, e.indexes[i].columns);
            // The order bytes of unused column slots are left over in the engine's; used ones
            // compare above.
            EXPECT_EQ(m.indexes[i].flags, e.indexes[i].flags);
        }
        // Row counts differ by the application's objects; each must count its own rows.
        EXPECT_EQ(m.rowCount, ours.rows(page).size());
    }
}

// The header fields the engine reads, after the header block is decrypted. The creation date
// and the password mask made from it are allowed to differ.
void comparePageZero(const JetStructure& ours, const JetStructure& engine) {
    auto header = [](const JetStructure& f) {
        std::vector<unsigned char> p(f.page(0), f.page(0) + 0x100);
        jet::rc4(jet::kHeaderKey.data(), jet::kHeaderKey.size(), p.data() + jet::kHeaderCryptOffset,
                 jet::kHeaderCryptLength);
        return p;
    };
    const auto m = header(ours), e = header(engine);
    for (const auto& [offset, size] : std::initializer_list<std::pair<std::size_t, std::size_t>>{
             {0x00, 0x14}, {0x14, 4}, {0x3C, 2}, {0x3E, 4}, {0x6E, 4}, {0x98, 4}, {0x9C, 3}}) {
        SCOPED_TRACE(offset);
        EXPECT_TRUE(std::equal(m.begin() + offset, m.begin() + offset + size, e.begin() + offset));
    }
}

TEST(SystemObjects, EmptyCatalogueMatchesTheEnginesEmptyDatabase) {
    const JetStructure ours(ourFile(false));
    const JetStructure engine(engineFile("V2000-empty.mdb"));
    compareSystemTables(ours, engine);
    compareObjects(ours, engine, "ZQbearing", "");
    comparePageZero(ours, engine);
}

TEST(SystemObjects, OneTableCatalogueMatchesTheEnginesFileOfOneTable) {
    const JetStructure ours(ourFile(true));
    const JetStructure engine(engineFile("creation-date-V2000.mdb"));
    compareSystemTables(ours, engine);
    compareObjects(ours, engine, "ZQbearing", "Table1");
    comparePageZero(ours, engine);
    // The user table itself: ours has no index, the engine's Table1 a primary key its user
    // made; both are user tables whose rows the definition counts.
    EXPECT_EQ(ours.table(16).type, 0x4Eu);
    EXPECT_EQ(ours.table(16).rowCount, 1u);
}

TEST(SystemObjects, FreeSpaceMapsListThePagesWithRoom) {
    const JetStructure ours(ourFile(true));
    const unsigned char* def = ours.page(16);
    const std::uint32_t freeMap = JetStructure::get32(def, 59);
    const unsigned char* mapPage = ours.page(freeMap >> 8);
    const unsigned row = freeMap & 0xFF;
    const unsigned char* map = mapPage + JetStructure::get16(mapPage, 14 + 2 * row);
    // The one data page follows the table's usage-map page.
    EXPECT_EQ(map[0], 0);
    EXPECT_EQ(map[5 + 18 / 8] >> (18 % 8) & 1, 1);
}

TEST(TableNames, OnlyNamesWithAnExactKeyAndNoSystemTablesNameAreTaken) {
    for (const std::string& good :
         std::vector<std::string>{"ZQbearing", "Bearings_2024", "t", std::string(255, 'x')}) {
        SCOPED_TRACE(good);
        EXPECT_NO_THROW(JetWriter(good, {{"A", JetColumnType::Text}}));
    }
    for (const std::string& bad : std::vector<std::string>{
             "", "轴承", "my table", "a-b", "MSysObjects", "msysaces", std::string(256, 'x')}) {
        SCOPED_TRACE(bad);
        try {
            JetWriter writer(bad, {{"A", JetColumnType::Text}});
            ADD_FAILURE() << "taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("table name \"" + bad + "\""), std::string::npos)
                << e.what();
        }
    }
}

} // namespace
