// Designation tables, each entry with the document it comes from.
#include "interchange/designation_tables.h"

#include <array>

namespace bearing::interchange {

namespace {

constexpr std::string_view kGbTypes = "GB/T 272-2017 滚动轴承 代号方法, 类型代号";
constexpr std::string_view kGbMiniature =
    "GB/T 272-2017 滚动轴承 代号方法, 内径代号（内径 1 mm 至 9 mm 用一位数字表示）";
constexpr std::string_view kGbInsert = "GB/T 3882-2017 滚动轴承 外球面球轴承和偏心套";
constexpr std::string_view kGbPlain = "GB/T 9163-2001 关节轴承 向心关节轴承";
constexpr std::string_view kGbNeedle = "GB/T 290-2017 滚动轴承 冲压外圈滚针轴承";
constexpr std::string_view kSchaeffler = "Schaeffler Rolling Bearings (HR 1), designations";
constexpr std::string_view kSkf = "SKF, deep groove ball bearings, designation system (skf.com)";
constexpr std::string_view kSkfPrefixes =
    "SKF Rolling bearings catalogue (PUB BU/P1 17000 EN), designation prefixes";
constexpr std::string_view kNmb = "NMB part numbering (nmbtc.com): MR, MF, F miniature bearings";
constexpr std::string_view kInch = "ABMA Std 20, inch deep groove ball bearings R and 1600 series";
constexpr std::string_view kNsk =
    "NSK Rolling Bearings catalogue (CAT. No. E1102), bearing numbers";
constexpr std::string_view kNtn =
    "NTN Ball and Roller Bearings catalogue (CAT. No. 2202/E), bearing numbers";
constexpr std::string_view kNachi = "NACHI Ball and Roller Bearings catalogue, bearing numbers";

using enum BoreRule;

constexpr std::array kBaseTypes{
    BaseType{"", "16", 5, 5, "深沟球轴承", kGbTypes},
    BaseType{"", "16", 4, 4, "英制深沟球轴承（1600 系列）", kInch, FromDimensions, true},
    BaseType{"", "29", 5, 5, "推力调心滚子轴承", kGbTypes},
    BaseType{"", "6", 3, 3, "深沟球轴承", kGbMiniature, LastDigit},
    BaseType{"", "6", 4, 5, "深沟球轴承", kGbTypes},
    BaseType{"", "7", 4, 5, "角接触球轴承", kGbTypes},
    BaseType{"", "1", 3, 3, "调心球轴承", kGbMiniature, LastDigit},
    BaseType{"", "1", 4, 4, "调心球轴承", kGbTypes},
    BaseType{"", "2", 4, 4, "调心球轴承", kGbTypes},
    BaseType{"", "2", 5, 5, "调心滚子轴承", kGbTypes},
    BaseType{"", "3", 4, 4, "双列角接触球轴承", kGbTypes},
    BaseType{"", "3", 5, 5, "圆锥滚子轴承", kGbTypes},
    BaseType{"", "4", 4, 5, "双列深沟球轴承", kGbTypes},
    BaseType{"", "5", 5, 5, "推力球轴承", kGbTypes},
    BaseType{"", "8", 5, 5, "推力圆柱滚子轴承", kGbTypes},
    BaseType{"NNU", "", 4, 5, "双列圆柱滚子轴承", kGbTypes},
    BaseType{"NN", "", 4, 5, "双列圆柱滚子轴承", kGbTypes},
    BaseType{"NCF", "", 3, 4, "满装圆柱滚子轴承", kGbTypes},
    BaseType{"NUP", "", 3, 4, "圆柱滚子轴承", kGbTypes},
    BaseType{"NU", "", 3, 4, "圆柱滚子轴承", kGbTypes},
    BaseType{"NJ", "", 3, 4, "圆柱滚子轴承", kGbTypes},
    BaseType{"NF", "", 3, 4, "圆柱滚子轴承", kGbTypes},
    BaseType{"N", "", 3, 4, "圆柱滚子轴承", kGbTypes},
    BaseType{"NA", "", 4, 5, "滚针轴承", kGbTypes},
    BaseType{"RNA", "", 4, 5, "滚针轴承（无内圈）", kGbTypes, FromDimensions},
    BaseType{"NKI", "", 1, 3, "滚针轴承", kSchaeffler, FirstTwoDigits, false, true},
    BaseType{"NK", "", 1, 3, "滚针轴承（无内圈）", kSchaeffler, FirstTwoDigits, false, true},
    BaseType{"HK", "", 4, 4, "冲压外圈滚针轴承", kGbNeedle, FirstTwoDigits},
    BaseType{"QJ", "", 3, 4, "四点接触球轴承", kGbTypes},
    BaseType{"UC", "", 3, 3, "外球面球轴承（带顶丝）", kGbInsert},
    BaseType{"UB", "", 3, 3, "外球面球轴承（带顶丝，窄内圈）", kGbInsert},
    BaseType{"SB", "", 3, 3, "外球面球轴承（带顶丝，窄内圈）", kGbInsert},
    BaseType{"GE", "", 1, 3, "向心关节轴承", kGbPlain, AllDigits},
    BaseType{"MR", "", 3, 4, "微型深沟球轴承", kNmb, LastDigit},
    BaseType{"MF", "", 3, 4, "带凸缘微型深沟球轴承", kNmb, LastDigit},
    BaseType{"F", "", 3, 3, "带凸缘深沟球轴承", kNmb, LastDigit},
    BaseType{"R", "", 1, 2, "英制深沟球轴承", kInch, Sixteenths, true},
};

// A prefix is read only where a basic designation follows it.
constexpr std::array kPrefixes{
    DesignationPrefix{"S", "不锈钢", kSchaeffler},
    DesignationPrefix{"W", "不锈钢（公制）", kSkfPrefixes},
    DesignationPrefix{"SS", "不锈钢", kNmb},
    DesignationPrefix{"HR", "高承载能力设计", kNsk},
    DesignationPrefix{"4T", "4T 系列设计（圆锥滚子轴承）", kNtn},
    DesignationPrefix{"E", "渗碳钢（圆锥滚子轴承）", kNachi},
    DesignationPrefix{"B", "主轴轴承", kSchaeffler},
    DesignationPrefix{"T", "符合 ISO 355 的公制圆锥滚子轴承", kSkfPrefixes},
    DesignationPrefix{"J", "按 ABMA 标准编号的公制轴承", kSkf},
};

} // namespace

std::span<const BaseType> baseTypes() {
    return kBaseTypes;
}

std::span<const DesignationPrefix> designationPrefixes() {
    return kPrefixes;
}

} // namespace bearing::interchange
