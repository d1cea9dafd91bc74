// The bearing-catalog command line: one options struct per command, and the usage text.
#include "options.h"

#include "table/table.h"
#include "table/text_rules.h"
#include "tools/catalog/message.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string_view>

namespace bearing::cli {
namespace {

struct OptionDef {
    std::string_view name;
    bool takesValue;
};

constexpr OptionDef kImportOptions[] = {
    {"--table", true},       {"--double", true},         {"--long", true},
    {"--for-access", false}, {"--working", false},       {"--at-rest", false},
    {"--force", false},      {"--encoding", true},       {"--delimiter", true},
    {"--text", true},        {"--allow-missing", false},
};
constexpr OptionDef kExportOptions[] = {
    {"--table", true}, {"--encoding", true}, {"--delimiter", true}, {"--no-bom", false}};
constexpr OptionDef kSqlOptions[] = {{"--db", true}};
constexpr OptionDef kQueryOptions[] = {
    {"--mode", true},  {"--model", true},  {"--outer", true},
    {"--inner", true}, {"--height", true}, {"--brand", true},
    {"--type", true},  {"--sort", true},   {"--print-sql", false},
};

constexpr OptionDef kInterchangeOptions[] = {
    {"--size", true},       {"--tolerance", true}, {"--brand", true},  {"--explain", false},
    {"--same-size", false}, {"--batch", true},     {"--brands", true}, {"--xlsx", true},
};

constexpr OptionDef kCheckOptions[] = {{"--fix-report", true}};

struct Option {
    std::string_view name; // refers into the definition tables
    std::string value;
};

// The arguments after the command, options checked against its definitions.
class Arguments {
  public:
    Arguments(std::string_view command, std::span<const std::string> args,
              std::span<const OptionDef> definitions)
        : m_command(command) {
        bool optionsEnded = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
                m_positionals.push_back(arg);
                continue;
            }
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            const std::size_t equals = arg.find('=');
            const std::string_view name = std::string_view(arg).substr(0, equals);
            const auto definition =
                std::find_if(definitions.begin(), definitions.end(),
                             [&](const OptionDef& d) { return d.name == name; });
            if (definition == definitions.end())
                fail(Message::tr("unknown option %1").arg(toQString(name)));
            if (!definition->takesValue) {
                if (equals != std::string::npos)
                    fail(Message::tr("option %1 takes no value").arg(toQString(name)));
                m_options.push_back({definition->name, {}});
            } else if (equals != std::string::npos) {
                m_options.push_back({definition->name, arg.substr(equals + 1)});
            } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                m_options.push_back({definition->name, args[++i]});
            } else {
                fail(Message::tr("option %1 needs a value (write %1=VALUE for one that begins "
                                 "with --)")
                         .arg(toQString(name)));
            }
        }
    }

    [[nodiscard]] const std::vector<Option>& options() const { return m_options; }

    [[nodiscard]] bool given(std::string_view name) const {
        return std::any_of(m_options.begin(), m_options.end(),
                           [&](const Option& o) { return o.name == name; });
    }

    [[nodiscard]] std::size_t positionalCount() const { return m_positionals.size(); }

    // The positionals, which must be exactly as many as `names` describes.
    const std::vector<std::string>& positionals(std::initializer_list<QString> names) const {
        if (m_positionals.size() < names.size())
            fail(Message::tr("missing the %1").arg(names.begin()[m_positionals.size()]));
        if (m_positionals.size() > names.size())
            fail(Message::tr("unexpected argument \"%1\"")
                     .arg(toQString(m_positionals[names.size()])));
        return m_positionals;
    }

    [[noreturn]] void fail(const QString& problem) const {
        throw UsageError(std::string(m_command) + ": " + utf8(problem));
    }

  private:
    std::string_view m_command;
    std::vector<Option> m_options;
    std::vector<std::string> m_positionals;
};

void appendColumns(const Arguments& arguments, const Option& option,
                   std::vector<std::string>& columns) {
    std::string_view rest = option.value;
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view column = rest.substr(0, comma);
        if (column.empty()) {
            arguments.fail(Message::tr("%1 has an empty column name in \"%2\"")
                               .arg(toQString(option.name), toQString(option.value)));
        }
        columns.emplace_back(column);
        if (comma == std::string_view::npos)
            return;
        rest.remove_prefix(comma + 1);
    }
}

// --delimiter takes the character itself or its name, as a tab is awkward to type.
char parseDelimiter(const Arguments& arguments, const std::string& value) {
    if (value == "," || value == "comma")
        return ',';
    if (value == "\t" || value == "tab" || value == "\\t")
        return '\t';
    if (value == ";" || value == "semicolon")
        return ';';
    arguments.fail(Message::tr("--delimiter takes comma, tab or semicolon (or the character "
                               "itself), not \"%1\"")
                       .arg(toQString(value)));
}

std::string parseEncoding(const Arguments& arguments, const std::string& value) {
    if (value.empty())
        arguments.fail(Message::tr("--encoding needs the name of an encoding, such as GB18030"));
    return value;
}

