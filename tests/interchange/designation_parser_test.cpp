// Designations read as a structure: one row per writing, with the parts every
// reading must have, and the old national numbers as a table of their own.
#include "interchange/designation_parser.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace bearing::interchange;

namespace {

using enum ClosureClass;
using enum NumberingSystem;

struct ParseCase {
    const char* name;
    const char* text;
    // Every reading, in order, as the current system writes it.
    std::vector<std::string> readings;
    // The first reading's parts.
    const char* brand;
    const char* prefixes; // the codes, one space between
    const char* basic;
    std::optional<double> boreMm;
    const char* suffixes; // group:written, one space between
    std::optional<ClosureClass> closure;
    NumberingSystem system;
};

std::string prefixesOf(const Reading& r) {
    std::string out;
    for (const ReadPrefix& p : r.prefixes)
        out += (out.empty() ? "" : " ") + std::string(p.code);
    return out;
}

std::string suffixesOf(const Reading& r) {
    std::string out;
    for (const ReadSuffix& s : r.suffixes)
        out += (out.empty() ? "" : " ") + std::string(groupName(s.group)) + ":" + s.written;
    return out;
}

class ReadDesignation : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ReadDesignation, ReadsEachPart) {
    const ParseCase& c = GetParam();
    const std::vector<Reading> readings = readDesignation(c.text);
    std::vector<std::string> written;
    for (const Reading& r : readings)
        written.push_back(r.designation());
    EXPECT_EQ(written, c.readings);
    ASSERT_FALSE(readings.empty());
    const Reading& r = readings.front();
    EXPECT_EQ(r.brand, c.brand);
    EXPECT_EQ(prefixesOf(r), c.prefixes);
    EXPECT_EQ(r.basic, c.basic);
    EXPECT_EQ(r.boreMm, c.boreMm);
    EXPECT_EQ(suffixesOf(r), c.suffixes);
    EXPECT_EQ(r.closure, c.closure);
    EXPECT_EQ(r.system, c.system);
}

const std::nullopt_t open = std::nullopt;
const std::nullopt_t noBore = std::nullopt;

