// Designation tables, each entry with the document it comes from.
#include "interchange/designation_tables.h"

#include <array>

namespace bearing::interchange {

namespace {

constexpr std::string_view kGbTypes = "GB/T 272-2017 滚动轴承 代号方法, 类型代号";
constexpr std::string_view kGbSuffixes = "GB/T 272-2017 滚动轴承 代号方法, 后置代号";
constexpr std::string_view kIsoClearance =
    "ISO 5753-1:2009 Rolling bearings, internal clearance, radial internal clearance groups";
constexpr std::string_view kIsoTolerance =
    "ISO 492:2014 Rolling bearings, radial bearings, tolerance classes; ABEC: ABMA Std 20";
constexpr std::string_view kSkf = "SKF, deep groove ball bearings, designation system (skf.com)";
constexpr std::string_view kSkfCages = "SKF Rolling bearings catalogue (PUB BU/P1 17000 EN), cages";
constexpr std::string_view kSchaeffler = "Schaeffler Rolling Bearings (HR 1), designations";

constexpr std::array kBaseTypes{
    BaseType{"", "16", 5, 5, "深沟球轴承", kGbTypes},
    BaseType{"", "29", 5, 5, "推力调心滚子轴承", kGbTypes},
    BaseType{"", "6", 3, 5, "深沟球轴承", kGbTypes},
    BaseType{"", "7", 4, 5, "角接触球轴承", kGbTypes},
    BaseType{"", "1", 3, 4, "调心球轴承", kGbTypes},
    BaseType{"", "2", 4, 4, "调心球轴承", kGbTypes},
    BaseType{"", "2", 5, 5, "调心滚子轴承", kGbTypes},
    BaseType{"", "3", 5, 5, "圆锥滚子轴承", kGbTypes},
    BaseType{"", "4", 4, 5, "双列深沟球轴承", kGbTypes},
    BaseType{"", "5", 5, 5, "推力球轴承", kGbTypes},
    BaseType{"", "8", 5, 5, "推力圆柱滚子轴承", kGbTypes},
    BaseType{"NNU", "", 4, 5, "双列圆柱滚子轴承", kGbTypes},
    BaseType{"NN", "", 4, 5, "双列圆柱滚子轴承", kGbTypes},
    BaseType{"NUP", "", 3, 4, "圆柱滚子轴承", kGbTypes},
    BaseType{"NU", "", 3, 4, "圆柱滚子轴承", kGbTypes},
    BaseType{"NJ", "", 3, 4, "圆柱滚子轴承", kGbTypes},
    BaseType{"NF", "", 3, 4, "圆柱滚子轴承", kGbTypes},
    BaseType{"NA", "", 4, 5, "滚针轴承", kGbTypes},
    BaseType{"N", "", 3, 4, "圆柱滚子轴承", kGbTypes},
    BaseType{"QJ", "", 3, 4, "四点接触球轴承", kGbTypes},
};

constexpr std::array kPrefixes{
    DesignationCode{"S", SuffixPlace::Anywhere, "不锈钢", kSchaeffler},
    DesignationCode{"W", SuffixPlace::Anywhere, "不锈钢（公制）", kSkf},
};

constexpr std::array kSuffixes{
    DesignationCode{"C", SuffixPlace::AfterAngularContactBase, "接触角 15°", kGbSuffixes},
    DesignationCode{"AC", SuffixPlace::AfterAngularContactBase, "接触角 25°", kGbSuffixes},
    DesignationCode{"B", SuffixPlace::AfterAngularContactBase, "接触角 40°", kGbSuffixes},
    DesignationCode{"N", SuffixPlace::Anywhere, "外圈止动槽", kGbSuffixes},
    DesignationCode{"NR", SuffixPlace::Anywhere, "外圈止动槽，带止动环", kGbSuffixes},
    DesignationCode{"K", SuffixPlace::Anywhere, "1:12 锥孔", kGbSuffixes},
    DesignationCode{"K30", SuffixPlace::Anywhere, "1:30 锥孔", kGbSuffixes},
    DesignationCode{"C2", SuffixPlace::Anywhere, "径向游隙小于普通组", kIsoClearance},
    DesignationCode{"CN", SuffixPlace::Anywhere, "普通组径向游隙", kIsoClearance},
    DesignationCode{"C3", SuffixPlace::Anywhere, "径向游隙大于普通组", kIsoClearance},
    DesignationCode{"C4", SuffixPlace::Anywhere, "径向游隙大于 C3 组", kIsoClearance},
    DesignationCode{"C5", SuffixPlace::Anywhere, "径向游隙大于 C4 组", kIsoClearance},
    DesignationCode{"P0", SuffixPlace::Anywhere, "精度等级 普通级（约相当于 ABEC 1）",
                    kIsoTolerance},
    DesignationCode{"P6", SuffixPlace::Anywhere, "精度等级 6 级（约相当于 ABEC 3）", kIsoTolerance},
    DesignationCode{"P5", SuffixPlace::Anywhere, "精度等级 5 级（约相当于 ABEC 5）", kIsoTolerance},
    DesignationCode{"P4", SuffixPlace::Anywhere, "精度等级 4 级（约相当于 ABEC 7）", kIsoTolerance},
    DesignationCode{"P2", SuffixPlace::Anywhere, "精度等级 2 级（约相当于 ABEC 9）", kIsoTolerance},
    DesignationCode{"M", SuffixPlace::Anywhere, "黄铜实体保持架", kSkfCages},
    DesignationCode{"MA", SuffixPlace::Anywhere, "黄铜实体保持架，外圈引导", kSkfCages},
    DesignationCode{"J", SuffixPlace::Anywhere, "钢板冲压保持架", kSkfCages},
    DesignationCode{"TN9", SuffixPlace::Anywhere, "玻璃纤维增强聚酰胺保持架", kSkfCages},
    DesignationCode{"TVH", SuffixPlace::Anywhere, "玻璃纤维增强聚酰胺保持架", kSchaeffler},
    DesignationCode{"E", SuffixPlace::Anywhere, "加强型内部设计（各制造厂含义不同）", kSkf},
};

} // namespace

std::span<const BaseType> baseTypes() {
    return kBaseTypes;
}

std::span<const DesignationCode> designationPrefixes() {
    return kPrefixes;
}

std::span<const DesignationCode> designationSuffixes() {
    return kSuffixes;
}

} // namespace bearing::interchange
