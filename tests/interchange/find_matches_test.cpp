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
constexpr const char* kAngular = "角接触球轴承 6类";
constexpr const char* kTapered = "圆锥滚子轴承 7类";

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
        // A non-contact 2RZ filed under a contact-seal new model.
        {"6204-2RS", "180204", "SKF 6204-2RZ/C3", "47", "20", "14", kDeep},
        {"1602", null, "NHBB 1602-ZZ", "17.463", "6.35", "6.35", kDeep},
    };
    return test::tableOf("ZQbearing",
                         {{"newNO"}, {"oldNO"}, {"DZAO"}, {"WJIN"}, {"NJIN"}, {"GDU"}, {"BTYPE"}},
                         rows);
}

// "DZAO 匹配依据 Δ [差异]" of every match in rank order, "!" after a differing type.
std::vector<std::string> lookUp(const LookupRequest& request,
                                const std::shared_ptr<const Table>& table = catalogue()) {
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
        if (!result[i].differences.empty())
            line += " [" + result[i].differences + "]";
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
        MatchCase{
            "spaceWhereTheCatalogueHasADash",
            {.text = "6204 2RS"},
            {"SKF 6204-2RS1 新型号", "NSK 6204DDU 新型号", "NTN 6204LLU 新型号",
             "ZWZ 6204-2RS 新型号",
             "SKF 6204-2RZ/C3 新型号 [两面非接触式密封，游隙 C3，目录新型号 6204-2RS 与型号不符]",
             "NSK 6204DDUC3 新型号 [游隙 C3]"}},
        MatchCase{"brandModelBringsEveryBrandOfItsNewModel",
                  {.text = "NSK 6204DDU"},
                  {"NSK 6204DDU 品牌型号", "SKF 6204-2RS1 同型号", "NTN 6204LLU 同型号",
                   "ZWZ 6204-2RS 同型号", "NSK 6204DDUC3 品牌型号 [游隙 C3]"}},
        MatchCase{"oldModelNumber", {.text = "160204"}, {"SKF 6204-2RZ 旧型号 [两面非接触式密封]"}},
        MatchCase{
            "brandWordJoined",
            {.text = "skf6204"},
            {"SKF 6204 新型号", "SKF 6204-2RS1 新型号 [两面接触式密封]",
             "SKF 6204-2RZ/C3 新型号 [两面非接触式密封，游隙 C3，目录新型号 6204-2RS 与型号不符]",
             "SKF 6204-2RZ 新型号 [两面非接触式密封]", "SKF 6204-2Z 新型号 [两面防尘盖]"}},
        MatchCase{"closureOfAnotherMakerIsAnEquivalentSeal",
                  {.text = "6204DDU", .brand = "skf"},
                  {"SKF 6204-2RS1 等效密封", "SKF 6204-2RZ/C3 等效密封 [两面非接触式密封，游隙 "
                                             "C3，目录新型号 6204-2RS 与型号不符]"}},
        MatchCase{"shieldsFindShieldsNotSeals", {.text = "6204ZZ"}, {"SKF 6204-2Z 等效密封"}},
        MatchCase{"nonContactSealsAreTheirOwnClass",
                  {.text = "6204LLB"},
                  {"SKF 6204-2RZ 等效密封",
                   "SKF 6204-2RZ/C3 等效密封 [游隙 C3，目录新型号 6204-2RS 与型号不符]"}},
        MatchCase{"slashBeforeDigitKeepsItsMeaning", {.text = "62/22"}, {"SKF 62/22 新型号"}},
        MatchCase{"boreWithFraction", {.text = "619/2.5"}, {"SKF 619/2.5 新型号"}},
        MatchCase{"nothingMatches", {.text = "6305"}, {}},
        MatchCase{"unreadableTextIsMatchedAsWritten", {.text = "62%4"}, {}},
        MatchCase{"sizesNarrowADesignation",
                  {.text = "6204-2Z", .outer = "47"},
                  {"SKF 6204-2Z 新型号 0"}},
        MatchCase{
            "inchNumberForAMetricSize", {.text = "6.35x17.46"}, {"NHBB 1602-ZZ 尺寸 0.003 [英制]"}},
        MatchCase{"metricNumberForAnInchSize",
                  {.text = "3/4in x 1-7/8in", .tolerance = "1", .brand = "skf"},
                  {"SKF 6204-2RS1 尺寸 0.95 [公制]", "SKF 6204-2RZ/C3 尺寸 0.95 [公制]",
                   "SKF 6204 尺寸 0.95 [公制]", "SKF 6204-2RZ 尺寸 0.95 [公制]",
                   "SKF 6204-2Z 尺寸 0.95 [公制]"}}),
    bearing::test::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Sizes, FindMatches,
    ::testing::Values(
        // The deviation is the largest of the three, never their sum; among
        // rows as near, the model the catalogue carries most rows of first.
        MatchCase{"measuredWithCalipers",
                  {.text = "19.95x46.9x14.05"},
                  {"SKF 6204-2RS1 尺寸 0.1", "NSK 6204DDU 尺寸 0.1", "NTN 6204LLU 尺寸 0.1",
                   "ZWZ 6204-2RS 尺寸 0.1", "SKF 6204-2RZ/C3 尺寸 0.1", "SKF 6204 尺寸 0.1",
                   "NSK 6204DDUC3 尺寸 0.1", "SKF 6204-2RZ 尺寸 0.1", "SKF 6204-2Z 尺寸 0.1"}},
        MatchCase{"closestFirstWhateverTheModelNumber",
                  {.inner = "20", .height = "10.6", .tolerance = "5"},
                  {"SKF 6204-2RS1 尺寸 3.4", "NSK 6204DDU 尺寸 3.4", "NTN 6204LLU 尺寸 3.4",
                   "ZWZ 6204-2RS 尺寸 3.4", "SKF 6204-2RZ/C3 尺寸 3.4", "SKF 62/22 尺寸 3.4",
                   "SKF 6204 尺寸 3.4", "NSK 6204DDUC3 尺寸 3.4", "SKF 6204-2RZ 尺寸 3.4",
                   "SKF 6204-2Z 尺寸 3.4", "SKF 16204 尺寸 3.6"}},
        MatchCase{"innerLargerThanOuterIsReadTheOtherWayRound",
                  {.text = "90x50x20"},
                  {"SKF 6210 尺寸 0", "SKF NJ210ECP 尺寸 0"}},
        MatchCase{"nothingWithinTheToleranceOffersTheNearest",
                  {.inner = "21", .outer = "49", .brand = "skf"},
                  {"SKF 62/22 最接近 1", "SKF 6204-2RS1 最接近 2", "SKF 6204-2RZ/C3 最接近 2",
                   "SKF 6204 最接近 2", "SKF 6204-2RZ 最接近 2", "SKF 6204-2Z 最接近 2"}},
        MatchCase{
            "toleranceEdgeIsWithin", {.inner = "2.7", .outer = "8.2"}, {"SKF 619/2.5 尺寸 0.2"}},
        MatchCase{"justPastTheEdgeIsOnlyTheNearest",
                  {.inner = "2.71", .outer = "8.2"},
                  {"SKF 619/2.5 最接近 0.21"}},
        MatchCase{"zeroToleranceIsTheExactValue",
                  {.inner = "2.50", .outer = "8", .tolerance = "0"},
                  {"SKF 619/2.5 尺寸 0"}},
        MatchCase{"zeroToleranceMissesANeighbour",
                  {.inner = "2.5", .outer = "8.01", .tolerance = "0"},
                  {"SKF 619/2.5 最接近 0.01"}},
        MatchCase{"oneSizeAloneAndABrand",
                  {.outer = "90", .brand = "SKF"},
                  {"SKF 6210 尺寸 0", "SKF NJ210ECP 尺寸 0"}},
        MatchCase{"inchesConvertToMillimetres",
                  {.text = "0.1in", .tolerance = "0.05"},
                  {"SKF 619/2.5 尺寸 0.04 [公制]"}},
        MatchCase{"anotherTypeIsMarkedAndComesLast",
                  {.inner = "50", .outer = "90", .height = "20", .startingType = kCylindrical},
                  {"SKF NJ210ECP 尺寸 0", "SKF 6210 尺寸 0 !"}}),
    bearing::test::CaseName());

