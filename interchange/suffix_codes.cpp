// The suffix codes, as the standards' and makers' designation tables give them.
#include "interchange/suffix_codes.h"

#include <array>

namespace bearing::interchange {

namespace {

constexpr std::string_view kGb = "GB/T 272-2017 滚动轴承 代号方法, 后置代号";
constexpr std::string_view kIsoClearance =
    "ISO 5753-1:2009 Rolling bearings, internal clearance, radial internal clearance groups";
constexpr std::string_view kIsoTolerance =
    "ISO 492:2014 Rolling bearings, radial bearings, tolerance classes; ABEC: ABMA Std 20";
constexpr std::string_view kAbma = "ABMA Std 20, ABEC tolerance classes";
constexpr std::string_view kZVibration =
    "JB/T 10187 滚动轴承 深沟球轴承振动（加速度）技术条件, 振动组别 Z1-Z4";
constexpr std::string_view kVVibration =
    "JB/T 7047 滚动轴承 深沟球轴承振动（速度）技术条件, 振动组别 V1-V4";
constexpr std::string_view kSkf = "SKF, deep groove ball bearings, designation system (skf.com)";
constexpr std::string_view kSkfSuffixes =
    "SKF Rolling bearings catalogue (PUB BU/P1 17000 EN), designation suffixes";
constexpr std::string_view kSchaeffler = "Schaeffler Rolling Bearings (HR 1), designations";
constexpr std::string_view kNsk =
    "NSK Rolling Bearings catalogue (CAT. No. E1102), bearing numbers";
constexpr std::string_view kNtn =
    "NTN Ball and Roller Bearings catalogue (CAT. No. 2202/E), bearing numbers";
constexpr std::string_view kNachi = "NACHI Ball and Roller Bearings catalogue, bearing numbers";
constexpr std::string_view kTimken =
    "Timken (Fafnir) ball bearing catalogue, seal and shield suffixes";
constexpr std::string_view kMrc = "MRC ball bearing catalogue, S-type suffixes Z, ZZ, F, FF";
constexpr std::string_view kNmb =
    "NMB part numbering (nmbtc.com): D, DD rubber seals; S, SS shields";
constexpr std::string_view kKbc = "KBC deep groove ball bearings, seal suffixes D, DD (contact)";
constexpr std::string_view kSnr = "NTN-SNR ball bearing catalogue, seal suffixes E, EE";

constexpr std::string_view kNmbKbc = "NMB|KBC|EZO";
constexpr std::string_view kInchMakers = "FAFNIR|TORRINGTON FAFNIR|TORRINGTON|TIMKEN|MRC";

using enum SuffixGroup;
using enum ClosureClass;
using P = CodePlace;

constexpr SuffixCode closure(std::string_view code, ClosureClass kind, std::string_view source,
                             std::string_view brands = {}, CodePlace place = P::Anywhere) {
    return {code, Closure, closureMeaning(kind), closureMeaning(kind), source, brands, place, kind};
}

constexpr SuffixCode kCodes[]{
    // Seals and shields.
    closure("2RS", ContactSealsBothSides, kGb),
    closure("RS", ContactSealOneSide, kGb),
    closure("2RZ", NonContactSealsBothSides, kGb),
    closure("RZ", NonContactSealOneSide, kGb),
    closure("2Z", ShieldsBothSides, kGb),
    closure("Z", ShieldOneSide, kGb),
    closure("RSZ", ContactSealAndShield, kGb),
    closure("RZZ", NonContactSealAndShield, kGb),
    closure("ZZ", ShieldsBothSides, kNsk),
    closure("2RS1", ContactSealsBothSides, kSkf),
    closure("RS1", ContactSealOneSide, kSkf),
    closure("2RS2", ContactSealsBothSides, kSkf),
    closure("RS2", ContactSealOneSide, kSkf),
    closure("2RSH", ContactSealsBothSides, kSkf),
    closure("RSH", ContactSealOneSide, kSkf),
    closure("2RSL", LowFrictionSealsBothSides, kSkf),
    closure("RSL", LowFrictionSealOneSide, kSkf),
    closure("2RST", LowFrictionSealsBothSides, kSkf),
    closure("RST", LowFrictionSealOneSide, kSkf),
    closure("2RSR", ContactSealsBothSides, kSchaeffler),
    closure("RSR", ContactSealOneSide, kSchaeffler),
    closure("2HRS", ContactSealsBothSides, kSchaeffler),
    closure("HRS", ContactSealOneSide, kSchaeffler),
    closure("2BRS", ContactSealsBothSides, kSchaeffler),
    closure("BRS", ContactSealOneSide, kSchaeffler),
    closure("2ZR", ShieldsBothSides, kSchaeffler),
    closure("ZR", ShieldOneSide, kSchaeffler),
    closure("DDU", ContactSealsBothSides, kNsk),
    closure("DU", ContactSealOneSide, kNsk),
    closure("DDW", LowFrictionSealsBothSides, kNsk),
    closure("DW", LowFrictionSealOneSide, kNsk),
    closure("VV", NonContactSealsBothSides, kNsk),
    closure("V", NonContactSealOneSide, kNsk, "NSK"),
    closure("LLU", ContactSealsBothSides, kNtn),
    closure("LU", ContactSealOneSide, kNtn),
    closure("LLB", NonContactSealsBothSides, kNtn),
    closure("LB", NonContactSealOneSide, kNtn),
    closure("LLH", LowFrictionSealsBothSides, kNtn),
    closure("LH", LowFrictionSealOneSide, kNtn),
    closure("2NSE", ContactSealsBothSides, kNachi),
    closure("NSE", ContactSealOneSide, kNachi),
    closure("2NKE", NonContactSealsBothSides, kNachi),
    closure("NKE", NonContactSealOneSide, kNachi),
    closure("ZZE", ShieldsBothSides, kNachi),
    closure("ZE", ShieldOneSide, kNachi),
    closure("PP", ContactSealsBothSides, kTimken),
    // After a digit DD is a pair of contact seals (KBC, NMB); after the K of an
    // inch maker's number it is a pair of shields.
    closure("DD", ContactSealsBothSides, kNmb),
    closure("DD", ContactSealsBothSides, kKbc, "KBC"),
    closure("D", ContactSealOneSide, kNmb, kNmbKbc),
    closure("SS", ShieldsBothSides, kNmb),
    closure("S", ShieldOneSide, kNmb, "NMB|EZO"),
    closure("EE", ContactSealsBothSides, kSnr, "SNR", P::AfterDeepGrooveBase),
    closure("E", ContactSealOneSide, kSnr, "SNR", P::AfterDeepGrooveBase),
    closure("DD", ShieldsBothSides, kTimken, {}, P::AfterInchMakerMark),
    closure("D", ShieldOneSide, kTimken, {}, P::AfterInchMakerMark),
    closure("PP", ContactSealsBothSides, kTimken, {}, P::AfterInchMakerMark),
    closure("P", ContactSealOneSide, kTimken, {}, P::AfterInchMakerMark),
    closure("ZZ", ShieldsBothSides, kMrc, "MRC", P::AfterInchMakerMark),
    closure("Z", ShieldOneSide, kMrc, "MRC", P::AfterInchMakerMark),
    closure("FF", ContactSealsBothSides, kMrc, "MRC", P::AfterInchMakerMark),
    closure("F", ContactSealOneSide, kMrc, "MRC", P::AfterInchMakerMark),
    closure("DD", ShieldsBothSides, kTimken, kInchMakers),

    // Contact angle of angular-contact ball bearings.
    {"C", ContactAngle, "C", "接触角 15°", kGb, {}, P::AfterAngularContactBase},
    {"AC", ContactAngle, "AC", "接触角 25°", kGb, {}, P::AfterAngularContactBase},
    {"B", ContactAngle, "B", "接触角 40°", kGb, {}, P::AfterAngularContactBase},
    {"A", ContactAngle, "A", "接触角 30°", kSkfSuffixes, {}, P::AfterAngularContactBase},

    // Internal design.
    {"A", InternalDesign, "A", "内部结构改变", kGb},
    {"E", InternalDesign, "E", "加强型内部设计（各制造厂含义不同）", kGb},
    {"CA", InternalDesign, "CA", "调心滚子轴承 CA 型内部设计（内圈带挡边，实体保持架）",
     kSkfSuffixes},
    {"CC", InternalDesign, "CC", "调心滚子轴承 CC 型内部设计（对称滚子，浮动导环）", kSkfSuffixes},
    {"E1", InternalDesign, "E1", "加强型内部设计（调心滚子轴承）", kSchaeffler},
    {"X", InternalDesign, "X", "外形尺寸改为 ISO 标准", kSkfSuffixes},
    {"Q", InternalDesign, "Q", "优化接触几何与表面（圆锥滚子轴承）", kSkfSuffixes},
    {"XL", InternalDesign, "XL", "X-life 高性能设计", kSchaeffler},
    {"V", InternalDesign, "V", "满装滚动体（无保持架）", kGb},
    {"ES", InternalDesign, "ES", "外圈单缝，有润滑油槽和油孔（向心关节轴承）",
     "GB/T 9163-2001 关节轴承 向心关节轴承"},

    // Cages.
    // EC is read only with the cage after it (ECP): in 7205BECBP the E and C are apart.
    {"EC", InternalDesign, "EC", "优化内部设计（加强滚子组）", kSkfSuffixes, {}, P::InCombinedCode},
    {"M", Cage, "M", "黄铜实体保持架", kSkfSuffixes},
    {"MA", Cage, "MA", "黄铜实体保持架，外圈引导", kSkfSuffixes},
    {"MB", Cage, "MB", "黄铜实体保持架，内圈引导", kSkfSuffixes},
    {"M1", Cage, "M1", "黄铜实体保持架，滚动体引导", kSchaeffler},
    {"J", Cage, "J", "钢板冲压保持架", kSkfSuffixes},
    {"J2", Cage, "J2", "钢板冲压保持架", kSkfSuffixes},
    {"P", Cage, "P", "玻璃纤维增强聚酰胺 66 保持架", kSkfSuffixes},
    {"TN", Cage, "TN", "聚酰胺 66 注塑保持架", kSkfSuffixes},
    {"TN9", Cage, "TN9", "玻璃纤维增强聚酰胺 66 保持架", kSkfSuffixes},
    {"TNH", Cage, "TNH", "玻璃纤维增强聚醚醚酮保持架", kSkfSuffixes},
    {"TV", Cage, "TV", "玻璃纤维增强聚酰胺保持架", kSchaeffler},
    {"TVH", Cage, "TVH", "玻璃纤维增强聚酰胺保持架", kSchaeffler},
    {"TVP", Cage, "TVP", "玻璃纤维增强聚酰胺保持架", kSchaeffler},
    {"TVP2", Cage, "TVP2", "玻璃纤维增强聚酰胺保持架", kSchaeffler},
    {"T", Cage, "T", "聚酰胺保持架", kNsk, "NSK"},
    {"T2", Cage, "T2", "聚酰胺保持架", kNtn, "NTN"},

    // Clearance, tolerance, vibration, heat stabilisation.
    {"C2", Clearance, "C2", "径向游隙小于普通组", kIsoClearance},
    {"CN", Clearance, "CN", "普通组径向游隙", kIsoClearance},
    {"C3", Clearance, "C3", "径向游隙大于普通组", kIsoClearance},
    {"C4", Clearance, "C4", "径向游隙大于 C3 组", kIsoClearance},
    {"C5", Clearance, "C5", "径向游隙大于 C4 组", kIsoClearance},
    {"P0", Tolerance, "P0", "精度等级 普通级（约相当于 ABEC 1）", kIsoTolerance},
    {"P6", Tolerance, "P6", "精度等级 6 级（约相当于 ABEC 3）", kIsoTolerance},
    {"P5", Tolerance, "P5", "精度等级 5 级（约相当于 ABEC 5）", kIsoTolerance},
    {"P4", Tolerance, "P4", "精度等级 4 级（约相当于 ABEC 7）", kIsoTolerance},
    {"P2", Tolerance, "P2", "精度等级 2 级（约相当于 ABEC 9）", kIsoTolerance},
    {"ABEC1", Tolerance, "P0", "精度等级 ABEC 1（约相当于普通级）", kAbma},
    {"ABEC3", Tolerance, "P6", "精度等级 ABEC 3（约相当于 6 级）", kAbma},
    {"ABEC5", Tolerance, "P5", "精度等级 ABEC 5（约相当于 5 级）", kAbma},
    {"ABEC7", Tolerance, "P4", "精度等级 ABEC 7（约相当于 4 级）", kAbma},
    {"ABEC9", Tolerance, "P2", "精度等级 ABEC 9（约相当于 2 级）", kAbma},
    {"Z1", VibrationNoise, "Z1", "振动加速度 Z1 组", kZVibration},
    {"Z2", VibrationNoise, "Z2", "振动加速度 Z2 组", kZVibration},
    {"Z3", VibrationNoise, "Z3", "振动加速度 Z3 组", kZVibration},
    {"Z4", VibrationNoise, "Z4", "振动加速度 Z4 组", kZVibration},
    {"V1", VibrationNoise, "V1", "振动速度 V1 组", kVVibration},
    {"V2", VibrationNoise, "V2", "振动速度 V2 组", kVVibration},
    {"V3", VibrationNoise, "V3", "振动速度 V3 组", kVVibration},
    {"V4", VibrationNoise, "V4", "振动速度 V4 组", kVVibration},
    {"S0", HeatStabilisation, "S0", "套圈热稳定处理，工作温度至 150 °C", kGb},
    {"S1", HeatStabilisation, "S1", "套圈热稳定处理，工作温度至 200 °C", kGb},
    {"S2", HeatStabilisation, "S2", "套圈热稳定处理，工作温度至 250 °C", kGb},
    {"S3", HeatStabilisation, "S3", "套圈热稳定处理，工作温度至 300 °C", kGb},
    {"S4", HeatStabilisation, "S4", "套圈热稳定处理，工作温度至 350 °C", kGb},

    // Lubrication, bore, outer ring.
    {"W33", Lubrication, "W33", "外圈有润滑油槽和三个润滑油孔", kSkfSuffixes},
    {"E4", Lubrication, "W33", "外圈有润滑油槽和润滑油孔", kNsk, "NSK"},
    {"K", TaperedBore, "K", "1:12 锥孔", kGb},
    {"K30", TaperedBore, "K30", "1:30 锥孔", kGb},
    {"N", SnapRing, "N", "外圈止动槽", kGb},
    {"NR", SnapRing, "NR", "外圈止动槽，带止动环", kGb},
};

constexpr std::array kCombined{
    CombinedCode{"P62", "P6", "C2", kGb},         CombinedCode{"P63", "P6", "C3", kGb},
    CombinedCode{"P64", "P6", "C4", kGb},         CombinedCode{"P52", "P5", "C2", kGb},
    CombinedCode{"P53", "P5", "C3", kGb},         CombinedCode{"P54", "P5", "C4", kGb},
    CombinedCode{"P42", "P4", "C2", kGb},         CombinedCode{"P43", "P4", "C3", kGb},
    CombinedCode{"ZNR", "Z", "NR", kSkf},         CombinedCode{"2ZNR", "2Z", "NR", kSkf},
    CombinedCode{"ECP", "EC", "P", kSkfSuffixes}, CombinedCode{"ECM", "EC", "M", kSkfSuffixes},
    CombinedCode{"ECJ", "EC", "J", kSkfSuffixes}, CombinedCode{"EMA", "E", "MA", kTimken},
};

} // namespace

std::string_view groupName(SuffixGroup group) {
    switch (group) {
    case InternalDesign:
        return "内部设计";
    case ContactAngle:
        return "接触角";
    case Closure:
        return "密封";
    case Cage:
        return "保持架";
    case Clearance:
        return "游隙";
    case Tolerance:
        return "精度";
    case VibrationNoise:
        return "振动";
    case HeatStabilisation:
        return "热稳定";
    case Lubrication:
        return "润滑";
    case TaperedBore:
        return "锥孔";
    case SnapRing:
        return "止动槽";
    case Material:
        return "材料";
    case Unknown:
        return "代号";
    }
    return {};
}

std::span<const SuffixCode> suffixCodes() {
    return kCodes;
}

bool brandListed(std::string_view brands, std::string_view brand) {
    while (!brand.empty() && !brands.empty()) {
        const std::size_t bar = brands.find('|');
        if (brands.substr(0, bar) == brand)
            return true;
        if (bar == std::string_view::npos)
            break;
        brands.remove_prefix(bar + 1);
    }
    return false;
}

std::span<const CombinedCode> combinedCodes() {
    return kCombined;
}

const SuffixCode* suffixCode(std::string_view code, std::string_view brand, CodePlace place) {
    const SuffixCode* common = nullptr;
    for (const SuffixCode& entry : kCodes) {
        if (entry.code != code || entry.place != place)
            continue;
        if (entry.brands.empty()) {
            if (!common)
                common = &entry;
        } else if (brandListed(entry.brands, brand)) {
            return &entry;
        }
    }
    return common;
}

} // namespace bearing::interchange
