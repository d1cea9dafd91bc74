// What import tells the user when it is done.
#include "tools/catalog/import_report.h"

#include "tools/catalog/csv_reader.h"
#include "tools/catalog/message.h"

namespace bearing::cli {

namespace {

QString typeName(JetColumnType type) {
    switch (type) {
    case JetColumnType::Long:
        return Message::tr("Long");
    case JetColumnType::Double:
        return Message::tr("Double");
    case JetColumnType::Memo:
        return Message::tr("Memo");
    default:
        return Message::tr("Text");
    }
}

QString why(const PlannedColumn& column) {
    switch (column.reason) {
    case TypeReason::Named:
        return Message::tr(", as the command line names it");
    case TypeReason::WholeNumbers:
        return Message::tr(", every value a whole number");
    case TypeReason::Numbers:
        return Message::tr(", every value a number");
    case TypeReason::NotANumber:
        return Message::tr(": line %1 holds %2, which is not a number")
            .arg(column.line)
            .arg(toQString(quotedValue(column.value)));
    case TypeReason::NoValues:
        return Message::tr(": no values");
    case TypeReason::Text:
        break;
    }
    return {};
}

} // namespace

std::string importReport(const ImportSummary& summary, const std::string& mdbPath) {
    QString report = Message::tr("%1 rows written to %2 (read as %3)")
                         .arg(summary.rows)
                         .arg(toQString(mdbPath), toQString(summary.encoding)) +
                     '\n';
    for (const PlannedColumn& column : summary.columns) {
        const QString name = column.csvName == column.name
                                 ? toQString(column.name)
                                 : Message::tr("%1 (from \"%2\")")
                                       .arg(toQString(column.name), toQString(column.csvName));
        report +=
            "  " + Message::tr("%1: %2").arg(name, typeName(column.type) + why(column)) + '\n';
    }
    if (!summary.missing.empty()) {
        QString names;
        for (const std::string& missing : summary.missing)
            names += (names.isEmpty() ? "" : ", ") + toQString(missing);
        report +=
            Message::tr("The search refuses this file until it has the columns %1.").arg(names) +
            '\n';
    }
    return utf8(report);
}

} // namespace bearing::cli
