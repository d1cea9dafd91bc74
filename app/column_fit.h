// How a grid's columns share its width: each as wide as its content where the room allows, the
// narrow ones whole and the long ones cut alike where it does not, and room to spare given to the
// columns whose text can use it rather than left empty.
#pragma once

#include <vector>

namespace bearing {

struct ColumnNeed {
    int wanted = 0; // the width that shows every cell and the title whole
    int least = 0;  // the title's width, below which no column is cut
    bool grows = false;
};

// The widths of `columns` in `room` pixels. When every column's wanted width fits, each gets it and
// what is left is shared by the growing columns in proportion to what they want. When not, one
// cap is found that the widest columns are cut to, so the widths sum to `room`; narrow columns stay
// whole. No column is made narrower than its least width, even if the sum then exceeds the room.
[[nodiscard]] std::vector<int> fitColumns(const std::vector<ColumnNeed>& columns, int room);

} // namespace bearing
