// The engine's LIKE over case-folded text.
#include "sql/sql_text.h"

#include "table/text_rules.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace bearing {
namespace {

struct LikeCase {
    const char* name;
    std::string value;
    std::string pattern;
    bool matches;
};

class LikeMatchesTest : public testing::TestWithParam<LikeCase> {};

TEST_P(LikeMatchesTest, MatchesWholeValue) {
    EXPECT_EQ(likeMatches(foldedCodePoints(GetParam().value), foldedCodePoints(GetParam().pattern)),
              GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, LikeMatchesTest,
    testing::Values(LikeCase{"EmptyMatchesEmpty", "", "", true},
                    LikeCase{"EmptyPatternNeedsEmptyValue", "a", "", false},
                    LikeCase{"PercentMatchesEmpty", "", "%", true},
                    LikeCase{"PercentMatchesAnyRun", "SKF 6204-2RS", "%6204%", true},
                    LikeCase{"NoWildcardIsWholeValue", "6204-2RS", "6204", false},
                    LikeCase{"PrefixPattern", "SKF 6204", "skf %", true},
                    LikeCase{"PrefixNeedsItsSpace", "SKF6204", "SKF %", false},
                    LikeCase{"PercentBacktracks", "axxbyb", "a%b", true},
                    LikeCase{"PercentBacktracksToFailure", "axxbyc", "a%b", false},
                    LikeCase{"SeveralPercents", "abcabd", "%a%b%d", true},
                    LikeCase{"DoublePercent", "x", "%%", true},
                    LikeCase{"UnderscoreIsOneCodePoint", "轴", "_", true},
                    LikeCase{"UnderscoreIsNotTwo", "轴承", "_", false},
                    LikeCase{"UnderscoreIsNotNone", "ac", "a_c", false},
                    LikeCase{"UnderscoreAfterPercent", "abc", "%_c", true},
                    LikeCase{"FoldedBeyondAscii", "ÄPFEL", "äp%", true},
                    LikeCase{"BracketsAreLiteral", "a", "[a]", false},
                    LikeCase{"AsteriskIsLiteral", "abc", "a*", false},
                    LikeCase{"QuestionMarkIsLiteral", "ab", "a?", false}),
    bearing::test::CaseName());

} // namespace
} // namespace bearing
