// InterchangePage's Excel export: the result as the grid shows it, under the query, the tolerance
// and the date that made it.
#include "app/interchange_page.h"

#include "app/export_name.h"
#include "app/interchange_grid_model.h"
#include "interchange/result_columns.h"
#include "interchange/xlsx_export.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>

namespace bearing {

namespace {

using interchange::ResultColumn;

bool holdsNumbers(ResultColumn column) {
    return column == ResultColumn::Deviation || column == ResultColumn::OuterDiameter ||
           column == ResultColumn::InnerDiameter || column == ResultColumn::Height;
}

interchange::SheetDateTime now() {
    const QDateTime at = QDateTime::currentDateTime();
    return {at.date().year(), at.date().month(), at.date().day(), at.time().hour(),
            at.time().minute()};
}

} // namespace

void InterchangePage::exportWorkbook() {
    const QString name =
        exportFileName(QString::fromUtf8(kExportPrefix), m_query, QString::fromLatin1(".xlsx"));
    m_grid->exportTo(name, [this](const QString& path) {
        const interchange::LookupResult& result = m_model->result();
        interchange::SheetTable table;
        table.name = "互换查询";
        table.lines.push_back({"查询", m_query.toStdString()});
        table.lines.push_back({"读作", result.request().description()});
        table.lines.push_back({"公差 ±mm", result.request().tolerance});
        table.lines.push_back({"日期", now()});
        table.lines.push_back({"结果", result.caption()});
        const std::vector<TextColumn> columns = m_grid->shownColumns();
        for (const TextColumn& column : columns)
            table.columns.push_back({column.title, holdsNumbers(ResultColumn(column.column))});
        for (std::size_t row = 0; row < m_model->recordCount(); ++row) {
            std::vector<std::optional<std::string>>& cells = table.rows.emplace_back();
            for (const TextColumn& column : columns) {
                const std::optional<std::string_view> cell = m_model->cellText(row, column.column);
                cells.push_back(cell ? std::optional<std::string>(*cell) : std::nullopt);
            }
        }
        interchange::writeXlsx(QFile::encodeName(path).toStdString(), table);
    });
}

} // namespace bearing
