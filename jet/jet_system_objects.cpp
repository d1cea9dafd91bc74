#include "jet/jet_system_objects.h"

#include "jet/jet_index_keys.h"
#include "jet/jet_index_page.h"
#include "jet/jet_page_builders.h"
#include "jet/jet_system_tables.h"
#include "table/text_rules.h"

#include <QCoreApplication>

#include <stdexcept>
#include <string>

namespace bearing::jet {
namespace {

// Page numbers of the system objects.
constexpr std::uint32_t kObjectsDef = 2, kAcesDef = 3, kQueriesDef = 4, kRelationshipsDef = 5,
                        kMapsPage = 6, kObjectsByParentName = 7, kObjectsById = 8,
                        kAcesByObject = 9, kQueriesByObject = 10, kFirstRelationshipIndex = 11,
                        kObjectsData = 14, kAcesData = 15;

// Ids of the objects that are not tables; a table's id is its definition's page.
constexpr std::uint32_t kRootId = 0x0F000000, kTablesId = 0x0F000001, kDatabasesId = 0x0F000002,
                        kRelationshipsId = 0x0F000003, kDatabaseObjectId = 0x10000000;
constexpr std::uint16_t kTableType = 1, kDatabaseType = 2, kContainerType = 3;
constexpr std::uint32_t kSystemObject = 0x80000000;

constexpr const char* kSystemTableNames[] = {"MSysObjects", "MSysACEs", "MSysQueries",
                                             "MSysRelationships"};

// The accounts that own objects and hold rights on them. The engine stores each account's
// security identifier in a form that differs from workgroup to workgroup (the same account
// shows other bytes in each engine-written file), so these are the bytes of one default
// database as the engine wrote it, tests/data/engine-written/V2000-empty.mdb, never mixed
// with another file's. Which account is which follows the documented defaults: system
// objects belong to the engine, MSysDb and new tables to the user Admin; the Admins group's
// identifier is the long one, made from the workgroup's own identifier; the creator account
// holds the rights a container passes on to the objects created in it.
const std::string kEngine{"\xA7\x31", 2};
const std::string kCreator{"\xA7\x36", 2};
const std::string kAdminUser{"\xA6\x33", 2};
const std::string kUsersGroup{"\xA7\x33", 2};
const std::string kAdminsGroup = [] {
    constexpr std::string_view hex =
        "a4f74667e17167eed7b10f8ffeef76ffaae3665105bdd29d4d4b3952d9fb9a07660c5bd2d87dddb31e65"
        "9019009489c23c256acfdb349a57af50c5149a9830e62c35553f0e95cfb6ecb570b2f0a99b1cdbce6074"
        "7b7b13cf1dafc3d6185f9c5be4e87e37edb3";
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}();

struct AccessRight {
    std::uint32_t object;
    const std::string* account;
    std::uint32_t rights; // the engine's access mask
    bool inheritable;     // passed on to objects created in a container
};

// The rights the engine gives each account on the objects of a new database, in the order it
// writes them (V2000-empty.mdb); a new table gets the accounts that hold rights on Tables.
const AccessRight kDefaultRights[] = {
    {kDatabasesId, &kAdminUser, 0x60000, false},
    {kRelationshipsId, &kCreator, 0xF00FE, true},
    {kRelationshipsId, &kAdminUser, 0x60001, false},
    {kRelationshipsId, &kAdminsGroup, 0xFFFFF, true},
    {kRelationshipsId, &kUsersGroup, 0xFFFFF, true},
    {kTablesId, &kCreator, 0xF00FE, true},
    {kTablesId, &kAdminUser, 0xFFEFF, true},
    {kTablesId, &kAdminsGroup, 0xFFEFF, true},
    {kTablesId, &kUsersGroup, 0xFFEFF, true},
    {kDatabaseObjectId, &kAdminUser, 0x6000E, false},
    {kDatabaseObjectId, &kUsersGroup, 0xE, false},
    {kDatabaseObjectId, &kAdminsGroup, 0x6000E, false},
    {kAcesDef, &kAdminUser, 0x60000, false},
    {kAcesDef, &kAdminsGroup, 0x60054, false},
    {kObjectsDef, &kAdminUser, 0x60000, false},
    {kObjectsDef, &kAdminsGroup, 0x60054, false},
    {kObjectsDef, &kUsersGroup, 0x14, false},
    {kQueriesDef, &kAdminUser, 0x60000, false},
    {kQueriesDef, &kAdminsGroup, 0x60014, false},
    {kQueriesDef, &kUsersGroup, 0x14, false},
    {kRelationshipsDef, &kAdminUser, 0xE0000, false},
    {kRelationshipsDef, &kAdminsGroup, 0x60014, false},
    {kRelationshipsDef, &kUsersGroup, 0x14, false},
};
const AccessRight kNewTableRights[] = {
    {0, &kAdminUser, 0xFFEFF, false},
    {0, &kAdminsGroup, 0xFFEFF, false},
    {0, &kUsersGroup, 0xFFEFF, false},
};

constexpr std::uint32_t mapRow(unsigned row) {
    return (kMapsPage << 8) | row;
}

std::string catalogueRow(std::uint32_t id, std::uint32_t parent, std::string_view name,
                         std::uint16_t type, std::uint32_t flags, const std::string& owner,
                         double date) {
    const std::string vId = fixedLong(id), vParent = fixedLong(parent), vName = plainText(name),
                      vType = fixedShort(type), vDate = fixedDouble(date),
                      vFlags = fixedLong(flags);
    std::vector<const std::string*> values(objectsColumns().size(), nullptr);
    values[0] = &vId;
    values[1] = &vParent;
    values[2] = &vName;
    values[3] = &vType;
    values[4] = &vDate;
    values[5] = &vDate;
    values[6] = &owner;
    values[7] = &vFlags;
    return RowEncoder(objectsColumns()).encode(values);
}

std::string aceRow(const AccessRight& right, std::uint32_t object) {
    const std::string vObject = fixedLong(object), vRights = fixedLong(right.rights), yes;
    return RowEncoder(acesColumns())
        .encode({&vObject, right.account, &vRights, right.inheritable ? &yes : nullptr});
}

// A usage map row holding the given pages (all below 512).
std::string mapOf(std::initializer_list<std::uint32_t> pages) {
    std::vector<Page> none;
    return usageMapRow(std::vector<std::uint32_t>(pages), none, 0);
}

void addRow(DataPage& page, const std::string& row) {
    page.add(reinterpret_cast<const unsigned char*>(row.data()), row.size());
}

} // namespace

void checkTableName(std::string_view name) {
    auto refuse = [&](const char* why) {
        throw std::invalid_argument(QCoreApplication::translate("JetWriter", why)
                                        .arg(QString::fromUtf8(name))
                                        .toStdString());
    };
    // MSysObjects' Name column holds 255 characters, and its row must fit on the catalogue's page.
    if (name.size() > 255)
        refuse(QT_TRANSLATE_NOOP("JetWriter",
                                 "table name \"%1\" is longer than 255 characters; choose a "
                                 "shorter name"));
    if (name.empty() || !textIndexKey(name))
        refuse(QT_TRANSLATE_NOOP("JetWriter",
                                 "table name \"%1\" must be letters A-Z or a-z, digits or the "
                                 "underscore, the characters the engine's name index is keyed "
                                 "by here; choose another name"));
    for (const char* system : kSystemTableNames) {
        if (equalsIgnoringAsciiCase(name, system))
            refuse(QT_TRANSLATE_NOOP("JetWriter", "table name \"%1\" is the name of a system "
                                                  "table; choose another name"));
    }
}

std::vector<Page> systemObjectPages(std::string_view tableName, double created) {
    checkTableName(tableName);

    struct CatalogueEntry {
        std::uint32_t id, parent;
        std::string_view name;
        std::uint16_t type;
        std::uint32_t flags;
        const std::string* owner;
    };
    const CatalogueEntry catalogue[] = {
        {kTablesId, kRootId, "Tables", kContainerType, kSystemObject, &kEngine},
        {kDatabasesId, kRootId, "Databases", kContainerType, kSystemObject, &kEngine},
        {kRelationshipsId, kRootId, "Relationships", kContainerType, kSystemObject, &kEngine},
        {kDatabaseObjectId, kDatabasesId, "MSysDb", kDatabaseType, kSystemObject, &kAdminUser},
        {kObjectsDef, kTablesId, "MSysObjects", kTableType, kSystemObject, &kEngine},
        {kAcesDef, kTablesId, "MSysACEs", kTableType, kSystemObject, &kEngine},
        {kQueriesDef, kTablesId, "MSysQueries", kTableType, kSystemObject, &kEngine},
        {kRelationshipsDef, kTablesId, "MSysRelationships", kTableType, kSystemObject, &kEngine},
        {kUserTableDefPage, kTablesId, tableName, kTableType, 0, &kAdminUser},
    };
    constexpr auto kCatalogueRows = static_cast<std::uint32_t>(std::size(catalogue));

    DataPage objects(kObjectsDef, false);
    std::vector<std::string> byParentName, byId;
    for (const CatalogueEntry& e : catalogue) {
        const unsigned row = static_cast<unsigned>(byId.size());
        addRow(objects, catalogueRow(e.id, e.parent, e.name, e.type, e.flags, *e.owner, created));
        byParentName.push_back(
            indexEntry(longIndexKey(static_cast<std::int32_t>(e.parent)) + *textIndexKey(e.name),
                       kObjectsData, row));
        byId.push_back(
            indexEntry(longIndexKey(static_cast<std::int32_t>(e.id)), kObjectsData, row));
    }

    DataPage aces(kAcesDef, false);
    std::vector<std::string> byObject;
    auto addAce = [&](const AccessRight& right, std::uint32_t object) {
        const unsigned row = static_cast<unsigned>(byObject.size());
        addRow(aces, aceRow(right, object));
        byObject.push_back(
            indexEntry(longIndexKey(static_cast<std::int32_t>(object)), kAcesData, row));
    };
    for (const AccessRight& right : kDefaultRights)
        addAce(right, right.object);
    for (const AccessRight& right : kNewTableRights)
        addAce(right, kUserTableDefPage);

    // The usage maps, in the order the engine writes them: each table's pages and the pages
    // with room (here the same data page), then its long-value columns' pairs, then one map
    // per index listing its leaf page.
    DataPage maps(0, false);
    unsigned mapRows = 0;
    auto addMap = [&](const std::string& row) {
        addRow(maps, row);
        return mapRow(mapRows++);
    };
    const std::uint32_t objectsMap = addMap(mapOf({kObjectsData}));
    addMap(mapOf({kObjectsData}));
    std::vector<std::pair<std::uint16_t, std::uint32_t>> objectsLongValues;
    for (std::uint16_t c = 0; c < objectsColumns().size(); ++c) {
        const std::uint8_t type = objectsColumns()[c].type;
        if (type == kMemoType || type == kOleType) {
            objectsLongValues.emplace_back(c, addMap(mapOf({})));
            addMap(mapOf({}));
        }
    }
    const std::uint32_t byParentNameMap = addMap(mapOf({kObjectsByParentName}));
    const std::uint32_t byIdMap = addMap(mapOf({kObjectsById}));
    const std::uint32_t acesMap = addMap(mapOf({kAcesData}));
    addMap(mapOf({kAcesData}));
    const std::uint32_t byObjectMap = addMap(mapOf({kAcesByObject}));
    const std::uint32_t queriesMap = addMap(mapOf({}));
    addMap(mapOf({}));
    const std::uint32_t expressionMap = addMap(mapOf({}));
    addMap(mapOf({}));
    const std::uint32_t queriesIndexMap = addMap(mapOf({kQueriesByObject}));
    const std::uint32_t relationshipsMap = addMap(mapOf({}));
    addMap(mapOf({}));
    std::uint32_t relationshipIndexMaps[3];
    for (std::uint32_t k = 0; k < 3; ++k)
        relationshipIndexMaps[k] = addMap(mapOf({kFirstRelationshipIndex + k}));

    const auto aceCount = static_cast<std::uint32_t>(byObject.size());
    // Every object holds rights, so the ACE index has a key per catalogue row.
    const std::uint32_t aceKeys = kCatalogueRows;
    TableDefinition objectsDef{
        objectsColumns(),
        0x53,
        kCatalogueRows,
        objectsMap,
        objectsLongValues,
        {{{1, 2}, byParentNameMap, kObjectsByParentName, kCatalogueRows, kObjectsIndexFlags},
         {{0}, byIdMap, kObjectsById, kCatalogueRows, kObjectsIndexFlags}},
        {{"Id", 1, 1, 1}, {"ParentIdName", 0, 0, 0}},
        true};
    TableDefinition acesDef{acesColumns(),
                            0x53,
                            aceCount,
                            acesMap,
                            {},
                            {{{0}, byObjectMap, kAcesByObject, aceKeys, kAcesIndexFlags}},
                            {{"ObjectId", 0, 0, 0}},
                            true};
    TableDefinition queriesDef{
        queriesColumns(),
        0x53,
        0,
        queriesMap,
        {{5, expressionMap}},
        {{{0, 1, 2}, queriesIndexMap, kQueriesByObject, 0, kQueriesIndexFlags}},
        {{"ObjectIdAttribute", 0, 0, 1}},
        true};
    TableDefinition relationshipsDef{
        relationshipsColumns(),
        0x53,
        0,
        relationshipsMap,
        {},
        {{{0}, relationshipIndexMaps[0], kFirstRelationshipIndex, 0, kRelationshipsIndexFlags},
         {{4}, relationshipIndexMaps[1], kFirstRelationshipIndex + 1, 0, kRelationshipsIndexFlags},
         {{6}, relationshipIndexMaps[2], kFirstRelationshipIndex + 2, 0, kRelationshipsIndexFlags}},
        {{"szObject", 1, 1, 0}, {"szReferencedObject", 2, 2, 0}, {"szRelationship", 0, 0, 0}},
        true};

    std::vector<Page> pages;
    pages.push_back(tableDefinitionPage(objectsDef));
    pages.push_back(tableDefinitionPage(acesDef));
    pages.push_back(tableDefinitionPage(queriesDef));
    pages.push_back(tableDefinitionPage(relationshipsDef));
    pages.push_back(maps.page());
    pages.push_back(indexLeafPage(kObjectsDef, byParentName));
    pages.push_back(indexLeafPage(kObjectsDef, byId));
    pages.push_back(indexLeafPage(kAcesDef, byObject));
    pages.push_back(indexLeafPage(kQueriesDef, {}));
    for (int k = 0; k < 3; ++k)
        pages.push_back(indexLeafPage(kRelationshipsDef, {}));
    pages.push_back(objects.page());
    pages.push_back(aces.page());
    return pages;
}

} // namespace bearing::jet
