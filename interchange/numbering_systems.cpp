// The rules of the old national numbers and of the inch makers' numbers.
#include "interchange/numbering_systems.h"

#include <array>

namespace bearing::interchange {

namespace {

constexpr std::string_view kOldGb =
    "GB 272-88 滚动轴承 代号方法（旧代号：内径、直径系列、类型、结构、宽度系列，自右向左）";
constexpr std::string_view kTimken =
    "Timken (Fafnir) ball bearing catalogue, 200K/300K/9100K series and their metric equivalents";
constexpr std::string_view kMrc = "MRC ball bearing catalogue, 200S/300S series";

// Type digits of the old system: 0 deep groove ball, 1 self-aligning ball, 2
// cylindrical roller, 3 spherical roller, 4 needle roller, 6 angular contact
// ball, 7 tapered roller, 8 thrust ball, 9 thrust roller. Diameter digits: 1
// extra light (10), 2 light (02), 3 medium (03), 4 heavy (04), 5 light wide
// (22), 6 medium wide (23), 8 and 9 ultra light (18, 19).
constexpr std::array kOldRules{
    OldNumberRule{"", "", "0", "1", "60", "", kOldGb},
    OldNumberRule{"", "", "0", "2", "62", "", kOldGb},
    OldNumberRule{"", "", "0", "3", "63", "", kOldGb},
    OldNumberRule{"", "", "0", "4", "64", "", kOldGb},
    OldNumberRule{"", "6", "0", "1", "60", "-Z", kOldGb},
    OldNumberRule{"", "6", "0", "2", "62", "-Z", kOldGb},
    OldNumberRule{"", "6", "0", "3", "63", "-Z", kOldGb},
    OldNumberRule{"", "8", "0", "1", "60", "-2Z", kOldGb},
    OldNumberRule{"", "8", "0", "2", "62", "-2Z", kOldGb},
    OldNumberRule{"", "8", "0", "3", "63", "-2Z", kOldGb},
    OldNumberRule{"", "8", "0", "4", "64", "-2Z", kOldGb},
    OldNumberRule{"", "16", "0", "1", "60", "-RS", kOldGb},
    OldNumberRule{"", "16", "0", "2", "62", "-RS", kOldGb},
    OldNumberRule{"", "16", "0", "3", "63", "-RS", kOldGb},
    OldNumberRule{"", "18", "0", "1", "60", "-2RS", kOldGb},
    OldNumberRule{"", "18", "0", "2", "62", "-2RS", kOldGb},
    OldNumberRule{"", "18", "0", "3", "63", "-2RS", kOldGb},
    OldNumberRule{"1", "", "0", "8", "618", "", kOldGb},
    OldNumberRule{"1", "", "0", "9", "619", "", kOldGb},
    OldNumberRule{"1", "8", "0", "8", "618", "-2Z", kOldGb},
    OldNumberRule{"1", "8", "0", "9", "619", "-2Z", kOldGb},
    OldNumberRule{"1", "18", "0", "8", "618", "-2RS", kOldGb},
    OldNumberRule{"1", "18", "0", "9", "619", "-2RS", kOldGb},
    OldNumberRule{"7", "", "0", "1", "160", "", kOldGb},
    OldNumberRule{"", "", "1", "2", "12", "", kOldGb},
    OldNumberRule{"", "", "1", "3", "13", "", kOldGb},
    OldNumberRule{"", "", "1", "5", "22", "", kOldGb},
    OldNumberRule{"", "", "1", "6", "23", "", kOldGb},
    OldNumberRule{"", "11", "1", "2", "12", "K", kOldGb},
    OldNumberRule{"", "11", "1", "3", "13", "K", kOldGb},
    OldNumberRule{"", "11", "1", "5", "22", "K", kOldGb},
    OldNumberRule{"", "11", "1", "6", "23", "K", kOldGb},
    OldNumberRule{"", "", "2", "2", "N2", "", kOldGb},
    OldNumberRule{"", "", "2", "3", "N3", "", kOldGb},
    OldNumberRule{"", "1", "2", "2", "NF2", "", kOldGb},
    OldNumberRule{"", "1", "2", "3", "NF3", "", kOldGb},
    OldNumberRule{"", "3", "2", "2", "NU2", "", kOldGb},
    OldNumberRule{"", "3", "2", "3", "NU3", "", kOldGb},
    OldNumberRule{"", "3", "2", "5", "NU22", "", kOldGb},
    OldNumberRule{"", "3", "2", "6", "NU23", "", kOldGb},
    OldNumberRule{"", "4", "2", "2", "NJ2", "", kOldGb},
    OldNumberRule{"", "4", "2", "3", "NJ3", "", kOldGb},
    OldNumberRule{"", "4", "2", "5", "NJ22", "", kOldGb},
    OldNumberRule{"", "4", "2", "6", "NJ23", "", kOldGb},
    OldNumberRule{"", "9", "2", "2", "NUP2", "", kOldGb},
    OldNumberRule{"", "9", "2", "3", "NUP3", "", kOldGb},
    OldNumberRule{"", "", "3", "5", "222", "", kOldGb},
    OldNumberRule{"", "", "3", "6", "223", "", kOldGb},
    OldNumberRule{"", "5", "3", "5", "222", "/W33", kOldGb},
    OldNumberRule{"", "5", "3", "6", "223", "/W33", kOldGb},
    OldNumberRule{"", "15", "3", "5", "222", "K/W33", kOldGb},
    OldNumberRule{"", "15", "3", "6", "223", "K/W33", kOldGb},
    OldNumberRule{"4", "54", "4", "9", "NA49", "", kOldGb},
    OldNumberRule{"", "3", "6", "1", "70", "C", kOldGb},
    OldNumberRule{"", "3", "6", "2", "72", "C", kOldGb},
    OldNumberRule{"", "3", "6", "3", "73", "C", kOldGb},
    OldNumberRule{"", "4", "6", "1", "70", "AC", kOldGb},
    OldNumberRule{"", "4", "6", "2", "72", "AC", kOldGb},
    OldNumberRule{"", "4", "6", "3", "73", "AC", kOldGb},
    OldNumberRule{"", "6", "6", "2", "72", "B", kOldGb},
    OldNumberRule{"", "6", "6", "3", "73", "B", kOldGb},
    OldNumberRule{"", "", "7", "2", "302", "", kOldGb},
    OldNumberRule{"", "", "7", "3", "303", "", kOldGb},
    OldNumberRule{"", "", "7", "5", "322", "", kOldGb},
    OldNumberRule{"", "", "7", "6", "323", "", kOldGb},
    OldNumberRule{"2", "", "7", "1", "320", "", kOldGb},
    OldNumberRule{"", "", "8", "1", "511", "", kOldGb},
    OldNumberRule{"", "", "8", "2", "512", "", kOldGb},
    OldNumberRule{"", "", "8", "3", "513", "", kOldGb},
    OldNumberRule{"", "", "8", "4", "514", "", kOldGb},
    OldNumberRule{"9", "3", "9", "3", "293", "", kOldGb},
    OldNumberRule{"9", "3", "9", "4", "294", "", kOldGb},
};

constexpr std::array kInchRules{
    InchMakerRule{"2", 3, "K", false, "62", "Fafnir", kTimken},
    InchMakerRule{"3", 3, "K", false, "63", "Fafnir", kTimken},
    InchMakerRule{"91", 4, "K", false, "60", "Fafnir", kTimken},
    // Fafnir's sealed bearings have no K: 204PP, 9104P.
    InchMakerRule{"2", 3, "P", true, "62", "Fafnir", kTimken},
    InchMakerRule{"3", 3, "P", true, "63", "Fafnir", kTimken},
    InchMakerRule{"91", 4, "P", true, "60", "Fafnir", kTimken},
    InchMakerRule{"2", 3, "S", false, "62", "MRC", kMrc},
    InchMakerRule{"3", 3, "S", false, "63", "MRC", kMrc},
};

// The digits an old number has before its bore code, leading zeros left out.
std::string leadingDigits(const OldNumberRule& rule) {
    std::string digits;
    if (!rule.width.empty()) {
        digits += rule.width;
        digits.append(2 - rule.structure.size(), '0');
    }
    digits += rule.structure;
    digits += rule.kind;
    digits += rule.diameter;
    digits.erase(0, digits.find_first_not_of('0'));
    return digits;
}

} // namespace

std::span<const OldNumberRule> oldNumberRules() {
    return kOldRules;
}

std::span<const InchMakerRule> inchMakerRules() {
    return kInchRules;
}

const OldNumberRule* oldNumberRule(std::string_view digits) {
    // Every catalogue row is tried, so the digits are worked out once.
    static const std::array<std::string, kOldRules.size()> leading = [] {
        std::array<std::string, kOldRules.size()> out;
        for (std::size_t i = 0; i < kOldRules.size(); ++i)
            out[i] = leadingDigits(kOldRules[i]);
        return out;
    }();
    for (std::size_t i = 0; i < kOldRules.size(); ++i)
        if (digits.size() == leading[i].size() + 2 && digits.front() == leading[i].front() &&
            digits.starts_with(leading[i]))
            return &kOldRules[i];
    return nullptr;
}

std::optional<std::string> newNumberForOld(std::string_view digits) {
    const OldNumberRule* rule = oldNumberRule(digits);
    if (!rule)
        return std::nullopt;
    return std::string(rule->newSeries) + std::string(digits.substr(digits.size() - 2)) +
           std::string(rule->newSuffix);
}

} // namespace bearing::interchange
