// A pasted enquiry list looked up through one guarded run on a catalogue file:
// each line's status, reading and best replacement per brand, the brand
// columns, progress and stopping, and the catalogue at rest afterwards.
#include "interchange/batch_lookup.h"

#include "interchange/batch_table.h"
#include "interchange/catalogue_brands.h"
#include "interchange/enquiry_text.h"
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
using bearing::test::text;
using bearing::test::whole;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// SKF 3 rows, FAG and NSK 2, NTN 1; NU 204 carries no brand.
std::vector<test::CatalogueRow> bearings() {
    const JetValue deep = text("深沟球轴承 0类");
    const JetValue aligning = text("调心球轴承 1类");
    const JetValue roller = text("圆柱滚子轴承 2类");
    return {
        {text("6204"), text("204"), text("SKF 6204"), whole(47), 20.0, text("14"), deep},
        {text("6204"), text("204"), text("NSK 6204"), whole(47), 20.0, text("14"), deep},
        {text("6204-2RS"), text("180204"), text("SKF 6204-2RS1"), whole(47), 20.0, text("14"),
         deep},
        {text("6204-2RS"), text("180204"), text("NSK 6204DDU"), whole(47), 20.0, text("14"), deep},
        {text("6204-2RS"), text("180204"), text("NTN 6204LLU"), whole(47), 20.0, text("14"), deep},
        {text("6205"), text("205"), text("SKF 6205"), whole(52), 25.0, text("15"), deep},
        {text("1204"), text("1204"), text("FAG 1204-TVH"), whole(47), 20.0, text("14"), aligning},
        {text("6204-Z"), text("60204"), text("FAG 6204-ZR"), whole(47), 20.0, text("14"), deep},
        {text("NU204"), text("2204"), text("NU 204"), whole(47), 20.0, text("14"), roller},
    };
}

class BatchOnFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "batch_XXXXXX").string();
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

    BatchResult lookUp(std::string_view list, const BatchOptions& options = {}) {
        InterchangeLookup lookup(m_connection, m_view);
        return lookupEnquiry(lookup, readEnquiryText(list), options);
    }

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

struct LineCase {
    const char* name;
    const char* line;
    EnquiryStatus status;
    const char* reading; // a part of what the line was read as
    // The best of SKF, FAG, NSK and NTN; "" for none.
    std::array<const char*, 4> best;
};

class BatchLineLookup : public BatchOnFile, public ::testing::WithParamInterface<LineCase> {};

TEST_P(BatchLineLookup, StatusReadingAndBestOfEachBrand) {
    const LineCase& c = GetParam();
    const BatchResult batch = lookUp(c.line);
    ASSERT_EQ(batch.lines.size(), 1u);
    const BatchLine& line = batch.lines.front();
    EXPECT_EQ(statusLabel(line.status), statusLabel(c.status));
    EXPECT_NE(line.reading.find(c.reading), std::string::npos) << line.reading;
    ASSERT_EQ(batch.brands, (std::vector<std::string>{"SKF", "FAG", "NSK", "NTN"}));
    for (std::size_t b = 0; b < c.best.size(); ++b)
        EXPECT_EQ(batch.best(line, b).value_or(""), c.best[b]) << batch.brands[b];
    expectAtRestAndAlone();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BatchLineLookup,
    ::testing::Values(
        LineCase{"newModelWhole",
                 "6204\t10",
                 EnquiryStatus::Identical,
                 "6204",
                 {"SKF 6204", "FAG 6204-ZR", "NSK 6204", "NTN 6204LLU"}},
        LineCase{"brandModelWholeBringsTheSameModel",
                 "NSK 6204 DDU  5",
                 EnquiryStatus::Identical,
                 "NSK",
                 {"SKF 6204-2RS1", "", "NSK 6204DDU", "NTN 6204LLU"}},
        // An old number is the bearing it stands for, not a text to find inside others.
        LineCase{"oldModelIsTheSameBearing",
                 "180204",
                 EnquiryStatus::Identical,
                 "180204",
                 {"SKF 6204-2RS1", "", "NSK 6204DDU", "NTN 6204LLU"}},
        LineCase{"clearanceVariantReplaces",
                 "6204/C3",
                 EnquiryStatus::Replaceable,
                 "游隙 C3",
                 {"SKF 6204", "FAG 6204-ZR", "NSK 6204", "NTN 6204LLU"}},
        LineCase{"sizeOnly",
                 "20 x 47 x 14,3",
                 EnquiryStatus::SizeOnly,
                 "47",
                 {"SKF 6204-2RS1", "FAG 1204-TVH", "NSK 6204DDU", "NTN 6204LLU"}},
        LineCase{"rowWithoutBrandIsInNoColumn",
                 "NU 204",
                 EnquiryStatus::Identical,
                 "NU204",
                 {"", "", "", ""}},
        LineCase{"numberOfBothSystemsIsAmbiguous",
                 "7204",
                 EnquiryStatus::Ambiguous,
                 "旧型号 7204，即 30204",
                 {"", "", "", ""}},
        LineCase{"notFound", "zzz999", EnquiryStatus::NotFound, "ZZZ999", {"", "", "", ""}},
        LineCase{"noDesignation", "-- ,2", EnquiryStatus::Unreadable, "--", {"", "", "", ""}},
        LineCase{"sizeWrittenWrongly", "20x0x14", EnquiryStatus::Unreadable, "", {"", "", "", ""}},
        LineCase{"controlCharacter",
                 "62\x07"
                 "04",
                 EnquiryStatus::Unreadable,
                 "U+0007",
                 {"", "", "", ""}}),
    bearing::test::CaseName());

