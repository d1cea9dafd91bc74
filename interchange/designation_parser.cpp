// Reading designations: the basic designation by the type tables and the
// dimension tables, the suffixes by the code tables, other numbering systems
// by their rules.
#include "interchange/designation_parser.h"

#include "interchange/boundary_dimensions.h"
#include "interchange/designation_key.h"
#include "interchange/designation_tables.h"
#include "interchange/numbering_systems.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace bearing::interchange {

namespace {

constexpr std::string_view kMakerSpecific = "制造厂自定的代号，含义以该厂样本为准";
// Longer text is no designation; the limit keeps the boundaries in one word.
constexpr std::size_t kMaxCharacters = 63;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The designation's letters and digits, upper case, and where separators stood:
// '/' is kept before a bore size (62/22), '.' inside one (619/2.5).
struct Characters {
    std::string text;
    std::uint64_t boundaries = 0; // bit i: a separator stood before character i

    [[nodiscard]] bool boundaryAt(std::size_t at) const {
        return at >= text.size() || ((boundaries >> at) & 1U) != 0;
    }
    [[nodiscard]] std::size_t segmentEnd(std::size_t at) const {
        std::size_t end = at + 1;
        while (!boundaryAt(end))
            ++end;
        return end;
    }
};

// False for text that is no designation: other than ASCII, or too long.
bool readCharacters(std::string_view in, Characters& out) {
    bool pending = false;
    bool boreAfterSlash = false;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = upper(in[i]);
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
        const bool digitNext = i + 1 < in.size() && isDigit(in[i + 1]);
        bool keep = isDigit(c) || isLetter(c);
        if (c == '/' && digitNext && !out.text.empty()) {
            keep = true;
            boreAfterSlash = true;
        } else if (c == '.' && boreAfterSlash && digitNext && isDigit(out.text.back())) {
            keep = true;
        }
        if (!keep) {
            pending = true;
            continue;
        }
        if (isLetter(c))
            boreAfterSlash = false;
        if (out.text.size() >= kMaxCharacters)
            return false;
        if (pending)
            out.boundaries |= std::uint64_t{1} << out.text.size();
        pending = false;
        out.text += c;
    }
    return !out.text.empty();
}

