// The file name an export suggests, carrying the query that made the result, so that a clerk can
// file it without renaming.
#pragma once

#include <QString>

namespace bearing {

// `prefix`, an underscore and `query`, then `suffix` ("轴承互换查询_6204-2RS.csv"); `prefix` and
// `suffix` alone for an empty query. Characters no file name holds on Linux or Windows
// (/ \ : * ? " < > | and control characters) become _, runs of white space one space, and a long
// query is shortened.
[[nodiscard]] QString exportFileName(const QString& prefix, const QString& query,
                                     const QString& suffix);

} // namespace bearing
