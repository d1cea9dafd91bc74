// bearing-catalog check.
#include "tools/catalog/check_command.h"

#include "db/connection.h"
#include "interchange/catalogue_check.h"
#include "interchange/lookup.h"
#include "interchange/xlsx_export.h"
#include "table/text_rules.h"
#include "tools/catalog/command_line_view.h"
#include "tools/catalog/csv_writer.h"
#include "tools/catalog/message.h"

#include <QDateTime>

#include <filesystem>

namespace bearing::cli {

namespace {

namespace fs = std::filesystem;
using catalogue::GridColumn;
using interchange::Finding;

// The run reads bde.mdb in the current directory, as every search does, so a
// catalogue given by path is checked from its own folder.
void enterCatalogueFolder(const std::string& path) {
    if (path.empty())
        return;
    std::error_code error;
    fs::path folder(path);
    if (!fs::is_directory(folder, error)) {
        if (folder.filename() != kCatalogueFile)
            throw UsageError(
                utf8(Message::tr("check reads a catalogue named %1, as the search does; give its "
                                 "folder or that file, not \"%2\"")
                         .arg(toQString(kCatalogueFile), toQString(path))));
        folder = folder.parent_path();
    }
    if (folder.empty())
        return;
    fs::current_path(folder, error);
    if (error)
        throw UsageError(utf8(Message::tr("cannot enter the folder \"%1\": %2")
                                  .arg(toQString(folder.string()), toQString(error.message()))));
}

constexpr std::array<const char*, 8> kTitles{"行",   "新型号", "品牌型号", "列",
                                             "问题", "存储值", "应为",     "依据"};

// The findings as one row each, in the columns of the CSV.
std::vector<std::optional<std::string>>
findingRow(const Table& table, const interchange::GridColumns& columns, const Finding& finding) {
    const auto cell = [&](GridColumn column) -> std::optional<std::string> {
        const auto value = table.cell(finding.row, columns[static_cast<std::size_t>(column)]);
        return value ? std::optional<std::string>(*value) : std::nullopt;
    };
    const auto text = [](const std::string& value) {
        return value.empty() ? std::nullopt : std::optional<std::string>(value);
    };
    return {std::to_string(finding.row + 1),
            cell(GridColumn::NewModel),
            cell(GridColumn::BrandModel),
            finding.columns,
            interchange::findingKindText(finding.kind),
            text(finding.stored),
            text(finding.expected),
            finding.why};
}

// A sheet a maintainer works through: which catalogue, when, how many rows,
// then the findings as the CSV has them.
void writeFixReport(const fs::path& path, const Table& table,
                    const interchange::GridColumns& columns, const std::vector<Finding>& findings) {
    interchange::SheetTable sheet;
    sheet.name = utf8(Message::tr("findings"));
    const QDateTime now = QDateTime::currentDateTime();
    sheet.lines = {
        {utf8(Message::tr("catalogue")), fs::absolute(kCatalogueFile).string()},
        {utf8(Message::tr("checked")),
         interchange::SheetDateTime{now.date().year(), now.date().month(), now.date().day(),
                                    now.time().hour(), now.time().minute()}},
        {utf8(Message::tr("rows")), static_cast<double>(table.rowCount())},
    };
    for (std::size_t i = 0; i < kTitles.size(); ++i)
        sheet.columns.push_back({kTitles[i], i == 0});
    for (const Finding& finding : findings)
        sheet.rows.push_back(findingRow(table, columns, finding));
    interchange::writeXlsx(path, sheet);
}

void printFindings(const Table& table, const interchange::GridColumns& columns,
                   const std::vector<Finding>& findings, std::ostream& out) {
    CsvWriter csv(out);
    csv.writeHeader(std::vector<std::string>(kTitles.begin(), kTitles.end()));
    for (const Finding& finding : findings) {
        for (const auto& field : findingRow(table, columns, finding))
            csv.writeField(field ? std::optional<std::string_view>(*field) : std::nullopt);
        csv.endRecord();
    }
    csv.flush();
}

void printSummary(std::size_t rows, const std::vector<Finding>& findings, std::ostream& log) {
    if (findings.empty()) {
        log << utf8(Message::tr("%1 rows checked, nothing found").arg(rows)) << "\n";
        return;
    }
    log << utf8(Message::tr("%1 rows checked, %2 findings:").arg(rows).arg(findings.size()))
        << "\n";
    const auto counts = interchange::countByKind(findings);
    for (std::size_t kind = 0; kind < interchange::kFindingKinds; ++kind)
        if (counts[kind] > 0)
            log << "  " << interchange::findingKindText(static_cast<interchange::FindingKind>(kind))
                << ": " << counts[kind] << "\n";
}

} // namespace

int runCheck(const CheckOptions& options, std::ostream& out, std::ostream& log) {
    // Named from where the command was given, before it enters the catalogue's folder.
    const fs::path report =
        options.fixReport.empty() ? fs::path() : fs::absolute(options.fixReport);
    enterCatalogueFolder(options.catalogue);
    Connection connection;
    CommandLineView view;
    // Read through the lookup's run, so that the check reads each row's
    // designations from the index a lookup keeps, and keeps it for the next.
    interchange::InterchangeLookup lookup(connection, view);
    lookup.setLooksUpOnce(true);
    std::shared_ptr<const Table> table;
    std::shared_ptr<const interchange::CatalogueIndex> index;
    interchange::GridColumns columns{};
    lookup.runOnCatalogue([&](const std::shared_ptr<const Table>& decoded,
                              const interchange::GridColumns& gridColumns,
                              const std::shared_ptr<const interchange::CatalogueIndex>& kept) {
        table = decoded;
        columns = gridColumns;
        index = kept;
    });
    // The decoded table and its index stay readable after the run, so the
    // catalogue is at rest again while the rows are checked.
    const std::vector<Finding> findings = interchange::checkCatalogue(*table, columns, *index);
    printFindings(*table, columns, findings, out);
    if (!report.empty())
        writeFixReport(report, *table, columns, findings);
    printSummary(table->rowCount(), findings, log);
    return findings.empty() ? 0 : 1;
}

} // namespace bearing::cli
