// Basic designations read by the type tables and the bore rules.
#include "interchange/basic_designation.h"

#include "interchange/boundary_dimensions.h"
#include "table/text_rules.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace bearing::interchange {

namespace {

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

} // namespace

std::string_view typeLetters(std::string_view text) {
    std::string_view longest;
    for (const BaseType& type : baseTypes())
        if (!text.empty() && type.letters.size() > longest.size() &&
            type.letters.front() == text.front() && text.starts_with(type.letters) &&
            text.size() > type.letters.size() && isAsciiDigit(text[type.letters.size()]))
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

} // namespace bearing::interchange