ImportOptions parseImport(std::span<const std::string> args) {
    const Arguments arguments("import", args, kImportOptions);
    ImportOptions result;
    for (const Option& option : arguments.options()) {
        if (option.name == "--table")
            result.table = option.value;
        else if (option.name == "--double")
            appendColumns(arguments, option, result.doubleColumns);
        else if (option.name == "--long")
            appendColumns(arguments, option, result.longColumns);
        else if (option.name == "--text")
            appendColumns(arguments, option, result.textColumns);
        else if (option.name == "--allow-missing")
            result.allowMissing = true;
        else if (option.name == "--for-access" || option.name == "--working")
            result.signature = Signature::Working;
        else if (option.name == "--force")
            result.force = true;
        else if (option.name == "--encoding")
            result.encoding = parseEncoding(arguments, option.value);
        else if (option.name == "--delimiter")
            result.delimiter = parseDelimiter(arguments, option.value);
    }
    // --working is the old name of --for-access, kept for the scripts that use it.
    for (const char* jetSignature : {"--for-access", "--working"}) {
        if (arguments.given(jetSignature) && arguments.given("--at-rest"))
            arguments.fail(
                Message::tr("%1 and --at-rest cannot be given together").arg(jetSignature));
    }
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"--double", &result.doubleColumns},
        {"--long", &result.longColumns},
        {"--text", &result.textColumns}};
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        for (std::size_t j = i + 1; j < std::size(lists); ++j) {
            for (const std::string& column : *lists[i].second) {
                const auto& other = *lists[j].second;
                if (std::any_of(other.begin(), other.end(), [&](const std::string& name) {
                        return equalsIgnoringAsciiCase(column, name);
                    }))
                    arguments.fail(Message::tr("column \"%1\" is given to both %2 and %3")
                                       .arg(toQString(column), QString::fromLatin1(lists[i].first),
                                            QString::fromLatin1(lists[j].first)));
            }
        }
    }
    const auto& paths = arguments.positionals({Message::tr("CSV file"), Message::tr("MDB file")});
    result.csvPath = paths[0];
    result.mdbPath = paths[1];
    return result;
}

ExportOptions parseExport(std::span<const std::string> args) {
    const Arguments arguments("export", args, kExportOptions);
    ExportOptions result;
    for (const Option& option : arguments.options()) {
        if (option.name == "--table")
            result.table = option.value;
        else if (option.name == "--encoding")
            result.encoding = parseEncoding(arguments, option.value);
        else if (option.name == "--delimiter")
            result.delimiter = parseDelimiter(arguments, option.value);
        else if (option.name == "--no-bom")
            result.byteOrderMark = false;
    }
    result.mdbPath = arguments.positionals({Message::tr("MDB file")})[0];
    return result;
}

SqlOptions parseSql(std::span<const std::string> args) {
    const Arguments arguments("sql", args, kSqlOptions);
    SqlOptions result;
    for (const Option& option : arguments.options())
        result.database = option.value;
    result.statement = arguments.positionals({Message::tr("statement")})[0];
    return result;
}

// The entries of the window's search-mode box, and -1 for none selected.
int parseMode(const Arguments& arguments, const std::string& text) {
    int mode = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mode);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || mode < -1 ||
        mode > 3)
        arguments.fail(Message::tr("--mode takes 0 (all model columns), 1 (new model), 2 (old "
                                   "model), 3 (brand model) or -1 (none selected), not \"%1\"")
                           .arg(toQString(text)));
    return mode;
}

// A grid column, by its name in any case or its title, then ASC or DESC in any
// case; written back the way the result set and a title click spell them.
std::string parseSort(const Arguments& arguments, const std::string& text) {
    const auto fail = [&] {
        QString fields;
        for (const auto& info : catalogue::kGridColumns)
            fields += (fields.isEmpty() ? "" : ", ") + toQString(info.field);
        arguments.fail(Message::tr("--sort takes a column (%1), a space and ASC or DESC, not "
                                   "\"%2\"")
                           .arg(fields, toQString(text)));
    };
    const std::size_t space = text.rfind(' ');
    if (space == std::string::npos)
        fail();
    const std::string_view field = std::string_view(text).substr(0, space);
    const std::string_view direction = std::string_view(text).substr(space + 1);
    const auto column = std::find_if(
        catalogue::kGridColumns.begin(), catalogue::kGridColumns.end(), [&](const auto& info) {
            return equalsIgnoringAsciiCase(field, info.field) || field == info.title;
        });
    if (column == catalogue::kGridColumns.end())
        fail();
    if (equalsIgnoringAsciiCase(direction, "asc"))
        return std::string(column->field) + " ASC";
    if (!equalsIgnoringAsciiCase(direction, "desc"))
        fail();
    return std::string(column->field) + " DESC";
}

