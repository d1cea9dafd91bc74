// bearing-catalog check.
#include "tools/catalog/check_command.h"

#include "db/connection.h"
#include "interchange/catalogue_check.h"
#include "search/search_run.h"
#include "tools/catalog/command_line_view.h"
#include "tools/catalog/csv_writer.h"
#include "tools/catalog/message.h"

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
                         .arg(qs(kCatalogueFile), qs(path))));
        folder = folder.parent_path();
    }
    if (folder.empty())
        return;
    fs::current_path(folder, error);
    if (error)
        throw UsageError(utf8(Message::tr("cannot enter the folder \"%1\": %2")
                                  .arg(qs(folder.string()), qs(error.message()))));
}

void printFindings(const Table& table, const interchange::GridColumns& columns,
                   const std::vector<Finding>& findings, std::ostream& out) {
    CsvWriter csv(out);
    csv.writeHeader({"行", "新型号", "品牌型号", "列", "问题", "存储值", "应为", "依据"});
    const auto text = [](std::string_view value) {
        return value.empty() ? std::nullopt : std::optional<std::string_view>(value);
    };
    for (const Finding& finding : findings) {
        csv.writeField(std::to_string(finding.row + 1));
        csv.writeField(
            table.cell(finding.row, columns[static_cast<std::size_t>(GridColumn::NewModel)]));
        csv.writeField(
            table.cell(finding.row, columns[static_cast<std::size_t>(GridColumn::BrandModel)]));
        csv.writeField(finding.columns);
        csv.writeField(interchange::findingKindText(finding.kind));
        csv.writeField(text(finding.stored));
        csv.writeField(text(finding.expected));
        csv.writeField(finding.why);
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
    enterCatalogueFolder(options.catalogue);
    Connection connection;
    CommandLineView view;
    CatalogueRun run(connection, view);
    std::shared_ptr<const Table> table;
    interchange::GridColumns columns{};
    std::vector<Finding> findings;
    run.run([&] {
        table = searchableCatalogueTable(connection);
        columns = interchange::gridColumnsOf(*table);
    });
    // The decoded table stays readable after the run, so the catalogue is at
    // rest again while the rows are checked.
    findings = interchange::checkCatalogue(*table, columns);
    printFindings(*table, columns, findings, out);
    printSummary(table->rowCount(), findings, log);
    return findings.empty() ? 0 : 1;
}

} // namespace bearing::cli
