// Numbers of other numbering systems that stand for a current designation:
// the old national numbers (GB 272 before GB/T 272-1993) and the inch makers'
// own numbers for metric deep groove ball bearings (Fafnir 204K, MRC 204S).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bearing::interchange {

// An old number is read right to left: bore code (two digits), diameter series,
// type, structure (two digits), width series; leading zeros are left out.
struct OldNumberRule {
    std::string_view width;     // empty when the number has none
    std::string_view structure; // up to two digits; empty for none
    std::string_view kind;      // the old type digit
    std::string_view diameter;  // the old diameter series digit
    // The current designation's type and series before the bore code, and what
    // follows it: 36204 is "72" + "04" + "C".
    std::string_view newSeries;
    std::string_view newSuffix;
    std::string_view source;
};

[[nodiscard]] std::span<const OldNumberRule> oldNumberRules();

// The current designation the whole old number `digits` stands for: "36204"
// gives "7204C", "180204" gives "6204-2RS"; empty when no rule reads it.
[[nodiscard]] std::optional<std::string> newNumberForOld(std::string_view digits);
// The rule that reads the whole old number `digits`, or nullptr.
[[nodiscard]] const OldNumberRule* oldNumberRule(std::string_view digits);

// An inch maker's number: `leading` digits, then the bore code, then `mark`.
struct InchMakerRule {
    std::string_view leading; // "2", "3", "91"
    std::size_t digits;       // the whole number's length
    std::string_view mark;    // "K" (Fafnir), "S" (MRC)
    // The mark is the first letter of the seal code that follows (Fafnir 204PP), not a letter of
    // its own.
    bool markBeginsCode;
    std::string_view newSeries;
    std::string_view maker;
    std::string_view source;
};

[[nodiscard]] std::span<const InchMakerRule> inchMakerRules();

} // namespace bearing::interchange
