// bearing-catalog sql and query.
#include "tools/catalog/search_commands.h"

#include "catalogue/catalogue_layout.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "search/search_run.h"
#include "search/search_sql.h"
#include "tools/catalog/command_line_view.h"
#include "tools/catalog/csv_writer.h"
#include "tools/catalog/message.h"

#include <algorithm>

namespace bearing::cli {

namespace {

void printRows(const ResultSet& rs, const std::vector<std::size_t>& columns, std::ostream& out) {
    CsvWriter csv(out);
    std::vector<std::string> header;
    for (std::size_t c : columns)
        header.push_back(rs.table().columns()[c].name);
    csv.writeHeader(header);
    // Records come in sort order, so each lies somewhere else in a table of
    // up to hundreds of megabytes: its cells and then their text are fetched
    // a few records ahead, to be in the processor's cache when written.
    const Table& table = rs.table();
    const std::span<const Table::Cell> cells = table.cells();
    const std::size_t count = rs.recordCount();
    constexpr std::size_t kCellsAhead = 16;
    constexpr std::size_t kTextAhead = 8;
    for (std::size_t r = 0; r < count; ++r) {
        if (r + kCellsAhead < count)
            __builtin_prefetch(cells.data() + rs.rowAt(r + kCellsAhead) * table.columnCount());
        if (r + kTextAhead < count)
            for (std::size_t c : columns)
                if (const auto value = rs.value(r + kTextAhead, c))
                    __builtin_prefetch(value->data());
        for (std::size_t c : columns)
            csv.writeField(rs.value(r, c));
        csv.endRecord();
    }
    csv.flush();
}

// Types are matched whole, so a type typed short finds nothing; the listed
// types it begins are what the user most likely meant.
void hintAtListedTypes(const std::string& type, std::ostream& log) {
    if (type.empty() || std::find(catalogue::kTypes.begin(), catalogue::kTypes.end(), type) !=
                            catalogue::kTypes.end())
        return;
    QString candidates;
    for (const std::string_view listed : catalogue::kTypes) {
        if (listed.starts_with(type))
            candidates += (candidates.isEmpty() ? "\"" : ", \"") + toQString(listed) + '"';
    }
    if (!candidates.isEmpty())
        log << utf8(Message::tr("--type \"%1\" is not a listed type, and types are matched "
                                "whole; the listed types that begin with it: %2")
                        .arg(toQString(type), candidates))
            << "\n";
}

} // namespace

void runSql(const SqlOptions& o, std::ostream& out, std::ostream& log) {
    Connection connection;
    connection.setConnectionText("provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + o.database);
    ResultSet rs(connection);
    rs.setPlan(kOneSearchOnly);
    rs.setStatementLines({o.statement});
    rs.open();
    std::vector<std::size_t> columns(rs.table().columnCount());
    for (std::size_t c = 0; c < columns.size(); ++c)
        columns[c] = c;
    printRows(rs, columns, out);
    log << utf8(Message::tr("%1 records").arg(rs.recordCount())) << "\n";
}

void runQuery(const QueryOptions& o, std::ostream& out, std::ostream& log) {
    const SearchCriteria criteria{.modelText = o.model,
                                  .searchMode = o.mode,
                                  .innerDiameter = o.inner,
                                  .outerDiameter = o.outer,
                                  .height = o.height,
                                  .brand = o.brand,
                                  .type = o.type};
    if (o.printSql) {
        out << joinStatementLines(BuildSearchSql(criteria));
        return;
    }
    Connection connection;
    ResultSet rs(connection);
    rs.setPlan(kOneSearchOnly);
    CommandLineView view;
    SearchRun(connection, rs, view).run(criteria);
    if (!o.sort.empty())
        rs.setSortExpression(o.sort);
    // The run has made sure that all seven columns are there.
    std::vector<std::size_t> columns;
    for (const auto& info : catalogue::kGridColumns)
        columns.push_back(static_cast<std::size_t>(rs.table().findColumn(info.field)));
    printRows(rs, columns, out);
    log << view.caption() << "\n";
    hintAtListedTypes(o.type, log);
}

} // namespace bearing::cli