// Rows whose designations come near one another as text but are other
// bearings: one or two of each kind of near collision.
std::shared_ptr<const Table> nearCollisions() {
    const auto null = std::nullopt;
    static const std::vector<std::vector<test::Cell>> rows{
        {"623", null, "SKF 623", "10", "3", "4", kDeep},
        {"6230", null, "SKF 6230", "270", "150", "45", kDeep},
        {"6238", null, "SKF 6238", "340", "190", "55", kDeep},
        {"NU220E", "32220E", "SKF NU220ECP", "180", "100", "34", kCylindrical},
        {"NU2204E", null, "SKF NU2204ECP", "47", "20", "18", kCylindrical},
        {"6004", "104", "SKF 6004", "42", "20", "12", kDeep},
        {"16004", "7000104", "SKF 16004", "42", "20", "8", kDeep},
        {"6204", "204", "SKF 6204", "47", "20", "14", kDeep},
        {"6204/C3", null, "SKF 6204/C3", "47", "20", "14", kDeep},
        {"6204/P6", null, "NSK 6204P6", "47", "20", "14", kDeep},
        {"7204C", "36204", "NSK 7204C", "47", "20", "14", kAngular},
        {"7204AC", "46204", "NSK 7204A", "47", "20", "14", kAngular},
        {"7204B", "66204", "FAG 7204-B-TVP", "47", "20", "14", kAngular},
        {"30204", "7204", "SKF 30204 J2/Q", "47", "20", "15.25", kTapered},
        {"6204-Z", "60204", "SKF 6204-Z", "47", "20", "14", kDeep},
        {"6204-2Z", "80204", "SKF 6204-2Z", "47", "20", "14", kDeep},
        {"6204-2Z", "80204", "NSK 6204ZZ", "47", "20", "14", kDeep},
        {"6204-2Z", "80204", "SKF 6204-2Z/VA208", "47", "20", "14", kDeep},
        {"6204-2RS", "180204", "SKF 6204-2RS1", "47", "20", "14", kDeep},
        {"6204-2RS", "180204", "KBC 6204DD", "47", "20", "14", kDeep},
        {"6204-2RZ", null, "SKF 6204-2RZ", "47", "20", "14", kDeep},
        {"6220-2RS", null, "SKF 6220-2RS1", "180", "100", "34", kDeep},
        {"62202-RS", null, "SKF 62202-RS", "35", "15", "14", kDeep},
    };
    return test::tableOf("ZQbearing",
                         {{"newNO"}, {"oldNO"}, {"DZAO"}, {"WJIN"}, {"NJIN"}, {"GDU"}, {"BTYPE"}},
                         rows);
}

