// bearing-catalog interchange --batch.
#include "tools/catalog/batch_command.h"

#include "db/connection.h"
#include "interchange/batch_table.h"
#include "interchange/enquiry_file.h"
#include "tools/catalog/command_line_view.h"
#include "tools/catalog/csv_writer.h"
#include "tools/catalog/message.h"

#include <QDateTime>

#include <filesystem>
#include <iterator>

namespace bearing::cli {

namespace {

std::vector<interchange::EnquiryLine> readList(const std::string& source, std::istream& in) {
    if (source != "-")
        return interchange::readEnquiryFile(source);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw interchange::EnquiryFileError(
            utf8(Message::tr("standard input could not be read to its end")));
    return interchange::readEnquiryBytes(bytes, utf8(Message::tr("standard input")));
}

void printCsv(const interchange::BatchResult& batch, std::ostream& out) {
    CsvWriter csv(out);
    csv.writeHeader(interchange::batchTitles(batch));
    for (const interchange::BatchLine& line : batch.lines) {
        for (const auto& cell : interchange::batchRow(batch, line))
            csv.writeField(cell ? std::optional<std::string_view>(*cell) : std::nullopt);
        csv.endRecord();
    }
    csv.flush();
}

interchange::SheetDateTime now() {
    const QDateTime at = QDateTime::currentDateTime();
    return {at.date().year(), at.date().month(), at.date().day(), at.time().hour(),
            at.time().minute()};
}

} // namespace

void runInterchangeBatch(const InterchangeOptions& o, std::istream& in, std::ostream& out,
                         std::ostream& log) {
    std::vector<interchange::EnquiryLine> lines = readList(o.batch, in);
    Connection connection;
    CommandLineView view;
    interchange::InterchangeLookup lookup(connection, view);
    lookup.setLooksUpOnce(true);
    const interchange::BatchResult batch = interchange::lookupEnquiry(
        lookup, std::move(lines), {.brands = o.brands, .tolerance = o.tolerance});
    if (o.xlsx.empty()) {
        printCsv(batch, out);
    } else {
        std::error_code ignored;
        const std::filesystem::path catalogue = std::filesystem::absolute("bde.mdb", ignored);
        interchange::writeXlsx(
            o.xlsx,
            interchange::batchSheet(
                batch, {{"询价单", o.batch == "-" ? utf8(Message::tr("standard input")) : o.batch},
                        {"目录", catalogue.string()},
                        {"日期", now()},
                        {"结果", interchange::batchCaption(batch)}}));
    }
    log << interchange::batchCaption(batch) << "\n";
}

} // namespace bearing::cli