std::optional<double> number(std::string_view digits) {
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// 00 10 mm, 01 12, 02 15, 03 17, 04 to 96 five times the code.
std::optional<double> boreOfCode(std::string_view code) {
    const std::optional<double> value = number(code);
    if (!value || code.size() != 2)
        return std::nullopt;
    constexpr std::array<double, 4> kSmall{10, 12, 15, 17};
    if (*value < 4)
        return kSmall[static_cast<std::size_t>(*value)];
    return *value <= 96 ? std::optional<double>(*value * 5) : std::nullopt;
}

// The type letters leading `text`, longest first; empty when a digit leads it.
std::string_view typeLetters(std::string_view text) {
    std::string_view longest;
    for (const BaseType& type : baseTypes())
        if (type.letters.size() > longest.size() && text.starts_with(type.letters) &&
            text.size() > type.letters.size() && isDigit(text[type.letters.size()]))
            longest = type.letters;
    return longest;
}

const BaseType* typeOf(std::string_view letters, std::string_view digits, bool slash) {
    for (const BaseType& type : baseTypes()) {
        if (type.letters != letters || !digits.starts_with(type.leading))
            continue;
        // A size after '/' takes the place of a two-digit bore code.
        const std::size_t length = slash && !type.slashIsWidth ? digits.size() + 2 : digits.size();
        if (length >= type.minDigits && length <= type.maxDigits &&
            digits.size() >= std::max<std::size_t>(type.leading.size(), 1))
            return &type;
    }
    return nullptr;
}

void readBore(const BaseType& type, std::string_view body, std::string_view slash, Reading& r) {
    if (!slash.empty() && !type.slashIsWidth) {
        r.series = body;
        r.boreCode = slash;
        r.boreMm = number(slash.substr(1));
        return;
    }
    const auto split = [&](std::size_t seriesLength) {
        r.series = body.substr(0, seriesLength);
        r.boreCode = body.substr(seriesLength);
    };
    switch (type.bore) {
    case BoreRule::Code:
        split(body.size() >= 2 ? body.size() - 2 : body.size());
        r.boreMm = boreOfCode(r.boreCode);
        break;
    case BoreRule::LastDigit:
        split(body.empty() ? 0 : body.size() - 1);
        r.boreMm = number(r.boreCode);
        break;
    case BoreRule::FirstTwoDigits:
        r.boreCode = body.substr(0, 2);
        r.series = body.substr(std::min<std::size_t>(2, body.size()));
        r.boreMm = number(r.boreCode);
        break;
    case BoreRule::AllDigits:
        r.boreCode = body;
        r.boreMm = number(body);
        break;
    case BoreRule::Sixteenths:
        r.boreCode = body;
        if (const auto sixteenths = number(body))
            r.boreMm = *sixteenths * 25.4 / 16;
        break;
    case BoreRule::FromDimensions:
        r.series = body;
        break;
    }
}

// `listed`: whether the dimension tables hold the basic designation, as looked up already.
void fillBasic(const BaseType& type, std::string_view letters, std::string_view digits,
               std::string_view slash, bool listed, Reading& r) {
    r.basic.assign(letters).append(digits).append(slash);
    r.type = type.meaning;
    r.typeSource = type.source;
    r.typeCode.assign(letters).append(type.leading);
    readBore(type, digits.substr(type.leading.size()), slash, r);
    r.standardSize = listed;
    if (listed && !r.boreMm)
        if (const std::optional<BoundaryDimensions> size = standardDimensions(r.basic))
            r.boreMm = size->inner;
}

struct Context {
    std::string_view brand; // upper case
    bool angular = false;
    bool inchMark = false;
};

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
const SuffixCode* codeAt(std::string_view segment, bool first, const Context& context) {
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

void readSuffixes(const Characters& chars, std::size_t at, const Context& context, Reading& r) {
    const std::size_t start = at;
    std::size_t segmentStart = at;
    std::size_t segmentFirstSuffix = r.suffixes.size();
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
        if (isDigit(chars.text[at]))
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
std::vector<Reading> currentReadings(const Characters& chars, std::size_t from,
                                     std::string_view brand) {
    const std::string_view text = std::string_view(chars.text).substr(from);
    const std::string_view letters = typeLetters(text);
    const std::size_t p = letters.size();
    if (p >= text.size() || !isDigit(text[p]))
        return {};
    std::size_t q = p;
    while (q < text.size() && isDigit(text[q]) && !(q > p && chars.boundaryAt(from + q)))
        ++q;
    std::size_t slashEnd = q;
    if (q < text.size() && text[q] == '/' && !chars.boundaryAt(from + q)) {
        slashEnd = q + 1;
        while (slashEnd < text.size() && (isDigit(text[slashEnd]) || text[slashEnd] == '.'))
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
        !chars.boundaryAt(from + q) && isLetter(text[q]) &&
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
        readSuffixes(chars, from + c.end, {brand, c.type->meaning == kAngularContact, false}, r);
        readings.push_back(std::move(r));
    }
    // Metric before inch, then the shorter number: the commoner series.
    std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
        const bool aInch = a.type.starts_with("英制");
        const bool bInch = b.type.starts_with("英制");
        return aInch != bInch ? bInch : a.basic.size() < b.basic.size();
    });
    return readings;
}

std::string_view digitRun(const Characters& chars) {
    std::size_t end = 0;
    while (end < chars.text.size() && isDigit(chars.text[end]) &&
           !(end > 0 && chars.boundaryAt(end)))
        ++end;
    return std::string_view(chars.text).substr(0, end);
}

// Fafnir 204KDD, MRC 204SFF: the maker's number, its mark, then its own codes.
std::optional<Reading> inchMakerReading(const Characters& chars, std::string_view brand) {
    const std::string_view digits = digitRun(chars);
    for (const InchMakerRule& rule : inchMakerRules()) {
        const std::size_t markEnd = digits.size() + rule.mark.size();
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
        readSuffixes(chars, markEnd, {brand, false, true}, r);
        r.system = NumberingSystem::InchMaker;
        r.numberSource = rule.source;
        r.written = chars.text;
        r.label = std::string(rule.maker) + " 型号 " + chars.text + "，即 " + r.designation();
        return r;
    }
    return std::nullopt;
}

// An old national number: the whole digit run, then any codes written after it.
std::optional<Reading> oldReading(const Characters& chars, std::string_view brand) {
    const std::string_view digits = digitRun(chars);
    const OldNumberRule* rule = digits.empty() ? nullptr : oldNumberRule(digits);
    if (!rule)
        return std::nullopt;
    const std::optional<std::string> current = newNumberForOld(digits);
    Characters standing;
    if (!readCharacters(*current, standing))
        return std::nullopt;
    std::vector<Reading> readings = currentReadings(standing, 0, brand);
    if (readings.empty())
        return std::nullopt;
    Reading r = std::move(readings.front());
    r.impliedSuffixes = r.suffixes.size();
    const Context context{brand, r.type == kAngularContact && !r.suffix(SuffixGroup::ContactAngle),
                          false};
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
    std::transform(brand.begin(), brand.end(), brand.begin(), upper);
    const std::string_view rest =
        brandWord.brand.empty() ? std::string_view(narrow) : brandWord.rest;

    Characters chars;
    if (!readCharacters(rest, chars)) {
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
