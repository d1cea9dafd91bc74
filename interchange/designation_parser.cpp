// Reading designations: the basic designation by the type tables and the
// dimension tables, the suffixes by the code tables, other numbering systems
// by their rules.
#include "interchange/designation_parser.h"

#include "interchange/basic_designation.h"
#include "interchange/boundary_dimensions.h"
#include "interchange/designation_key.h"
#include "interchange/designation_tables.h"
#include "interchange/designation_text.h"
#include "interchange/numbering_systems.h"
#include "interchange/suffix_codes.h"
#include "interchange/suffix_reader.h"
#include "table/text_rules.h"

#include <algorithm>
#include <array>

namespace bearing::interchange {

namespace {

// Whether a seal or shield code that begins with 2 (2RS, 2Z) starts `segment`.
bool twoSidedCodeAt(std::string_view segment) {
    return std::any_of(suffixCodes().begin(), suffixCodes().end(), [&](const SuffixCode& code) {
        return code.code.front() == '2' && segment.starts_with(code.code);
    });
}

struct Candidate {
    const BaseType* type;
    std::size_t digitsEnd; // in the text after the prefix
    std::size_t end;
    bool exists;
};

// The readings of the current system with the basic designation at `from`.
std::vector<Reading> currentReadings(const DesignationText& chars, std::size_t from,
                                     std::string_view brand) {
    const std::string_view text = std::string_view(chars.text).substr(from);
    const std::string_view letters = typeLetters(text);
    const std::size_t p = letters.size();
    if (p >= text.size() || !isAsciiDigit(text[p]))
        return {};
    std::size_t q = p;
    while (q < text.size() && isAsciiDigit(text[q]) && !(q > p && chars.boundaryAt(from + q)))
        ++q;
    std::size_t slashEnd = q;
    if (q < text.size() && text[q] == '/' && !chars.boundaryAt(from + q)) {
        slashEnd = q + 1;
        while (slashEnd < text.size() && (isAsciiDigit(text[slashEnd]) || text[slashEnd] == '.'))
            ++slashEnd;
    }
    const bool slash = slashEnd > q;

    std::array<Candidate, 2> candidates{};
    std::size_t count = 0;
    const auto consider = [&](std::size_t digitsEnd, std::size_t end) {
        const std::string_view digits = text.substr(p, digitsEnd - p);
        const std::string_view slashPart = text.substr(digitsEnd, end - digitsEnd);
        if (const BaseType* type = typeOf(letters, digits, slash)) {
            std::string basic(letters);
            basic.append(digits).append(slashPart);
            candidates[count++] = {type, digitsEnd, end, standardDimensions(basic).has_value()};
        }
    };
    consider(q, slashEnd);
    // 6082RS: the 2 may begin the seal code rather than end the number.
    if (!slash && q - p >= 2 && text[q - 1] == '2' && q < text.size() &&
        !chars.boundaryAt(from + q) && isAsciiCapital(text[q]) &&
        twoSidedCodeAt(text.substr(q - 1, chars.segmentEnd(from + q) - from - (q - 1))))
        consider(q - 1, q - 1);
    const bool anyExists = std::any_of(candidates.begin(), candidates.begin() + count,
                                       [](const Candidate& c) { return c.exists; });

    std::vector<Reading> readings;
    for (std::size_t i = 0; i < count; ++i) {
        const Candidate& c = candidates[i];
        // Where the tables hold a basic designation, one they do not is no reading;
        // where they hold none, the whole number is read by its structure alone.
        if (anyExists ? !c.exists : c.digitsEnd != q)
            continue;
        Reading r;
        fillBasic(*c.type, letters, text.substr(p, c.digitsEnd - p),
                  text.substr(c.digitsEnd, c.end - c.digitsEnd), c.exists, r);
        readSuffixes(chars, from + c.end,
                     SuffixContext{.brand = brand,
                                   .angular = c.type->meaning == kAngularContact,
                                   .deepGroove = c.type->meaning == kDeepGroove},
                     r);
        readings.push_back(std::move(r));
    }
    // Metric before inch, then the shorter number: the commoner series.
    if (readings.size() > 1)
        std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
            const bool aInch = a.type.starts_with("英制");
            const bool bInch = b.type.starts_with("英制");
            return aInch != bInch ? bInch : a.basic.size() < b.basic.size();
        });
    return readings;
}

std::string_view digitRun(const DesignationText& chars) {
    std::size_t end = 0;
    while (end < chars.text.size() && isAsciiDigit(chars.text[end]) &&
           !(end > 0 && chars.boundaryAt(end)))
        ++end;
    return std::string_view(chars.text).substr(0, end);
}

