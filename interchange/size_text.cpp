// Sizes as a user types them.
#include "interchange/size_text.h"

#include "interchange/designation_key.h"
#include "table/number_text.h"
#include "table/text_rules.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bearing::interchange {

namespace {

constexpr double kMillimetresPerInch = 25.4;

[[noreturn]] void fail(const QString& message) {
    throw LookupInputError(message.toStdString());
}

// Cuts an inch or millimetre mark off `text`; true for inches.
bool cutUnit(std::string& text, bool& millimetres) {
    static constexpr std::string_view kInchMarks[] = {"\"", "''", "″", "inch", "in", "英寸"};
    millimetres = false;
    for (std::string_view mark : kInchMarks)
        if (endsWithIgnoringAsciiCase(text, mark)) {
            text.resize(text.size() - mark.size());
            text = std::string(trimmed(text));
            return true;
        }
    for (std::string_view mark : {std::string_view("mm"), std::string_view("毫米")})
        if (endsWithIgnoringAsciiCase(text, mark)) {
            text.resize(text.size() - mark.size());
            text = std::string(trimmed(text));
            millimetres = true;
            return false;
        }
    return false;
}

// Digits with at most one full stop: no sign, no exponent, no separators.
std::optional<double> plainNumber(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.' ||
        std::count(text.begin(), text.end(), '.') > 1 ||
        !std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// 1/2, 1-3/8, 1 3/8, 0.5 or 2: inches as written before the mark.
std::optional<double> inchNumber(std::string_view text, std::string_view field,
                                 std::string_view typed) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return plainNumber(text);
    std::string_view whole;
    std::string_view fraction = text;
    const std::size_t joint = text.find_first_of("- ");
    if (joint != std::string_view::npos && joint < slash) {
        whole = text.substr(0, joint);
        fraction = trimmed(text.substr(joint + 1));
    }
    const std::size_t bar = fraction.find('/');
    const auto numerator = plainNumber(fraction.substr(0, bar));
    const auto denominator = plainNumber(fraction.substr(bar + 1));
    const auto wholeValue = whole.empty() ? std::optional<double>(0.0) : plainNumber(whole);
    if (!numerator || !denominator || !wholeValue)
        return std::nullopt;
    if (*denominator == 0)
        fail(QCoreApplication::translate(
                 "Interchange", "%1“%2”的分母是 0，请写成 1/2\" 或 1-3/8\" 这样的英寸分数。")
                 .arg(toQString(field), toQString(typed)));
    return *wholeValue + *numerator / *denominator;
}

} // namespace

Dimension readDimension(std::string_view typed, std::string_view field) {
    std::string text(trimmed(asciiForms(typed)));
    if (text.starts_with('-'))
        fail(QCoreApplication::translate("Interchange", "%1“%2”是负数，尺寸须大于 0。")
                 .arg(toQString(field), toQString(typed)));
    bool millimetres = false;
    const bool inches = cutUnit(text, millimetres);
    const auto number = inches ? inchNumber(text, field, typed) : plainNumber(text);
    if (!number)
        fail(QCoreApplication::translate("Interchange",
                                         "%1“%2”不是尺寸：请写毫米数（如 47 或 46.9），或带 \" 或 "
                                         "in 的英寸数（如 1/2\"、0.5in、1-3/8\"）。")
                 .arg(toQString(field), toQString(typed)));
    const double value = inches ? *number * kMillimetresPerInch : *number;
    if (!(value > 0))
        fail(QCoreApplication::translate("Interchange", "%1“%2”是 0，尺寸须大于 0。")
                 .arg(toQString(field), toQString(typed)));
    if (value > kLargestSize)
        fail(QCoreApplication::translate("Interchange", "%1“%2”太大：尺寸最大为 %3 毫米。")
                 .arg(toQString(field), toQString(typed), toQString(millimetreText(kLargestSize))));
    Dimension dimension{value, {}};
    if (inches)
        dimension.inches = text + "\"";
    return dimension;
}

double readTolerance(std::string_view typed) {
    const std::string text(trimmed(asciiForms(typed)));
    if (text.empty())
        return kDefaultTolerance;
    std::string number = text;
    bool millimetres = false;
    const bool inches = cutUnit(number, millimetres);
    const auto value = inches ? std::nullopt : plainNumber(number);
    if (!value || *value > kMaxTolerance)
        fail(QCoreApplication::translate("Interchange",
                                         "公差“%1”无效：请写 0 到 %2 之间的毫米数，如 0.2。")
                 .arg(toQString(typed), toQString(millimetreText(kMaxTolerance))));
    return *value;
}

std::optional<SizeText> readSizeText(std::string_view typed) {
    // The multiplication sign × (U+00D7) joins sizes as x does.
    const std::string ascii = asciiForms(typed);
    constexpr std::string_view kTimes = "×";
    std::string text;
    for (std::size_t i = 0; i < ascii.size();) {
        if (std::string_view(ascii).substr(i).starts_with(kTimes)) {
            text += 'x';
            i += kTimes.size();
        } else {
            text += ascii[i++];
        }
    }
    std::vector<std::string_view> parts;
    std::string_view rest = text;
    for (;;) {
        const std::size_t cut = rest.find_first_of("xX*");
        parts.push_back(trimmed(rest.substr(0, cut)));
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    // Only digits, fractions and units: anything else makes it a designation (NKX20, 6204-2RS).
    const auto sizeLike = [](std::string_view part) {
        std::string unitless(part);
        bool millimetres = false;
        cutUnit(unitless, millimetres);
        return std::all_of(unitless.begin(), unitless.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == '/' || c == '-' || c == ' ';
        });
    };
    if (!std::all_of(parts.begin(), parts.end(), sizeLike))
        return std::nullopt;
    if (parts.size() == 1) {
        std::string only(parts.front());
        bool millimetres = false;
        if (only.empty() || (!cutUnit(only, millimetres) && !millimetres))
            return std::nullopt;
    }
    if (parts.size() > 3 ||
        std::any_of(parts.begin(), parts.end(), [](std::string_view part) { return part.empty(); }))
        fail(QCoreApplication::translate("Interchange",
                                         "尺寸“%1”写法不对：按 内径d×外径D×高度B "
                                         "的顺序写两个或三个尺寸，如 20x47x14 或 20x47。")
                 .arg(toQString(typed)));
    SizeText size;
    size.inner =
        readDimension(parts[0], QCoreApplication::translate("Interchange", "内径 d").toStdString());
    if (parts.size() > 1)
        size.outer = readDimension(
            parts[1], QCoreApplication::translate("Interchange", "外径 D").toStdString());
    if (parts.size() > 2)
        size.height = readDimension(
            parts[2], QCoreApplication::translate("Interchange", "高度 B").toStdString());
    return size;
}

std::string millimetreText(double millimetres) {
    return formatDouble(std::round(millimetres * 1000.0) / 1000.0);
}

} // namespace bearing::interchange
