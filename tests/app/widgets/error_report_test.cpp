// The general error report's text: when a full stop is appended to the failure's message.
#include "app/widgets/error_report.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

using namespace bearing;

namespace {

struct TextCase {
    const char* name;
    const char* message;
    const char* shown;
};

class ErrorReportTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ErrorReportTextTest, appendsFullStopWhereNoSentenceEndIs) {
    const TextCase& c = GetParam();
    EXPECT_EQ(errorReportText(QString::fromUtf8(c.message)).toStdString(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorReportTextTest,
    testing::Values(
        TextCase{"empty", "", ""},
        TextCase{"chineseFullStop", "找不到数据库文件“bde.mdb”。", "找不到数据库文件“bde.mdb”。"},
        TextCase{"chineseQuestionMark", "是否继续？", "是否继续？"},
        TextCase{"questionMark", "continue?", "continue?"},
        TextCase{"exclamationMark", "stop!", "stop!"},
        TextCase{"systemErrorText", "Cannot open file \"/tmp/bde.mdb\". Permission denied",
                 "Cannot open file \"/tmp/bde.mdb\". Permission denied."},
        TextCase{"letter", "no such column", "no such column."},
        TextCase{"fullStop", "already stopped.", "already stopped."},
        // '-' (45) and '/' (47) sit either side of the full stop's code.
        TextCase{"dash", "ends in a dash -", "ends in a dash -"},
        TextCase{"slash", "ends in a slash /", "ends in a slash /."},
        TextCase{"digit", "count: 0", "count: 0."},
        TextCase{"space", "trailing space ", "trailing space "},
        TextCase{"fullWidthExclamation", "错误！！！", "错误！！！"},
        // Other full-width punctuation ends no sentence.
        TextCase{"ideographicComma", "文件、", "文件、."},
        TextCase{"closingParenthesis", "（第 3 页）", "（第 3 页）."}),
    bearing::test::CaseName());

} // namespace
