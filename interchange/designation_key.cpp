// Designation keys and brand words.
#include "interchange/designation_key.h"

#include "catalogue/catalogue_layout.h"
#include "interchange/designation_tables.h"
#include "table/text_rules.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <vector>

namespace bearing::interchange {

namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '-' || c == '_' || c == '.' || c == '/' ||
           static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

bool hasFullWidth(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\xEF' || c == '\xE3'; });
}

// The listed brands by their first letter, longest first within each, so that
// TORRINGTON FAFNIR wins over TORRINGTON and SNFA over SNF; a catalogue's every
// brand model is looked at, so most are ruled out by one comparison.
const std::vector<std::string_view>& brandsStartingWith(char first) {
    static const std::array<std::vector<std::string_view>, 26> byLetter = [] {
        std::array<std::vector<std::string_view>, 26> lists;
        for (std::string_view brand : catalogue::kBrands)
            lists[static_cast<std::size_t>(asciiUpper(brand.front()) - 'A')].push_back(brand);
        for (auto& list : lists)
            std::stable_sort(list.begin(), list.end(), [](std::string_view a, std::string_view b) {
                return a.size() > b.size();
            });
        return lists;
    }();
    static const std::vector<std::string_view> none;
    const char letter = asciiUpper(first);
    return letter >= 'A' && letter <= 'Z' ? byLetter[static_cast<std::size_t>(letter - 'A')] : none;
}

} // namespace

// A Chinese input method types "６２０４－２ＲＳ" as readily as 6204-2RS.
std::string asciiForms(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 == 0xEF && i + 2 < text.size()) {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            const auto b2 = static_cast<unsigned char>(text[i + 2]);
            const unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
            if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80 && cp >= 0xFF01 && cp <= 0xFF5E) {
                out += static_cast<char>(cp - 0xFEE0);
                i += 2;
                continue;
            }
        }
        if (b0 == 0xE3 && i + 2 < text.size() && text[i + 1] == '\x80' && text[i + 2] == '\x80') {
            out += ' ';
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string designationKey(std::string_view text) {
    std::string key;
    appendDesignationKey(key, text);
    return key;
}

void appendDesignationKey(std::string& key, std::string_view text) {
    const std::string wide = hasFullWidth(text) ? asciiForms(text) : std::string();
    const std::string_view source = wide.empty() ? text : std::string_view(wide);
    const std::size_t start = key.size();
    // Whether the digits just written follow a kept '/': only there is a '.'
    // part of the designation (619/2.5); elsewhere it is a separator (6204.2RS).
    bool boreAfterSlash = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        const bool digitNext = i + 1 < source.size() && isAsciiDigit(source[i + 1]);
        if (c == '/') {
            if (digitNext) {
                key += '/';
                boreAfterSlash = true;
            }
            continue;
        }
        if (c == '.') {
            if (boreAfterSlash && digitNext && key.size() > start && isAsciiDigit(key.back()))
                key += '.';
            continue;
        }
        if (isSeparator(c))
            continue;
        if (!isAsciiDigit(c))
            boreAfterSlash = false;
        key += asciiUpper(c);
    }
}

BrandWord leadingBrand(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {{}, text};
    const std::string_view body = text.substr(start);
    for (std::string_view brand : brandsStartingWith(body.front())) {
        if (!startsWithIgnoringAsciiCase(body, brand))
            continue;
        const std::string_view rest = body.substr(brand.size());
        if (rest.empty() || isSeparator(rest.front()) || isAsciiDigit(rest.front()))
            return {body.substr(0, brand.size()), rest};
    }
    return {{}, text};
}

std::string_view brandModelWithoutBrand(std::string_view brandModel) {
    const BrandWord listed = leadingBrand(brandModel);
    if (!listed.brand.empty())
        return listed.rest.substr(std::min(listed.rest.find_first_not_of(' '), listed.rest.size()));
    const std::size_t space = brandModel.find(' ');
    if (space == std::string_view::npos || space == 0)
        return brandModel;
    const std::string_view word = brandModel.substr(0, space);
    // NU 204 is a cylindrical roller bearing written with a space, not brand NU.
    const bool typeLetters =
        std::any_of(baseTypes().begin(), baseTypes().end(), [&](const BaseType& type) {
            return !type.letters.empty() && startsWithIgnoringAsciiCase(word, type.letters) &&
                   word.size() == type.letters.size();
        });
    if (typeLetters || std::any_of(word.begin(), word.end(), isAsciiDigit))
        return brandModel;
    return brandModel.substr(space + 1);
}

bool hasBrand(std::string_view brandModel, std::string_view brand) {
    return brandModel.size() > brand.size() && startsWithIgnoringAsciiCase(brandModel, brand) &&
           brandModel[brand.size()] == ' ';
}

} // namespace bearing::interchange
