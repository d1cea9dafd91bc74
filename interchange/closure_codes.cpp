// The closure codes, as the makers' designation tables give them.
#include "interchange/closure_codes.h"

#include <array>

namespace bearing::interchange {

namespace {

constexpr std::string_view kSkf = "SKF, deep groove ball bearings, designation system (skf.com)";
constexpr std::string_view kNsk =
    "NSK Rolling Bearings catalogue (CAT. No. E1102), bearing numbers";
constexpr std::string_view kNtn =
    "NTN Ball and Roller Bearings catalogue (CAT. No. 2202/E), bearing numbers";
constexpr std::string_view kSchaeffler = "Schaeffler Rolling Bearings (HR 1), designations";
constexpr std::string_view kTimken =
    "Timken (Fafnir) ball bearing catalogue, seal and shield suffixes";
constexpr std::string_view kNachi = "NACHI Ball and Roller Bearings catalogue, bearing numbers";
constexpr std::string_view kGb =
    "GB/T 272-2017 滚动轴承 代号方法, 后置代号 密封、防尘与外部形状变化";

using enum ClosureClass;

// Codes whose letters name something else in other makers' designations (a
// lone P, D or V) are left out: reading them as closures would be a guess.
constexpr std::array kCodes{
    ClosureCode{"2RS", ContactSealsBothSides, kGb},
    ClosureCode{"2RS1", ContactSealsBothSides, kSkf},
    ClosureCode{"2RSH", ContactSealsBothSides, kSkf},
    ClosureCode{"2RSR", ContactSealsBothSides, kSchaeffler},
    ClosureCode{"DDU", ContactSealsBothSides, kNsk},
    ClosureCode{"LLU", ContactSealsBothSides, kNtn},
    ClosureCode{"PP", ContactSealsBothSides, kTimken},
    ClosureCode{"2NSE", ContactSealsBothSides, kNachi},
    ClosureCode{"RS", ContactSealOneSide, kGb},
    ClosureCode{"RS1", ContactSealOneSide, kSkf},
    ClosureCode{"RSH", ContactSealOneSide, kSkf},
    ClosureCode{"RSR", ContactSealOneSide, kSchaeffler},
    ClosureCode{"DU", ContactSealOneSide, kNsk},
    ClosureCode{"LU", ContactSealOneSide, kNtn},
    ClosureCode{"NSE", ContactSealOneSide, kNachi},
    ClosureCode{"2Z", ShieldsBothSides, kSkf},
    ClosureCode{"ZZ", ShieldsBothSides, kNsk},
    ClosureCode{"2ZR", ShieldsBothSides, kSchaeffler},
    ClosureCode{"DD", ShieldsBothSides, kTimken},
    ClosureCode{"ZZE", ShieldsBothSides, kNachi},
    ClosureCode{"Z", ShieldOneSide, kSkf},
    ClosureCode{"ZR", ShieldOneSide, kSchaeffler},
    ClosureCode{"ZE", ShieldOneSide, kNachi},
    ClosureCode{"2RZ", NonContactSealsBothSides, kSkf},
    ClosureCode{"LLB", NonContactSealsBothSides, kNtn},
    ClosureCode{"VV", NonContactSealsBothSides, kNsk},
    ClosureCode{"2NKE", NonContactSealsBothSides, kNachi},
    ClosureCode{"RZ", NonContactSealOneSide, kSkf},
    ClosureCode{"LB", NonContactSealOneSide, kNtn},
    ClosureCode{"NKE", NonContactSealOneSide, kNachi},
    ClosureCode{"2RSL", LowFrictionSealsBothSides, kSkf},
    ClosureCode{"RSL", LowFrictionSealOneSide, kSkf},
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

const ClosureCode* closureCodeAt(std::string_view text) {
    const ClosureCode* longest = nullptr;
    for (const ClosureCode& code : kCodes)
        if (text.starts_with(code.code) && (!longest || code.code.size() > longest->code.size()))
            longest = &code;
    return longest;
}

std::vector<ClosureSite> closureSites(std::string_view key) {
    std::vector<ClosureSite> sites;
    for (std::size_t at = 1; at < key.size(); ++at)
        if (isDigit(key[at - 1]))
            if (const ClosureCode* code = closureCodeAt(key.substr(at)))
                sites.push_back({at, code});
    return sites;
}

std::size_t equivalentLength(std::string_view text, std::string_view key, const ClosureSite& site) {
    if (text.substr(0, site.anchor) != key.substr(0, site.anchor))
        return 0;
    // The longest code where the query has its own, so that DDU (two contact
    // seals) is never read as DD (two shields) followed by a U.
    const ClosureCode* code = closureCodeAt(text.substr(site.anchor));
    if (!code || code->closure != site.code->closure || code->code == site.code->code)
        return 0;
    const std::size_t after = site.anchor + code->code.size();
    const std::string_view rest = key.substr(site.anchor + site.code->code.size());
    if (!text.substr(after).starts_with(rest))
        return 0;
    return after + rest.size();
}

} // namespace bearing::interchange
