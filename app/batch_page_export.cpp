// BatchPage's Excel export: the table under what the list was, the catalogue and the date.
#include "app/batch_page.h"

#include "app/batch_table_model.h"
#include "app/export_name.h"
#include "interchange/batch_table.h"
#include "interchange/xlsx_export.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTime>

namespace bearing {

void BatchPage::exportWorkbook() {
    const QString name =
        exportFileName(QString::fromUtf8("批量互换查询"), m_source, QString::fromLatin1(".xlsx"));
    m_grid->exportTo(name, [this](const QString& path) {
        const interchange::BatchResult& batch = m_model->batch();
        const QDateTime at = QDateTime::currentDateTime();
        const interchange::SheetDateTime now{at.date().year(), at.date().month(), at.date().day(),
                                             at.time().hour(), at.time().minute()};
        const interchange::SheetTable sheet = interchange::batchSheet(
            batch, {{"询价单", m_source.toStdString()},
                    {"目录", QDir::current().absoluteFilePath(kCatalogueFile).toStdString()},
                    {"日期", now},
                    {"结果", interchange::batchCaption(batch)}});
        interchange::writeXlsx(QFile::encodeName(path).toStdString(), sheet);
    });
}

} // namespace bearing