// One case a row: name, text, every reading; then the first reading's brand, prefixes, basic
// designation, bore, suffixes, closure class and numbering system.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Writings, ReadDesignation,
    ::testing::ValuesIn(std::vector<ParseCase>{
        // Brand words, case and full-width characters.
        {"brandSealClearance", "SKF 6204-2RS1/C3", {"6204-2RS/C3"}, "SKF", "", "6204", 20.0,
         "密封:2RS1 游隙:C3", ContactSealsBothSides, Current},
        {"brandRunIntoNumber", "skf6204", {"6204"}, "skf", "", "6204", 20.0,
         "", open, Current},
        {"fullWidth", "６２０４－２ＲＳ", {"6204-2RS"}, "", "", "6204", 20.0,
         "密封:2RS", ContactSealsBothSides, Current},
        // A base that is the start of a longer series is a bearing of its own.
        {"miniatureSingleDigitBore", "623", {"623"}, "", "", "623", 3.0,
         "", open, Current},
        {"longerSeriesSameStart", "6230", {"6230"}, "", "", "6230", 150.0,
         "", open, Current},
        {"cylindricalBoreCode", "NU220", {"NU220"}, "", "", "NU220", 100.0,
         "", open, Current},
        {"cylindricalWiderSeries", "NU2204", {"NU2204"}, "", "", "NU2204", 20.0,
         "", open, Current},
        {"extraThinSeries", "16004", {"16004"}, "", "", "16004", 20.0,
         "", open, Current},
        {"boreCodeZero", "6000", {"6000"}, "", "", "6000", 10.0,
         "", open, Current},
        {"boreCodeThree", "6203", {"6203"}, "", "", "6203", 17.0,
         "", open, Current},
        {"boreAfterSlash", "62/22", {"62/22"}, "", "", "62/22", 22.0,
         "", open, Current},
        {"fractionalBoreAfterSlash", "619/2.5", {"619/2.5"}, "", "", "619/2.5", 2.5,
         "", open, Current},
        // Run-together seal codes: the dimension tables say which numbers exist.
        {"runTogetherOnlyOneExists", "6082RS", {"608-2RS"}, "", "", "608", 8.0,
         "密封:2RS", ContactSealsBothSides, Current},
        {"runTogetherCommonest", "62042RS", {"6204-2RS"}, "", "", "6204", 20.0,
         "密封:2RS", ContactSealsBothSides, Current},
        {"runTogetherBothExist", "62202RS", {"6220-2RS", "62202-RS"}, "", "", "6220", 100.0,
         "密封:2RS", ContactSealsBothSides, Current},
        {"runTogetherShieldNoInchBase", "16002Z", {"16002-Z"}, "", "", "16002", 15.0,
         "密封:Z", ShieldOneSide, Current},
        {"separatorGivesOneReading", "6220-2RS", {"6220-2RS"}, "", "", "6220", 100.0,
         "密封:2RS", ContactSealsBothSides, Current},
        {"separatorKeepsLongNumber", "63002-RS1", {"63002-RS"}, "", "", "63002", 15.0,
         "密封:RS1", ContactSealOneSide, Current},
        // One closure or two; contact seal, non-contact seal, shield.
        {"oneShield", "6204-Z", {"6204-Z"}, "", "", "6204", 20.0,
         "密封:Z", ShieldOneSide, Current},
        {"twoShields", "6204ZZ", {"6204-2Z"}, "", "", "6204", 20.0,
         "密封:ZZ", ShieldsBothSides, Current},
        {"nonContactSeals", "6204-2RZ", {"6204-2RZ"}, "", "", "6204", 20.0,
         "密封:2RZ", NonContactSealsBothSides, Current},
        {"sealAndShield", "6204-RSZ", {"6204-RSZ"}, "", "", "6204", 20.0,
         "密封:RSZ", ContactSealAndShield, Current},
        {"nonContactSealAndShield", "6204-RZZ", {"6204-RZZ"}, "", "", "6204", 20.0,
         "密封:RZZ", NonContactSealAndShield, Current},
        {"ntnContact", "NTN 6204LLU", {"6204-2RS"}, "NTN", "", "6204", 20.0,
         "密封:LLU", ContactSealsBothSides, Current},
        {"ntnNonContact", "NTN 6204LLB", {"6204-2RZ"}, "NTN", "", "6204", 20.0,
         "密封:LLB", NonContactSealsBothSides, Current},
        {"ntnLightContact", "6204LLH", {"6204-LLH"}, "", "", "6204", 20.0,
         "密封:LLH", LowFrictionSealsBothSides, Current},
        {"nskContact", "NSK 6204DDU", {"6204-2RS"}, "NSK", "", "6204", 20.0,
         "密封:DDU", ContactSealsBothSides, Current},
        {"nskLightContact", "6204DDW", {"6204-DDW"}, "", "", "6204", 20.0,
         "密封:DDW", LowFrictionSealsBothSides, Current},
        {"nskNonContactPair", "6204VV", {"6204-2RZ"}, "", "", "6204", 20.0,
         "密封:VV", NonContactSealsBothSides, Current},
        {"nskSingleV", "NSK 6204V", {"6204-RZ"}, "NSK", "", "6204", 20.0,
         "密封:V", NonContactSealOneSide, Current},
        {"vWithoutNskIsFullComplement", "NCF2204V", {"NCF2204V"}, "", "", "NCF2204", 20.0,
         "内部设计:V", open, Current},
        {"skfLowFriction", "6204-2RSL", {"6204-2RSL"}, "", "", "6204", 20.0,
         "密封:2RSL", LowFrictionSealsBothSides, Current},
        {"skfLowFrictionT", "6204-2RST", {"6204-2RST"}, "", "", "6204", 20.0,
         "密封:2RST", LowFrictionSealsBothSides, Current},
        {"skfContactH", "6204-2RSH/C3", {"6204-2RS/C3"}, "", "", "6204", 20.0,
         "密封:2RSH 游隙:C3", ContactSealsBothSides, Current},
        {"fagContact", "FAG 6204-2RSR", {"6204-2RS"}, "FAG", "", "6204", 20.0,
         "密封:2RSR", ContactSealsBothSides, Current},
        {"fagHighPerformanceSeal", "6204-2HRS", {"6204-2RS"}, "", "", "6204", 20.0,
         "密封:2HRS", ContactSealsBothSides, Current},
        {"fagLipSeal", "6204-2BRS", {"6204-2RS"}, "", "", "6204", 20.0,
         "密封:2BRS", ContactSealsBothSides, Current},
        // DD: a pair of contact seals after a digit (KBC, NMB), of shields after Fafnir's K.
        {"ddAfterDigit", "6204DD", {"6204-2RS"}, "", "", "6204", 20.0,
         "密封:DD", ContactSealsBothSides, Current},
        {"kbcDd", "KBC 6204DD", {"6204-2RS"}, "KBC", "", "6204", 20.0,
         "密封:DD", ContactSealsBothSides, Current},
        {"fafnirKdd", "FAFNIR 204KDD", {"6204-2Z"}, "FAFNIR", "", "6204", 20.0,
         "密封:DD", ShieldsBothSides, InchMaker},
        {"fafnirKddNoBrand", "204KDD", {"6204-2Z"}, "", "", "6204", 20.0,
         "密封:DD", ShieldsBothSides, InchMaker},
        {"fafnirSeals", "9104PP", {"6004-2RS"}, "", "", "6004", 20.0,
         "密封:PP", ContactSealsBothSides, InchMaker},
        {"fafnirOneSeal", "FAFNIR 204P", {"6204-RS"}, "FAFNIR", "", "6204", 20.0,
         "密封:P", ContactSealOneSide, InchMaker},
        {"fafnirOpen", "204K", {"6204"}, "", "", "6204", 20.0,
         "", open, InchMaker},
        {"snrSeals", "SNR 6204EE", {"6204-2RS"}, "SNR", "", "6204", 20.0,
         "密封:EE", ContactSealsBothSides, Current},
        {"snrRollerDesignNotSeal", "SNR NU213EG15", {"NU213E/G15"}, "SNR", "", "NU213", 65.0,
         "内部设计:E 代号:G15", open, Current},
        {"mrcSeals", "MRC 204SFF", {"6204-2RS"}, "MRC", "", "6204", 20.0,
         "密封:FF", ContactSealsBothSides, InchMaker},
        // Clearance, tolerance and the other suffix groups.
        {"clearanceAfterSlash", "6204/C3", {"6204/C3"}, "", "", "6204", 20.0,
         "游隙:C3", open, Current},
        {"toleranceWithClearance", "6204-2RS/P63", {"6204-2RS/P63"}, "", "", "6204", 20.0,
         "密封:2RS 精度:P63 游隙:P63", ContactSealsBothSides, Current},
        {"vibrationAndHeat", "6204-2Z/Z3S1", {"6204-2Z/Z3S1"}, "", "", "6204", 20.0,
         "密封:2Z 振动:Z3 热稳定:S1", ShieldsBothSides, Current},
        {"shieldWithSnapRing", "6308-ZNR", {"6308-ZNR"}, "", "", "6308", 40.0,
         "密封:ZNR 止动槽:ZNR", ShieldOneSide, Current},
        {"sphericalDesignAndGroove", "22210CA/W33", {"22210CA/W33"}, "", "", "22210", 50.0,
         "内部设计:CA 润滑:W33", open, Current},
        {"taperThirty", "24122K30", {"24122K30"}, "", "", "24122", 110.0,
         "锥孔:K30", open, Current},
        {"designAndCage", "NU204ECP", {"NU204ECP"}, "", "", "NU204", 20.0,
         "内部设计:ECP 保持架:ECP", open, Current},
        {"contactAngleThenDesign", "7205BECBP", {"7205BE/CBP"}, "", "", "7205", 25.0,
         "接触角:B 内部设计:E 代号:CBP", open, Current},
        {"unknownCodeKeptWhole", "6204-2Z/VA208", {"6204-2Z/VA208"}, "", "", "6204", 20.0,
         "密封:2Z 代号:VA208", ShieldsBothSides, Current},
        // Prefixes, read only before a basic designation.
        {"stainless", "S6204-2Z", {"S6204-2Z"}, "", "S", "6204", 20.0,
         "密封:2Z", ShieldsBothSides, Current},
        {"ntnTaperedPrefix", "NTN 4T-30204", {"4T30204"}, "NTN", "4T", "30204", 20.0,
         "", open, Current},
        {"nskPrefixAndCage", "NSK HR30204J", {"HR30204/J"}, "NSK", "HR", "30204", 20.0,
         "保持架:J", open, Current},
        // Types beyond the radial series.
        {"insert", "UC204", {"UC204"}, "", "", "UC204", 20.0,
         "", open, Current},
        {"plain", "GE20ES", {"GE20ES"}, "", "", "GE20", 20.0,
         "内部设计:ES", open, Current},
        {"drawnCup", "HK1012", {"HK1012"}, "", "", "HK1012", 10.0,
         "", open, Current},
        {"needleWidthAfterSlash", "NK10/12", {"NK10/12"}, "", "", "NK10/12", 10.0,
         "", open, Current},
        {"miniatureMr", "MR105ZZ", {"MR105-2Z"}, "", "", "MR105", 5.0,
         "密封:ZZ", ShieldsBothSides, Current},
        {"flangedMiniature", "F623-2RS", {"F623-2RS"}, "", "", "F623", 3.0,
         "密封:2RS", ContactSealsBothSides, Current},
        {"inchR", "R8-2RS", {"R8-2RS"}, "", "", "R8", 12.7,
         "密封:2RS", ContactSealsBothSides, Current},
        // A number valid in both systems: the current reading first.
        {"angularOrOldTapered", "7204", {"7204", "30204"}, "", "", "7204", 20.0,
         "", open, Current},
        {"selfAligningOrOldCylindrical", "2204", {"2204", "N204"}, "", "", "2204", 20.0,
         "", open, Current},
        {"taperedOrOldCylindrical", "32204", {"32204", "NU204"}, "", "", "32204", 20.0,
         "", open, Current},
        {"oldNumberHoldsCurrentOne", "36204", {"7204C"}, "", "", "7204", 20.0,
         "接触角:C", open, OldNational},
        {"oldNumberNeedsWholeNumber", "7205BECBP2", {"7205BE/CBP2"}, "", "", "7205", 25.0,
         "接触角:B 内部设计:E 代号:CBP2", open, Current},
        // Nothing to read: the text as written, saying so.
        {"linearBushing", "LM13UU", {"LM13UU"}, "", "", "", noBore,
         "", open, Literal},
        {"empty", "", {""}, "", "", "", noBore,
         "", open, Literal},
        {"notAscii", "轴承", {"轴承"}, "", "", "", noBore,
         "", open, Literal},
        {"lettersOnly", "XYZ", {"XYZ"}, "", "", "", noBore,
         "", open, Literal},
        {"prefixAlone", "S", {"S"}, "", "", "", noBore,
         "", open, Literal}
    }),
    bearing::test::CaseName());
