// bearing-catalog check run as a maintainer runs it, on a catalogue with one
// planted fault per kind beside clean rows that look alike.
#include "jet/file_signature.h"
#include "jet/jet_writer.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/program_folder.h"
#include "tests/support/xlsx_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace bearing;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes catalogue(const std::vector<std::vector<JetValue>>& rows) {
    JetWriter writer("ZQbearing", {{"newNO", JetColumnType::Text},
                                   {"oldNO", JetColumnType::Text},
                                   {"DZAO", JetColumnType::Text},
                                   {"WJIN", JetColumnType::Double},
                                   {"NJIN", JetColumnType::Double},
                                   {"GDU", JetColumnType::Text}, // sizes as text too
                                   {"BTYPE", JetColumnType::Text}});
    for (const auto& row : rows)
        writer.addRow(row);
    return writer.finish(FileSignature::AtRest);
}

JetValue s(const char* text) {
    return JetValue{std::string(text)};
}

const JetValue kDeep = s("深沟球轴承 0类");
const JetValue kNull = JetValue{};

class CatalogCheck : public test::ProgramFolderTest {
  protected:
    [[nodiscard]] test::ProgramOutcome run(const std::vector<std::string>& args,
                                           const char* language = "zh_CN.UTF-8") const {
        return runCatalog(args, language);
    }
};