QueryOptions parseQuery(std::span<const std::string> args) {
    const Arguments arguments("query", args, kQueryOptions);
    QueryOptions result;
    for (const Option& option : arguments.options()) {
        if (option.name == "--mode")
            result.mode = parseMode(arguments, option.value);
        else if (option.name == "--model")
            result.model = option.value;
        else if (option.name == "--outer")
            result.outer = option.value;
        else if (option.name == "--inner")
            result.inner = option.value;
        else if (option.name == "--height")
            result.height = option.value;
        else if (option.name == "--brand")
            result.brand = option.value;
        else if (option.name == "--type")
            result.type = option.value;
        else if (option.name == "--sort")
            result.sort = parseSort(arguments, option.value);
        else if (option.name == "--print-sql")
            result.printSql = true;
    }
    arguments.positionals({});
    return result;
}

InterchangeOptions parseInterchange(std::span<const std::string> args) {
    const Arguments arguments("interchange", args, kInterchangeOptions);
    InterchangeOptions result;
    for (const Option& option : arguments.options()) {
        if (option.name == "--size") {
            std::vector<std::string> sizes;
            std::string_view rest = option.value;
            for (;;) {
                const std::size_t comma = rest.find(',');
                sizes.emplace_back(rest.substr(0, comma));
                if (comma == std::string_view::npos)
                    break;
                rest.remove_prefix(comma + 1);
            }
            if (sizes.size() > 3)
                arguments.fail(Message::tr("--size takes d,D,B (inner diameter, outer diameter, "
                                           "height; leave one out as in 20,,14), not \"%1\"")
                                   .arg(toQString(option.value)));
            sizes.resize(3);
            result.inner = sizes[0];
            result.outer = sizes[1];
            result.height = sizes[2];
        } else if (option.name == "--tolerance") {
            result.tolerance = option.value;
        } else if (option.name == "--brand") {
            result.brand = option.value;
        } else if (option.name == "--explain") {
            result.explain = true;
        } else if (option.name == "--same-size") {
            result.sameSize = true;
        } else if (option.name == "--batch") {
            if (option.value.empty())
                arguments.fail(Message::tr("--batch needs the enquiry list's file, or - for "
                                           "standard input"));
            result.batch = option.value;
        } else if (option.name == "--brands") {
            appendColumns(arguments, option, result.brands);
        } else if (option.name == "--xlsx") {
            if (option.value.empty())
                arguments.fail(Message::tr("--xlsx needs the workbook file to write"));
            result.xlsx = option.value;
        }
    }
    if (arguments.given("--batch")) {
        for (const char* single : {"--size", "--brand", "--explain", "--same-size"})
            if (arguments.given(single))
                arguments.fail(Message::tr("--batch takes each designation or size from its "
                                           "list, so %1 cannot be given with it (--brands "
                                           "chooses the brand columns)")
                                   .arg(single));
        arguments.positionals({});
        return result;
    }
    for (const char* listOnly : {"--brands", "--xlsx"})
        if (arguments.given(listOnly))
            arguments.fail(Message::tr("%1 goes with --batch FILE").arg(listOnly));
    const bool sized = arguments.given("--size");
    if (result.explain && (sized || arguments.given("--same-size")))
        arguments.fail(Message::tr("--explain takes a designation alone"));
    if (result.sameSize && sized)
        arguments.fail(Message::tr("--same-size takes the size from the designation's row; "
                                   "give either it or --size"));
    // With --size, the designation or size text may be left out.
    if (sized && arguments.positionalCount() == 0)
        return result;
    result.text = arguments.positionals({Message::tr("designation or size (or --size d,D,B)")})[0];
    return result;
}

CheckOptions parseCheck(std::span<const std::string> args) {
    const Arguments arguments("check", args, kCheckOptions);
    CheckOptions result;
    for (const Option& option : arguments.options())
        if (option.name == "--fix-report")
            result.fixReport = option.value;
    if (arguments.positionalCount() > 0)
        result.catalogue = arguments.positionals({Message::tr("catalogue (bde.mdb)")})[0];
    return result;
}

bool asksForHelp(const std::vector<std::string>& args) {
    const auto end = std::find(args.begin(), args.end(), "--");
    return args.empty() || std::any_of(args.begin(), end, [](const std::string& arg) {
               return arg == "--help" || arg == "-h";
           });
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    if (asksForHelp(args))
        return HelpRequest{};
    const std::string& command = args.front();
    const std::span<const std::string> rest(args.begin() + 1, args.end());
    if (command == "import")
        return parseImport(rest);
    if (command == "export")
        return parseExport(rest);
    if (command == "sql")
        return parseSql(rest);
    if (command == "query")
        return parseQuery(rest);
    if (command == "interchange")
        return parseInterchange(rest);
    if (command == "check")
        return parseCheck(rest);
    throw UsageError(utf8(Message::tr("unknown command \"%1\"; the commands are import, export, "
                                      "sql, query, interchange and check")
                              .arg(toQString(command))));
}

} // namespace bearing::cli
