// Which rows a lookup finds, why, and in what order, on a catalogue in memory.
#include "interchange/catalogue_index.h"
#include "interchange/find_matches.h"
#include "interchange/lookup.h"

#include "tests/support/case_name.h"
#include "tests/support/table_of.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace bearing;
using namespace bearing::interchange;

namespace {

constexpr const char* kDeep = "深沟球轴承 0类";
constexpr const char* kCylindrical = "圆柱滚子轴承 2类";

// newNO, oldNO, DZAO, WJIN, NJIN, GDU, BTYPE.
std::shared_ptr<const Table> catalogue() {
    const auto null = std::nullopt;
    static const std::vector<std::vector<test::Cell>> rows{
        {"6204", "204", "SKF 6204", "47", "20", "14", kDeep},
        {"6204-2RS", "180204", "SKF 6204-2RS1", "47", "20", "14", kDeep},
        {"6204-2RS", "180204", "NSK 6204DDU", "47", "20", "14", kDeep},
        {"6204-2RS", "180204", "NTN 6204LLU", "47", "20", "14", kDeep},
        {"6204-2RS", "180204", "ZWZ 6204-2RS", "47", "20", "14", kDeep},
        {"6204-2Z", "80204", "SKF 6204-2Z", "47", "20", "14", kDeep},
        {"62/22", null, "SKF 62/22", "50", "22", "14", kDeep},
        {"619/2.5", null, "SKF 619/2.5", "8", "2.5", "2.8", kDeep},
        {"6210", "210", "SKF 6210", "90", "50", "20", kDeep},
        {"NJ210E", "42210", "SKF NJ210ECP", "90", "50", "20", kCylindrical},
        {"16204", null, "SKF 16204", "40", "20", "7", kDeep},
        {"6204-2RS/C3", null, "NSK 6204DDUC3", "47", "20", "14", kDeep},
        {"6204-2RZ", "160204", "SKF 6204-2RZ", "47", "20", "14", kDeep},
        {"6204-N", null, "FAG 6204-N", null, "20", "bis 14", kDeep},
    };
    return test::tableOf("ZQbearing",
                         {{"newNO"}, {"oldNO"}, {"DZAO"}, {"WJIN"}, {"NJIN"}, {"GDU"}, {"BTYPE"}},
                         rows);
}

// "DZAO 匹配依据 Δ" of every match in rank order, "!" after a differing type.
std::vector<std::string> lookUp(const LookupRequest& request) {
    const auto table = catalogue();
    const GridColumns columns = gridColumnsOf(*table);
    const ReadRequest read = readRequest(request);
    const LookupResult result(read, table, columns,
                              findMatches(read, *table, columns, CatalogueIndex(*table, columns)));
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < result.size(); ++i) {
        std::string line(*result.value(i, catalogue::GridColumn::BrandModel));
        line += " " + std::string(basisLabel(result[i].basis));
        if (const std::string deviation = result.deviationText(i); !deviation.empty())
            line += " " + deviation;
        if (result[i].typeDiffers)
            line += " !";
        shown.push_back(line);
    }
    return shown;
}

struct MatchCase {
    const char* name;
    LookupRequest request;
    std::vector<std::string> expected;
};

class FindMatches : public ::testing::TestWithParam<MatchCase> {};

