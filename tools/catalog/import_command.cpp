// bearing-catalog import.
#include "tools/catalog/import_command.h"

#include "catalogue/catalogue_header.h"
#include "jet/jet_system_objects.h"
#include "jet/jet_writer.h"
#include "platform/file_io.h"
#include "tools/catalog/csv_reader.h"
#include "tools/catalog/decoding_buffer.h"
#include "tools/catalog/import_plan.h"
#include "tools/catalog/message.h"
#include "table/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string_view>

namespace bearing::cli {

namespace {

std::ifstream openCsv(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const int error = !in ? errno : std::filesystem::is_directory(path) ? EISDIR : 0;
    if (error != 0)
        throw FileError(
            utf8(Message::tr("cannot open \"%1\" for reading: %2")
                     .arg(toQString(path), QString::fromLocal8Bit(std::strerror(error)))));
    return in;
}

// Whether `bytes` begin a workbook as Excel saves it by default: an Office Open
// XML file (a zip archive) or an Excel 97-2003 file (a compound document).
bool startsWorkbook(std::span<const unsigned char> bytes) {
    constexpr std::string_view zip = "PK\x03\x04";
    constexpr std::string_view compound = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    const auto startsWith = [&](std::string_view signature) {
        return bytes.size() >= signature.size() &&
               std::equal(
                   signature.begin(), signature.end(), bytes.begin(),
                   [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
    };
    return startsWith(zip) || startsWith(compound);
}

// A database given where the CSV belongs (the arguments the wrong way round)
// or a workbook saved in Excel's own format would otherwise be read as text,
// and the message would be about its encoding.
void refuseFilesThatAreNoText(const std::string& csvPath) {
    const auto start = readFileStart(csvPath, kCatalogueHeaderBytes);
    if (!start)
        return;
    const CatalogueHeader kind = checkCatalogueHeader(start->bytes, start->size);
    if (kind != CatalogueHeader::NotADatabase && kind != CatalogueHeader::Empty)
        throw std::runtime_error(
            utf8(Message::tr("\"%1\" is a database file, not a CSV file; import reads the CSV file "
                             "first and writes the database second: bearing-catalog import CSV MDB")
                     .arg(toQString(csvPath))));
    if (startsWorkbook(start->bytes))
        throw std::runtime_error(
            utf8(Message::tr("\"%1\" is an Excel workbook, not a CSV file; save it in Excel as "
                             "\"CSV UTF-8\" or \"Unicode Text\" and import that")
                     .arg(toQString(csvPath))));
}

// What a message says of bytes that are not text in the encoding tried.
std::string undecodable(const Encoding& encoding, const std::string& bytes) {
    const QString shown = toQString(hexBytes(bytes));
    const QString name = toQString(encoding.name);
    switch (encoding.source) {
    case EncodingSource::Guessed:
        return utf8(
            Message::tr("the byte sequence %1 is neither UTF-8 nor %2 text; name the file's "
                        "encoding with --encoding ('iconv --list' shows the names)")
                .arg(shown, name));
    case EncodingSource::ByteOrderMark:
        return utf8(
            Message::tr("the byte sequence %1 is not %2 text, which the file's byte-order mark "
                        "names; name its encoding with --encoding")
                .arg(shown, name));
    case EncodingSource::Named:
        return utf8(
            Message::tr("the byte sequence %1 is not %2 text, the encoding --encoding names")
                .arg(shown, name));
    case EncodingSource::Utf8Check:
        break;
    }
    return utf8(Message::tr("the byte sequence %1 is not UTF-8 text; name the file's encoding with "
                            "--encoding")
                    .arg(shown));
}

// The CSV file as UTF-8 text, converted on the way in when it is in another encoding.
class CsvInput {
  public:
    CsvInput(const std::string& path, const Encoding& encoding, char delimiter)
        : m_file(openCsv(path)), m_encoding(encoding) {
        if (!isUtf8(encoding.name)) {
            m_decoder = std::make_unique<DecodingBuffer>(m_file, encoding.name);
            m_decoded = std::make_unique<std::istream>(m_decoder.get());
        }
        m_format.delimiter = delimiter;
        m_format.undecodable = [this](unsigned char byte) {
            return undecodable(m_encoding, m_decoder ? m_decoder->firstUndecodable()
                                                     : std::string(1, static_cast<char>(byte)));
        };
    }
    CsvInput(const CsvInput&) = delete;
    CsvInput& operator=(const CsvInput&) = delete;

    [[nodiscard]] std::istream& stream() { return m_decoded ? *m_decoded : m_file; }
    [[nodiscard]] const CsvFormat& format() const { return m_format; }

  private:
    std::ifstream m_file;
    Encoding m_encoding;
    std::unique_ptr<DecodingBuffer> m_decoder;
    std::unique_ptr<std::istream> m_decoded;
    CsvFormat m_format;
};

Encoding settleEncoding(const ImportOptions& o) {
    if (!o.encoding.empty())
        return {o.encoding, EncodingSource::Named};
    std::ifstream in = openCsv(o.csvPath);
    try {
        return detectEncoding(in);
    } catch (const EncodingError& e) {
        throw EncodingError("\"" + o.csvPath + "\": " + e.what());
    }
}

} // namespace

ImportSummary runImport(const ImportOptions& o, const ImportProgress& progress) {
    // Before the CSV is read: a name the file cannot hold would only be refused at its end.
    jet::checkTableName(o.table);
    (void)openCsv(o.csvPath);
    refuseFilesThatAreNoText(o.csvPath);
    if (!o.force && std::filesystem::exists(std::filesystem::symlink_status(o.mdbPath))) {
        throw std::runtime_error(
            utf8(Message::tr("\"%1\" already exists; add --force to replace it")
                     .arg(toQString(o.mdbPath))));
    }
    const Encoding encoding = settleEncoding(o);
    const ImportPlan plan = [&] {
        CsvInput input(o.csvPath, encoding, o.delimiter);
        CsvReader reader(input.stream(), input.format());
        return planImport(o, reader);
    }();

    CsvInput input(o.csvPath, encoding, o.delimiter);
    CsvReader reader(input.stream(), input.format());
    std::vector<JetColumnDefinition> definitions;
    for (const PlannedColumn& column : plan.columns)
        definitions.push_back({column.name, column.type});
    JetWriter writer(o.table, definitions);
    CsvRecord record;
    std::vector<JetValue> values(definitions.size());
    std::size_t done = 0;
    while (reader.next(record)) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (!record[i]) {
                values[i] = std::monostate{};
                continue;
            }
            switch (plan.columns[i].type) {
            case JetColumnType::Double:
                values[i] = parseDouble(*record[i], reader.position(i));
                break;
            case JetColumnType::Long:
                values[i] = parseLong(*record[i], reader.position(i));
                break;
            default:
                values[i] = std::move(*record[i]);
                break;
            }
        }
        try {
            writer.addRow(values);
        } catch (const std::invalid_argument& e) {
            throw CsvError(reader.position(0), e.what());
        }
        if (++done % 20000 == 0 && progress)
            progress(done, plan.rows);
    }
    if (done != plan.rows)
        throw std::runtime_error(utf8(
            Message::tr("\"%1\" changed while it was being imported").arg(toQString(o.csvPath))));
    const auto image = writer.finish(o.signature == Signature::Working ? FileSignature::Working
                                                                       : FileSignature::AtRest);
    writeFileAtomically(o.mdbPath, image.data(), image.size(), o.force);
    if (progress)
        progress(done, plan.rows);
    return {done, encoding.name, plan.columns, plan.missing};
}

} // namespace bearing::cli
