// Designations split into their parts, each part read in the published tables.
#include "interchange/explanation.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bearing::interchange;

namespace {

struct ExplainCase {
    const char* name;
    const char* designation;
    const char* text;
    std::vector<std::string> unknownParts;
};

class Explain : public ::testing::TestWithParam<ExplainCase> {};

TEST_P(Explain, SaysWhatEachPartMeans) {
    const Explanation e = explain(GetParam().designation);
    EXPECT_EQ(e.text(), GetParam().text);
    std::vector<std::string> unknown;
    for (const auto& part : e.prefixes)
        if (!part.known())
            unknown.push_back(part.code);
    if (!e.base.known())
        unknown.push_back(e.base.code);
    for (const auto& part : e.suffixes)
        if (!part.known())
            unknown.push_back(part.code);
    EXPECT_EQ(unknown, GetParam().unknownParts);
}

const std::vector<std::string> allKnown;

INSTANTIATE_TEST_SUITE_P(
    Designations, Explain,
    ::testing::Values(
        ExplainCase{"brandSealAndClearance", "SKF 6204-2RS1/C3",
                    "SKF 6204 深沟球轴承 · 2RS1 两面接触式密封 · C3 径向游隙大于普通组", allKnown},
        ExplainCase{"runTogetherSeal", "62042RS", "6204 深沟球轴承 · 2RS 两面接触式密封", allKnown},
        ExplainCase{"nskSealAndShield", "6204DDU", "6204 深沟球轴承 · DDU 两面接触式密封",
                    allKnown},
        ExplainCase{"shieldsAndClearance", "6204ZZC3",
                    "6204 深沟球轴承 · ZZ 两面防尘盖 · C3 径向游隙大于普通组", allKnown},
        ExplainCase{"nonContact", "6204-2RZ", "6204 深沟球轴承 · 2RZ 两面非接触式密封", allKnown},
        ExplainCase{"snapRing", "6308NR", "6308 深沟球轴承 · NR 外圈止动槽，带止动环", allKnown},
        ExplainCase{"taperedBore", "22210K", "22210 调心滚子轴承 · K 1:12 锥孔", allKnown},
        ExplainCase{"taperThirty", "24122K30", "24122 调心滚子轴承 · K30 1:30 锥孔", allKnown},
        ExplainCase{"angularContactAngle", "7205AC/P5",
                    "7205 角接触球轴承 · AC 接触角 25° · P5 精度等级 5 级（约相当于 ABEC 5）",
                    allKnown},
        ExplainCase{"cBesideAngularContactIsTheAngle", "7205C", "7205 角接触球轴承 · C 接触角 15°",
                    allKnown},
        ExplainCase{"cylindricalRollerWithCage", "NU204EM",
                    "NU204 圆柱滚子轴承 · E 加强型内部设计（各制造厂含义不同） · M 黄铜实体保持架",
                    allKnown},
        ExplainCase{"stainlessPrefix", "S6204-2Z", "S 不锈钢 · 6204 深沟球轴承 · 2Z 两面防尘盖",
                    allKnown},
        ExplainCase{"boreAfterSlash", "619/2.5", "619/2.5 深沟球轴承", allKnown},
        ExplainCase{"unknownSuffixIsMakerSpecific",
                    "6204-2Z/VA208",
                    "6204 深沟球轴承 · 2Z 两面防尘盖 · VA208 制造厂自定的代号，含义以该厂样本为准",
                    {"VA208"}},
        ExplainCase{"unknownRunEndsAtSeparator",
                    "7205BECBP",
                    "7205 角接触球轴承 · B 接触角 40° · E 加强型内部设计（各制造厂含义不同） · CBP "
                    "制造厂自定的代号，含义以该厂样本为准",
                    {"CBP"}},
        ExplainCase{
            "noBaseNumber", "LM13UU", "LM13UU 制造厂自定的代号，含义以该厂样本为准", {"LM13UU"}},
        ExplainCase{"combinedCodeIsOnePart", "6204/P63",
                    "6204 深沟球轴承 · P63 精度等级 6 级（约相当于 ABEC 3），径向游隙大于普通组",
                    allKnown},
        ExplainCase{"oldNumber", "36204", "36204 旧型号，即 7204C 角接触球轴承", allKnown},
        ExplainCase{"validInBothSystemsExplainsCurrent", "2204E",
                    "2204 调心球轴承 · E 加强型内部设计（各制造厂含义不同）", allKnown},
        ExplainCase{"brandDecidesDd", "FAFNIR 204KDD",
                    "FAFNIR 204 英制厂家型号，即 6204-2Z 深沟球轴承 · DD 两面防尘盖", allKnown},
        ExplainCase{"ddAfterDigitIsSeals", "KBC 6204DD", "KBC 6204 深沟球轴承 · DD 两面接触式密封",
                    allKnown}),
    bearing::test::CaseName());

// Codes of the standards and of the makers' published tables are read, never
// called the maker's own.
TEST(Explain, StandardCodesAreNotMakerSpecific) {
    for (const char* designation :
         {"6204/Z1",  "6204/Z2",     "6204/Z3",     "6204/Z4",     "6204/V1", "6204/V2", "6204/V3",
          "6204/V4",  "6204/P63",    "22210CA/W33", "22210CC/W33", "UC204",   "GE20ES",  "HK1012",
          "MR105ZZ",  "NU204E-TVP2", "6204TN",      "7204A",       "NU220MB", "22210E1", "6204SS",
          "6308-ZNR", "6204-2RS/S1", "1210K",       "6204/ABEC5",  "NCF2204V"}) {
        const Explanation e = explain(designation);
        EXPECT_TRUE(e.base.known()) << designation;
        for (const auto& part : e.suffixes)
            EXPECT_TRUE(part.known()) << designation << ": " << part.code;
    }
}

TEST(Explain, EveryKnownPartNamesItsSource) {
    const Explanation e = explain("SKF 6204-2RS1/C3");
    EXPECT_FALSE(e.base.source.empty());
    for (const auto& part : e.suffixes)
        EXPECT_FALSE(part.source.empty()) << part.code;
}

} // namespace
