// Enquiry lists read from files: text in the encodings the import reads, the
// first sheet of a workbook made here with libzip, and files that cannot be
// read, each refused by name while a bad line inside a file is only that line.
#include "interchange/enquiry_file.h"

#include "table/text_encoding.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace bearing;
using namespace bearing::interchange;
namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class EnquiryFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("enquiry_") + info->name();
        for (char& c : name)
            c = c == '/' ? '_' : c;
        m_dir = fs::temp_directory_path() / name;
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path write(const std::string& name, const std::string& bytes) const {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // A zip of `entries`, as Excel packs a workbook.
    fs::path zip(const std::string& name, const Entries& entries) const {
        const fs::path path = m_dir / name;
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(archive, nullptr);
        for (const auto& [entry, content] : entries) {
            zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
            EXPECT_GE(zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
        }
        EXPECT_EQ(zip_close(archive), 0);
        return path;
    }

    fs::path m_dir;
};

std::string texts(const std::vector<EnquiryLine>& lines) {
    std::string out;
    for (const EnquiryLine& line : lines) {
        out += std::to_string(line.number) + ":" + line.text + "|";
        out += line.quantity ? std::to_string(*line.quantity) : "-";
        out += "|" + line.remark + (line.problem.empty() ? "" : "|!") + "\n";
    }
    return out;
}

std::string encoded(const std::string& utf8, const std::string& encoding) {
    std::string bytes;
    EXPECT_EQ(TextConverter(encoding, "UTF-8").convert(utf8, bytes), std::string::npos);
    return bytes;
}

const std::string kList = "6204\t10\t急用\n20 x 47 x 14  2套\n";
const std::string kRead = "1:6204|10|急用\n2:20 x 47 x 14|2|\n";

TEST_F(EnquiryFileTest, TextInEveryEncodingTheImportReads) {
    const std::vector<std::pair<std::string, std::string>> files{
        {"utf8.txt", kList},
        {"utf8-bom.csv", "\xEF\xBB\xBF" + kList},
        {"utf16le.txt", "\xFF\xFE" + encoded(kList, "UTF-16LE")},
        {"utf16be.txt", "\xFE\xFF" + encoded(kList, "UTF-16BE")},
        {"gb18030.csv", encoded(kList, "GB18030")},
    };
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(texts(readEnquiryFile(write(name, bytes))), kRead) << name;
}

TEST_F(EnquiryFileTest, BytesThatAreNoTextSpoilOnlyTheirLine) {
    // GB18030 has no character 0x80 (nor does UTF-8): the first line is read, the second kept.
    const std::string bytes = encoded("6204,1,急用\n", "GB18030") + "62\x80" + "5,2\n6206";
    EXPECT_EQ(texts(readEnquiryFile(write("list.csv", bytes))), "1:6204|1|急用\n2:62\xEF\xBF\xBD"
                                                                "5|2||!\n3:6206|-|\n");
}

const char* const kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
// Two sheets, the first in the workbook's order stored second in the zip.
const char* const kWorkbook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"询价\" sheetId=\"2\" r:id=\"rId7\"/>"
    "<sheet name=\"旧\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const char* const kRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId7\" Type=\"worksheet\" Target=\"/xl/worksheets/sheet2.xml\"/>"
    "</Relationships>";
// Rich text in runs, and a phonetic reading that is no part of the text.
const char* const kSharedStrings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<si><t>NSK 6204 DDU</t></si>"
    "<si><r><t>急</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">用 </t></r>"
    "<rPh sb=\"0\" eb=\"1\"><t>ji</t></rPh></si>"
    "<si><t>10件</t></si></sst>";
const char* const kOldSheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>wrong sheet</t></is></c></row>"
    "</sheetData></worksheet>";
const char* const kSheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<sheetData>"
    "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\"><v>10</v></c>"
    "<c r=\"C2\" t=\"s\"><v>1</v></c></row>"
    "<row r=\"4\"><c r=\"A4\"><v>6204</v></c><c r=\"C4\" t=\"inlineStr\"><is><t>备用</t></is></c>"
    "</row>"
    "<row r=\"5\"><c r=\"B5\"><v>3</v></c></row>"
    "<row r=\"6\"><c r=\"A6\" t=\"str\"><f>\"6205\"&amp;\"-2RS\"</f><v>6205-2RS</v></c>"
    "<c r=\"B6\" t=\"s\"><v>2</v></c></row>"
    "<row><c t=\"inlineStr\"><is><t>20x47x14</t></is></c><c><v>2.0000000000000004</v></c></row>"
    "</sheetData></worksheet>";

Entries workbook() {
    return {
        {"[Content_Types].xml", kContentTypes},         {"xl/workbook.xml", kWorkbook},
        {"xl/_rels/workbook.xml.rels", kRelationships}, {"xl/sharedStrings.xml", kSharedStrings},
        {"xl/worksheets/sheet1.xml", kOldSheet},        {"xl/worksheets/sheet2.xml", kSheet}};
}

TEST_F(EnquiryFileTest, WorkbookFirstSheetInTheWorkbooksOrder) {
    // Rows keep the sheet's numbers; a row without a designation stays, with its reason.
    EXPECT_EQ(texts(readEnquiryFile(zip("list.xlsx", workbook()))), "2:NSK 6204 DDU|10|急用\n"
                                                                    "4:6204|-|备用\n"
                                                                    "5:|3||!\n"
                                                                    "6:6205-2RS|10|\n"
                                                                    "7:20x47x14|2|\n");
}

TEST_F(EnquiryFileTest, WorkbookKnownByItsBytesWhateverItsName) {
    EXPECT_EQ(readEnquiryFile(zip("list.csv", workbook())).size(), 5u);
}

struct BadFileCase {
    const char* name;
    // The file's name and how it is made; empty content with no entries: not made.
    const char* file;
    std::string bytes;
    Entries entries;
    const char* says;
};

class EnquiryFileRefused : public EnquiryFileTest,
                           public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(EnquiryFileRefused, NamesTheFileAndSaysWhy) {
    const BadFileCase& c = GetParam();
    fs::path path = m_dir / c.file;
    if (!c.entries.empty())
        path = zip(c.file, c.entries);
    else if (!c.bytes.empty())
        path = write(c.file, c.bytes);
    else if (std::string(c.file) == "folder.csv")
        fs::create_directory(path);
    try {
        const auto lines = readEnquiryFile(path);
        FAIL() << "read " << lines.size() << " lines";
    } catch (const EnquiryFileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, EnquiryFileRefused,
    ::testing::Values(
        BadFileCase{"missing", "missing.csv", "", {}, "missing.csv"},
        BadFileCase{"folder", "folder.csv", "", {}, "文件夹"},
        BadFileCase{"xlsxNotAZip", "list.xlsx", "6204,10\n", {}, "zip"},
        BadFileCase{"truncatedZip", "cut.xlsx", std::string("PK\x03\x04\x14\x00", 6), {}, "zip"},
        BadFileCase{"zipWithoutWorkbook", "plain.xlsx", "", {{"readme.txt", "6204"}}, "没有工作表"},
        BadFileCase{"workbookWithoutSheet",
                    "empty.xlsx",
                    "",
                    {{"xl/workbook.xml", "<workbook><sheets/></workbook>"},
                     {"xl/_rels/workbook.xml.rels", kRelationships}},
                    "没有工作表"},
        BadFileCase{"sheetOfBrokenXml",
                    "broken.xlsx",
                    "",
                    {{"xl/workbook.xml", kWorkbook},
                     {"xl/_rels/workbook.xml.rels", kRelationships},
                     {"xl/worksheets/sheet2.xml", "<worksheet><sheetData><row>"}},
                    "XML"},
        BadFileCase{"utf16WithoutMark",
                    "utf16.txt",
                    std::string("6\0"
                                "2\0",
                                4),
                    {},
                    "UTF-16"}),
    bearing::test::CaseName());

} // namespace
