// bearing-catalog import: a CSV file becomes a Jet 4.0 catalogue file.
#pragma once

#include "tools/catalog/import_plan.h"
#include "tools/catalog/options.h"

#include <functional>
#include <string>
#include <vector>

namespace bearing::cli {

// Reports progress as (rows done, rows in all).
using ImportProgress = std::function<void(std::size_t, std::size_t)>;

struct ImportSummary {
    std::size_t rows = 0;
    // The encoding the CSV was read in, as iconv names it.
    std::string encoding;
    // How each column was stored, in the CSV's order.
    std::vector<PlannedColumn> columns;
    // Columns the search needs that the file lacks, as --allow-missing lets it.
    std::vector<std::string> missing;
};

// Refuses a database given where the CSV belongs, settles the CSV's encoding,
// then reads it twice: once to name and type the columns (planImport), once to
// write. The file appears complete or not at all. Throws CsvError,
// EncodingError, FileError or std::runtime_error with the message for the user.
ImportSummary runImport(const ImportOptions& options, const ImportProgress& progress);

} // namespace bearing::cli