// The finding lines without the header, each "row,kind,columns".
std::vector<std::string> kinds(const std::string& csv) {
    std::vector<std::string> lines;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST_F(CatalogCheck, EachPlantedFaultIsFoundAndTheCleanRowsPass) {
    const Bytes written = catalogue({
        {s("6204-2RS"), s("180204"), s("SKF 6204-2RS1"), 47.0, 20.0, s("14"), kDeep},
        {s("6204-2RS"), s("180204"), s("SKF6204-2RS1"), 47.0, 20.0, s("14"), kDeep},
        {s("6204-2RS"), s("180204"), s("XYZ 6204-2RS"), 47.0, 20.0, s("14"), kDeep},
        {s("6204-2RS"), s("180204"), s("NSK 6204DDU"), 47.0, 20.0, s("14"), kDeep},
        {s("6204-2RS"), s("180204"), s("nsk 6204ddu"), 47.0, 20.0, s("15"), kDeep},
        {kNull, s(" "), kNull, 47.0, 20.0, s("14"), kDeep},
        {s("6205"), s("205"), s(" SKF 6205"), 52.0, 25.0, s("15"), kDeep},
        {s("６２０６"), s("206"), s("SKF 6206"), 62.0, 30.0, s("16"), kDeep},
        {s("6207"), s("207"), s("SKF 6207"), 72.0, 35.0, s("bis 17"), kDeep},
        {s("6208"), s("208"), s("SKF 6208"), 80.0, 40.0, s("18.0"), kDeep},
        {s("6209"), s("209"), s("SKF 6209"), 85.0, 45.0, s("19"), s("深沟球轴承")},
        {s("51105"), s("8105"), s("SKF 51105"), 42.0, 25.0, s("11"), s("推力圆锥滚子轴承 ")},
        {s("6210"), s("210"), s("SKF 6210"), 90.0, 50.0, s("21"), kDeep},
        {s("6211"), s("211"), s("SKF 6211"), 55.0, 100.0, s("21"), kDeep},
        {s("30204"), s("7204"), s("SKF 30204"), 47.0, 20.0, s("14"), s("圆锥滚子轴承 7类")},
        {s("6204-2RS"), s("180204"), s("HRB 6204-2RZ"), 47.0, 20.0, s("14"), kDeep},
        {s("6204"), s("36204"), s("FAG 6204"), 47.0, 20.0, s("14"), kDeep},
        {s("7204B"), s("66204"), s("SKF 7204BECBP"), 47.0, 20.0, s("14"), kDeep},
        {s("30204"), s("7204E"), s("NSK 30204"), 47.0, 20.0, s("15.25"), s("圆锥滚子轴承 7类")},
        {s("6204-2RS"), s("180204"), s("KBC 6204DD"), 47.0, 20.0, s("14"), kDeep},
        {s("6212"), s("X-12"), s("SKF 6212"), 110.0, 60.0, s("22"), kDeep},
    });
    test::writeFile(m_dir / "bde.mdb", written);
    const test::ProgramOutcome r = run({"check"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "行,新型号,品牌型号,列,问题,存储值,应为,依据");
    const std::vector<std::string> lines = kinds(r.out);
    const auto has = [&lines](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_TRUE(has("2,6204-2RS,SKF6204-2RS1,DZAO,品牌词不对,SKF6204-2RS1,SKF 6204-2RS1,"))
        << r.out;
    EXPECT_TRUE(
        has("3,6204-2RS,XYZ 6204-2RS,DZAO,品牌词不对,XYZ 6204-2RS,,品牌“XYZ”不在品牌列表中"))
        << r.out;
    EXPECT_TRUE(has("5,6204-2RS,nsk 6204ddu,\"DZAO,GDU\",品牌型号重复且值不同,\"nsk 6204ddu,15\","
                    "\"NSK 6204DDU,14\",同一品牌型号已在第 4 行，值不同"))
        << r.out;
    EXPECT_TRUE(has("6,,,\"newNO,oldNO,DZAO\",没有任何型号")) << r.out;
    EXPECT_TRUE(has("7,6205,\" SKF 6205\",DZAO,查询无法按预期匹配的值,\" SKF 6205\",SKF 6205,"))
        << r.out;
    EXPECT_TRUE(has("8,６２０６,SKF 6206,newNO,查询无法按预期匹配的值,６２０６,6206,")) << r.out;
    EXPECT_TRUE(has("9,6207,SKF 6207,GDU,查询无法按预期匹配的值,bis 17,,尺寸不是数字")) << r.out;
    EXPECT_TRUE(has("10,6208,SKF 6208,GDU,查询无法按预期匹配的值,18.0,18,")) << r.out;
    EXPECT_TRUE(has("11,6209,SKF 6209,BTYPE,查询无法按预期匹配的值,深沟球轴承,,")) << r.out;
    EXPECT_TRUE(has("13,6210,SKF 6210,GDU,尺寸与标准不符,21,20,\"6210 的标准尺寸")) << r.out;
    EXPECT_TRUE(
        has("14,6211,SKF 6211,\"NJIN,WJIN\",尺寸与标准不符,\"100,55\",\"55,100\",\"内径与外径对调"))
        << r.out;
    EXPECT_TRUE(has("15,30204,SKF 30204,GDU,尺寸与标准不符,14,15.25,\"存的是内圈宽度 B")) << r.out;
    EXPECT_TRUE(
        has("16,6204-2RS,HRB 6204-2RZ,\"newNO,DZAO\",型号之间不一致,HRB 6204-2RZ,6204-2RS,"))
        << r.out;
    EXPECT_TRUE(has("17,6204,FAG 6204,\"newNO,oldNO\",型号之间不一致,36204,6204,")) << r.out;
    EXPECT_TRUE(has(
        "18,7204B,SKF 7204BECBP,\"newNO,BTYPE\",轴承类型与型号不符,深沟球轴承 0类,角接触球轴承,"))
        << r.out;
    // Row 1, row 4 (the first of its brand model), the listed label with its
    // own trailing space, a tapered bearing's old number that is valid in both
    // systems, KBC's DD, which are contact seals, and an old model no system
    // reads, which says nothing of the bearing, are clean.
    for (const char* clean : {"1,", "4,", "12,", "19,", "20,", "21,"})
        EXPECT_FALSE(has(clean)) << clean << "\n" << r.out;
    EXPECT_NE(r.err.find("检查了 21 行，发现 17 个问题"), std::string::npos) << r.err;
    // Checked again, the rows' designations come from the index the first
    // check kept: the findings are the same.
    const test::ProgramOutcome again = run({"check"});
    EXPECT_EQ(again.status, 1) << again.err;
    EXPECT_EQ(again.out, r.out);
    // Findings never change the catalogue, which is at rest again afterwards.
    EXPECT_EQ(test::readBytes(m_dir / "bde.mdb"), written);
    EXPECT_EQ(filesLeft(), std::set<std::string>{"bde.mdb"});
}

TEST_F(CatalogCheck, ACleanCatalogueExitsWithZeroAndAPathIsCheckedInItsFolder) {
    const Bytes written = catalogue({
        {s("6204-2RS"), s("180204"), s("SKF 6204-2RS1"), 47.0, 20.0, s("14"), kDeep},
        {s("6204"), s("204"), s("NSK 6204"), 47.0, 20.0, s("14"), kDeep},
    });
    fs::create_directories(m_dir / "shop");
    test::writeFile(m_dir / "shop" / "bde.mdb", written);
    const test::ProgramOutcome r = run({"check", (m_dir / "shop" / "bde.mdb").string()}, "C");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "2 rows checked, nothing found\n");
    EXPECT_EQ(test::readBytes(m_dir / "shop" / "bde.mdb"), written);
}

TEST_F(CatalogCheck, TheFixReportIsASheetOfTheSameFindingsWithTypedCells) {
    test::writeFile(m_dir / "bde.mdb",
                    catalogue({
                        {s("6204"), s("204"), s("SKF 6204"), 47.0, 20.0, s("14"), kDeep},
                        {s("6210"), s("210"), s("SKF 6210"), 90.0, 50.0, s("21"), kDeep},
                    }));
    // A relative name is the caller's, not the catalogue folder's.
    const test::ProgramOutcome r = run({"check", "--fix-report", "../report.xlsx", "."});
    EXPECT_EQ(r.status, 1) << r.err;
    const test::XlsxSheet sheet = test::readFirstSheet(m_root / "report.xlsx");
    int titleRow = 0;
    for (auto it = sheet.cells.begin(); it != sheet.cells.end(); ++it)
        if (it.key().startsWith('A') && it.value().value == "行")
            titleRow = it.key().mid(1).toInt();
    ASSERT_GT(titleRow, 0);
    EXPECT_EQ(sheet.frozenRows, titleRow);
    const QString next = QString::number(titleRow + 1);
    EXPECT_EQ(sheet.cells.value("A" + next).type, "n");
    EXPECT_EQ(sheet.cells.value("A" + next).value, "2");
    EXPECT_EQ(sheet.cells.value("D" + next).value, "GDU");
    EXPECT_EQ(sheet.cells.value("G" + next).value, "20");
    EXPECT_FALSE(sheet.cells.contains("A" + QString::number(titleRow + 2)));
}

TEST_F(CatalogCheck, ADamagedOrForeignFileIsRefusedAsQueryRefusesIt) {
    const Bytes text{'h', 'e', 'l', 'l', 'o'};
    test::writeFile(m_dir / "bde.mdb", text);
    test::ProgramOutcome r = run({"check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("bde.mdb"), std::string::npos) << r.err;
    EXPECT_EQ(test::readBytes(m_dir / "bde.mdb"), text);
    r = run({"check", "other.mdb"}, "C");
    EXPECT_NE(r.err.find("named bde.mdb"), std::string::npos) << r.err;
    EXPECT_EQ(filesLeft(), std::set<std::string>{"bde.mdb"});
}

} // namespace
