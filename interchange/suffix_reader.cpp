// Suffix codes read after a basic designation.
#include "interchange/suffix_reader.h"

#include "interchange/suffix_codes.h"
#include "table/text_rules.h"

#include <array>
#include <vector>

namespace bearing::interchange {

namespace {

constexpr std::string_view kMakerSpecific = "制造厂自定的代号，含义以该厂样本为准";

ClosureClass together(ClosureClass first, ClosureClass second) {
    using enum ClosureClass;
    const auto pair = [&](ClosureClass a, ClosureClass b) {
        return (first == a && second == b) || (first == b && second == a);
    };
    if (pair(ContactSealOneSide, ShieldOneSide))
        return ContactSealAndShield;
    if (pair(NonContactSealOneSide, ShieldOneSide))
        return NonContactSealAndShield;
    if (first != second)
        return first;
    switch (first) {
    case ContactSealOneSide:
        return ContactSealsBothSides;
    case ShieldOneSide:
        return ShieldsBothSides;
    case NonContactSealOneSide:
        return NonContactSealsBothSides;
    case LowFrictionSealOneSide:
        return LowFrictionSealsBothSides;
    default:
        return first;
    }
}

void addSuffix(const SuffixCode& code, std::string_view written, Reading& r) {
    r.suffixes.push_back(
        {std::string(written), code.group, code.standard, code.meaning, code.source, code.closure});
}

// The suffix codes by their first character, so that a row's codes are looked
// up among a few entries rather than all.
const std::vector<const SuffixCode*>& codesStartingWith(char first) {
    static const std::array<std::vector<const SuffixCode*>, 128> byFirst = [] {
        std::array<std::vector<const SuffixCode*>, 128> lists;
        for (const SuffixCode& code : suffixCodes())
            lists[static_cast<unsigned char>(code.code.front()) & 0x7FU].push_back(&code);
        return lists;
    }();
    return byFirst[static_cast<unsigned char>(first) & 0x7FU];
}

// The best code beginning `segment`: the longest, then one of its place, then the brand's own.
const SuffixCode* codeAt(std::string_view segment, bool first, const SuffixContext& context) {
    const SuffixCode* best = nullptr;
    std::size_t bestScore = 0;
    for (const SuffixCode* entry : codesStartingWith(segment.front())) {
        const SuffixCode& code = *entry;
        if (!segment.starts_with(code.code))
            continue;
        std::size_t score = code.code.size() * 4;
        if (code.place == CodePlace::AfterAngularContactBase && !(first && context.angular))
            continue;
        if (code.place == CodePlace::AfterInchMakerMark && !(first && context.inchMark))
            continue;
        if (code.place == CodePlace::AfterDeepGrooveBase && !(first && context.deepGroove))
            continue;
        if (code.place == CodePlace::InCombinedCode)
            continue;
        if (code.place != CodePlace::Anywhere)
            score += 2;
        if (!code.brands.empty()) {
            if (!brandListed(code.brands, context.brand))
                continue;
            ++score;
        }
        if (score > bestScore) {
            best = &code;
            bestScore = score;
        }
    }
    return best;
}

const CombinedCode* combinedAt(std::string_view segment) {
    const CombinedCode* best = nullptr;
    for (const CombinedCode& code : combinedCodes())
        if (segment.starts_with(code.code) && (!best || code.code.size() > best->code.size()))
            best = &code;
    return best;
}

} // namespace

void readSuffixes(const DesignationText& chars, std::size_t at, const SuffixContext& context,
                  Reading& r) {
    const std::size_t start = at;
    std::size_t segmentStart = at;
    std::size_t segmentFirstSuffix = r.suffixes.size();
    // Room for a few codes at once rather than growing by each.
    if (at < chars.text.size())
        r.suffixes.reserve(r.suffixes.size() + 4);
    while (at < chars.text.size()) {
        if (at == start || chars.boundaryAt(at)) {
            segmentStart = at;
            segmentFirstSuffix = r.suffixes.size();
        }
        const std::size_t end = chars.segmentEnd(at);
        const std::string_view segment = std::string_view(chars.text).substr(at, end - at);
        const SuffixCode* code = codeAt(segment, at == start, context);
        const CombinedCode* combined = combinedAt(segment);
        if (combined && (!code || combined->code.size() > code->code.size())) {
            const auto part = [&](std::string_view name) {
                const SuffixCode* own = suffixCode(name, context.brand, CodePlace::InCombinedCode);
                return own ? own : suffixCode(name, context.brand);
            };
            const SuffixCode* first = part(combined->first);
            const SuffixCode* second = part(combined->second);
            if (first && second) {
                addSuffix(*first, combined->code, r);
                addSuffix(*second, combined->code, r);
                at += combined->code.size();
                continue;
            }
        }
        if (code) {
            addSuffix(*code, code->code, r);
            at += code->code.size();
            continue;
        }
        // Digits no code reads make the single letters before them part of one
        // maker's code (VA208), not codes of their own.
        if (isAsciiDigit(chars.text[at]))
            while (r.suffixes.size() > segmentFirstSuffix &&
                   r.suffixes.back().written.size() == 1) {
                r.suffixes.pop_back();
                --at;
            }
        if (at < segmentStart)
            at = segmentStart;
        const std::size_t unknownEnd = chars.segmentEnd(at);
        r.suffixes.push_back({chars.text.substr(at, unknownEnd - at),
                              SuffixGroup::Unknown,
                              {},
                              kMakerSpecific,
                              {},
                              std::nullopt});
        at = unknownEnd;
    }
    r.closure.reset();
    for (const ReadSuffix& suffix : r.suffixes)
        if (suffix.closure)
            r.closure = r.closure ? together(*r.closure, *suffix.closure) : *suffix.closure;
}

} // namespace bearing::interchange
