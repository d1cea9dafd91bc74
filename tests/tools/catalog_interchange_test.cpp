// bearing-catalog interchange run as a user runs it, in a directory holding a catalogue file:
// one written by our writer, and one the database engine wrote.
#include "jet/file_signature.h"
#include "jet/jet_writer.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/program_folder.h"
#include "tests/support/xlsx_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace bearing;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes catalogue() {
    JetWriter writer("ZQbearing", {{"newNO", JetColumnType::Text},
                                   {"oldNO", JetColumnType::Text},
                                   {"DZAO", JetColumnType::Text},
                                   {"WJIN", JetColumnType::Double},
                                   {"NJIN", JetColumnType::Double},
                                   {"GDU", JetColumnType::Text}, // sizes as text too
                                   {"BTYPE", JetColumnType::Text}});
    auto s = [](const char* text) { return JetValue{std::string(text)}; };
    const JetValue deep = s("深沟球轴承 0类");
    const JetValue roller = s("圆柱滚子轴承 2类");
    const std::vector<std::vector<JetValue>> rows{
        {s("6204-2RS"), s("180204"), s("SKF 6204-2RS1"), 47.0, 20.0, s("14"), deep},
        {s("6204-2RS"), s("180204"), s("NSK 6204DDU"), 47.0, 20.0, s("14"), deep},
        {s("6204-2RS"), s("180204"), s("NTN 6204LLU"), 47.0, 20.0, s("14"), deep},
        {s("6204-Z"), s("60204"), s("FAG 6204-ZR"), 47.0, 20.0, s("14"), deep},
        {s("6210"), s("210"), s("SKF 6210"), 90.0, 50.0, s("20"), deep},
        {s("NJ210E"), s("42210E"), s("SKF NJ210ECP"), 90.0, 50.0, s("20"), roller},
    };
    for (const auto& row : rows)
        writer.addRow(row);
    return writer.finish(FileSignature::AtRest);
}

class CatalogInterchange : public test::ProgramFolderTest {
  protected:
    [[nodiscard]] test::ProgramOutcome run(const std::vector<std::string>& args,
                                           const char* language = "C") const {
        return runCatalog(args, language);
    }
};

constexpr const char* kHeader = "newNO,oldNO,DZAO,WJIN,NJIN,GDU,BTYPE,匹配依据,Δ最大,差异\n";

