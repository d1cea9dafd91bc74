// Sharing a grid's width among its columns.
#include "app/column_fit.h"

#include <algorithm>

namespace bearing {

namespace {

int widthUnderCap(const ColumnNeed& column, int cap) {
    return std::max(column.least, std::min(column.wanted, cap));
}

int totalUnderCap(const std::vector<ColumnNeed>& columns, int cap) {
    int total = 0;
    for (const ColumnNeed& column : columns)
        total += widthUnderCap(column, cap);
    return total;
}

} // namespace

std::vector<int> fitColumns(const std::vector<ColumnNeed>& columns, int room) {
    std::vector<int> widths;
    widths.reserve(columns.size());
    int wanted = 0;
    int growing = 0;
    for (const ColumnNeed& column : columns) {
        wanted += std::max(column.wanted, column.least);
        if (column.grows)
            growing += std::max(column.wanted, column.least);
    }
    if (wanted <= room) {
        int spare = room - wanted;
        for (const ColumnNeed& column : columns) {
            const int own = std::max(column.wanted, column.least);
            const int extra = column.grows && growing > 0 ? (room - wanted) * own / growing : 0;
            widths.push_back(own + extra);
            spare -= extra;
        }
        // What rounding left over goes to the last growing column, so that no pixel stays empty.
        for (std::size_t c = columns.size(); c-- > 0;)
            if (columns[c].grows) {
                widths[c] += spare;
                break;
            }
        return widths;
    }
    // The largest cap under which the columns still fit; the widest columns are cut to it.
    int low = 0;
    int high = 0;
    for (const ColumnNeed& column : columns)
        high = std::max(high, column.wanted);
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (totalUnderCap(columns, middle) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    int spare = room - totalUnderCap(columns, low);
    for (const ColumnNeed& column : columns) {
        int width = widthUnderCap(column, low);
        // A pixel each for the cut columns while the room lasts.
        if (spare > 0 && column.wanted > width) {
            ++width;
            --spare;
        }
        widths.push_back(width);
    }
    return widths;
}

} // namespace bearing
