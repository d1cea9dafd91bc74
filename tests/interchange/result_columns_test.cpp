// A lookup's result as the window shows it: the basis column's text, the order a title click
// gives, and the line that explains one row.
#include "interchange/catalogue_index.h"
#include "interchange/match_explanation.h"
#include "interchange/result_columns.h"

#include "tests/support/table_of.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bearing;
using namespace bearing::interchange;

namespace {

// Rows 0 to 3, in the rank order the matches below give them.
LookupResult result() {
    const auto table = test::tableOf(
        "ZQbearing", {{"newNO"}, {"oldNO"}, {"DZAO"}, {"WJIN"}, {"NJIN"}, {"GDU"}, {"BTYPE"}},
        {
            {"6204-2RS", "180204", "SKF 6204-2RS1", "47", "20", "14", "深沟球轴承 0类"},
            {"6204-2RS", "180204", "nsk 6204DDU", "47", "20", "14", "深沟球轴承 0类"},
            {"NJ204", "42204", "FAG NJ204-E", "47", "20", "14", "圆柱滚子轴承 2类"},
            {"X1", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
             std::nullopt},
        });
    const GridColumns columns = gridColumnsOf(*table);
    ReadRequest request;
    request.startingType = "深沟球轴承 0类";
    return LookupResult(request, table, columns,
                        {
                            {1, Basis::BrandModel, std::nullopt, false},
                            {0, Basis::SameModel, std::nullopt, false},
                            {2, Basis::Size, 0.25, true},
                            {3, Basis::Size, 0.1, false},
                        });
}

std::vector<std::size_t> order(ResultColumn column, SortDirection direction) {
    return orderedPositions(result(), column, direction);
}

using Positions = std::vector<std::size_t>;

TEST(ResultColumnsTest, titlesLeadWithBasisAndDeviation) {
    EXPECT_EQ(resultColumnTitle(ResultColumn::Basis), "匹配依据");
    EXPECT_EQ(resultColumnTitle(ResultColumn::Deviation), "Δ最大");
    EXPECT_EQ(resultColumnTitle(resultColumn(catalogue::GridColumn::BearingType)), "轴承类型");
    EXPECT_EQ(catalogueColumn(ResultColumn::NewModel), catalogue::GridColumn::NewModel);
    EXPECT_EQ(catalogueColumn(ResultColumn::Deviation), std::nullopt);
}

TEST(ResultColumnsTest, basisTextKeepsTheTypeWarning) {
    const LookupResult shown = result();
    EXPECT_EQ(basisText(shown[0]), "品牌型号");
    EXPECT_EQ(basisText(shown[2]), "尺寸·类型不同");
    EXPECT_EQ(basisText(shown[3]), "尺寸");
}

TEST(ResultColumnsTest, basisOrdersByRankOfItsKindAndKeepsTiesInRank) {
    EXPECT_EQ(order(ResultColumn::Basis, SortDirection::Ascending), Positions({0, 2, 3, 1}));
    EXPECT_EQ(order(ResultColumn::Basis, SortDirection::Descending), Positions({1, 2, 3, 0}));
}

TEST(ResultColumnsTest, deviationOrdersRowsWithoutOneFirstWhenAscending) {
    EXPECT_EQ(order(ResultColumn::Deviation, SortDirection::Ascending), Positions({0, 1, 3, 2}));
    EXPECT_EQ(order(ResultColumn::Deviation, SortDirection::Descending), Positions({2, 3, 0, 1}));
}

TEST(ResultColumnsTest, catalogueColumnsOrderAsTheSearchsTitleClicks) {
    // Letter case ignored, Null first when ascending.
    EXPECT_EQ(order(ResultColumn::BrandModel, SortDirection::Ascending), Positions({3, 2, 0, 1}));
    EXPECT_EQ(order(ResultColumn::BrandModel, SortDirection::Descending), Positions({1, 0, 2, 3}));
}

TEST(MatchExplanationTest, explainsTheRowsDesignationWithItsSizes) {
    const LookupResult shown = result();
    EXPECT_EQ(explainMatch(shown, 1),
              "SKF 6204-2RS1: 6204 深沟球轴承 d20 D47 B14 · 2RS1 两面接触式密封");
    EXPECT_EQ(explainMatch(shown, 3), "X1: X1 制造厂自定的代号，含义以该厂样本为准");
}

TEST(MatchExplanationTest, saysWhenTheTypeDiffersFromTheStartingRows) {
    const std::string line = explainMatch(result(), 2);
    EXPECT_TRUE(line.starts_with("FAG NJ204-E: ")) << line;
    EXPECT_TRUE(line.ends_with(" · 类型“圆柱滚子轴承 2类”与起始型号的“深沟球轴承 0类”不同："
                               "尺寸相同，不能互换"))
        << line;
}

} // namespace
