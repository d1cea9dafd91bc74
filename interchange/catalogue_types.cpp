// The catalogue's structural type labels and the types filed under each.
#include "interchange/catalogue_types.h"

#include <algorithm>
#include <array>

namespace bearing::interchange {

namespace {

// The labels carry the type digit of the national designation system before
// GB/T 272-1993 (0 deep groove ball ... 9 thrust roller); the types under each
// are those GB/T 272-2017's type codes group with it.
struct LabelTypes {
    std::string_view label;
    std::array<std::string_view, 7> types;
};

constexpr std::array<LabelTypes, 12> kLabels{{
    {"深沟球轴承 0类",
     {"深沟球轴承", "微型深沟球轴承", "带凸缘深沟球轴承", "带凸缘微型深沟球轴承", "英制深沟球轴承",
      "英制深沟球轴承（1600 系列）", "双列深沟球轴承"}},
    {"调心球轴承 1类", {"调心球轴承"}},
    {"圆柱滚子轴承 2类", {"圆柱滚子轴承", "双列圆柱滚子轴承", "满装圆柱滚子轴承"}},
    {"调心滚子轴承 3类", {"调心滚子轴承"}},
    {"滚针轴承 4类", {"滚针轴承", "滚针轴承（无内圈）", "冲压外圈滚针轴承"}},
    {"角接触球轴承 6类", {"角接触球轴承", "双列角接触球轴承", "四点接触球轴承", "主轴轴承"}},
    {"圆锥滚子轴承 7类", {"圆锥滚子轴承", "符合 ISO 355 的公制圆锥滚子轴承"}},
    {"推力球轴承 8类", {"推力球轴承"}},
    {"推力滚子轴承 9类", {"推力调心滚子轴承", "推力圆柱滚子轴承"}},
    {"推力圆柱滚子轴承", {"推力圆柱滚子轴承"}},
    {"关节轴承", {"向心关节轴承"}},
    {"带座外球面球轴承", {"外球面球轴承（带顶丝）", "外球面球轴承（带顶丝，窄内圈）"}},
}};

const LabelTypes* labelOf(std::string_view label) {
    const auto it = std::find_if(kLabels.begin(), kLabels.end(),
                                 [label](const LabelTypes& l) { return l.label == label; });
    return it == kLabels.end() ? nullptr : &*it;
}

bool listed(const LabelTypes& label, std::string_view type) {
    return std::find(label.types.begin(), label.types.end(), type) != label.types.end();
}

} // namespace

bool structuralTypeLabel(std::string_view label) {
    return labelOf(label) != nullptr;
}

bool typeFitsLabel(std::string_view type, std::string_view label) {
    const LabelTypes* const structural = labelOf(label);
    if (!structural || listed(*structural, type))
        return true;
    return std::none_of(kLabels.begin(), kLabels.end(),
                        [type](const LabelTypes& l) { return listed(l, type); });
}

} // namespace bearing::interchange
