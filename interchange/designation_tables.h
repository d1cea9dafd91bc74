// The published designation tables the explanation reads: bearing types by
// their base number, prefixes, and suffixes other than seals and shields.
#pragma once

#include <span>
#include <string_view>

namespace bearing::interchange {

// A base number's bearing type: type letters (empty for none) followed by a
// run of digits that begins with `leading` and is `minDigits` to `maxDigits` long.
struct BaseType {
    std::string_view letters;
    std::string_view leading;
    std::size_t minDigits;
    std::size_t maxDigits;
    std::string_view meaning;
    std::string_view source;
};

// Where a suffix means what the table says.
enum class SuffixPlace : unsigned char {
    Anywhere,
    // Directly after the base number of an angular-contact ball bearing.
    AfterAngularContactBase,
};

struct DesignationCode {
    std::string_view code;
    SuffixPlace place;
    std::string_view meaning;
    std::string_view source;
};

// Most specific first: the first entry that fits a base number names its type.
[[nodiscard]] std::span<const BaseType> baseTypes();
[[nodiscard]] std::span<const DesignationCode> designationPrefixes();
[[nodiscard]] std::span<const DesignationCode> designationSuffixes();

// The meaning of base types whose angular-contact suffixes apply.
inline constexpr std::string_view kAngularContact = "角接触球轴承";

} // namespace bearing::interchange
