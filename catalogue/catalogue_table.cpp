// The catalogue table a run's work reads, and what it must hold.
#include "catalogue/catalogue_table.h"

#include "catalogue/catalogue_errors.h"
#include "catalogue/catalogue_layout.h"
#include "catalogue/catalogue_run.h"

#include <QCoreApplication>

#include <string>

namespace bearing {

namespace {

// Marked here and translated where the message is made.
const char* typeName(StoredType type) {
    switch (type) {
    case StoredType::Unknown:
        return QT_TRANSLATE_NOOP("SearchRun", "未知");
    case StoredType::Number:
        return QT_TRANSLATE_NOOP("SearchRun", "数字");
    case StoredType::Currency:
        return QT_TRANSLATE_NOOP("SearchRun", "货币");
    case StoredType::YesNo:
        return QT_TRANSLATE_NOOP("SearchRun", "是/否");
    case StoredType::DateTime:
        return QT_TRANSLATE_NOOP("SearchRun", "日期/时间");
    case StoredType::Text:
        return QT_TRANSLATE_NOOP("SearchRun", "文本");
    case StoredType::Memo:
        return QT_TRANSLATE_NOOP("SearchRun", "备注");
    case StoredType::Binary:
        return QT_TRANSLATE_NOOP("SearchRun", "二进制");
    case StoredType::Ole:
        return QT_TRANSLATE_NOOP("SearchRun", "OLE 对象");
    case StoredType::ReplicationId:
        return QT_TRANSLATE_NOOP("SearchRun", "同步复制 ID");
    case StoredType::Other:
        return QT_TRANSLATE_NOOP("SearchRun", "其他");
    }
    return QT_TRANSLATE_NOOP("SearchRun", "未知");
}

// Numbers of every size (Byte to Double, Decimal, Currency) show and match
// through their text form, as text does.
bool searchable(StoredType type) {
    return type == StoredType::Number || type == StoredType::Currency || type == StoredType::Text ||
           type == StoredType::Memo || type == StoredType::Unknown;
}

} // namespace

// The result grid shows the seven columns as text; a column stored as a date,
// yes/no, bytes or a Replication ID would show and match as something else,
// and a missing one as nothing at all. Found out before the statement runs, so that the user
// learns what is wrong with the file rather than with the statement.
void requireSearchColumns(Connection& connection) {
    const std::string tableName(catalogue::kTableName);
    const auto table = connection.table(tableName);
    if (!table)
        throw CatalogueError(
            QCoreApplication::translate("SearchRun", "数据库文件“%1”中没有表“%2”。")
                .arg(kCatalogueFile, QString::fromStdString(tableName))
                .toStdString());
    QString missing;
    for (const auto& info : catalogue::kGridColumns)
        if (table->findColumn(info.field) < 0)
            missing += (missing.isEmpty() ? QCoreApplication::translate("SearchRun", "“%1”")
                                          : QCoreApplication::translate("SearchRun", "、“%1”"))
                           .arg(QString::fromUtf8(info.field.data(),
                                                  static_cast<qsizetype>(info.field.size())));
    if (!missing.isEmpty())
        throw CatalogueError(
            QCoreApplication::translate("SearchRun", "数据库文件“%1”的表“%2”缺少列%3。")
                .arg(kCatalogueFile, QString::fromStdString(table->name()), missing)
                .toStdString());
    for (const auto& info : catalogue::kGridColumns) {
        const Column& column =
            table->columns()[static_cast<std::size_t>(table->findColumn(info.field))];
        if (!searchable(column.stored))
            throw CatalogueError(
                QCoreApplication::translate(
                    "SearchRun", "数据库文件“%1”的表“%2”中，列“%3”是%4类型，查询需要文本或数字。")
                    .arg(kCatalogueFile, QString::fromStdString(table->name()),
                         QString::fromStdString(column.name),
                         QCoreApplication::translate("SearchRun", typeName(column.stored)))
                    .toStdString());
    }
}

std::shared_ptr<const Table> searchableCatalogueTable(Connection& connection) {
    connection.connect();
    requireSearchColumns(connection);
    return connection.table(std::string(catalogue::kTableName));
}

} // namespace bearing
