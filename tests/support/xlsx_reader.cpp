// Reading a workbook's first worksheet.
#include "tests/support/xlsx_reader.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace bearing::test {

namespace {

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

QByteArray member(zip_t* archive, const char* name) {
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) != 0)
        throw std::runtime_error(std::string("the workbook has no ") + name);
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (file == nullptr)
        throw std::runtime_error(std::string("cannot open ") + name);
    QByteArray bytes(qsizetype(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (read != zip_int64_t(stat.size))
        throw std::runtime_error(std::string("cannot read ") + name);
    return bytes;
}

QStringList sharedStrings(zip_t* archive) {
    QStringList strings;
    if (zip_name_locate(archive, "xl/sharedStrings.xml", 0) < 0)
        return strings;
    QXmlStreamReader xml(member(archive, "xl/sharedStrings.xml"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    return strings;
}

} // namespace

XlsxSheet readFirstSheet(const std::filesystem::path& path) {
    int error = 0;
    const std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive)
        throw std::runtime_error("not a zip file: " + path.string());
    const QStringList strings = sharedStrings(archive.get());
    QXmlStreamReader xml(member(archive.get(), "xl/worksheets/sheet1.xml"));
    XlsxSheet sheet;
    QString reference;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"pane" && attributes.value("state") == u"frozen") {
            sheet.frozenRows = attributes.value("ySplit").toInt();
        } else if (xml.name() == u"col") {
            for (int c = attributes.value("min").toInt(); c <= attributes.value("max").toInt(); ++c)
                sheet.widths[c] = attributes.value("width").toDouble();
        } else if (xml.name() == u"c") {
            reference = attributes.value("r").toString();
            XlsxCell& cell = sheet.cells[reference];
            cell.type = attributes.hasAttribute("t") ? attributes.value("t").toString() : "n";
            cell.style = attributes.value("s").toInt();
        } else if (xml.name() == u"v" || (xml.name() == u"t" && !reference.isEmpty())) {
            XlsxCell& cell = sheet.cells[reference];
            const QString value = xml.readElementText();
            cell.value = cell.type == u"s" ? strings.value(value.toInt()) : value;
        }
    }
    if (xml.hasError())
        throw std::runtime_error("unreadable worksheet: " + xml.errorString().toStdString());
    return sheet;
}

} // namespace bearing::test
