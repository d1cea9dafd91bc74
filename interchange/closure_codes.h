// Seal and shield codes of the makers' designation systems, grouped into
// classes of closures that replace one another, each code with its source.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

enum class ClosureClass : std::uint8_t {
    ContactSealsBothSides,
    ContactSealOneSide,
    ShieldsBothSides,
    ShieldOneSide,
    NonContactSealsBothSides,
    NonContactSealOneSide,
    LowFrictionSealsBothSides,
    LowFrictionSealOneSide,
};

struct ClosureCode {
    std::string_view code; // as in a designation key: upper case, no separators
    ClosureClass closure;
    std::string_view source;
};

// Every code the lookup knows, in no particular order.
[[nodiscard]] std::span<const ClosureCode> closureCodes();

// What a class of closures is, in Chinese: 两面接触式密封, 两面防尘盖 ...
[[nodiscard]] std::string_view closureMeaning(ClosureClass closure);

// The longest code that begins `text`, or nullptr.
[[nodiscard]] const ClosureCode* closureCodeAt(std::string_view text);

// A designation key with one closure code written as each other member of its
// class: 62042RS1 → 6204DDU, 6204LLU, 62042RSR ... `anchor` is how much of the
// key comes before the code, the part every variant shares.
struct ClosureVariants {
    std::size_t anchor = 0;
    std::vector<std::string> keys;
};

// The variants of every place in `key` where a closure code follows a digit
// (the base number ends there); none when no code does.
[[nodiscard]] std::vector<ClosureVariants> closureVariants(std::string_view key);

} // namespace bearing::interchange
