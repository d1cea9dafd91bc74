// The bearing-catalog command line: one options struct per command, and the usage text.
#pragma once

#include "catalogue/catalogue_layout.h"

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace bearing::cli {

// A command line that cannot be run; what() is the message for the user, who
// is then pointed at --help.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Which signature the written catalogue file carries.
enum class Signature { AtRest, Working };

// --help, -h or no arguments at all.
struct HelpRequest {
    bool operator==(const HelpRequest&) const = default;
};

struct ImportOptions {
    std::string table{catalogue::kTableName};
    std::vector<std::string> doubleColumns;
    std::vector<std::string> longColumns;
    // Dimension columns kept as text whatever their values.
    std::vector<std::string> textColumns;
    // A catalogue without some of the columns the search needs is meant.
    bool allowMissing = false;
    Signature signature = Signature::AtRest;
    bool force = false;
    // Empty: settled from the file's byte-order mark or its bytes.
    std::string encoding;
    // '\0': the one the header line uses.
    char delimiter = '\0';
    std::string csvPath;
    std::string mdbPath;

    bool operator==(const ImportOptions&) const = default;
};

struct ExportOptions {
    std::string table{catalogue::kTableName};
    std::string mdbPath;
    std::string encoding = "UTF-8";
    char delimiter = ',';
    // UTF-8 and UTF-16 begin with their mark, which Excel needs to know them.
    bool byteOrderMark = true;

    bool operator==(const ExportOptions&) const = default;
};

struct SqlOptions {
    std::string database = "bde.mdb";
    std::string statement;

    bool operator==(const SqlOptions&) const = default;
};

// Text filters exactly as typed; an empty one filters nothing, as an empty box does.
struct QueryOptions {
    int mode = 1;
    std::string model;
    std::string outer;
    std::string inner;
    std::string height;
    std::string brand;
    std::string type;
    // A grid column's name, one space and ASC or DESC, as the result set takes it.
    std::string sort;
    bool printSql = false;

    bool operator==(const QueryOptions&) const = default;
};

// Sizes, tolerance and brand as typed: the lookup reads and checks them.
struct InterchangeOptions {
    std::string text;
    std::string inner;
    std::string outer;
    std::string height;
    std::string tolerance;
    std::string brand;
    // Explain the designation's parts instead of looking it up.
    bool explain = false;
    // Look up the bearings of the size of the first row TEXT finds.
    bool sameSize = false;
    // An enquiry list to look up line by line: a file, or "-" for standard input.
    std::string batch;
    // The brand columns of the list; empty: the catalogue's leading brands.
    std::vector<std::string> brands;
    // Where the list's table is written as a workbook instead of CSV to standard output.
    std::string xlsx;

    bool operator==(const InterchangeOptions&) const = default;
};

// The catalogue to check: bde.mdb, in the current directory unless a path to
// one (or to the folder holding it) is given.
struct CheckOptions {
    std::string catalogue;
    // A sheet of the findings for a maintainer to work through; empty: none.
    std::string fixReport;

    bool operator==(const CheckOptions&) const = default;
};

using CommandLine = std::variant<HelpRequest, ImportOptions, ExportOptions, SqlOptions,
                                 QueryOptions, InterchangeOptions, CheckOptions>;

// Parses the arguments that follow the program name. Options take their value
// as "--opt value" or "--opt=value"; a value that begins with "--" needs the
// second form. "--" ends the options. Throws UsageError.
[[nodiscard]] CommandLine parseCommandLine(const std::vector<std::string>& args);

} // namespace bearing::cli
