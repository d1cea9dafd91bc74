// The text --help prints: a summary line, then one line per command.
#pragma once

#include <string>

namespace bearing::cli {

[[nodiscard]] std::string usageText();

} // namespace bearing::cli
