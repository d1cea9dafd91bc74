// bearing-catalog interchange run as a user runs it, in a directory holding a catalogue file:
// one written by our writer, and one the database engine wrote.
#include "jet/file_signature.h"
#include "jet/jet_writer.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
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

constexpr const char* kHeader = "newNO,oldNO,DZAO,WJIN,NJIN,GDU,BTYPE,匹配依据,Δ\n";

TEST_F(CatalogInterchange, BrandModelReachesTheOtherBrandsAndTheFileStaysAtRest) {
    const Bytes written = catalogue();
    test::writeFile(m_dir / "bde.mdb", written);
    const test::ProgramOutcome r = run({"interchange", "nsk 6204 ddu"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(kHeader) +
                         "6204-2RS,180204,NSK 6204DDU,47,20,14,深沟球轴承 0类,品牌型号,\n"
                         "6204-2RS,180204,SKF 6204-2RS1,47,20,14,深沟球轴承 0类,同型号,\n"
                         "6204-2RS,180204,NTN 6204LLU,47,20,14,深沟球轴承 0类,同型号,\n");
    EXPECT_EQ(r.err,
              "designation 6204DDU, brand NSK\n互换查询结果：3条，其中品牌型号1条、同型号2条\n");
    EXPECT_EQ(test::readBytes(m_dir / "bde.mdb"), written);
    EXPECT_EQ(filesLeft(), std::set<std::string>{"bde.mdb"});
}

TEST_F(CatalogInterchange, MeasuredSizeAndEquivalentShieldInChinese) {
    test::writeFile(m_dir / "bde.mdb", catalogue());
    test::ProgramOutcome r =
        run({"interchange", "--size", "19.9,47.1,", "--tolerance", "0.1"}, "zh_CN.UTF-8");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(kHeader) +
                         "6204-2RS,180204,SKF 6204-2RS1,47,20,14,深沟球轴承 0类,尺寸,0.2\n"
                         "6204-2RS,180204,NSK 6204DDU,47,20,14,深沟球轴承 0类,尺寸,0.2\n"
                         "6204-2RS,180204,NTN 6204LLU,47,20,14,深沟球轴承 0类,尺寸,0.2\n"
                         "6204-Z,60204,FAG 6204-ZR,47,20,14,深沟球轴承 0类,尺寸,0.2\n");
    EXPECT_EQ(r.err, "d 19.9 mm × D 47.1 mm ± 0.1 mm\n互换查询结果：4条，其中尺寸4条\n");
    r = run({"interchange", "6204 Z"});
    EXPECT_EQ(r.out,
              std::string(kHeader) + "6204-Z,60204,FAG 6204-ZR,47,20,14,深沟球轴承 0类,新型号,\n");
    r = run({"interchange", "6204ZE"});
    EXPECT_EQ(r.out, std::string(kHeader) +
                         "6204-Z,60204,FAG 6204-ZR,47,20,14,深沟球轴承 0类,等效密封,\n");
}

TEST_F(CatalogInterchange, SameSizeMarksAnotherType) {
    test::writeFile(m_dir / "bde.mdb", catalogue());
    const test::ProgramOutcome r = run({"interchange", "--same-size", "NJ210E"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "newNO,oldNO,DZAO,WJIN,NJIN,GDU,BTYPE,匹配依据,Δ,类型不同\n"
                     "NJ210E,42210E,SKF NJ210ECP,90,50,20,圆柱滚子轴承 2类,尺寸,0,\n"
                     "6210,210,SKF 6210,90,50,20,深沟球轴承 0类,尺寸,0,是\n");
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

} // namespace
