// How import stores each column of a CSV: the name it gets and its type, and why.
#pragma once

#include "jet/jet_writer.h"
#include "tools/catalog/csv_reader.h"
#include "tools/catalog/options.h"

#include <cstddef>
#include <string>
#include <vector>

namespace bearing::cli {

// Why a column got its type, which the summary tells the user.
enum class TypeReason {
    Named,        // --double, --long or --text
    Text,         // a column the search does not compare as a number
    WholeNumbers, // a dimension whose every value is a whole number
    Numbers,      // a dimension whose every value is a number
    NotANumber,   // a dimension holding a value that is not a number
    NoValues,     // a dimension without a single value
};

struct PlannedColumn {
    std::string name;    // as stored
    std::string csvName; // as the header wrote it
    JetColumnType type = JetColumnType::Text;
    TypeReason reason = TypeReason::Text;
    // NotANumber: the first value that is not a number, and its line.
    std::string value;
    std::size_t line = 0;
};

struct ImportPlan {
    std::vector<PlannedColumn> columns;
    // Columns the search needs that the CSV lacks, as --allow-missing lets it.
    std::vector<std::string> missing;
    std::size_t rows = 0;
};

// Reads every record of `reader` to settle each column's stored name and type.
// For the catalogue's table (`options.table` is ZQbearing in any case) the
// grid's titles and the column names in any case become the column names the
// search uses, a CSV without one of them is refused unless --allow-missing,
// and the dimensions are stored as Long or Double when every value is one.
// Named types are checked value by value; Text becomes Memo where a value is
// longer than 255 characters. Throws CsvError or std::runtime_error with the
// message for the user.
[[nodiscard]] ImportPlan planImport(const ImportOptions& options, CsvReader& reader);

} // namespace bearing::cli
