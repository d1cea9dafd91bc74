// Standard boundary dimensions: spot checks against makers' published tables, the bore-code
// rule, designations that no published series holds, and the tables' own consistency.
#include "interchange/boundary_dimensions.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <utility>

using namespace bearing::interchange;

namespace {

const double none = std::nan("");

struct SizeCase {
    const char* name;
    const char* basic;
    double inner;
    double outer;
    double width;
    double totalWidth; // NaN: not a tapered roller bearing
};

class StandardDimensions : public ::testing::TestWithParam<SizeCase> {};

TEST_P(StandardDimensions, MatchTheMakersTables) {
    const SizeCase& c = GetParam();
    const auto size = standardDimensions(c.basic);
    ASSERT_TRUE(size) << c.basic;
    EXPECT_DOUBLE_EQ(size->inner, c.inner);
    EXPECT_DOUBLE_EQ(size->outer, c.outer);
    EXPECT_DOUBLE_EQ(size->width, c.width);
    if (std::isnan(c.totalWidth)) {
        EXPECT_FALSE(size->totalWidth);
    } else {
        ASSERT_TRUE(size->totalWidth);
        EXPECT_DOUBLE_EQ(*size->totalWidth, c.totalWidth);
    }
    EXPECT_FALSE(size->source.empty());
}

// Each row checked against a maker's table or a second published listing of the size.
INSTANTIATE_TEST_SUITE_P(
    DeepGrooveBall, StandardDimensions,
    ::testing::Values(SizeCase{"light6204", "6204", 20, 47, 14, none},
                      SizeCase{"extraLight6000", "6000", 10, 26, 8, none},
                      SizeCase{"extraLight6005", "6005", 25, 47, 12, none},
                      SizeCase{"medium6305", "6305", 25, 62, 17, none},
                      SizeCase{"heavy6410", "6410", 50, 130, 31, none},
                      SizeCase{"thinSection61804", "61804", 20, 32, 7, none},
                      SizeCase{"thinSection61900", "61900", 10, 22, 6, none},
                      SizeCase{"thinSectionShortWriting6806", "6806", 30, 42, 7, none},
                      SizeCase{"narrow16004", "16004", 20, 42, 8, none},
                      SizeCase{"narrow16101", "16101", 12, 30, 8, none},
                      SizeCase{"wide62202", "62202", 15, 35, 14, none},
                      SizeCase{"wide62304", "62304", 20, 52, 21, none},
                      SizeCase{"slashBore62_22", "62/22", 22, 50, 14, none},
                      SizeCase{"slashBore63_28", "63/28", 28, 68, 18, none},
                      SizeCase{"miniature623", "623", 3, 10, 4, none},
                      SizeCase{"miniature608", "608", 8, 22, 7, none},
                      SizeCase{"miniature625", "625", 5, 16, 5, none},
                      SizeCase{"miniature626", "626", 6, 19, 6, none},
                      SizeCase{"miniature627", "627", 7, 22, 7, none},
                      SizeCase{"miniature629", "629", 9, 26, 8, none},
                      SizeCase{"miniature635", "635", 5, 19, 6, none},
                      SizeCase{"inch1602", "1602", 6.35, 17.4625, 6.35, none},
                      SizeCase{"inch1621", "1621", 12.7, 34.925, 11.1125, none}),
    bearing::test::CaseName());

INSTANTIATE_TEST_SUITE_P(
    OtherRadial, StandardDimensions,
    ::testing::Values(SizeCase{"angularContact7204", "7204", 20, 47, 14, none},
                      SizeCase{"angularContact7305", "7305", 25, 62, 17, none},
                      SizeCase{"selfAligning2204", "2204", 20, 47, 18, none},
                      SizeCase{"selfAligning1306", "1306", 30, 72, 19, none},
                      SizeCase{"cylindricalNU204", "NU204", 20, 47, 14, none},
                      SizeCase{"cylindricalNU220", "NU220", 100, 180, 34, none},
                      SizeCase{"cylindricalNU2204", "NU2204", 20, 47, 18, none},
                      SizeCase{"cylindricalNJ2306", "NJ2306", 30, 72, 27, none},
                      SizeCase{"cylindricalNU1010", "NU1010", 50, 80, 16, none},
                      SizeCase{"spherical22205", "22205", 25, 52, 18, none},
                      SizeCase{"spherical22207", "22207", 35, 72, 23, none},
                      SizeCase{"spherical23218", "23218", 90, 160, 52.4, none},
                      SizeCase{"insertUC204", "UC204", 20, 47, 31, none},
                      SizeCase{"insertUC205", "UC205", 25, 52, 34.1, none},
                      SizeCase{"drawnCupHK1012", "HK1012", 10, 14, 12, none},
                      SizeCase{"needleNA4905", "NA4905", 25, 42, 17, none},
                      SizeCase{"needleWithoutInnerRingRNA4905", "RNA4905", 30, 42, 17, none}),
    bearing::test::CaseName());

INSTANTIATE_TEST_SUITE_P(
    TaperedRoller, StandardDimensions,
    ::testing::Values(SizeCase{"series302", "30204", 20, 47, 14, 15.25},
                      SizeCase{"series302Larger", "30205", 25, 52, 15, 16.25},
                      SizeCase{"series303", "30302", 15, 42, 13, 14.25},
                      SizeCase{"series320", "32004", 20, 42, 15, 15},
                      SizeCase{"series322", "32203", 17, 40, 16, 17.25},
                      SizeCase{"series323", "32304", 20, 52, 21, 22.25},
                      SizeCase{"series323Smallest", "32303", 17, 47, 19, 20.25},
                      SizeCase{"slashBore320_28", "320/28", 28, 52, 16, 16},
                      SizeCase{"slashBore302_28", "302/28", 28, 58, 16, 17.25}),
    bearing::test::CaseName());

INSTANTIATE_TEST_SUITE_P(Thrust, StandardDimensions,
                         ::testing::Values(SizeCase{"ball51105", "51105", 25, 42, 11, none},
                                           SizeCase{"ball51204", "51204", 20, 40, 14, none},
                                           SizeCase{"ball51305", "51305", 25, 52, 18, none},
                                           SizeCase{"ball51407", "51407", 35, 80, 32, none},
                                           SizeCase{"ball51417", "51417", 85, 180, 72, none}),
                         bearing::test::CaseName());

struct BoreCase {
    const char* name;
    const char* basic;
    double inner;
};

class BoreCode : public ::testing::TestWithParam<BoreCase> {};

TEST_P(BoreCode, GivesTheBore) {
    const auto size = standardDimensions(GetParam().basic);
    ASSERT_TRUE(size) << GetParam().basic;
    EXPECT_DOUBLE_EQ(size->inner, GetParam().inner);
}

INSTANTIATE_TEST_SUITE_P(Rules, BoreCode,
                         ::testing::Values(BoreCase{"code00Is10", "6200", 10},
                                           BoreCase{"code01Is12", "6201", 12},
                                           BoreCase{"code02Is15", "6202", 15},
                                           BoreCase{"code03Is17", "6203", 17},
                                           BoreCase{"code04IsFiveTimes", "6204", 20},
                                           BoreCase{"code40IsFiveTimes", "6040", 200},
                                           BoreCase{"singleDigitIsTheBore", "604", 4},
                                           BoreCase{"slashBoreAsWritten", "62/32", 32},
                                           BoreCase{"insertFollowsTheRule", "UC205", 25},
                                           BoreCase{"thrustFollowsTheRule", "51100", 10}),
                         bearing::test::CaseName());

TEST(StandardDimensions, NothingForWhatNoSeriesHolds) {
    for (const char* basic :
         {"", "6", "62", "NU", "6299", "62/99", "6504", "9204", "6204 ", " 6204", "6204-2RS",
          "6204ZZ", "620", "6230X", "nu204", "mr105", "62O4"})
        EXPECT_FALSE(standardDimensions(basic)) << '"' << basic << '"';
}

TEST(StandardDimensions, SeriesThatShareABoreDiffer) {
    const auto light = standardDimensions("6204");
    const auto extraLight = standardDimensions("6004");
    const auto narrow = standardDimensions("16004");
    ASSERT_TRUE(light && extraLight && narrow);
    EXPECT_EQ(light->inner, extraLight->inner);
    EXPECT_NE(light->outer, extraLight->outer);
    EXPECT_EQ(extraLight->outer, narrow->outer);
    EXPECT_NE(extraLight->width, narrow->width);
}

// NTN and NSK write 68 and 69 where ISO writes 618 and 619: one bearing, one size.
TEST(StandardDimensions, ShortWritingOfTheThinSeriesIsTheSameBearing) {
    for (const auto& [short_, iso] : {std::pair{"6904", "61904"}, std::pair{"6812", "61812"}}) {
        const auto a = standardDimensions(short_);
        const auto b = standardDimensions(iso);
        ASSERT_TRUE(a && b) << short_;
        EXPECT_EQ(a->outer, b->outer) << short_;
        EXPECT_EQ(a->width, b->width) << short_;
    }
}

// A designation written by two series would make its size depend on table order.
TEST(StandardDesignations, EachIsHeldByOneSeries) {
    const auto all = standardDesignations();
    std::set<std::string> seen;
    for (const std::string& basic : all)
        EXPECT_TRUE(seen.insert(basic).second) << basic << " is listed twice";
}

TEST(StandardDesignations, EachLooksUpToAPlausibleSize) {
    for (const std::string& basic : standardDesignations()) {
        const auto size = standardDimensions(basic);
        ASSERT_TRUE(size) << basic;
        EXPECT_GT(size->inner, 0) << basic;
        EXPECT_LT(size->inner, size->outer) << basic;
        EXPECT_GT(size->width, 0) << basic;
        if (size->totalWidth) {
            EXPECT_GE(*size->totalWidth, size->width) << basic;
        }
    }
}

// The rule a bore code follows, checked over every series whose designations end in it.
TEST(StandardDesignations, TwoDigitBoreCodesFollowTheRule) {
    const std::vector<std::string_view> codedSeries{
        "60",  "62",   "63",   "64",  "618", "619", "68",  "69",   "160", "161", "622", "623",
        "70",  "719",  "72",   "73",  "12",  "13",  "22",  "23",   "N2",  "NU2", "NJ3", "NUP4",
        "N10", "NU22", "NJ23", "222", "223", "230", "231", "232",  "302", "303", "320", "322",
        "323", "511",  "512",  "513", "514", "293", "294", "NA49", "UC2"};
    for (const std::string& basic : standardDesignations()) {
        const auto series = std::find_if(codedSeries.begin(), codedSeries.end(), [&](auto code) {
            return basic.starts_with(code) && basic.size() == code.size() + 2;
        });
        if (series == codedSeries.end())
            continue;
        int code = 0;
        std::from_chars(basic.data() + series->size(), basic.data() + basic.size(), code);
        const double expected = code == 0   ? 10
                                : code == 1 ? 12
                                : code == 2 ? 15
                                : code == 3 ? 17
                                            : code * 5;
        EXPECT_DOUBLE_EQ(standardDimensions(basic)->inner, expected) << basic;
    }
}

} // namespace
