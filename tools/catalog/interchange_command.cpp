// bearing-catalog interchange.
#include "tools/catalog/interchange_command.h"

#include "catalogue/catalogue_layout.h"
#include "db/connection.h"
#include "interchange/explanation.h"
#include "interchange/lookup.h"
#include "interchange/result_columns.h"
#include "tools/catalog/batch_command.h"
#include "tools/catalog/command_line_view.h"
#include "tools/catalog/csv_writer.h"
#include "tools/catalog/message.h"

#include <iostream>

namespace bearing::cli {

namespace {

using catalogue::GridColumn;
using interchange::LookupResult;

void printExplanation(const std::string& designation, std::ostream& out, std::ostream& log) {
    const interchange::Explanation explanation = interchange::explain(designation);
    CsvWriter csv(out);
    csv.writeHeader({"部位", "代号", "含义", "出处"});
    const auto row = [&csv](std::string_view place, const interchange::DesignationPart& part) {
        csv.writeField(place);
        csv.writeField(part.code);
        csv.writeField(part.meaning);
        csv.writeField(part.source);
        csv.endRecord();
    };
    if (!explanation.brand.empty()) {
        csv.writeField("品牌");
        csv.writeField(explanation.brand);
        csv.writeField(std::nullopt);
        csv.writeField(std::nullopt);
        csv.endRecord();
    }
    for (const auto& part : explanation.prefixes)
        row("前置代号", part);
    row("基本代号", explanation.base);
    for (const auto& part : explanation.suffixes)
        row("后置代号", part);
    csv.flush();
    log << explanation.text() << "\n";
}

void printMatches(const LookupResult& result, bool typeColumn, std::ostream& out) {
    CsvWriter csv(out);
    std::vector<std::string> header;
    for (const auto& info : catalogue::kGridColumns)
        header.push_back(
            result.table()
                ->columns()[static_cast<std::size_t>(result.table()->findColumn(info.field))]
                .name);
    header.emplace_back(interchange::resultColumnTitle(interchange::ResultColumn::Basis));
    header.emplace_back(interchange::resultColumnTitle(interchange::ResultColumn::Deviation));
    header.emplace_back(interchange::resultColumnTitle(interchange::ResultColumn::Differences));
    if (typeColumn)
        header.emplace_back("类型不同");
    csv.writeHeader(header);
    for (std::size_t i = 0; i < result.size(); ++i) {
        for (std::size_t c = 0; c < static_cast<std::size_t>(GridColumn::Count); ++c)
            csv.writeField(result.value(i, static_cast<GridColumn>(c)));
        csv.writeField(interchange::basisLabel(result[i].basis));
        const std::string deviation = result.deviationText(i);
        csv.writeField(deviation.empty() ? std::nullopt
                                         : std::optional<std::string_view>(deviation));
        const std::string& differences = result[i].differences;
        csv.writeField(differences.empty() ? std::nullopt
                                           : std::optional<std::string_view>(differences));
        if (typeColumn)
            csv.writeField(result[i].typeDiffers ? std::optional<std::string_view>("是")
                                                 : std::nullopt);
        csv.endRecord();
    }
    csv.flush();
}

std::string cellText(const LookupResult& result, GridColumn column) {
    return std::string(result.value(0, column).value_or(std::string_view()));
}

} // namespace

void runInterchange(const InterchangeOptions& o, std::ostream& out, std::ostream& log) {
    if (!o.batch.empty()) {
        runInterchangeBatch(o, std::cin, out, log);
        return;
    }
    if (o.explain) {
        printExplanation(o.text, out, log);
        return;
    }
    interchange::LookupRequest request{o.text,      o.inner, o.outer, o.height,
                                       o.tolerance, o.brand, {}};
    Connection connection;
    CommandLineView view;
    interchange::InterchangeLookup lookup(connection, view);
    if (o.sameSize) {
        // The starting row is the designation's best match; its sizes and type
        // make the second lookup, over every brand.
        const LookupResult start = lookup.lookup({o.text, {}, {}, {}, {}, o.brand, {}});
        if (start.empty())
            throw interchange::LookupInputError(
                utf8(Message::tr("no bearing matches \"%1\", so there is no size to look up")
                         .arg(toQString(o.text))));
        request = {{},
                   cellText(start, GridColumn::InnerDiameter),
                   cellText(start, GridColumn::OuterDiameter),
                   cellText(start, GridColumn::Height),
                   o.tolerance,
                   {},
                   cellText(start, GridColumn::BearingType)};
        if (request.inner.empty() && request.outer.empty() && request.height.empty())
            throw interchange::LookupInputError(utf8(
                Message::tr("the row of \"%1\" (%2) has no size to look up")
                    .arg(toQString(o.text), toQString(cellText(start, GridColumn::NewModel)))));
        log << utf8(Message::tr("same size as %1")
                        .arg(toQString(cellText(start, GridColumn::NewModel))))
            << "\n";
    }
    lookup.setLooksUpOnce(true);
    const LookupResult result = lookup.lookup(request);
    log << result.request().description() << "\n";
    printMatches(result, o.sameSize, out);
    log << result.caption() << "\n";
}

} // namespace bearing::cli
