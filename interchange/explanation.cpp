// Splitting a designation into its parts and reading each in the published tables.
#include "interchange/explanation.h"

#include "interchange/closure_codes.h"
#include "interchange/designation_key.h"
#include "interchange/designation_tables.h"
#include "table/text_rules.h"

#include <algorithm>
#include <optional>

namespace bearing::interchange {

namespace {

constexpr std::string_view kMakerSpecific = "制造厂自定的代号，含义以该厂样本为准";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// The designation's characters as its key holds them, and where the text
// separated them: a part that the table does not know ends at a separator.
struct Characters {
    std::string text;
    std::vector<bool> separated; // before each character, and one past the end

    [[nodiscard]] bool boundaryAt(std::size_t at) const {
        return at >= text.size() || separated[at];
    }
};

Characters characters(std::string_view designation) {
    Characters out;
    const std::string narrow = asciiForms(designation);
    const std::string key = designationKey(narrow);
    // The key keeps the text's characters in order, less the separators: what
    // it skips of the text marks a boundary.
    bool pending = false;
    std::size_t k = 0;
    for (std::size_t i = 0; i < narrow.size() && k < key.size(); ++i) {
        const char c = asciiUpper(narrow[i]);
        if (c == key[k]) {
            out.text += c;
            out.separated.push_back(pending);
            pending = false;
            ++k;
        } else {
            pending = true;
        }
    }
    out.separated.push_back(true);
    return out;
}

DesignationPart known(std::string_view code, std::string_view meaning, std::string_view source) {
    return {std::string(code), std::string(meaning), std::string(source)};
}

DesignationPart unknown(std::string_view code) {
    return {std::string(code), std::string(kMakerSpecific), {}};
}

// The longest entry of `codes` that begins `text` and may stand at `place`.
const DesignationCode* codeAt(std::span<const DesignationCode> codes, std::string_view text,
                              SuffixPlace place) {
    const DesignationCode* longest = nullptr;
    for (const DesignationCode& code : codes)
        if (code.place == place && text.starts_with(code.code) &&
            (!longest || code.code.size() > longest->code.size()))
            longest = &code;
    return longest;
}

const BaseType* baseType(std::string_view letters, std::string_view digits, bool boreAfterSlash) {
    for (const BaseType& type : baseTypes()) {
        if (type.letters != letters || !digits.starts_with(type.leading))
            continue;
        if (boreAfterSlash ? digits.size() >= std::max<std::size_t>(type.leading.size(), 1) &&
                                 digits.size() <= type.maxDigits
                           : digits.size() >= type.minDigits && digits.size() <= type.maxDigits)
            return &type;
    }
    return nullptr;
}

// The type letters leading a base number at `text`, longest first; empty when a digit leads it.
std::string_view typeLetters(std::string_view text) {
    std::string_view longest;
    for (const BaseType& type : baseTypes())
        if (!type.letters.empty() && type.letters.size() > longest.size() &&
            text.starts_with(type.letters) && text.size() > type.letters.size() &&
            isDigit(text[type.letters.size()]))
            longest = type.letters;
    return longest;
}

struct Base {
    std::size_t end = 0; // one past the base number
    const BaseType* type = nullptr;
};

// The base number at `from`, if one starts there.
std::optional<Base> baseAt(const Characters& chars, std::size_t from) {
    const std::string_view text = std::string_view(chars.text).substr(from);
    const std::string_view letters = typeLetters(text);
    std::size_t end = letters.size();
    if (end >= text.size() || !isDigit(text[end]))
        return std::nullopt;
    while (end < text.size() && isDigit(text[end]) &&
           !(end > letters.size() && chars.boundaryAt(from + end)))
        ++end;
    std::size_t digitsEnd = end;
    // 6204 followed by 2RS with nothing between: the 2 belongs to the seal
    // code when the digits before it still make a base number.
    if (!chars.boundaryAt(from + end) && end - letters.size() >= 5 && text[end - 1] == '2' &&
        isLetter(text[end])) {
        const ClosureCode* code = closureCodeAt(text.substr(end - 1));
        if (code && code->code.front() == '2')
            digitsEnd = --end;
    }
    const bool slash = end < text.size() && text[end] == '/';
    if (slash) {
        ++end;
        while (end < text.size() && (isDigit(text[end]) || text[end] == '.'))
            ++end;
    }
    const std::string_view digits = text.substr(letters.size(), digitsEnd - letters.size());
    return Base{from + end, baseType(letters, digits, slash)};
}

} // namespace

Explanation explain(std::string_view designation) {
    Explanation out;
    // A brand model names its brand first, listed or not ("XYZ 6204").
    const std::string_view model = brandModelWithoutBrand(designation);
    const std::string_view brand = designation.substr(0, designation.size() - model.size());
    out.brand = std::string(brand.substr(0, brand.find_last_not_of(' ') + 1));
    const Characters chars = characters(model);
    const std::string_view text = chars.text;

    std::size_t at = 0;
    std::optional<Base> base = baseAt(chars, 0);
    if (!base) {
        const DesignationCode* prefix = codeAt(designationPrefixes(), text, SuffixPlace::Anywhere);
        if (prefix && (base = baseAt(chars, prefix->code.size()))) {
            out.prefixes.push_back(known(prefix->code, prefix->meaning, prefix->source));
            at = prefix->code.size();
        }
    }
    if (!base) {
        out.base = unknown(text);
        return out;
    }
    const std::string_view baseCode = text.substr(at, base->end - at);
    out.base =
        base->type ? known(baseCode, base->type->meaning, base->type->source) : unknown(baseCode);
    at = base->end;

    if (base->type && base->type->meaning == kAngularContact && at < text.size())
        if (const DesignationCode* angle = codeAt(designationSuffixes(), text.substr(at),
                                                  SuffixPlace::AfterAngularContactBase)) {
            out.suffixes.push_back(known(angle->code, angle->meaning, angle->source));
            at += angle->code.size();
        }
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        const DesignationCode* suffix = codeAt(designationSuffixes(), rest, SuffixPlace::Anywhere);
        const ClosureCode* closure = closureCodeAt(rest);
        if (closure && (!suffix || closure->code.size() >= suffix->code.size())) {
            out.suffixes.push_back(
                known(closure->code, closureMeaning(closure->closure), closure->source));
            at += closure->code.size();
        } else if (suffix) {
            out.suffixes.push_back(known(suffix->code, suffix->meaning, suffix->source));
            at += suffix->code.size();
        } else {
            std::size_t end = at + 1;
            while (!chars.boundaryAt(end))
                ++end;
            out.suffixes.push_back(unknown(text.substr(at, end - at)));
            at = end;
        }
    }
    return out;
}

std::string Explanation::text() const {
    std::string out = brand.empty() ? std::string() : brand + " ";
    const auto append = [&out](const DesignationPart& part) {
        if (!out.empty() && !out.ends_with(' '))
            out += " · ";
        out += part.code + " " + part.meaning;
    };
    for (const DesignationPart& part : prefixes)
        append(part);
    append(base);
    for (const DesignationPart& part : suffixes)
        append(part);
    return out;
}

} // namespace bearing::interchange
