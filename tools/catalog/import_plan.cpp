// How import stores each column of a CSV.
#include "tools/catalog/import_plan.h"

#include "jet/jet_text.h"
#include "table/text_rules.h"
#include "tools/catalog/catalogue_columns.h"
#include "tools/catalog/message.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace bearing::cli {

namespace {

struct HeaderColumn {
    std::string csvName;
    std::string name;
    std::optional<catalogue::GridColumn> catalogueColumn;
};

std::vector<HeaderColumn> nameColumns(const std::vector<std::string>& header, bool catalogueTable) {
    std::vector<HeaderColumn> columns;
    for (std::size_t i = 0; i < header.size(); ++i) {
        HeaderColumn column{header[i], header[i], std::nullopt};
        if (catalogueTable)
            column.catalogueColumn = catalogueColumnNamed(header[i]);
        if (column.catalogueColumn)
            column.name = fieldOf(*column.catalogueColumn);
        // The reader has refused names that differ only in case; a title and
        // the name it stands for are told apart only here.
        for (std::size_t j = 0; j < columns.size(); ++j) {
            if (equalsIgnoringAsciiCase(columns[j].name, column.name))
                throw CsvError(CsvPosition{1, i + 1, header[i]},
                               utf8(Message::tr("columns \"%1\" and \"%2\" both stand for %3; "
                                                "keep one of them")
                                        .arg(toQString(columns[j].csvName), toQString(header[i]),
                                             toQString(column.name))));
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

// The catalogue columns the search compares that `columns` lacks, as "BTYPE (轴承类型)".
std::vector<std::string> missingColumns(const std::vector<HeaderColumn>& columns) {
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < catalogue::kGridColumns.size(); ++i) {
        const auto column = static_cast<catalogue::GridColumn>(i);
        const bool present = std::any_of(columns.begin(), columns.end(), [&](const auto& c) {
            return c.catalogueColumn == column;
        });
        if (!present)
            missing.push_back(std::string(fieldOf(column)) + " (" + std::string(titleOf(column)) +
                              ")");
    }
    return missing;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Which columns an option's list names: by the header's name or, in the
// catalogue's table, by anything that stands for the same catalogue column.
std::vector<bool> columnsNamed(const std::vector<std::string>& names,
                               const std::vector<HeaderColumn>& columns, const char* option,
                               bool catalogueTable) {
    std::vector<bool> chosen(columns.size(), false);
    for (const auto& name : names) {
        const auto catalogueColumn =
            catalogueTable ? catalogueColumnNamed(name) : std::optional<catalogue::GridColumn>();
        bool found = false;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (equalsIgnoringAsciiCase(columns[i].csvName, name) ||
                (catalogueColumn && columns[i].catalogueColumn == catalogueColumn)) {
                chosen[i] = true;
                found = true;
            }
        }
        if (!found)
            throw std::runtime_error(
                utf8(Message::tr("%1 names column \"%2\", which the CSV header does not have")
                         .arg(QString::fromLatin1(option), toQString(name))));
    }
    return chosen;
}

// What one column's values have shown so far.
struct Typing {
    PlannedColumn column;
    // A dimension whose type its values decide.
    bool byValues = false;
    bool anyValue = false;
    bool whole = true;
    bool number = true;
    bool longText = false;
};

// How a column starts out: as the command line names it, or, for a dimension
// it does not name, to be settled by the values.
Typing startTyping(const HeaderColumn& header, bool isDouble, bool isLong, bool isText) {
    std::vector<const char*> options;
    for (const auto& [given, option] :
         {std::pair{isDouble, "--double"}, {isLong, "--long"}, {isText, "--text"}}) {
        if (given)
            options.push_back(option);
    }
    if (options.size() > 1)
        throw std::runtime_error(
            utf8(Message::tr("column \"%1\" is named by both %2 and %3")
                     .arg(toQString(header.csvName), QString::fromLatin1(options[0]),
                          QString::fromLatin1(options[1]))));
    const bool dimension = header.catalogueColumn && isDimension(*header.catalogueColumn);
    if ((isDouble || isLong) && header.catalogueColumn && !dimension)
        throw std::runtime_error(
            utf8(Message::tr("%1 names column \"%2\", which holds model numbers, brand models "
                             "or bearing types and is always stored as text")
                     .arg(QString::fromLatin1(options[0]), toQString(header.csvName))));
    Typing t;
    t.column.name = header.name;
    t.column.csvName = header.csvName;
    t.column.type = isDouble ? JetColumnType::Double
                    : isLong ? JetColumnType::Long
                             : JetColumnType::Text;
    if (!options.empty())
        t.column.reason = TypeReason::Named;
    t.byValues = dimension && options.empty();
    return t;
}

// Takes in one value that is not Null; one a named number type cannot hold is
// an error at its place.
void see(Typing& t, const std::string& value, const CsvPosition& position) {
    t.anyValue = true;
    if (t.column.type == JetColumnType::Double) {
        (void)parseDouble(value, position);
        return;
    }
    if (t.column.type == JetColumnType::Long) {
        (void)parseLong(value, position);
        return;
    }
    if (t.byValues && t.number) {
        if (t.whole && !longValue(value))
            t.whole = false;
        if (!doubleValue(value)) {
            t.number = false;
            t.column.value = value;
            t.column.line = position.line;
        }
    }
    if (!t.longText && value.size() > 255 && utf8ToUtf16(value).size() > 255)
        t.longText = true;
}

// The column as it is stored, once every value has been seen.
PlannedColumn settle(const Typing& t) {
    PlannedColumn c = t.column;
    if (t.byValues) {
        if (!t.anyValue) {
            c.reason = TypeReason::NoValues;
        } else if (!t.number) {
            c.reason = TypeReason::NotANumber;
        } else {
            c.type = t.whole ? JetColumnType::Long : JetColumnType::Double;
            c.reason = t.whole ? TypeReason::WholeNumbers : TypeReason::Numbers;
            return c;
        }
    }
    if (c.type == JetColumnType::Text && t.longText)
        c.type = JetColumnType::Memo;
    return c;
}

} // namespace

ImportPlan planImport(const ImportOptions& o, CsvReader& reader) {
    const bool catalogueTable = equalsIgnoringAsciiCase(o.table, catalogue::kTableName);
    const std::vector<HeaderColumn> columns = nameColumns(reader.header(), catalogueTable);
    ImportPlan plan;
    if (catalogueTable) {
        plan.missing = missingColumns(columns);
        if (!plan.missing.empty() && !o.allowMissing)
            throw std::runtime_error(
                utf8(Message::tr("\"%1\" lacks the columns the search needs: %2; add them, or "
                                 "give --allow-missing to import it without them")
                         .arg(toQString(o.csvPath), toQString(joined(plan.missing)))));
    }
    const auto doubles = columnsNamed(o.doubleColumns, columns, "--double", catalogueTable);
    const auto longs = columnsNamed(o.longColumns, columns, "--long", catalogueTable);
    const auto texts = columnsNamed(o.textColumns, columns, "--text", catalogueTable);

    std::vector<Typing> typing;
    for (std::size_t i = 0; i < columns.size(); ++i)
        typing.push_back(startTyping(columns[i], doubles[i], longs[i], texts[i]));

    CsvRecord record;
    while (reader.next(record)) {
        ++plan.rows;
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (record[i])
                see(typing[i], *record[i], reader.position(i));
        }
    }
    for (const Typing& t : typing)
        plan.columns.push_back(settle(t));
    return plan;
}

} // namespace bearing::cli
