// Seal and shield codes of the makers' designation systems, grouped into
// classes of closures that replace one another, each code with its source.
#pragma once

#include <cstdint>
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
    // A seal on one side and a shield on the other (RSZ, RZZ).
    ContactSealAndShield,
    NonContactSealAndShield,
};

struct ClosureCode {
    std::string_view code; // as in a designation key: upper case, no separators
    ClosureClass closure;
    std::string_view source;
};

// What a class of closures is, in Chinese: 两面接触式密封, 两面防尘盖 ...
[[nodiscard]] constexpr std::string_view closureMeaning(ClosureClass closure) {
    using enum ClosureClass;
    switch (closure) {
    case ContactSealsBothSides:
        return "两面接触式密封";
    case ContactSealOneSide:
        return "单面接触式密封";
    case ShieldsBothSides:
        return "两面防尘盖";
    case ShieldOneSide:
        return "单面防尘盖";
    case NonContactSealsBothSides:
        return "两面非接触式密封";
    case NonContactSealOneSide:
        return "单面非接触式密封";
    case LowFrictionSealsBothSides:
        return "两面低摩擦密封";
    case LowFrictionSealOneSide:
        return "单面低摩擦密封";
    case ContactSealAndShield:
        return "一面接触式密封、一面防尘盖";
    case NonContactSealAndShield:
        return "一面非接触式密封、一面防尘盖";
    }
    return {};
}

// The longest code that begins `text`, or nullptr.
[[nodiscard]] const ClosureCode* closureCodeAt(std::string_view text);

// A place in a designation key where a closure code follows a digit (the base
// number ends there): `anchor` characters of the key come before it.
struct ClosureSite {
    std::size_t anchor = 0;
    const ClosureCode* code = nullptr;
};

// Every such place in `key`, the longest code at each.
[[nodiscard]] std::vector<ClosureSite> closureSites(std::string_view key);

// Whether `text` holds `key` with the closure at `site` written as another
// code of its class (62042RS1 for 6204DDU, not 6204DDU for 6204DD): how many
// characters of `text` that takes, else 0.
[[nodiscard]] std::size_t equivalentLength(std::string_view text, std::string_view key,
                                           const ClosureSite& site);

} // namespace bearing::interchange
