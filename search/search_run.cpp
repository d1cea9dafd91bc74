// A search run.
#include "search/search_run.h"

#include "catalogue/catalogue_table.h"
#include "search/search_sql.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

namespace bearing {

namespace {

// The connection would only say that the file is missing; a user who started the program from
// the desktop menu needs to learn which folder it looked in and how to get a catalogue there.
void requirePresentCatalogue() {
    std::error_code ec;
    if (std::filesystem::exists(kCatalogueFile, ec))
        return;
    throw MissingCatalogueError(
        QCoreApplication::translate("SearchRun",
                                    "当前文件夹“%1”中没有数据库文件“%2”。请把轴承数据库"
                                    "复制到这个文件夹，或在数据库所在的文件夹中启动程序。")
            .arg(QString::fromStdString(std::filesystem::current_path(ec).string()), kCatalogueFile)
            .toStdString());
}

} // namespace

std::string ResultCaption(std::size_t recordCount) {
    return "轴承信息查询结果：" + std::to_string(recordCount) + "条记录相符";
}

void SearchRun::run(const SearchCriteria& criteria) {
    CatalogueRun guarded(m_connection, m_view);
    guarded.setLockTimeout(m_lockTimeout);
    guarded.run([&] {
        m_resultSet.close();
        m_resultSet.setStatementLines(BuildSearchSql(criteria));
        if (m_connection.connected())
            requireSearchColumns(m_connection);
        else
            requirePresentCatalogue();
        m_resultSet.open();
        m_view.setResultCaption(ResultCaption(m_resultSet.recordCount()));
    });
}

} // namespace bearing
