// How the interchange grid's columns share its width.
#include "app/column_fit.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace bearing;

namespace {

struct FitCase {
    const char* name;
    std::vector<ColumnNeed> columns;
    int room;
    std::vector<int> widths;
};

class ColumnFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(ColumnFitTest, sharesTheRoom) {
    EXPECT_EQ(fitColumns(GetParam().columns, GetParam().room), GetParam().widths);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnFitTest,
    testing::Values(
        FitCase{"exactFit", {{50, 20, false}, {100, 30, true}}, 150, {50, 100}},
        // Room to spare goes to the growing columns by what they want; the sizes keep theirs.
        FitCase{"spareToTheText", {{30, 20, false}, {100, 30, true}, {50, 30, true}}, 330,
                {30, 200, 100}},
        FitCase{"spareWithoutGrowingColumnStaysEmpty", {{30, 20, false}}, 100, {30}},
        // Too little room: the long columns are cut alike, the narrow ones stay whole.
        FitCase{"longColumnsCutAlike", {{30, 20, false}, {200, 30, true}, {150, 30, true}}, 230,
                {30, 100, 100}},
        FitCase{"oddPixelToACutColumn", {{30, 20, false}, {200, 30, true}, {150, 30, true}}, 231,
                {30, 101, 100}},
        // Never under a title's width, even if the grid then scrolls sideways.
        FitCase{"titlesWinOverTheRoom", {{10, 40, false}, {300, 60, true}}, 50, {40, 60}}),
    bearing::test::CaseName());
// clang-format on

TEST(ColumnFit, fillsTheRoomExactlyWhateverTheRounding) {
    const std::vector<ColumnNeed> columns{
        {21, 21, false}, {97, 40, true}, {53, 40, true}, {101, 40, true}};
    for (int room = 200; room < 1400; room += 37) {
        const std::vector<int> widths = fitColumns(columns, room);
        EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), room) << room;
        for (std::size_t c = 0; c < columns.size(); ++c)
            EXPECT_GE(widths[c], columns[c].least) << room;
    }
}

} // namespace
