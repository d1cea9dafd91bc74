// A reading written back in the current system.
#include "interchange/reading.h"

namespace bearing::interchange {

namespace {

// The national code of a closure class; empty where GB/T 272 has none.
std::string_view nationalCode(ClosureClass closure) {
    using enum ClosureClass;
    switch (closure) {
    case ContactSealsBothSides:
        return "2RS";
    case ContactSealOneSide:
        return "RS";
    case ShieldsBothSides:
        return "2Z";
    case ShieldOneSide:
        return "Z";
    case NonContactSealsBothSides:
        return "2RZ";
    case NonContactSealOneSide:
        return "RZ";
    case ContactSealAndShield:
        return "RSZ";
    case NonContactSealAndShield:
        return "RZZ";
    default:
        return {};
    }
}

// Codes written straight after the basic designation rather than after '-' or '/'.
bool joinsBasic(SuffixGroup group) {
    return group == SuffixGroup::ContactAngle || group == SuffixGroup::InternalDesign ||
           group == SuffixGroup::TaperedBore;
}

} // namespace

std::string Reading::designation() const {
    if (basic.empty())
        return written;
    std::string out;
    for (const ReadPrefix& prefix : prefixes)
        out += prefix.code;
    out += basic;
    std::string after;
    for (std::size_t i = 0; i < suffixes.size(); ++i) {
        const ReadSuffix& s = suffixes[i];
        // A combined code (P63, ZNR) stands once, as written, for both its suffixes.
        if (i > 0 && suffixes[i - 1].written == s.written)
            continue;
        const bool combined = i + 1 < suffixes.size() && suffixes[i + 1].written == s.written;
        if (s.closure) {
            const std::string_view national = nationalCode(*s.closure);
            out += '-';
            out += national.empty() || combined ? std::string_view(s.written) : national;
        } else if (joinsBasic(s.group) && after.empty()) {
            out += s.written;
        } else {
            after += s.written;
        }
    }
    return after.empty() ? out : out + "/" + after;
}

const ReadSuffix* Reading::suffix(SuffixGroup group) const {
    for (const ReadSuffix& s : suffixes)
        if (s.group == group)
            return &s;
    return nullptr;
}

} // namespace bearing::interchange
