// bearing-catalog import of catalogues as maintainers bring them: the grid's titles, names in any
// case, missing columns, numbers and text in the dimension columns, and the spreadsheet encodings.
#include "jet/jet_reader.h"
#include "platform/file_io.h"
#include "table/text_encoding.h"

#include "tests/support/case_name.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace bearing;
namespace fs = std::filesystem;

namespace {

const char* kindName(StoredType stored) {
    switch (stored) {
    case StoredType::Number:
        return "Number";
    case StoredType::Text:
        return "Text";
    case StoredType::Memo:
        return "Memo";
    default:
        return "other";
    }
}

struct ImportCase {
    const char* name;
    std::string csv; // UTF-8, written in `encoding`
    std::vector<std::string> options;
    int status;
    // Each stored column as "name kind"; empty when the import is refused.
    std::vector<std::string> stored;
    // A piece of what the import says: the summary's lines, or the refusal.
    std::string message;
    std::string encoding = "UTF-8";
    std::string table = "ZQbearing";
};

void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<std::string> kSevenAsSearched{"newNO Text",  "oldNO Text",  "DZAO Text",
                                                "WJIN Number", "NJIN Number", "GDU Number",
                                                "BTYPE Text"};

// As the window's export writes the grid: its titles, a byte-order mark, CR LF.
const std::string kGridExport = "\xEF\xBB\xBF新型号,旧型号,品牌型号,外径,内径,高度,轴承类型\r\n"
                                "6204,180204,SKF 6204,47,20,14,深沟球轴承 0类\r\n"
                                "30204,7204,SKF 30204,47,20,15.25,圆锥滚子轴承 7类\r\n";

const std::string kHeader = "newNO,oldNO,DZAO,WJIN,NJIN,GDU,BTYPE\n";

class CatalogImport : public testing::TestWithParam<ImportCase> {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("catalog_import_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
};

TEST_P(CatalogImport, storesTheColumnsAndSaysHow) {
    const ImportCase& c = GetParam();
    std::string bytes = c.csv;
    if (c.encoding != "UTF-8") {
        ASSERT_EQ(TextConverter(c.encoding, "UTF-8").convert(c.csv, bytes), std::string::npos);
    }
    const fs::path csv = m_dir / "in.csv";
    std::ofstream(csv, std::ios::binary) << bytes;
    const fs::path mdb = m_dir / "bde.mdb";
    std::vector<std::string> args{"import"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.insert(args.end(), {csv.string(), mdb.string()});
    // The messages checked here are the English ones, whatever the locale of the run.
    const test::ProgramOutcome r =
        test::runProgram(BEARING_CATALOG_EXE, args, {{}, m_dir, "C.UTF-8"});
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    if (c.stored.empty()) {
        EXPECT_FALSE(fs::exists(mdb));
        return;
    }
    const JetDatabase db(readWholeFile(mdb));
    const auto table = db.readTable(c.table);
    ASSERT_TRUE(table);
    std::vector<std::string> stored;
    for (const auto& column : table->columns())
        stored.push_back(column.name + " " + kindName(column.stored));
    EXPECT_EQ(stored, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CatalogImport,
    testing::Values(
        ImportCase{"gridTitles",
                   kGridExport,
                   {},
                   0,
                   kSevenAsSearched,
                   "  newNO (from \"新型号\"): Text\n"
                   "  oldNO (from \"旧型号\"): Text\n"
                   "  DZAO (from \"品牌型号\"): Text\n"
                   "  WJIN (from \"外径\"): Long, every value a whole number\n"
                   "  NJIN (from \"内径\"): Long, every value a whole number\n"
                   "  GDU (from \"高度\"): Double, every value a number\n"
                   "  BTYPE (from \"轴承类型\"): Text\n"},
        // Excel on a Chinese system saves the grid's export again as GB18030.
        ImportCase{"gridTitlesInGb18030",
                   kGridExport.substr(3),
                   {},
                   0,
                   kSevenAsSearched,
                   "(read as GB18030)\n  newNO (from \"新型号\"): Text\n",
                   "GB18030"},
        ImportCase{"namesInAnyCase",
                   "NEWNO,oldno,Dzao,wjin,NJIN,Gdu,bType,Remark\n6204,204,SKF 6204,47,20,14,x,y\n",
                   {},
                   0,
                   {"newNO Text", "oldNO Text", "DZAO Text", "WJIN Number", "NJIN Number",
                    "GDU Number", "BTYPE Text", "Remark Text"},
                   "  BTYPE (from \"bType\"): Text\n  Remark: Text\n"},
        ImportCase{"numericLookingModelsStayText",
                   kHeader + "06204,204,6204,47,20,14,0\n",
                   {},
                   0,
                   kSevenAsSearched,
                   "  newNO: Text\n  oldNO: Text\n  DZAO: Text\n"},
        ImportCase{"dimensionWithTextStaysText",
                   kHeader + "6204,,,47,20,14,x\n6205,,,4x7,25,15,x\n",
                   {},
                   0,
                   {"newNO Text", "oldNO Text", "DZAO Text", "WJIN Text", "NJIN Number",
                    "GDU Number", "BTYPE Text"},
                   "  WJIN: Text: line 3 holds \"4x7\", which is not a number\n"},
        ImportCase{"textKeepsADimensionText",
                   kHeader + "6204,,,47,20,14,x\n",
                   {"--text", "高度"},
                   0,
                   {"newNO Text", "oldNO Text", "DZAO Text", "WJIN Number", "NJIN Number",
                    "GDU Text", "BTYPE Text"},
                   "  GDU: Text, as the command line names it\n"},
        ImportCase{"doubleAsScriptsGiveIt",
                   kHeader + "6204,,,47,20,14,x\n",
                   {"--double", "WJIN,NJIN,GDU"},
                   0,
                   kSevenAsSearched,
                   "  WJIN: Double, as the command line names it\n"},
        ImportCase{"missingColumnRefused",
                   "newNO,oldNO,DZAO,WJIN,NJIN,GDU\n6204,,,47,20,14\n",
                   {},
                   1,
                   {},
                   "lacks the columns the search needs: BTYPE (轴承类型); add them, or give "
                   "--allow-missing to import it without them\n"},
        ImportCase{
            "missingColumnAllowed",
            "newNO,oldNO,DZAO,WJIN,NJIN,GDU\n6204,,,47,20,14\n",
            {"--allow-missing"},
            0,
            {"newNO Text", "oldNO Text", "DZAO Text", "WJIN Number", "NJIN Number", "GDU Number"},
            "The search refuses this file until it has the columns BTYPE (轴承类型).\n"},
        ImportCase{"modelAsNumberRefused",
                   kHeader + "6204,,,47,20,14,x\n",
                   {"--long", "newNO"},
                   1,
                   {},
                   "--long names column \"newNO\", which holds model numbers, brand models or "
                   "bearing types and is always stored as text\n"},
        ImportCase{
            "titleBesideItsNameRefused",
            "newNO,新型号,oldNO,DZAO,WJIN,NJIN,GDU,BTYPE\n1,2,,,47,20,14,x\n",
            {},
            1,
            {},
            "line 1, column 2 (新型号): columns \"newNO\" and \"新型号\" both stand for newNO; "
            "keep one of them\n"},
        ImportCase{"anotherTableAsWritten",
                   "part,外径\nA,47\n",
                   {"--table", "Parts"},
                   0,
                   {"part Text", "外径 Text"},
                   "  part: Text\n  外径: Text\n",
                   "UTF-8",
                   "Parts"}),
    bearing::test::CaseName());

} // namespace
