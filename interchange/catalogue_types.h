// Which of the catalogue's bearing-type labels a designation's type may be
// filed under.
#pragma once

#include <string_view>

namespace bearing::interchange {

// Whether `label` (a BTYPE value) is a label that names a bearing's structure
// (深沟球轴承 0类, 圆锥滚子轴承 7类 ...), rather than a use or a make (高温轴承,
// 组合轴承, 未知类型), which any type may be filed under.
[[nodiscard]] bool structuralTypeLabel(std::string_view label);

// Whether a bearing of `type` (the parser's type name: 深沟球轴承, 微型深沟球轴承,
// 冲压外圈滚针轴承 ...) belongs under the structural label `label`; true for a type
// no table maps, which nothing contradicts.
[[nodiscard]] bool typeFitsLabel(std::string_view type, std::string_view label);

} // namespace bearing::interchange
