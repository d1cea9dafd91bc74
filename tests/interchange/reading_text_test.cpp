// What a reading says to the user, and how two readings of one bearing differ.
#include "interchange/reading_text.h"

#include "interchange/designation_parser.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bearing::interchange;

namespace {

Reading first(const char* text) {
    return readDesignation(text).front();
}

struct DescribeCase {
    const char* name;
    const char* text;
    std::size_t reading;
    const char* line;
};

class Describe : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(Describe, StatesTheBearingFirst) {
    const std::vector<Reading> readings = readDesignation(GetParam().text);
    ASSERT_GT(readings.size(), GetParam().reading);
    EXPECT_EQ(describe(readings[GetParam().reading]), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Describe,
    ::testing::Values(
        DescribeCase{"sealsAndClearance", "SKF 6204-2RS1/C3", 0,
                     "深沟球轴承 6204-2RS/C3：20×47×14，两面接触式密封，游隙 C3（新型号）"},
        DescribeCase{"taperedShowsTotalWidth", "30204", 0,
                     "圆锥滚子轴承 30204：20×47×15.25，无密封防尘（新型号）"},
        DescribeCase{"oldNumber", "36204", 0,
                     "角接触球轴承 7204C：20×47×14，无密封防尘（旧型号 36204，即 7204C）"},
        DescribeCase{"secondOfTwoReadings", "62202RS", 1,
                     "深沟球轴承 62202-RS：15×35×14，单面接触式密封（新型号，按 62202-RS 读）"},
        DescribeCase{"toleranceAndClearanceTogether", "6204/P63", 0,
                     "深沟球轴承 6204/P63：20×47×14，无密封防尘，游隙 C3，精度 P6（新型号）"},
        DescribeCase{"noStandardSize", "63002-RS1", 0,
                     "深沟球轴承 63002-RS：单面接触式密封（新型号）"},
        DescribeCase{"literal", "LM13UU", 0, "LM13UU（未能识别的型号，按原文查找）"}),
    bearing::test::CaseName());

struct DifferenceCase {
    const char* name;
    const char* wanted;
    const char* row;
    std::vector<std::string> differences;
};

class Differences : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(Differences, NameWhatTheRowHasOtherwise) {
    EXPECT_EQ(differences(first(GetParam().wanted), first(GetParam().row)), GetParam().differences);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Differences,
    ::testing::Values(DifferenceCase{"sameBearingOtherMaker", "6204-2RS", "NSK 6204DDU", {}},
                      DifferenceCase{"clearance", "6204-2RS", "SKF 6204-2RS1/C3", {"游隙 C3"}},
                      DifferenceCase{"normalClearance", "6204-2RS/C3", "6204-2RS", {"游隙 普通组"}},
                      DifferenceCase{"combinedCode", "6204", "6204/P63", {"游隙 C3", "精度 P6"}},
                      DifferenceCase{"cage", "NU204E", "NU204EM", {"保持架 M"}},
                      DifferenceCase{"oneShieldInsteadOfTwo", "6204-2Z", "6204-Z", {"单面防尘盖"}},
                      DifferenceCase{"makerCode", "6204-2Z", "6204-2Z/VA208", {"制造厂代号 VA208"}},
                      DifferenceCase{
                          "heatAndVibration", "6204", "6204/S1Z2", {"振动 Z2", "热稳定 S1"}},
                      DifferenceCase{"stainless", "6204", "S6204", {"不锈钢 S"}},
                      DifferenceCase{"contactAngle", "7204C", "7204AC", {"接触角 AC"}}),
    bearing::test::CaseName());

struct ReplaceCase {
    const char* name;
    const char* wanted;
    const char* row;
    bool replaces;
};

class Replaces : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(Replaces, OnlySameBasicAndClosureClass) {
    EXPECT_EQ(replaces(first(GetParam().wanted), first(GetParam().row)), GetParam().replaces);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Replaces,
    ::testing::Values(ReplaceCase{"miniatureNotLongerSeries", "623", "6230", false},
                      ReplaceCase{"cylindricalNotWiderSeries", "NU220", "NU2204E", false},
                      ReplaceCase{"cylindricalWithDesignCode", "NU220", "NU220E", true},
                      ReplaceCase{"notExtraThin", "6004", "16004", false},
                      ReplaceCase{"notInsideOldNumber", "6204", "36204", false},
                      ReplaceCase{"oldNumberOfSameBearing", "7204C", "36204", true},
                      ReplaceCase{"otherContactAngle", "7204C", "7204AC", false},
                      ReplaceCase{"contactSealsAnyMaker", "6204-2RS", "NSK 6204DDU", true},
                      ReplaceCase{"nonContactIsNotContact", "6204-2RS", "6204-2RZ", false},
                      ReplaceCase{"shieldIsNotSeal", "6204-2RS", "6204-2Z", false},
                      ReplaceCase{"oneShieldIsNotTwo", "6204-Z", "6204ZZ", false},
                      ReplaceCase{"kbcDdIsSeals", "6204-2RS", "KBC 6204DD", true},
                      ReplaceCase{"kbcDdIsNotShields", "6204ZZ", "KBC 6204DD", false},
                      ReplaceCase{"fafnirKddIsShields", "6204ZZ", "FAFNIR 204KDD", true},
                      ReplaceCase{"clearanceVariant", "6204-2RS", "6204-2RS1/C3", true},
                      ReplaceCase{"oldNumberTwoSeals", "6204-2RS", "180204", true},
                      ReplaceCase{"literalReplacesNothing", "LM13UU", "LM13UU", false}),
    bearing::test::CaseName());

} // namespace
