// The shared text rules: UTF-8 decoding and checking, case folding, trimming, and the one rule
// by which a table's columns are found.
#include "table/text_rules.h"

#include "table/table.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace bearing {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    char32_t codePoint;
    std::size_t length;
};

class DecodeUtf8Test : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, ReadsOneCodePoint) {
    std::size_t position = 0;
    EXPECT_EQ(decodeUtf8(GetParam().bytes, position), GetParam().codePoint);
    EXPECT_EQ(position, GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8Test,
    testing::Values(DecodeCase{"Ascii", "A", U'A', 1}, DecodeCase{"TwoBytes", "Ä", U'Ä', 2},
                    DecodeCase{"ThreeBytes", "轴", U'轴', 3},
                    DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
                    DecodeCase{"StrayContinuation",
                               "\x80"
                               "A",
                               U'\uFFFD', 1},
                    DecodeCase{"TruncatedAtEnd", "\xE8\xBD", U'\uFFFD', 1},
                    DecodeCase{"BrokenByAscii",
                               "\xE8"
                               "A",
                               U'\uFFFD', 1},
                    DecodeCase{"Overlong", "\xE0\x80\xAF", U'\uFFFD', 1},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", U'\uFFFD', 1},
                    DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", U'\uFFFD', 1}),
    bearing::test::CaseName());

struct EqualCase {
    const char* name;
    std::string a;
    std::string b;
    bool equal;
};

class EqualsIgnoringCaseTest : public testing::TestWithParam<EqualCase> {};

TEST_P(EqualsIgnoringCaseTest, ComparesFoldedText) {
    EXPECT_EQ(equalsIgnoringCase(GetParam().a, GetParam().b), GetParam().equal);
    EXPECT_EQ(foldedUtf8(GetParam().a) == foldedUtf8(GetParam().b), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(Pairs, EqualsIgnoringCaseTest,
                         testing::Values(EqualCase{"Ascii", "SKF 6204", "skf 6204", true},
                                         EqualCase{"LatinUmlaut", "ÄPFEL", "äpfel", true},
                                         EqualCase{"LatinAccent", "ÉLAN", "élan", true},
                                         EqualCase{"Greek", "ΣΟΦΙΑ", "σοφια", true},
                                         EqualCase{"FinalSigma", "Σ", "ς", true},
                                         EqualCase{"KelvinSignFoldsToAsciiK", "\u212A", "k", true},
                                         EqualCase{"Chinese", "推力球轴承", "推力球轴承", true},
                                         EqualCase{"SimpleFoldingKeepsSharpS", "STRASSE", "straße",
                                                   false},
                                         EqualCase{"TrailingSpaceCounts", "推力圆锥滚子轴承 ",
                                                   "推力圆锥滚子轴承", false},
                                         EqualCase{"PrefixIsNotEqual", "SKF", "SKF ", false},
                                         EqualCase{"AccentIsNotBaseLetter", "e", "é", false}),
                         bearing::test::CaseName());

TEST(Utf8, BrokenSequencesAreFound) {
    EXPECT_TRUE(validUtf8("6204 深沟球"));
    EXPECT_FALSE(validUtf8("\xC3"));
    EXPECT_FALSE(validUtf8("\xC0\xAF"));
    EXPECT_FALSE(validUtf8("\xED\xA0\x80"));
    EXPECT_FALSE(validUtf8("62\xFF"));
}

TEST(FirstInvalidUtf8, truncatedEndIsReportedApartWhenAsked) {
    std::size_t truncated = 0;
    EXPECT_EQ(firstInvalidUtf8("ab\xE4\xB8", &truncated), std::string_view::npos);
    EXPECT_EQ(truncated, 2u);
    EXPECT_EQ(firstInvalidUtf8("ab\xE4\xB8"), 2u);
    EXPECT_EQ(firstInvalidUtf8("ab\xE4x", &truncated), 2u);
}

// ASCII is stepped over eight bytes at a time; a fault anywhere in or after a step is found.
TEST(FirstInvalidUtf8, faultAtEveryOffsetOfTheAsciiSteps) {
    for (std::size_t at = 0; at < 20; ++at) {
        std::string text(at, 'a');
        text += "\xFF";
        text += std::string(at % 9, 'b');
        EXPECT_EQ(firstInvalidUtf8(text), at);
        text[at] = 'c';
        EXPECT_EQ(firstInvalidUtf8(text), std::string_view::npos) << at;
    }
    EXPECT_EQ(firstInvalidUtf8("abcdefgh深沟ijklmnop\xC0"), 22u);
}

TEST(TrimmedTest, CutsOnlyTheListedBlanksAtEitherEnd) {
    EXPECT_EQ(trimmed("  6204 2RS  "), "6204 2RS");
    EXPECT_EQ(trimmed("\t6204 \t", " \t"), "6204");
    EXPECT_EQ(trimmed("\t6204 "), "\t6204");
    EXPECT_EQ(trimmed("   "), "");
    EXPECT_EQ(trimmed(""), "");
}

TEST(AsciiCaseTest, ChangesAsciiLettersOnly) {
    EXPECT_EQ(asciiUppercased("skf 6204-2rs ä"), "SKF 6204-2RS ä");
    EXPECT_EQ(asciiLowered("SKF 6204-2RS Ä"), "skf 6204-2rs Ä");
    EXPECT_TRUE(startsWithIgnoringAsciiCase("Timken 30204", "TIMKEN"));
    EXPECT_FALSE(startsWithIgnoringAsciiCase("TIM", "TIMKEN"));
    EXPECT_TRUE(endsWithIgnoringAsciiCase("1.5IN", "in"));
    EXPECT_FALSE(endsWithIgnoringAsciiCase("n", "in"));
}

TEST(FindColumnTest, FoldsNamesBeyondAscii) {
    const Table table("t", {{"newNO", ValueKind::Text}, {"Größe", ValueKind::Number}});
    EXPECT_EQ(table.findColumn("NEWno"), 0);
    EXPECT_EQ(table.findColumn("GRÖSSE"), -1);
    EXPECT_EQ(table.findColumn("GRÖße"), 1);
    EXPECT_EQ(table.findColumn("newNO "), -1);
}

} // namespace
} // namespace bearing