TEST_F(BatchOnFile, PastedBlockKeepsEveryLineInOrderWithItsQuantityAndRemark) {
    const BatchResult batch =
        lookUp("6204\t10\t急用\n\n62\x01\t3\nzzz999,1,试\n20 x 47 x 14  2套\n");
    ASSERT_EQ(batch.lines.size(), 4u);
    std::vector<std::string> rows;
    for (const BatchLine& line : batch.lines) {
        std::string row;
        for (const auto& cell : batchRow(batch, line))
            row += cell.value_or("·") + "|";
        rows.push_back(row);
    }
    EXPECT_EQ(rows[0], "1|6204|深沟球轴承 6204：20×47×14，无密封防尘（新型号）|完全相同|SKF "
                       "6204|FAG 6204-ZR|NSK 6204|NTN 6204LLU|10|急用|");
    EXPECT_EQ(rows[1].substr(0, rows[1].find("这一行")), "3|62\xE2\x90\x81|");
    EXPECT_NE(rows[1].find("|无法识别|·|·|·|·|3|·|"), std::string::npos) << rows[1];
    EXPECT_EQ(rows[2], "4|zzz999|ZZZ999（未能识别的型号，按原文查找）|未找到|·|·|·|·|1|试|");
    EXPECT_EQ(rows[3].substr(0, rows[3].find("|SKF")),
              "5|20 x 47 x 14|d 20 mm × D 47 mm × B 14 mm ± 0.2 mm|仅尺寸相同");
    EXPECT_EQ(batchCaption(batch), "批量互换查询：4行，其中完全相同1行、仅尺寸相同1行、未找到1行、"
                                   "无法识别1行");
    EXPECT_EQ(batchTitles(batch),
              (std::vector<std::string>{"行号", "询价型号", "识别为", "状态", "SKF", "FAG", "NSK",
                                        "NTN", "数量", "备注"}));
    expectAtRestAndAlone();
}

TEST_F(BatchOnFile, ChosenBrandsInTheirOrderWhetherOrNotTheCatalogueHoldsThem) {
    const BatchResult batch = lookUp("6204", {.brands = {" ntn", "ｋｏｙｏ", "fag"}});
    EXPECT_EQ(batch.brands, (std::vector<std::string>{"NTN", "KOYO", "FAG"}));
    ASSERT_EQ(batch.lines.size(), 1u);
    EXPECT_EQ(batch.best(batch.lines[0], 0).value_or(""), "NTN 6204LLU");
    EXPECT_FALSE(batch.best(batch.lines[0], 1));
    EXPECT_EQ(batch.best(batch.lines[0], 2).value_or(""), "FAG 6204-ZR");
}

