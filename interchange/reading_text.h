// What a reading is, said to the user in Chinese, and how two readings of the
// same bearing differ: the words of the strip and of the 差异 column.
#pragma once

#include "interchange/reading.h"

#include <string>
#include <vector>

namespace bearing::interchange {

// One line: "深沟球轴承 6204-2RS：20×47×14，两面接触式密封，游隙 C3（新型号）";
// sizes from the standard dimension tables (d × D × T for a tapered roller
// bearing), left out when they hold none; a literal reading says it was not read.
[[nodiscard]] std::string describe(const Reading& reading);

// What `row` has that `wanted` has not, one phrase each, in the order of the
// suffix groups: 游隙 C3, 精度 P6, 保持架 M, 单面防尘盖 ...; empty when the two
// are the same bearing.
[[nodiscard]] std::vector<std::string> differences(const Reading& wanted, const Reading& row);

// Whether `row` can take the place of `wanted`: the same basic designation, the
// same closure class (open, or which seals or shields on how many sides), and
// the same contact angle where `wanted` names one. Literal readings replace
// nothing by their structure.
[[nodiscard]] bool replaces(const Reading& wanted, const Reading& row);

} // namespace bearing::interchange
