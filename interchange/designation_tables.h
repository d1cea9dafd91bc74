// The published designation tables a basic designation is read by: bearing
// types by their letters and leading digits, and the prefixes before them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace bearing::interchange {

// How the digits of a basic designation give its bore.
enum class BoreRule : std::uint8_t {
    // The last two digits are the bore code: 00 10 mm, 01 12, 02 15, 03 17, 04-96 times 5.
    Code,
    // The last digit is the bore in millimetres (623, MR105).
    LastDigit,
    // The first two digits are the bore in millimetres (HK1012, NK10/12).
    FirstTwoDigits,
    // All the digits are the bore in millimetres (GE20).
    AllDigits,
    // The digits are the bore in sixteenths of an inch (R8).
    Sixteenths,
    // Only the dimension tables know the bore (1602, RNA4904).
    FromDimensions,
};

// A basic designation's bearing type: type letters (empty for none) followed
// by a run of digits that begins with `leading` and is `minDigits` to
// `maxDigits` long.
struct BaseType {
    std::string_view letters;
    std::string_view leading;
    std::size_t minDigits;
    std::size_t maxDigits;
    std::string_view meaning;
    std::string_view source;
    BoreRule bore = BoreRule::Code;
    // Inch sizes: compared after the metric readings of the same text.
    bool inch = false;
    // The number after '/' is the width, not the bore (NK10/12).
    bool slashIsWidth = false;
};

struct DesignationPrefix {
    std::string_view code;
    std::string_view meaning;
    std::string_view source;
};

// Most specific first: the first entry that fits a basic designation names its type.
[[nodiscard]] std::span<const BaseType> baseTypes();
[[nodiscard]] std::span<const DesignationPrefix> designationPrefixes();

// The meaning of base types whose contact-angle suffixes apply.
inline constexpr std::string_view kAngularContact = "角接触球轴承";
// The meaning of base types that some makers' seal letters follow directly.
inline constexpr std::string_view kDeepGroove = "深沟球轴承";

} // namespace bearing::interchange
