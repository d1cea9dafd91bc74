// Reading the first sheet of an .xlsx workbook.
#include "interchange/workbook_cells.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QXmlStreamReader>

#include <charconv>
#include <memory>
#include <optional>
#include <zip.h>

namespace bearing::interchange {

namespace {

// Larger than the sheet of any enquiry list; a part that unpacks to more is
// refused rather than unpacked into memory.
constexpr zip_uint64_t kLargestPart = zip_uint64_t{64} << 20;

[[noreturn]] void fail(const QString& message) {
    throw WorkbookError(message.toStdString());
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

Archive openArchive(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        if (source)
            zip_source_free(source);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        fail(QCoreApplication::translate(
                 "Enquiry", "不是 Excel 工作簿（.xlsx 是 zip 文件，这个文件不是：%1）。")
                 .arg(reason));
    }
    return Archive(archive);
}

// A part of the workbook; std::nullopt when the archive has none of that name.
std::optional<QByteArray> part(zip_t* archive, const QString& name) {
    const QByteArray path = name.toUtf8();
    const zip_int64_t index = zip_name_locate(archive, path.constData(), 0);
    if (index < 0)
        return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        fail(QCoreApplication::translate("Enquiry", "工作簿已损坏：无法读取其中的 %1。").arg(name));
    if (stat.size > kLargestPart)
        fail(QCoreApplication::translate("Enquiry", "工作簿中的 %1 太大（%2 MB），不像询价单。")
                 .arg(name)
                 .arg(stat.size >> 20));
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        fail(QCoreApplication::translate("Enquiry", "工作簿已损坏：无法读取其中的 %1。").arg(name));
    QByteArray content(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, content.data(), stat.size);
    zip_fclose(file);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        fail(QCoreApplication::translate("Enquiry", "工作簿已损坏：无法读取其中的 %1。").arg(name));
    return content;
}

void checkXml(const QXmlStreamReader& xml, const QString& name) {
    if (xml.hasError())
        fail(QCoreApplication::translate("Enquiry", "工作簿已损坏：%1 不是完好的 XML（%2）。")
                 .arg(name, xml.errorString()));
}

// The relationship id of the first sheet the workbook lists.
QString firstSheetId(const QByteArray& workbook) {
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"sheet")
            continue;
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            if (attribute.name() == u"id" && !attribute.prefix().isEmpty())
                return attribute.value().toString();
    }
    checkXml(xml, QStringLiteral("xl/workbook.xml"));
    return {};
}

// Where the relationship `id` points, as a path in the archive.
QString sheetPath(const QByteArray& relationships, const QString& id) {
    QXmlStreamReader xml(relationships);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"Relationship" ||
            xml.attributes().value(QLatin1StringView("Id")) != id)
            continue;
        const QString target = xml.attributes().value(QLatin1StringView("Target")).toString();
        return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
    }
    checkXml(xml, QStringLiteral("xl/_rels/workbook.xml.rels"));
    return {};
}

// The text of a string item (<si>) or inline string (<is>), phonetic runs left out.
QString itemText(QXmlStreamReader& xml) {
    QString text;
    const QString end = xml.name().toString();
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"rPh")
                ++phonetic;
            else if (xml.name() == u"t" && phonetic == 0)
                text += xml.readElementText();
        } else if (xml.isEndElement()) {
            if (xml.name() == u"rPh")
                --phonetic;
            else if (xml.name() == end)
                break;
        }
    }
    return text;
}

std::vector<QString> sharedStrings(zip_t* archive) {
    std::vector<QString> strings;
    const auto content = part(archive, QStringLiteral("xl/sharedStrings.xml"));
    if (!content)
        return strings;
    QXmlStreamReader xml(*content);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si")
            strings.push_back(itemText(xml));
    }
    checkXml(xml, QStringLiteral("xl/sharedStrings.xml"));
    return strings;
}

// A stored number in its shortest form: 6204, not 6204.0000000001 or 6.204E3.
QString numberText(const QString& stored) {
    const QByteArray bytes = stored.trimmed().toLatin1();
    double value = 0;
    const auto [end, error] =
        std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    if (error != std::errc() || end != bytes.constData() + bytes.size())
        return stored;
    return QString::number(value, 'g', 15);
}

// The 0-based column of a reference such as "AB12"; -1 when it has none.
int columnOf(QStringView reference) {
    int column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter() && i < 3; ++i)
        column = column * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
    return i == 0 ? -1 : column - 1;
}

struct Cell {
    int column = -1;
    QString text;
};

Cell readCell(QXmlStreamReader& xml, const std::vector<QString>& strings, int next) {
    Cell cell;
    cell.column = columnOf(xml.attributes().value(QLatin1StringView("r")));
    if (cell.column < 0)
        cell.column = next;
    const QString type = xml.attributes().value(QLatin1StringView("t")).toString();
    QString value;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"c")
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"v")
            value = xml.readElementText();
        else if (xml.name() == u"is")
            cell.text = itemText(xml);
    }
    if (type == u"s") {
        bool ok = false;
        const qsizetype index = value.toLongLong(&ok);
        if (ok && index >= 0 && static_cast<std::size_t>(index) < strings.size())
            cell.text = strings[static_cast<std::size_t>(index)];
    } else if (type == u"b") {
        cell.text = value.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    } else if (type == u"str" || type == u"e") {
        cell.text = value;
    } else if (type != u"inlineStr") {
        cell.text = numberText(value);
    }
    return cell;
}

std::vector<WorkbookRow> sheetRows(const QByteArray& sheet, const QString& name,
                                   const std::vector<QString>& strings) {
    std::vector<WorkbookRow> rows;
    QXmlStreamReader xml(sheet);
    std::size_t nextRow = 1;
    // Columns beyond any enquiry's: a reference to column XFD does not make
    // sixteen thousand empty cells.
    constexpr int kColumns = 64;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"row")
            continue;
        WorkbookRow row;
        bool ok = false;
        const qulonglong number = xml.attributes().value(QLatin1StringView("r")).toULongLong(&ok);
        row.number = ok && number > 0 ? number : nextRow;
        nextRow = row.number + 1;
        int nextColumn = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == u"row")
                break;
            if (!xml.isStartElement() || xml.name() != u"c")
                continue;
            const Cell cell = readCell(xml, strings, nextColumn);
            nextColumn = cell.column + 1;
            if (cell.text.isEmpty() || cell.column >= kColumns)
                continue;
            if (row.cells.size() <= static_cast<std::size_t>(cell.column))
                row.cells.resize(static_cast<std::size_t>(cell.column) + 1);
            row.cells[static_cast<std::size_t>(cell.column)] = cell.text.toStdString();
        }
        if (!row.cells.empty())
            rows.push_back(std::move(row));
    }
    checkXml(xml, name);
    return rows;
}

} // namespace

std::vector<WorkbookRow> firstSheetRows(std::string_view bytes) {
    const Archive archive = openArchive(bytes);
    const auto workbook = part(archive.get(), QStringLiteral("xl/workbook.xml"));
    const auto relationships = part(archive.get(), QStringLiteral("xl/_rels/workbook.xml.rels"));
    const QString id = workbook ? firstSheetId(*workbook) : QString();
    const QString path = relationships && !id.isEmpty() ? sheetPath(*relationships, id) : QString();
    const auto sheet = path.isEmpty() ? std::nullopt : part(archive.get(), path);
    if (!sheet)
        fail(QCoreApplication::translate("Enquiry",
                                         "这个工作簿中没有工作表（或不是 Excel 工作簿）。"));
    return sheetRows(*sheet, path, sharedStrings(archive.get()));
}

} // namespace bearing::interchange