// Fafnir 204KDD, MRC 204SFF: the maker's number, its mark, then its own codes.
std::optional<Reading> inchMakerReading(const DesignationText& chars, std::string_view brand) {
    const std::string_view digits = digitRun(chars);
    for (const InchMakerRule& rule : inchMakerRules()) {
        const std::size_t markEnd = digits.size() + (rule.markBeginsCode ? 0 : rule.mark.size());
        if (digits.size() != rule.digits || !digits.starts_with(rule.leading) ||
            std::string_view(chars.text).substr(digits.size(), rule.mark.size()) != rule.mark ||
            chars.boundaryAt(digits.size()))
            continue;
        const std::string number =
            std::string(rule.newSeries).append(digits.substr(rule.leading.size()));
        const BaseType* type = typeOf("", number, false);
        if (!type)
            continue;
        Reading r;
        fillBasic(*type, "", number, "", standardDimensions(number).has_value(), r);
        readSuffixes(chars, markEnd,
                     SuffixContext{.brand = brand, .deepGroove = true, .inchMark = true}, r);
        r.system = NumberingSystem::InchMaker;
        r.numberSource = rule.source;
        r.written = chars.text;
        r.label = std::string(rule.maker) + " 型号 " + chars.text + "，即 " + r.designation();
        return r;
    }
    return std::nullopt;
}

// An old national number: the whole digit run, then any codes written after it.
std::optional<Reading> oldReading(const DesignationText& chars, std::string_view brand) {
    const std::string_view digits = digitRun(chars);
    const OldNumberRule* rule = digits.empty() ? nullptr : oldNumberRule(digits);
    if (!rule)
        return std::nullopt;
    const std::optional<std::string> current = newNumberForOld(digits);
    DesignationText standing;
    if (!readDesignationText(*current, standing))
        return std::nullopt;
    std::vector<Reading> readings = currentReadings(standing, 0, brand);
    if (readings.empty())
        return std::nullopt;
    Reading r = std::move(readings.front());
    r.impliedSuffixes = r.suffixes.size();
    const SuffixContext context{.brand = brand,
                                .angular = r.type == kAngularContact &&
                                           !r.suffix(SuffixGroup::ContactAngle)};
    readSuffixes(chars, digits.size(), context, r);
    // An old number stands whole: codes no table reads after it make it something else.
    if (std::any_of(r.suffixes.begin(), r.suffixes.end(),
                    [](const ReadSuffix& s) { return !s.known(); }))
        return std::nullopt;
    r.system = NumberingSystem::OldNational;
    r.numberSource = rule->source;
    r.written = chars.text;
    r.label = "旧型号 " + chars.text + "，即 " + r.designation();
    return r;
}

Reading literal(std::string_view text, std::string_view brand) {
    Reading r;
    r.brand = brand;
    r.system = NumberingSystem::Literal;
    r.written = text;
    r.label = "未能识别的型号，按原文查找";
    return r;
}

} // namespace

std::vector<Reading> readDesignation(std::string_view text) {
    // Most rows hold no full-width character: those are read without a copy.
    const bool wide = std::any_of(text.begin(), text.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const std::string converted = wide ? asciiForms(text) : std::string();
    const std::string_view narrow = wide ? std::string_view(converted) : text;
    const BrandWord brandWord = leadingBrand(narrow);
    std::string brand(brandWord.brand);
    std::transform(brand.begin(), brand.end(), brand.begin(), asciiUpper);
    const std::string_view rest =
        brandWord.brand.empty() ? std::string_view(narrow) : brandWord.rest;

    DesignationText chars;
    if (!readDesignationText(rest, chars)) {
        const std::size_t first = rest.find_first_not_of(' ');
        const std::string_view trimmed =
            first == std::string_view::npos ? std::string_view() : rest.substr(first);
        return {literal(trimmed.substr(0, trimmed.find_last_not_of(' ') + 1), brandWord.brand)};
    }

    std::vector<Reading> readings = currentReadings(chars, 0, brand);
    if (readings.empty())
        for (const DesignationPrefix& prefix : designationPrefixes()) {
            if (!chars.text.starts_with(prefix.code))
                continue;
            readings = currentReadings(chars, prefix.code.size(), brand);
            if (readings.empty())
                continue;
            for (Reading& r : readings)
                r.prefixes.push_back({prefix.code, prefix.meaning, prefix.source});
            break;
        }
    for (Reading& r : readings)
        r.label = readings.size() == 1 ? "新型号" : "新型号，按 " + r.designation() + " 读";

    std::optional<Reading> other = inchMakerReading(chars, brand);
    if (!other)
        other = oldReading(chars, brand);
    if (other) {
        // A number the tables do not hold is no current reading beside one that is read.
        if (std::none_of(readings.begin(), readings.end(),
                         [](const Reading& r) { return r.standardSize; }))
            readings.clear();
        if (std::none_of(readings.begin(), readings.end(),
                         [&](const Reading& r) { return r.designation() == other->designation(); }))
            readings.push_back(std::move(*other));
    }
    if (readings.empty())
        return {literal(chars.text, brandWord.brand)};
    for (Reading& r : readings) {
        r.brand = brandWord.brand;
        if (r.written.empty())
            r.written = chars.text;
    }
    return readings;
}

} // namespace bearing::interchange
