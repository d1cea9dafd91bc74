// Sizes typed as millimetres, inches and d × D × B text, and the tolerance.
#include "interchange/size_text.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bearing::interchange;

namespace {

struct SizeCase {
    const char* name;
    const char* text;
    double inner;
    double outer; // NaN: not given
    double height;
};

const double none = std::nan("");

void expectSize(const std::optional<Dimension>& size, double expected) {
    if (std::isnan(expected)) {
        EXPECT_FALSE(size);
        return;
    }
    ASSERT_TRUE(size);
    EXPECT_NEAR(size->millimetres, expected, 1e-9);
}

class SizeTextRead : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextRead, GivesTheSizesInTradeOrder) {
    const auto size = readSizeText(GetParam().text);
    ASSERT_TRUE(size) << GetParam().text;
    expectSize(size->inner, GetParam().inner);
    expectSize(size->outer, GetParam().outer);
    expectSize(size->height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SizeTextRead,
    ::testing::Values(SizeCase{"lowerX", "20x47x14", 20, 47, 14},
                      SizeCase{"star", "20*47*14", 20, 47, 14},
                      SizeCase{"multiplicationSign", "20×47×14", 20, 47, 14},
                      SizeCase{"upperXTwoSizes", "20X47", 20, 47, none},
                      SizeCase{"spacesAndFractions", " 19.95 x 46.9 x 14.05 ", 19.95, 46.9, 14.05},
                      SizeCase{"fullWidthStar", "20＊47", 20, 47, none},
                      SizeCase{"inchFraction", "1/2\"", 12.7, none, none},
                      SizeCase{"inchDecimal", "0.5in", 12.7, none, none},
                      SizeCase{"mixedInches", "1-3/8\"", 34.925, none, none},
                      SizeCase{"mixedInchesWithSpace", "1 3/8 in", 34.925, none, none},
                      SizeCase{"inchesTimesInches", "1/2\" x 1-1/8\" x 5/16\"", 12.7, 28.575,
                               7.9375},
                      SizeCase{"singleWithMillimetres", "20mm", 20, none, none}),
    bearing::test::CaseName());

TEST(SizeTextRead, DesignationsAreNoSizes) {
    for (const char* text : {"6204", "62/22", "6204-2RS", "NKX20", "NU204", "", "1e9x47"})
        EXPECT_FALSE(readSizeText(text)) << text;
}

struct BadCase {
    const char* name;
    const char* text;
    const char* says; // part of the message
};

class BadSizeText : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSizeText, SaysWhatToFix) {
    try {
        (void)readSizeText(GetParam().text);
        FAIL() << GetParam().text << " was read";
    } catch (const LookupInputError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSizeText,
                         ::testing::Values(BadCase{"loneX", "x", "20x47x14"},
                                           BadCase{"missingOuter", "20x", "20x47"},
                                           BadCase{"fourSizes", "20x47x14x3", "20x47x14"},
                                           BadCase{"zeroDenominator", "1/0\"", "分母是 0"},
                                           BadCase{"negative", "-20x47", "负数"},
                                           BadCase{"zero", "0x47", "大于 0"},
                                           BadCase{"huge", "20x4700000", "太大"}),
                         bearing::test::CaseName());

TEST(Dimension, InchesKeepTheirTextBesideTheMillimetres) {
    const Dimension size = readDimension("1-3/8\"", "d");
    EXPECT_NEAR(size.millimetres, 34.925, 1e-9);
    EXPECT_EQ(size.inches, "1-3/8\"");
    EXPECT_TRUE(readDimension("47", "D").inches.empty());
    EXPECT_THROW((void)readDimension("47,5", "D"), LookupInputError);
    EXPECT_THROW((void)readDimension("1e2", "D"), LookupInputError);
}

TEST(Tolerance, TakesZeroToFiveMillimetres) {
    EXPECT_EQ(readTolerance(""), kDefaultTolerance);
    EXPECT_EQ(readTolerance("0"), 0.0);
    EXPECT_EQ(readTolerance("5"), 5.0);
    EXPECT_EQ(readTolerance(" 0.5mm "), 0.5);
    for (const char* bad : {"abc", "-1", "1e9", "5.01", "1/2\"", "0.2.1"})
        EXPECT_THROW((void)readTolerance(bad), LookupInputError) << bad;
}

} // namespace