TEST_P(FindMatches, FindsTheRowsThatReplaceTheBearingInRankOrder) {
    EXPECT_EQ(lookUp(GetParam().request), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Designations, FindMatches,
    ::testing::Values(
        MatchCase{"spaceWhereTheCatalogueHasADash",
                  {.text = "6204 2RS"},
                  {"SKF 6204-2RS1 新型号", "NSK 6204DDU 新型号", "NTN 6204LLU 新型号",
                   "ZWZ 6204-2RS 新型号", "NSK 6204DDUC3 新型号"}},
        MatchCase{"brandModelBringsEveryBrandOfItsNewModel",
                  {.text = "NSK 6204DDU"},
                  {"NSK 6204DDU 品牌型号", "NSK 6204DDUC3 品牌型号", "SKF 6204-2RS1 同型号",
                   "NTN 6204LLU 同型号", "ZWZ 6204-2RS 同型号"}},
        MatchCase{"oldModelNumber", {.text = "160204"}, {"SKF 6204-2RZ 旧型号"}},
        MatchCase{"brandWordJoinedRanksWholeThenStartThenInside",
                  {.text = "skf6204"},
                  {"SKF 6204 新型号", "SKF 6204-2RS1 新型号", "SKF 6204-2RZ 新型号",
                   "SKF 6204-2Z 新型号", "SKF 16204 新型号"}},
        MatchCase{"closureOfAnotherMakerIsAnEquivalentSeal",
                  {.text = "6204DDU", .brand = "skf"},
                  {"SKF 6204-2RS1 等效密封"}},
        MatchCase{"shieldsFindShieldsNotSeals", {.text = "6204ZZ"}, {"SKF 6204-2Z 等效密封"}},
        MatchCase{
            "nonContactSealsAreTheirOwnClass", {.text = "6204LLB"}, {"SKF 6204-2RZ 等效密封"}},
        MatchCase{"slashBeforeDigitKeepsItsMeaning", {.text = "62/22"}, {"SKF 62/22 新型号"}},
        MatchCase{"boreWithFraction", {.text = "619/2.5"}, {"SKF 619/2.5 新型号"}},
        MatchCase{"nothingMatches", {.text = "6305"}, {}},
        MatchCase{"percentIsNoWildcard", {.text = "62%4"}, {}},
        MatchCase{
            "sizesNarrowADesignation", {.text = "6204", .outer = "40"}, {"SKF 16204 新型号 0"}}),
    bearing::test::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Sizes, FindMatches,
    ::testing::Values(
        MatchCase{"measuredWithCalipers",
                  {.text = "19.95x46.9x14.05"},
                  {"SKF 6204 尺寸 0.2", "SKF 6204-2RS1 尺寸 0.2", "NSK 6204DDU 尺寸 0.2",
                   "NTN 6204LLU 尺寸 0.2", "ZWZ 6204-2RS 尺寸 0.2", "NSK 6204DDUC3 尺寸 0.2",
                   "SKF 6204-2RZ 尺寸 0.2", "SKF 6204-2Z 尺寸 0.2"}},
        MatchCase{"closestFirstWhateverTheModelNumber",
                  {.inner = "20", .height = "10.6", .tolerance = "5"},
                  {"SKF 6204 尺寸 3.4", "SKF 6204-2RS1 尺寸 3.4", "NSK 6204DDU 尺寸 3.4",
                   "NTN 6204LLU 尺寸 3.4", "ZWZ 6204-2RS 尺寸 3.4", "NSK 6204DDUC3 尺寸 3.4",
                   "SKF 6204-2RZ 尺寸 3.4", "SKF 6204-2Z 尺寸 3.4", "SKF 16204 尺寸 3.6",
                   "SKF 62/22 尺寸 5.4"}},
        MatchCase{
            "toleranceEdgeIsWithin", {.inner = "2.7", .outer = "8.2"}, {"SKF 619/2.5 尺寸 0.4"}},
        MatchCase{"justPastTheEdgeIsOut", {.inner = "2.71", .outer = "8.2"}, {}},
        MatchCase{"zeroToleranceIsTheExactValue",
                  {.inner = "2.50", .outer = "8", .tolerance = "0"},
                  {"SKF 619/2.5 尺寸 0"}},
        MatchCase{"zeroToleranceMissesANeighbour",
                  {.inner = "2.5", .outer = "8.01", .tolerance = "0"},
                  {}},
        MatchCase{"oneSizeAloneAndABrand",
                  {.outer = "90", .brand = "SKF"},
                  {"SKF 6210 尺寸 0", "SKF NJ210ECP 尺寸 0"}},
        MatchCase{"inchesConvertToMillimetres",
                  {.text = "0.1in", .tolerance = "0.05"},
                  {"SKF 619/2.5 尺寸 0.04"}},
        MatchCase{"anotherTypeIsMarkedAndComesLast",
                  {.inner = "50", .outer = "90", .height = "20", .startingType = kCylindrical},
                  {"SKF NJ210ECP 尺寸 0", "SKF 6210 尺寸 0 !"}}),
    bearing::test::CaseName());

struct CaptionCase {
    const char* name;
    LookupRequest request;
    std::string caption;
};

class LookupCaption : public ::testing::TestWithParam<CaptionCase> {};

// The kinds add up to the total: a size match of another type is counted as such, not as 尺寸.
TEST_P(LookupCaption, CountsEveryKindFoundInRankOrder) {
    const auto table = catalogue();
    const GridColumns columns = gridColumnsOf(*table);
    const ReadRequest read = readRequest(GetParam().request);
    const LookupResult result(read, table, columns,
                              findMatches(read, *table, columns, CatalogueIndex(*table, columns)));
    EXPECT_EQ(result.caption(), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookupCaption,
    ::testing::Values(
        CaptionCase{"designation",
                    {.text = "NSK 6204DDU"},
                    "互换查询结果：5条，其中品牌型号2条、同型号3条"},
        CaptionCase{"sizeWithAnotherType",
                    {.inner = "50", .outer = "90", .height = "20", .startingType = kCylindrical},
                    "互换查询结果：2条，其中尺寸1条、尺寸·类型不同1条"},
        CaptionCase{"sizeOfOneType",
                    {.inner = "50", .outer = "90", .height = "20"},
                    "互换查询结果：2条，其中尺寸2条"}),
    bearing::test::CaseName());

TEST(EmptyLookupCaption, CountsNone) {
    EXPECT_EQ(LookupResult().caption(), "互换查询结果：0条");
}

} // namespace
