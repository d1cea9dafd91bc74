// The codes that may follow a basic designation, each with the group it
// belongs to, its meaning in Chinese and the published table it comes from.
#pragma once

#include "interchange/closure_codes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace bearing::interchange {

// What a suffix changes about the bearing; two bearings differing only in
// these groups share a basic designation.
enum class SuffixGroup : std::uint8_t {
    InternalDesign,
    ContactAngle,
    Closure,
    Cage,
    Clearance,
    Tolerance,
    VibrationNoise,
    HeatStabilisation,
    Lubrication,
    TaperedBore,
    SnapRing,
    Material,
    Unknown, // no table holds the code: what it means is the maker's to say
};

// The group's name as the 差异 column writes it: 游隙, 精度, 保持架 ...
[[nodiscard]] std::string_view groupName(SuffixGroup group);

// Where a code means what its entry says.
enum class CodePlace : std::uint8_t {
    Anywhere,
    // Directly after the basic designation of an angular-contact ball bearing.
    AfterAngularContactBase,
    // After the K or S that ends an inch maker's deep groove number (204KDD, 204SFF).
    AfterInchMakerMark,
    // Directly after the basic designation of a deep groove ball bearing (SNR's E seals;
    // after a roller bearing's number E is its internal design).
    AfterDeepGrooveBase,
    // Only as a part of a combined code.
    InCombinedCode,
};

struct SuffixCode {
    std::string_view code; // upper case, no separators
    SuffixGroup group;
    // What the code stands for when bearings are compared: C3 for /C3, the
    // closure class's own name for a closure; the same as `code` mostly.
    std::string_view standard;
    std::string_view meaning;
    std::string_view source;
    // Brand words, separated by '|', whose designations read the code this
    // way; empty for every maker. A brand's own entry wins over the common one.
    std::string_view brands = {};
    CodePlace place = CodePlace::Anywhere;
    std::optional<ClosureClass> closure = std::nullopt;
};

// A code that writes two suffixes as one (P63: tolerance P6 with clearance C3).
struct CombinedCode {
    std::string_view code;
    std::string_view first;  // a code of suffixCodes()
    std::string_view second; // a code of suffixCodes()
    std::string_view source;
};

[[nodiscard]] std::span<const SuffixCode> suffixCodes();
// Whether `brand` (upper case) is one of `brands`, a '|'-separated list.
[[nodiscard]] bool brandListed(std::string_view brands, std::string_view brand);
[[nodiscard]] std::span<const CombinedCode> combinedCodes();

// The entry for `code` read by `brand` (upper case, empty for none) at
// `place`: the brand's own entry when there is one, else the common one.
[[nodiscard]] const SuffixCode* suffixCode(std::string_view code, std::string_view brand,
                                           CodePlace place = CodePlace::Anywhere);

} // namespace bearing::interchange
