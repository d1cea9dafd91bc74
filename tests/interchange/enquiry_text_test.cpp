// Enquiry lines read from pasted text: the separators a clerk meets, quantities
// with and without units, remarks, sizes written with spaces, and the lines
// that cannot be read, kept with their reason.
#include "interchange/enquiry_text.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace bearing::interchange;

namespace {

struct Expected {
    std::size_t number;
    std::string text;
    std::optional<std::uint32_t> quantity;
    std::string remark;
    bool problem = false;
};

struct TextCase {
    const char* name;
    std::string input;
    std::vector<Expected> lines;
};

class EnquiryTextRead : public ::testing::TestWithParam<TextCase> {};

TEST_P(EnquiryTextRead, GivesEachLineItsColumns) {
    const std::vector<EnquiryLine> lines = readEnquiryText(GetParam().input);
    ASSERT_EQ(lines.size(), GetParam().lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Expected& expected = GetParam().lines[i];
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(lines[i].number, expected.number);
        EXPECT_EQ(lines[i].text, expected.text);
        EXPECT_EQ(lines[i].quantity, expected.quantity);
        EXPECT_EQ(lines[i].remark, expected.remark);
        EXPECT_EQ(!lines[i].problem.empty(), expected.problem) << lines[i].problem;
    }
}

const std::string kLongLine(10000, 'A');

INSTANTIATE_TEST_SUITE_P(
    Lines, EnquiryTextRead,
    ::testing::Values(
        TextCase{"spreadsheetCells",
                 "6204\t10\t急用\nNSK 6204 DDU\t\t泵用",
                 {{1, "6204", 10, "急用"}, {2, "NSK 6204 DDU", std::nullopt, "泵用"}}},
        TextCase{"commas", "6204-2RS,10,urgent", {{1, "6204-2RS", 10, "urgent"}}},
        TextCase{"severalSpaces",
                 "NSK 6204 DDU   5   for the pump",
                 {{1, "NSK 6204 DDU", 5, "for the pump"}}},
        TextCase{"sizeWithSingleSpaces", "20 x 47 x 14", {{1, "20 x 47 x 14", std::nullopt, ""}}},
        TextCase{"sizeThenQuantity", "20 x 47 x 14  3件", {{1, "20 x 47 x 14", 3, ""}}},
        TextCase{"unitEndsASingleColumn",
                 "6204-2RS 10件\n6204 10 pcs\nskf 6205 2套",
                 {{1, "6204-2RS", 10, ""}, {2, "6204", 10, ""}, {3, "skf 6205", 2, ""}}},
        // NU 204 is a designation; a bare number after one space may be part of it.
        TextCase{"bareNumberAfterASpaceStays",
                 "NU 204\n6204 10",
                 {{1, "NU 204", std::nullopt, ""}, {2, "6204 10", std::nullopt, ""}}},
        TextCase{"quotedCsvFields",
                 "\"6204, 2RS\",2,\"say \"\"now\"\"\"",
                 {{1, "6204, 2RS", 2, "say \"now\""}}},
        TextCase{"quotedFieldOverTwoLines",
                 "\"6204\",1,\"first\nsecond\"\n6205,2",
                 {{1, "6204", 1, "first\nsecond"}, {3, "6205", 2, ""}}},
        TextCase{"quotedFieldAlone", "\"6204-2RS\"", {{1, "6204-2RS", std::nullopt, ""}}},
        TextCase{"secondColumnNoQuantity",
                 "6204,ten,urgent\n6205,2.5",
                 {{1, "6204", std::nullopt, "ten urgent"}, {2, "6205", std::nullopt, "2.5"}}},
        TextCase{"fullWidthQuantity", "6204，,１０个", {{1, "6204，", 10, ""}}},
        TextCase{"emptyLinesSkippedNumbersKept",
                 "\n\n6204\n  \n\t\n6205\r\n",
                 {{3, "6204", std::nullopt, ""}, {6, "6205", std::nullopt, ""}}},
        TextCase{"byteOrderMarkAndCrLf",
                 "\xEF\xBB\xBF"
                 "6204,1\r\n6205,2\r\n",
                 {{1, "6204", 1, ""}, {2, "6205", 2, ""}}},
        TextCase{
            "onlyAQuantity",
            "6204\n,10\n6205",
            {{1, "6204", std::nullopt, ""}, {2, "", 10, "", true}, {3, "6205", std::nullopt, ""}}},
        TextCase{"controlCharacterShownAndKept",
                 "6204\n62\x01"
                 "05\n6206",
                 {{1, "6204", std::nullopt, ""},
                  {2,
                   "62\xE2\x90\x81"
                   "05",
                   std::nullopt, "", true},
                  {3, "6206", std::nullopt, ""}}},
        TextCase{"longLineCutShortAndKept",
                 "6204\n" + kLongLine + "\n6205",
                 {{1, "6204", std::nullopt, ""},
                  {2, std::string(60, 'A') + "\xE2\x80\xA6", std::nullopt, "", true},
                  {3, "6205", std::nullopt, ""}}},
        TextCase{"undecodableBytesKept",
                 "62\xEF\xBF\xBD"
                 "4\n6205",
                 {{1,
                   "62\xEF\xBF\xBD"
                   "4",
                   std::nullopt, "", true},
                  {2, "6205", std::nullopt, ""}}},
        // An open quote takes its own line only; the rest of the list is read.
        TextCase{
            "unclosedQuote",
            "\"6204,1\n6205,2\n6206,3",
            {{1, "\"6204,1", std::nullopt, "", true}, {2, "6205", 2, ""}, {3, "6206", 3, ""}}}),
    bearing::test::CaseName());

struct QuantityCase {
    const char* name;
    const char* text;
    std::optional<std::uint32_t> quantity;
};

class QuantityRead : public ::testing::TestWithParam<QuantityCase> {};

TEST_P(QuantityRead, TakesWholeNumbersWithTheirUnit) {
    EXPECT_EQ(readQuantity(GetParam().text), GetParam().quantity);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, QuantityRead,
    ::testing::Values(QuantityCase{"bare", "10", 10}, QuantityCase{"jian", "10件", 10},
                      QuantityCase{"tao", " 4 套 ", 4}, QuantityCase{"pcs", "10 PCS", 10},
                      QuantityCase{"sets", "2sets", 2}, QuantityCase{"fullWidth", "１０", 10},
                      QuantityCase{"zero", "0", 0}, QuantityCase{"negative", "-1", std::nullopt},
                      QuantityCase{"fraction", "2.5", std::nullopt},
                      QuantityCase{"words", "ten", std::nullopt},
                      QuantityCase{"otherUnit", "10 boxes", std::nullopt},
                      QuantityCase{"unitAlone", "pcs", std::nullopt},
                      QuantityCase{"tooMany", "1234567890", std::nullopt},
                      QuantityCase{"empty", "", std::nullopt}),
    bearing::test::CaseName());

TEST(EnquiryLineRead, ProblemsSayWhatIsWrong) {
    const auto lines = readEnquiryText("62\x07\n" + std::string(1001, '6') + "\n,5\n\"6204");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].problem.find("U+0007"), std::string::npos) << lines[0].problem;
    EXPECT_NE(lines[1].problem.find("1001"), std::string::npos) << lines[1].problem;
    EXPECT_NE(lines[2].problem.find("第一列"), std::string::npos) << lines[2].problem;
    EXPECT_NE(lines[3].problem.find("引号"), std::string::npos) << lines[3].problem;
}

} // namespace