// clang-format on

TEST(ReadDesignation, LabelsEachOfSeveralReadings) {
    const std::vector<Reading> readings = readDesignation("62202RS");
    ASSERT_EQ(readings.size(), 2U);
    EXPECT_EQ(readings[0].label, "新型号，按 6220-2RS 读");
    EXPECT_EQ(readings[1].label, "新型号，按 62202-RS 读");
}

TEST(ReadDesignation, LabelsAnOldReadingWithTheNumberItMeans) {
    const std::vector<Reading> readings = readDesignation("7204");
    ASSERT_EQ(readings.size(), 2U);
    EXPECT_EQ(readings[0].label, "新型号");
    EXPECT_EQ(readings[1].label, "旧型号 7204，即 30204");
    EXPECT_FALSE(readings[1].numberSource.empty());
}

TEST(ReadDesignation, LiteralReadingSaysItWasNotRead) {
    const Reading r = readDesignation("  LM13UU ").front();
    EXPECT_EQ(r.written, "LM13UU");
    EXPECT_EQ(r.label, "未能识别的型号，按原文查找");
}

TEST(ReadDesignation, VeryLongTextIsReadLiterally) {
    const std::string text(200, '6');
    const std::vector<Reading> readings = readDesignation(text);
    ASSERT_EQ(readings.size(), 1U);
    EXPECT_EQ(readings.front().system, Literal);
}

