// Designation keys and the brand word that may lead a designation.
#include "interchange/designation_key.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

using namespace bearing::interchange;

namespace {

struct KeyCase {
    const char* name;
    const char* text;
    const char* key;
};

class DesignationKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DesignationKey, WritingsOfOneDesignationShareTheirKey) {
    EXPECT_EQ(designationKey(GetParam().text), GetParam().key) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DesignationKey,
    ::testing::Values(KeyCase{"space", "6204 2RS", "62042RS"},
                      KeyCase{"dash", "6204-2RS", "62042RS"},
                      KeyCase{"runTogether", "62042RS", "62042RS"},
                      KeyCase{"fullStopBetweenBaseAndSuffix", "6204.2rs", "62042RS"},
                      KeyCase{"lowerCase", "6204-2rs1", "62042RS1"},
                      KeyCase{"underscoreAndTab", "6204_2RS\t", "62042RS"},
                      KeyCase{"slashBeforeLetter", "6204/C3", "6204C3"},
                      KeyCase{"slashBeforeDigitKept", "62/22", "62/22"},
                      KeyCase{"boreWithFraction", "619/2.5", "619/2.5"},
                      KeyCase{"boreWithFractionAndSuffix", "619/2.5-2Z", "619/2.52Z"},
                      KeyCase{"trailingSlash", "6204/", "6204"},
                      KeyCase{"fullWidth", "６２０４－２ＲＳ", "62042RS"},
                      KeyCase{"ideographicSpace", "6204\u30002RS", "62042RS"},
                      KeyCase{"percentAndQuoteStayLiteral", "62%\"04", "62%\"04"},
                      KeyCase{"onlySeparators", " -_./ ", ""}),
    bearing::test::CaseName());

struct BrandCase {
    const char* name;
    const char* text;
    const char* brand;
    const char* rest;
};

class BrandWordLeading : public ::testing::TestWithParam<BrandCase> {};

TEST_P(BrandWordLeading, SplitsAListedBrandFromTheModel) {
    const BrandWord split = leadingBrand(GetParam().text);
    EXPECT_EQ(split.brand, GetParam().brand);
    EXPECT_EQ(designationKey(split.rest), GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(
    Words, BrandWordLeading,
    ::testing::Values(BrandCase{"spaced", "SKF 6204", "SKF", "6204"},
                      BrandCase{"lowerCaseJoined", "skf6204", "skf", "6204"},
                      BrandCase{"longestListedBrand", "TORRINGTON FAFNIR 204PP",
                                "TORRINGTON FAFNIR", "204PP"},
                      BrandCase{"snfaBeforeSnf", "SNFA 7204", "SNFA", "7204"},
                      BrandCase{"typeLettersAreNoBrand", "NU204", "", "NU204"},
                      BrandCase{"brandMustEndBeforeLetters", "SKFX 6204", "", "SKFX6204"}),
    bearing::test::CaseName());

TEST(BrandModel, BrandWordIsLeftOutOfTheKeyAndTheBoxRuleNeedsTheSpace) {
    EXPECT_EQ(brandModelWithoutBrand("NSK 6204DDU"), "6204DDU");
    EXPECT_EQ(brandModelWithoutBrand("XYZ 6204"), "6204");
    EXPECT_EQ(brandModelWithoutBrand("6204 2RS"), "6204 2RS");
    EXPECT_EQ(brandModelWithoutBrand("NU 204"), "NU 204");
    EXPECT_TRUE(hasBrand("skf 6204", "SKF"));
    EXPECT_FALSE(hasBrand("SKF6204", "SKF"));
    EXPECT_FALSE(hasBrand("TORRINGTON 123", "TORR"));
}

} // namespace