class NearCollisions : public ::testing::TestWithParam<MatchCase> {};

// Every row offered is a right one, every right row is offered, the exact bearing first.
TEST_P(NearCollisions, OfferEveryRightRowAndNoOther) {
    EXPECT_EQ(lookUp(GetParam().request, nearCollisions()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ByKind, NearCollisions,
    ::testing::Values(
        MatchCase{"miniatureBaseIsNoPrefixOfALargerBore", {.text = "623"}, {"SKF 623 新型号"}},
        MatchCase{"seriesIsNoPrefixOfAWiderSeries",
                  {.text = "NU220"},
                  {"SKF NU220ECP 新型号 [内部设计 EC，保持架 P]"}},
        MatchCase{"baseIsNoSuffixOfAnotherSeries", {.text = "6004"}, {"SKF 6004 新型号"}},
        MatchCase{"numberInsideAnOldNumber",
                  {.text = "6204"},
                  {"SKF 6204 新型号", "SKF 6204-2RS1 新型号 [两面接触式密封]",
                   "KBC 6204DD 新型号 [两面接触式密封]", "SKF 6204-2RZ 新型号 [两面非接触式密封]",
                   "SKF 6204-2Z 新型号 [两面防尘盖]", "NSK 6204ZZ 新型号 [两面防尘盖]",
                   "SKF 6204-2Z/VA208 新型号 [两面防尘盖，制造厂代号 VA208]",
                   "SKF 6204-Z 新型号 [单面防尘盖]", "SKF 6204/C3 新型号 [游隙 C3]",
                   "NSK 6204P6 新型号 [精度 P6]"}},
        MatchCase{"oldNumberReadWhole", {.text = "36204"}, {"NSK 7204C 旧型号"}},
        MatchCase{"runTogetherSealCodesWithTwoReadings",
                  {.text = "62202RS"},
                  {"SKF 6220-2RS1 新型号", "SKF 62202-RS 新型号 [新型号，按 62202-RS 读]"}},
        MatchCase{"separatorLeavesOneReading", {.text = "6220-2RS"}, {"SKF 6220-2RS1 新型号"}},
        MatchCase{"oneShieldIsNotTwo", {.text = "6204-Z"}, {"SKF 6204-Z 新型号"}},
        MatchCase{"twoShieldsAreNotOne",
                  {.text = "6204ZZ"},
                  {"NSK 6204ZZ 品牌型号", "SKF 6204-2Z 等效密封",
                   "SKF 6204-2Z/VA208 等效密封 [制造厂代号 VA208]"}},
        MatchCase{"pairOfContactSealsAfterADigit",
                  {.text = "KBC 6204DD"},
                  {"KBC 6204DD 品牌型号", "SKF 6204-2RS1 同型号"}},
        MatchCase{
            "nonContactSealsAreNotContactSeals", {.text = "6204-2RZ"}, {"SKF 6204-2RZ 新型号"}},
        MatchCase{"validInBothSystems",
                  {.text = "7204"},
                  {"NSK 7204A 新型号 [接触角 A]", "FAG 7204-B-TVP 新型号 [接触角 B，保持架 TVP]",
                   "NSK 7204C 新型号 [接触角 C]",
                   "SKF 30204 J2/Q 旧型号 [旧型号 7204，即 30204，内部设计 Q，保持架 J2]"}},
        MatchCase{"contactAngleNamedFindsOnlyIt", {.text = "7204C"}, {"NSK 7204C 新型号"}},
        MatchCase{"clearanceVariantAfterTheExactOne",
                  {.text = "6204/C3"},
                  {"SKF 6204/C3 新型号", "SKF 6204 新型号 [游隙 普通组]",
                   "SKF 6204-2RS1 新型号 [两面接触式密封，游隙 普通组]",
                   "KBC 6204DD 新型号 [两面接触式密封，游隙 普通组]",
                   "SKF 6204-2RZ 新型号 [两面非接触式密封，游隙 普通组]",
                   "SKF 6204-2Z 新型号 [两面防尘盖，游隙 普通组]",
                   "NSK 6204ZZ 新型号 [两面防尘盖，游隙 普通组]",
                   "SKF 6204-2Z/VA208 新型号 [两面防尘盖，游隙 普通组，制造厂代号 VA208]",
                   "SKF 6204-Z 新型号 [单面防尘盖，游隙 普通组]",
                   "NSK 6204P6 新型号 [游隙 普通组，精度 P6]"}},
        MatchCase{"toleranceVariant",
                  {.text = "6204P6"},
                  {"NSK 6204P6 新型号", "SKF 6204 新型号 [精度 普通级]",
                   "SKF 6204-2RS1 新型号 [两面接触式密封，精度 普通级]",
                   "KBC 6204DD 新型号 [两面接触式密封，精度 普通级]",
                   "SKF 6204-2RZ 新型号 [两面非接触式密封，精度 普通级]",
                   "SKF 6204-2Z 新型号 [两面防尘盖，精度 普通级]",
                   "NSK 6204ZZ 新型号 [两面防尘盖，精度 普通级]",
                   "SKF 6204-2Z/VA208 新型号 [两面防尘盖，精度 普通级，制造厂代号 VA208]",
                   "SKF 6204-Z 新型号 [单面防尘盖，精度 普通级]",
                   "SKF 6204/C3 新型号 [游隙 C3，精度 普通级]"}}),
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

TEST(LookupRequest, InnerLargerThanOuterIsSwappedAndSaysSo) {
    for (const LookupRequest& request :
         {LookupRequest{.text = "47x20x14"}, LookupRequest{.inner = "47", .outer = "20"}}) {
        const ReadRequest read = readRequest(request);
        EXPECT_EQ(read.inner->millimetres, 20);
        EXPECT_EQ(read.outer->millimetres, 47);
        EXPECT_NE(read.description().find("内径大于外径"), std::string::npos) << read.description();
    }
    EXPECT_TRUE(readRequest({.text = "20x47x14"}).note.empty());
}

} // namespace
