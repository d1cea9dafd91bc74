// Lookups through the guarded run on catalogue files: the catalogue at rest before and after,
// sizes stored as numbers and as text, and bad input refused before any file is touched.
#include "interchange/lookup.h"

#include "jet/file_signature.h"
#include "tests/support/case_name.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/program_run.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using namespace bearing;
using namespace bearing::interchange;
using bearing::test::null;
using bearing::test::text;
using bearing::test::whole;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// WJIN a Long, NJIN a Double, GDU text: lookups compare them all as numbers.
std::vector<test::CatalogueRow> bearings() {
    const JetValue deep = text("深沟球轴承 0类");
    return {
        {text("6204"), text("204"), text("SKF 6204"), whole(47), 20.0, text("14"), deep},
        {text("6204-2RS"), text("180204"), text("NSK 6204DDU"), whole(47), 20.0, text("14"), deep},
        {text("6204-2RS"), text("180204"), text("NTN 6204LLU"), whole(47), 20.0, text("14.0"),
         deep},
        {text("6205"), text("205"), text("SKF 6205"), whole(52), 25.0, text("15"), deep},
        {text("16204"), null, text("SKF 16204"), whole(40), 20.0, null, deep},
    };
}

class LookupOnFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "interchange_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
        m_dir = pattern;
        m_oldCwd = fs::current_path();
        fs::current_path(m_dir);
        test::writeCatalogue("bde.mdb", bearings(), test::kMixedDimensions);
        m_before = test::readBytes("bde.mdb");
    }
    void TearDown() override {
        fs::current_path(m_oldCwd);
        fs::remove_all(m_dir);
    }

    LookupResult lookUp(const LookupRequest& request) {
        return InterchangeLookup(m_connection, m_view).lookup(request);
    }

    // The catalogue is at rest and otherwise as written, alone in its folder.
    void expectAtRestAndAlone() const {
        EXPECT_EQ(test::readBytes("bde.mdb"), m_before);
        EXPECT_FALSE(fs::exists("temp.mdb"));
        EXPECT_FALSE(fs::exists("bde.mdb.lock"));
    }

    fs::path m_dir;
    fs::path m_oldCwd;
    Bytes m_before;
    Connection m_connection;
    test::RecordingView m_view;
};

TEST_F(LookupOnFile, DesignationLookupLeavesTheCatalogueAtRest) {
    const LookupResult result = lookUp({.text = "nsk 6204 ddu"});
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(*result.value(0, catalogue::GridColumn::BrandModel), "NSK 6204DDU");
    EXPECT_EQ(result[0].basis, Basis::BrandModel);
    EXPECT_EQ(*result.value(1, catalogue::GridColumn::BrandModel), "NTN 6204LLU");
    EXPECT_EQ(result[1].basis, Basis::SameModel);
    EXPECT_TRUE(m_view.captions.empty());
    expectAtRestAndAlone();
}

TEST_F(LookupOnFile, SizesStoredAsNumbersAndTextCompareByValue) {
    const LookupResult result = lookUp({.text = "20x47x14", .tolerance = "0"});
    std::vector<std::string> found;
    for (std::size_t i = 0; i < result.size(); ++i)
        found.emplace_back(*result.value(i, catalogue::GridColumn::BrandModel));
    EXPECT_EQ(found, (std::vector<std::string>{"NSK 6204DDU", "NTN 6204LLU", "SKF 6204"}));
    EXPECT_EQ(result.caption(), "互换查询结果：3条，其中尺寸3条");
    expectAtRestAndAlone();
}

TEST_F(LookupOnFile, LaterLookupsOnTheSameContentFindTheSame) {
    InterchangeLookup lookup(m_connection, m_view);
    const LookupResult first = lookup.lookup({.text = "6204"});
    const LookupResult again = lookup.lookup({.text = "6204"});
    EXPECT_EQ(lookup.indexSource(), IndexSource::Memory)
        << "the second lookup takes the index the first left in memory";
    // The three 6204 rows; 16204 is another bearing.
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].row, again[i].row);
    expectAtRestAndAlone();
}

struct BadCase {
    const char* name;
    LookupRequest request;
    const char* says;
};

class BadLookupInput : public LookupOnFile, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadLookupInput, IsRefusedWithAMessageAndTouchesNothing) {
    try {
        (void)lookUp(GetParam().request);
        FAIL() << "looked up";
    } catch (const LookupInputError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
    expectAtRestAndAlone();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLookupInput,
    ::testing::Values(BadCase{"empty", {}, "请输入型号"},
                      BadCase{"onlySeparators", {.text = " -_./ "}, "没有型号"},
                      BadCase{"tenThousandCharacters",
                              {.text = std::string(10000, '6')},
                              "太长（10000 个字符），最多 200 个字符"},
                      BadCase{"chineseCountedAsCharacters",
                              {.text = "轴" + std::string(200, '6')},
                              "太长（201 个字符）"},
                      BadCase{"invalidUtf8", {.text = "6204\xFF"}, "UTF-8"},
                      BadCase{"loneX", {.text = "x"}, "20x47x14"},
                      BadCase{"zeroDenominator", {.text = "1/0\""}, "分母是 0"},
                      BadCase{"negativeSize", {.inner = "-20"}, "负数"},
                      BadCase{"hugeSize", {.outer = "99999999"}, "太大"},
                      BadCase{
                          "toleranceNotANumber", {.text = "6204", .tolerance = "abc"}, "公差“abc”"},
                      BadCase{"negativeTolerance", {.text = "6204", .tolerance = "-1"}, "公差“-1”"},
                      BadCase{"hugeTolerance", {.text = "6204", .tolerance = "1e9"}, "公差“1e9”"},
                      BadCase{"sizeGivenTwice", {.text = "20x47", .inner = "20"}, "尺寸给了两次"},
                      BadCase{"brandWordAlone", {.text = "SKF"}, "品牌“SKF”后没有型号"},
                      BadCase{"twoBrands", {.text = "SKF 6204", .brand = "NSK"}, "只给一个品牌"}),
    bearing::test::CaseName());

TEST_F(LookupOnFile, ControlCharactersQuotesAndWildcardsAreSearchedLiterally) {
    for (const char* typed : {"62\x01"
                              "04",
                              "\"6204", "62%", "62_04", "6204'"}) {
        EXPECT_NO_THROW((void)lookUp({.text = typed})) << typed;
        expectAtRestAndAlone();
    }
    EXPECT_EQ(lookUp({.text = "62\x01"
                              "04"})
                  .size(),
              4u);
    EXPECT_EQ(lookUp({.text = "62%"}).size(), 0u);
}

} // namespace
