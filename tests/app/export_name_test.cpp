// The file names exports suggest: the query in them, safe on any file system.
#include "app/export_name.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

using namespace bearing;

namespace {

struct NameCase {
    const char* name;
    const char* query;
    const char* fileName;
};

class ExportNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ExportNameTest, carriesTheQuerySafely) {
    EXPECT_EQ(exportFileName(QString::fromUtf8("轴承互换查询"), QString::fromUtf8(GetParam().query),
                             ".csv")
                  .toStdString(),
              GetParam().fileName);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportNameTest,
    testing::Values(
        NameCase{"designation", "6204-2RS", "轴承互换查询_6204-2RS.csv"},
        NameCase{"inchesAndSlashes", "1/2\"x1-3/8\"", "轴承互换查询_1_2_x1-3_8_.csv"},
        NameCase{"windowsReserved", "a:b*c?d<e>f|g\\h", "轴承互换查询_a_b_c_d_e_f_g_h.csv"},
        NameCase{"controlAndSpaces", "  NSK\t\t6204\nDDU ", "轴承互换查询_NSK 6204 DDU.csv"},
        NameCase{"nothing", "   ", "轴承互换查询.csv"},
        // Sixty characters of it at most.
        NameCase{"longQueryShortened",
                 "6204-2RS 6204-2RS 6204-2RS 6204-2RS 6204-2RS 6204-2RS 6204-2RS 6204-2RS",
                 "轴承互换查询_6204-2RS 6204-2RS 6204-2RS 6204-2RS 6204-2RS 6204-2RS 6204-2.csv"}),
    bearing::test::CaseName());
// clang-format on

} // namespace
