#include "jet/jet_system_tables.h"

namespace bearing::jet {
namespace {

constexpr std::uint8_t kLong = 0x04, kByte = 0x02, kInteger = 0x03, kDate = 0x08, kBinary = 0x09,
                       kText = 0x0A, kOle = kOleType, kMemo = kMemoType;
// Column flags as the engine sets them on its system tables: fixed length (0x01), may be Null
// (0x02), and 0x10 and (on the columns holding accounts) 0x20, whose meaning is not published.
constexpr std::uint8_t kFixed = 0x13, kVariable = 0x12, kAccountColumn = 0x32;

std::vector<DefColumn> laidOut(std::vector<DefColumn> cols) {
    layoutColumns(cols);
    return cols;
}

} // namespace

const std::vector<DefColumn>& objectsColumns() {
    static const auto cols = laidOut({
        {"Id", kLong, kFixed, 0, 4},
        {"ParentId", kLong, kFixed, 0, 4},
        {"Name", kText, kVariable, 0, 510},
        {"Type", kInteger, kFixed, 0, 2},
        {"DateCreate", kDate, kFixed, 0, 8},
        {"DateUpdate", kDate, kFixed, 0, 8},
        {"Owner", kBinary, kAccountColumn, 0, 510},
        {"Flags", kLong, kFixed, 0, 4},
        {"Database", kMemo, kVariable, 0, 0},
        {"Connect", kMemo, kVariable, 0, 0},
        {"ForeignName", kText, kVariable, 0, 510},
        {"RmtInfoShort", kBinary, kVariable, 0, 510},
        {"RmtInfoLong", kOle, kVariable, 0, 0},
        {"Lv", kOle, kVariable, 0, 0},
        {"LvProp", kOle, kVariable, 0, 0},
        {"LvModule", kOle, kVariable, 0, 0},
        {"LvExtra", kOle, kVariable, 0, 0},
    });
    return cols;
}

const std::vector<DefColumn>& acesColumns() {
    static const auto cols = laidOut({
        {"ObjectId", kLong, kFixed, 0, 4},
        {"SID", kBinary, kAccountColumn, 0, 510},
        {"ACM", kLong, kFixed, 0, 4},
        {"FInheritable", kBooleanType, kFixed, 0, 1},
    });
    return cols;
}

const std::vector<DefColumn>& queriesColumns() {
    static const auto cols = laidOut({
        {"ObjectId", kLong, kFixed, 0, 4},
        {"Attribute", kByte, kFixed, 0, 1},
        {"Order", kBinary, kVariable, 0, 510},
        {"Name1", kText, kVariable, 0, 510},
        {"Name2", kText, kVariable, 0, 510},
        {"Expression", kMemo, kVariable, 0, 0},
        {"Flag", kInteger, kFixed, 0, 2},
        {"LvExtra", kLong, kFixed, 0, 4},
    });
    return cols;
}

const std::vector<DefColumn>& relationshipsColumns() {
    static const auto cols = laidOut({
        {"szRelationship", kText, kVariable, 0, 510},
        {"grbit", kLong, kFixed, 0, 4},
        {"ccolumn", kLong, kFixed, 0, 4},
        {"icolumn", kLong, kFixed, 0, 4},
        {"szObject", kText, kVariable, 0, 510},
        {"szColumn", kText, kVariable, 0, 510},
        {"szReferencedObject", kText, kVariable, 0, 510},
        {"szReferencedColumn", kText, kVariable, 0, 510},
    });
    return cols;
}

} // namespace bearing::jet