TEST_F(BatchOnFile, ProgressIsToldInOrderAndAStopKeepsTheFirstLinesDone) {
    std::string list;
    for (int i = 0; i < 40; ++i)
        list += (i % 2 ? "6204\n" : "20x47x14\n");
    std::stop_source stop;
    std::vector<std::pair<std::size_t, std::size_t>> told;
    const BatchResult batch = lookUp(list, {.progress =
                                                [&](std::size_t done, std::size_t total) {
                                                    told.emplace_back(done, total);
                                                    if (done == 2)
                                                        stop.request_stop();
                                                },
                                            .stop = stop.get_token()});
    EXPECT_FALSE(batch.complete);
    // Lines already in hand on other processors are finished and kept.
    ASSERT_GE(batch.lines.size(), 2u);
    ASSERT_LT(batch.lines.size(), 40u);
    ASSERT_EQ(told.size(), batch.lines.size());
    for (std::size_t i = 0; i < batch.lines.size(); ++i) {
        EXPECT_EQ(told[i], std::make_pair(i + 1, std::size_t{40}));
        EXPECT_EQ(batch.lines[i].enquiry.number, i + 1);
        EXPECT_FALSE(batch.lines[i].result.empty());
        EXPECT_EQ(batch.lines[i].best.size(), 4u);
    }
    expectAtRestAndAlone();
}

TEST_F(BatchOnFile, LongListGivesEveryLineItsOwnAnswer) {
    std::string list;
    for (int i = 0; i < 300; ++i)
        list += i % 3 == 0 ? "6205\n" : (i % 3 == 1 ? "zzz\n" : "nsk 6204ddu\n");
    std::size_t calls = 0;
    const BatchResult batch =
        lookUp(list, {.progress = [&](std::size_t, std::size_t) { ++calls; }});
    EXPECT_TRUE(batch.complete);
    ASSERT_EQ(batch.lines.size(), 300u);
    EXPECT_EQ(calls, 300u);
    for (std::size_t i = 0; i < batch.lines.size(); ++i) {
        const BatchLine& line = batch.lines[i];
        EXPECT_EQ(line.enquiry.number, i + 1);
        EXPECT_EQ(statusLabel(line.status), i % 3 == 1 ? "未找到" : "完全相同");
        EXPECT_EQ(batch.best(line, 0).value_or(""),
                  i % 3 == 0 ? "SKF 6205" : (i % 3 == 1 ? "" : "SKF 6204-2RS1"));
    }
    expectAtRestAndAlone();
}

TEST_F(BatchOnFile, BadToleranceIsTheListsFaultAndTouchesNothing) {
    EXPECT_THROW(static_cast<void>(lookUp("20x47x14", {.tolerance = "9"})), LookupInputError);
    expectAtRestAndAlone();
}

TEST_F(BatchOnFile, MissingCatalogueFailsTheWholeList) {
    fs::remove("bde.mdb");
    EXPECT_ANY_THROW(static_cast<void>(lookUp("6204")));
    EXPECT_FALSE(fs::exists("temp.mdb"));
}

struct StatusCase {
    const char* name;
    StatusFacts facts;
    EnquiryStatus status;
};

class StatusDecision : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusDecision, BestThingFoundDecides) {
    EXPECT_EQ(statusLabel(enquiryStatus(GetParam().facts)), statusLabel(GetParam().status));
}

INSTANTIATE_TEST_SUITE_P(
    Facts, StatusDecision,
    ::testing::Values(
        StatusCase{"nothing", {}, EnquiryStatus::NotFound},
        StatusCase{"wholeBeatsTheRest", {true, 1, true, true, true}, EnquiryStatus::Identical},
        StatusCase{"otherDesignation", {true, 1, false, true, true}, EnquiryStatus::Replaceable},
        StatusCase{"sizeOnly", {true, 1, false, false, true}, EnquiryStatus::SizeOnly},
        StatusCase{"twoReadings", {true, 2, true, false, false}, EnquiryStatus::Ambiguous},
        StatusCase{"unreadableFirst", {false, 2, true, true, true}, EnquiryStatus::Unreadable}),
    bearing::test::CaseName());

struct BrandCase {
    const char* name;
    const char* brandModel;
    const char* brand;
};

class BrandOfRow : public ::testing::TestWithParam<BrandCase> {};

TEST_P(BrandOfRow, IsTheLeadingBrandWord) {
    EXPECT_EQ(brandOf(GetParam().brandModel), GetParam().brand);
}

INSTANTIATE_TEST_SUITE_P(
    BrandModels, BrandOfRow,
    ::testing::Values(BrandCase{"listed", "SKF 6204-2RS1", "SKF"},
                      BrandCase{"lowerCaseGlued", "skf6204", "SKF"},
                      BrandCase{"twoWords", "TORRINGTON FAFNIR 123", "TORRINGTON FAFNIR"},
                      BrandCase{"unlistedWord", "XYZ 6204", "XYZ"},
                      BrandCase{"typeLetters", "NU 204", ""}, BrandCase{"none", "6204", ""}),
    bearing::test::CaseName());

} // namespace
