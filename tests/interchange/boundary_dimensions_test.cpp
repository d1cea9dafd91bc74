// Standard boundary dimensions: spot checks against makers' published tables, the bore-code
// rule, designations that no published series holds, and the tables' own consistency.
#include "interchange/boundary_dimensions.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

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

// Checked against NTN's and Timken's deep groove ball bearing tables.
INSTANTIATE_TEST_SUITE_P(DeepGrooveBall, StandardDimensions,
                         ::testing::Values(SizeCase{"light6204", "6204", 20, 47, 14, none},
                                           SizeCase{"extraLight6000", "6000", 10, 26, 8, none},
                                           SizeCase{"extraLight6005", "6005", 25, 47, 12, none},
                                           SizeCase{"medium6305", "6305", 25, 62, 17, none},
                                           SizeCase{"heavy6410", "6410", 50, 130, 31, none},
                                           SizeCase{"thinSection61804", "61804", 20, 32, 7, none},
                                           SizeCase{"thinSection61900", "61900", 10, 22, 6, none},
                                           SizeCase{"largest6240", "6240", 200, 360, 58, none},
                                           SizeCase{"miniature623", "623", 3, 10, 4, none},
                                           SizeCase{"miniature608", "608", 8, 22, 7, none},
                                           SizeCase{"miniature625", "625", 5, 16, 5, none},
                                           SizeCase{"miniature626", "626", 6, 19, 6, none},
                                           SizeCase{"miniature627", "627", 7, 22, 7, none},
                                           SizeCase{"miniature629", "629", 9, 26, 8, none},
                                           SizeCase{"miniature635", "635", 5, 19, 6, none}),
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
                                           BoreCase{"singleDigitIsTheBore", "604", 4}),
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
    ASSERT_TRUE(light && extraLight);
    EXPECT_EQ(light->inner, extraLight->inner);
    EXPECT_NE(light->outer, extraLight->outer);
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
    const std::vector<std::string_view> codedSeries{"618", "619", "60", "62", "63", "64"};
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