TEST_F(CatalogInterchange, BrandModelReachesTheOtherBrandsAndTheFileStaysAtRest) {
    const Bytes written = catalogue();
    test::writeFile(m_dir / "bde.mdb", written);
    const test::ProgramOutcome r = run({"interchange", "nsk 6204 ddu"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(kHeader) +
                         "6204-2RS,180204,NSK 6204DDU,47,20,14,深沟球轴承 0类,品牌型号,,\n"
                         "6204-2RS,180204,SKF 6204-2RS1,47,20,14,深沟球轴承 0类,同型号,,\n"
                         "6204-2RS,180204,NTN 6204LLU,47,20,14,深沟球轴承 0类,同型号,,\n");
    EXPECT_EQ(r.err, "深沟球轴承 6204-2RS：20×47×14，两面接触式密封（新型号）, brand "
                     "NSK\n互换查询结果：3条，其中品牌型号1条、同型号2条\n");
    EXPECT_EQ(test::readBytes(m_dir / "bde.mdb"), written);
    EXPECT_EQ(filesLeft(), std::set<std::string>{"bde.mdb"});
}

// The bearing asked for is stated first, each closure variant names its closure in
// 差异, and the start of a longer number (621 of 6210) finds nothing.
TEST_F(CatalogInterchange, PlainNumberListsTheClosureVariantsWithTheirDifference) {
    test::writeFile(m_dir / "bde.mdb", catalogue());
    const test::ProgramOutcome r = run({"interchange", "6204"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              std::string(kHeader) +
                  "6204-2RS,180204,SKF 6204-2RS1,47,20,14,深沟球轴承 0类,新型号,,两面接触式密封\n"
                  "6204-2RS,180204,NSK 6204DDU,47,20,14,深沟球轴承 0类,新型号,,两面接触式密封\n"
                  "6204-2RS,180204,NTN 6204LLU,47,20,14,深沟球轴承 0类,新型号,,两面接触式密封\n"
                  "6204-Z,60204,FAG 6204-ZR,47,20,14,深沟球轴承 0类,新型号,,单面防尘盖\n");
    EXPECT_TRUE(r.err.starts_with("深沟球轴承 6204：20×47×14，无密封防尘（新型号）\n")) << r.err;
    EXPECT_EQ(run({"interchange", "621"}).out, kHeader);
}

TEST_F(CatalogInterchange, MeasuredSizeAndEquivalentShieldInChinese) {
    test::writeFile(m_dir / "bde.mdb", catalogue());
    test::ProgramOutcome r =
        run({"interchange", "--size", "19.9,47.1,", "--tolerance", "0.1"}, "zh_CN.UTF-8");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(kHeader) +
                         "6204-2RS,180204,SKF 6204-2RS1,47,20,14,深沟球轴承 0类,尺寸,0.1,\n"
                         "6204-2RS,180204,NSK 6204DDU,47,20,14,深沟球轴承 0类,尺寸,0.1,\n"
                         "6204-2RS,180204,NTN 6204LLU,47,20,14,深沟球轴承 0类,尺寸,0.1,\n"
                         "6204-Z,60204,FAG 6204-ZR,47,20,14,深沟球轴承 0类,尺寸,0.1,\n");
    EXPECT_EQ(r.err, "d 19.9 mm × D 47.1 mm ± 0.1 mm\n互换查询结果：4条，其中尺寸4条\n");
    r = run({"interchange", "6204 Z"});
    EXPECT_EQ(r.out,
              std::string(kHeader) + "6204-Z,60204,FAG 6204-ZR,47,20,14,深沟球轴承 0类,新型号,,\n");
    r = run({"interchange", "6204ZE"});
    EXPECT_EQ(r.out, std::string(kHeader) +
                         "6204-Z,60204,FAG 6204-ZR,47,20,14,深沟球轴承 0类,等效密封,,\n");
}

TEST_F(CatalogInterchange, SameSizeMarksAnotherType) {
    test::writeFile(m_dir / "bde.mdb", catalogue());
    const test::ProgramOutcome r = run({"interchange", "--same-size", "NJ210E"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "newNO,oldNO,DZAO,WJIN,NJIN,GDU,BTYPE,匹配依据,Δ最大,差异,类型不同\n"
                     "NJ210E,42210E,SKF NJ210ECP,90,50,20,圆柱滚子轴承 2类,尺寸,0,,\n"
                     "6210,210,SKF 6210,90,50,20,深沟球轴承 0类,尺寸,0,,是\n");
    EXPECT_NE(r.err.find("互换查询结果：2条，其中尺寸1条、尺寸·类型不同1条\n"), std::string::npos)
        << r.err;
    EXPECT_EQ(filesLeft(), std::set<std::string>{"bde.mdb"});
}

TEST_F(CatalogInterchange, ExplainNeedsNoCatalogue) {
    const test::ProgramOutcome r = run({"interchange", "--explain", "SKF 6204-2RS1/C3"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("后置代号,2RS1,两面接触式密封,"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "SKF 6204 深沟球轴承 · 2RS1 两面接触式密封 · C3 径向游隙大于普通组\n");
    EXPECT_TRUE(filesLeft().empty());
}

TEST_F(CatalogInterchange, BadInputSaysWhatToFixInTheUsersLanguageAndTouchesNothing) {
    const Bytes written = catalogue();
    test::writeFile(m_dir / "bde.mdb", written);
    test::ProgramOutcome r = run({"interchange", "x"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("such as 20x47x14"), std::string::npos) << r.err;
    r = run({"interchange", "6204", "--tolerance", "-1"}, "zh_CN.UTF-8");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("公差“-1”无效"), std::string::npos) << r.err;
    r = run({"interchange", "--size", "1,2,3,4"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(test::readBytes(m_dir / "bde.mdb"), written);
    EXPECT_EQ(filesLeft(), std::set<std::string>{"bde.mdb"});
}

// No engine-written file holds a catalogue table: one is refused as a search
// refuses it, naming the table, and keeps every byte past its signature.
TEST_F(CatalogInterchange, EngineWrittenFileWithoutTheTableIsRefusedByName) {
    const fs::path engineWritten =
        fs::path(BEARING_SOURCE_DIR) / "tests" / "data" / "engine-written" / "V2003-test.mdb";
    const Bytes original = test::readBytes(engineWritten);
    ASSERT_GT(original.size(), 16u);
    test::writeFile(m_dir / "bde.mdb", original);
    const test::ProgramOutcome r = run({"interchange", "6204"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("ZQbearing"), std::string::npos) << r.err;
    const Bytes after = test::readBytes(m_dir / "bde.mdb");
    ASSERT_EQ(after.size(), original.size());
    EXPECT_TRUE(std::equal(after.begin() + 16, after.end(), original.begin() + 16));
}

// An enquiry list as a customer sends it: tabs, commas, several spaces, a
// quantity with its unit, a size, an empty line, and a line that cannot be read.
const char* const kEnquiry = "6204-2RS,10,急用\n"
                             "nsk 6204 ddu\t2\n"
                             "\n"
                             "20x47x14  1套\n"
                             "NJ210E\n"
                             "62\x07\n";

constexpr const char* kBatchHeader = "行号,询价型号,识别为,状态,SKF,FAG,NSK,NTN,数量,备注\n";
// The same for a file and for standard input; every brand the catalogue holds, SKF's three rows
// first.
const std::string kBatchRows =
    "1,6204-2RS,深沟球轴承 6204-2RS：20×47×14，两面接触式密封（新型号）,完全相同,SKF "
    "6204-2RS1,,NSK 6204DDU,NTN 6204LLU,10,急用\n"
    "2,nsk 6204 ddu,\"深沟球轴承 6204-2RS：20×47×14，两面接触式密封（新型号）, brand "
    "NSK\",完全相同,SKF 6204-2RS1,,NSK 6204DDU,"
    "NTN 6204LLU,2,\n"
    "4,20x47x14,d 20 mm × D 47 mm × B 14 mm ± 0.2 mm,仅尺寸相同,SKF 6204-2RS1,FAG 6204-ZR,"
    "NSK 6204DDU,NTN 6204LLU,1,\n"
    "5,NJ210E,圆柱滚子轴承 NJ210E：50×90×20，无密封防尘（新型号）,可替换,SKF NJ210ECP,,,,,\n"
    "6,62␇,This line holds the control character U+0007; delete it and look up again.,无法识别,"
    ",,,,,\n";

TEST_F(CatalogInterchange, BatchFromAFileAndFromStandardInputPrintsALinePerEnquiryLine) {
    const Bytes written = catalogue();
    test::writeFile(m_dir / "bde.mdb", written);
    const fs::path list = m_root / "list.txt";
    std::ofstream(list, std::ios::binary) << kEnquiry;
    test::ProgramOutcome r = run({"interchange", "--batch", list.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kBatchHeader + kBatchRows);
    EXPECT_EQ(r.err, "批量互换查询：5行，其中完全相同2行、可替换1行、仅尺寸相同1行、无法识别1行\n");
    r = runCatalog({"interchange", "--batch", "-"}, "C", list);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kBatchHeader + kBatchRows);
    r = runCatalog({"interchange", "--batch=-", "--brands", "ntn,koyo"}, "C", list);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n', r.out.find('\n') + 1)),
              "行号,询价型号,识别为,状态,NTN,KOYO,数量,备注\n"
              "1,6204-2RS,深沟球轴承 6204-2RS：20×47×14，两面接触式密封（新型号）,完全相同,NTN "
              "6204LLU,,10,急用");
    EXPECT_EQ(test::readBytes(m_dir / "bde.mdb"), written);
    EXPECT_EQ(filesLeft(), std::set<std::string>{"bde.mdb"});
}

TEST_F(CatalogInterchange, BatchWritesAWorkbookWithNumbersAsNumbers) {
    test::writeFile(m_dir / "bde.mdb", catalogue());
    const fs::path list = m_root / "list.txt";
    std::ofstream(list, std::ios::binary) << kEnquiry;
    const fs::path book = m_root / "answer.xlsx";
    const test::ProgramOutcome r =
        run({"interchange", "--batch", list.string(), "--xlsx", book.string()}, "zh_CN.UTF-8");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const test::XlsxSheet sheet = test::readFirstSheet(book);
    EXPECT_EQ(sheet.cells.value("A1").value, "询价单");
    EXPECT_EQ(sheet.cells.value("B1").value, QString::fromStdString(list.string()));
    EXPECT_EQ(sheet.cells.value("A2").value, "目录");
    EXPECT_EQ(sheet.cells.value("B4").value,
              "批量互换查询：5行，其中完全相同2行、可替换1行、仅尺寸相同1行、无法识别1行");
    // The title row, then the lines; the sheet holds what the CSV holds.
    const int title = sheet.frozenRows;
    ASSERT_GT(title, 4);
    const auto at = [&](char column, int row) {
        return sheet.cells.value(QString(QChar(column)) + QString::number(row));
    };
    EXPECT_EQ(at('A', title).value, "行号");
    EXPECT_EQ(at('J', title).value, "备注");
    EXPECT_EQ(at('A', title + 1).type, "n");
    EXPECT_EQ(at('A', title + 1).value, "1");
    EXPECT_EQ(at('D', title + 1).value, "完全相同");
    EXPECT_EQ(at('I', title + 1).type, "n");
    EXPECT_EQ(at('I', title + 1).value, "10");
    EXPECT_EQ(at('A', title + 5).value, "6");
    EXPECT_EQ(at('D', title + 5).value, "无法识别");
    EXPECT_NE(at('C', title + 5).value.indexOf("U+0007"), -1);
    EXPECT_EQ(filesLeft(), std::set<std::string>{"bde.mdb"});
}

TEST_F(CatalogInterchange, BatchBadInputIsNamedAndTouchesNothing) {
    const Bytes written = catalogue();
    test::writeFile(m_dir / "bde.mdb", written);
    const fs::path notAZip = m_root / "list.xlsx";
    std::ofstream(notAZip, std::ios::binary) << "6204,10\n";
    test::ProgramOutcome r = run({"interchange", "--batch", notAZip.string()}, "zh_CN.UTF-8");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("无法读取询价单“" + notAZip.string() + "”：不是 Excel 工作簿"),
              std::string::npos)
        << r.err;
    r = run({"interchange", "--batch", (m_root / "missing.csv").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing.csv"), std::string::npos) << r.err;
    const std::vector<std::vector<std::string>> usage{
        {"interchange", "--batch", "list.csv", "6204"},
        {"interchange", "--batch", "list.csv", "--size", "20,47,14"},
        {"interchange", "--batch", "list.csv", "--brand", "SKF"},
        {"interchange", "--brands", "SKF", "6204"},
        {"interchange", "--xlsx", "out.xlsx", "6204"},
        {"interchange", "--batch="},
    };
    for (const auto& args : usage) {
        r = run(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
    }
    EXPECT_EQ(test::readBytes(m_dir / "bde.mdb"), written);
    EXPECT_EQ(filesLeft(), std::set<std::string>{"bde.mdb"});
}

} // namespace
