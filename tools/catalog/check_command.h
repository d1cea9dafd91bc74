// bearing-catalog check: the catalogue's rows that would send a clerk to the
// wrong part, found through the search's guarded run.
#pragma once

#include "tools/catalog/options.h"

#include <ostream>

namespace bearing::cli {

// Checks the catalogue without changing it, printing one CSV line per finding
// to `out` and the counts by kind to `log`. Returns the exit status: 0 when
// nothing was found, 1 otherwise. A catalogue that cannot be read fails as
// query fails.
[[nodiscard]] int runCheck(const CheckOptions& options, std::ostream& out, std::ostream& log);

} // namespace bearing::cli