struct OldCase {
    const char* name;
    const char* old;
    const char* current;
};

class OldNumber : public ::testing::TestWithParam<OldCase> {};

TEST_P(OldNumber, StandsForTheCurrentNumber) {
    const std::vector<Reading> readings = readDesignation(GetParam().old);
    std::vector<std::string> old;
    for (const Reading& r : readings)
        if (r.system == OldNational)
            old.push_back(r.designation());
    EXPECT_EQ(old, std::vector<std::string>{GetParam().current});
}

INSTANTIATE_TEST_SUITE_P(
    GbBefore1993, OldNumber,
    ::testing::Values(
        OldCase{"deepGrooveOpen", "204", "6204"}, OldCase{"deepGrooveExtraLight", "104", "6004"},
        OldCase{"oneShield", "60204", "6204-Z"}, OldCase{"twoShields", "80204", "6204-2Z"},
        OldCase{"oneSeal", "160204", "6204-RS"}, OldCase{"twoSeals", "180204", "6204-2RS"},
        OldCase{"ultraLightWidthDigit", "1000804", "61804"},
        OldCase{"extraThin", "7000104", "16004"}, OldCase{"angular15", "36204", "7204C"},
        OldCase{"angular25", "46204", "7204AC"}, OldCase{"angular40", "66204", "7204B"},
        OldCase{"tapered", "7204", "30204"}, OldCase{"taperedWide", "7504", "32204"},
        OldCase{"taperedWidthDigit", "2007104", "32004"}, OldCase{"cylindricalN", "2204E", "N204E"},
        OldCase{"cylindricalNu", "32204E", "NU204E"}, OldCase{"cylindricalNj", "42205E", "NJ205E"},
        OldCase{"selfAligningTaperedBore", "111210", "1210K"},
        OldCase{"sphericalWithGroove", "53510", "22210/W33"},
        OldCase{"thrustBall", "8204", "51204"}, OldCase{"needle", "4544904", "NA4904"}),
    bearing::test::CaseName());

// A number held inside an old number is not that old number's bearing.
TEST(OldNumber, IsReadOnlyWhole) {
    for (const char* current : {"6204", "6204-2RS", "30204", "51204", "7204C"})
        for (const Reading& r : readDesignation(current))
            EXPECT_NE(r.system, OldNational) << current << " read as " << r.designation();
}

} // namespace
