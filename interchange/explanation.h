// What the parts of a bearing designation mean: the base number's bearing
// type, and each prefix and suffix from the makers' and standards' published
// designation tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

struct DesignationPart {
    std::string code;    // as it stands in the designation, separators left out
    std::string meaning; // in Chinese; for a part no table holds, that it is maker-specific
    std::string source;  // the published table the meaning comes from; empty when unknown
    [[nodiscard]] bool known() const { return !source.empty(); }
};

struct Explanation {
    std::string brand;                     // a leading brand word, empty when none
    std::vector<DesignationPart> prefixes; // before the base number (S: 不锈钢)
    DesignationPart base;                  // "6204", meaning "深沟球轴承"
    std::vector<DesignationPart> suffixes; // in the order written

    // "6204 深沟球轴承 · 2RS1 两面接触式密封 · C3 径向游隙大于普通组", led by the
    // brand word when there is one.
    [[nodiscard]] std::string text() const;
};

// Splits `designation` into brand word, prefixes, base number and suffixes and
// says what each means. Never throws: text that holds no base number comes
// back as one unknown base part.
[[nodiscard]] Explanation explain(std::string_view designation);

} // namespace bearing::interchange
