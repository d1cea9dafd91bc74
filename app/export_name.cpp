// Export file names from queries.
#include "app/export_name.h"

namespace bearing {

namespace {

// Room for any designation with its brand and suffixes, well within a file name's 255 bytes.
constexpr qsizetype kLongestQuery = 60;

} // namespace

QString exportFileName(const QString& prefix, const QString& query, const QString& suffix) {
    QString safe;
    for (const QChar c : query.simplified()) {
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            safe += QLatin1Char('_');
        else
            safe += c;
    }
    if (safe.size() > kLongestQuery) {
        safe.truncate(kLongestQuery);
        // Half a character is no character.
        if (safe.back().isHighSurrogate())
            safe.chop(1);
    }
    safe = safe.trimmed();
    if (safe.isEmpty())
        return prefix + suffix;
    return prefix + QLatin1Char('_') + safe + suffix;
}

} // namespace bearing
