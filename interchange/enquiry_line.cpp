// Reading one enquiry line's columns: designation, quantity, remark, and what
// keeps a line from being looked up.
#include "interchange/enquiry_line.h"

#include "interchange/designation_key.h"
#include "table/text_rules.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <charconv>

namespace bearing::interchange {

namespace {

// The units a quantity is written with on Chinese and English enquiries.
constexpr std::array<std::string_view, 8> kUnits{"件",  "套", "个",   "只",
                                                 "pcs", "pc", "sets", "set"};

// What a decoder puts where the bytes were no text in their encoding.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// What a cell may have around its text, as spreadsheets and messages leave it.
constexpr std::string_view kBlanks = " \t\r\n";

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size())
        return false;
    const std::string_view tail = text.substr(text.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(tail[i]) != lower(end[i]))
            return false;
    }
    return true;
}

std::optional<std::uint32_t> wholeNumber(std::string_view digits) {
    // Nine digits at most: no enquiry asks for a billion bearings, and the
    // value then always fits.
    if (digits.empty() || digits.size() > 9)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// The first control character, as U+XXXX; empty when there is none. Tabs and
// line feeds are a spreadsheet cell's own.
std::string firstControl(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        unsigned code = 0x110000;
        if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F)
            code = byte;
        else if (byte == 0xC2 && i + 1 < text.size() &&
                 static_cast<unsigned char>(text[i + 1]) < 0xA0)
            code = static_cast<unsigned char>(text[i + 1]); // C1 controls, U+0080 to U+009F
        if (code != 0x110000)
            return QStringLiteral("U+%1")
                .arg(code, 4, 16, QLatin1Char('0'))
                .toUpper()
                .toStdString();
    }
    return {};
}

// The text as a table can show it: control characters as their visible
// pictures (U+2400 on), and cut short.
std::string shown(std::string_view text) {
    QString out;
    for (const QChar c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
        if (out.size() >= static_cast<qsizetype>(kShownEnquiryText)) {
            out += QChar(0x2026);
            break;
        }
        const ushort code = c.unicode();
        if (code < 0x20)
            out += QChar(0x2400 + code);
        else if (code == 0x7F)
            out += QChar(0x2421);
        else if (code >= 0x80 && code < 0xA0)
            out += QChar(0xFFFD);
        else
            out += c;
    }
    return out.toStdString();
}

// A quantity with its unit ending a single column: "6204-2RS 10件", "6204 10 pcs".
void splitTrailingQuantity(EnquiryLine& line) {
    const std::string_view text = line.text;
    for (const std::string_view unit : kUnits) {
        if (!endsWithIgnoringCase(text, unit))
            continue;
        const std::string_view rest = trimmed(text.substr(0, text.size() - unit.size()), kBlanks);
        const std::size_t digitsFrom = rest.find_last_not_of("0123456789") + 1;
        const std::string_view before = rest.substr(0, digitsFrom);
        const auto quantity = wholeNumber(rest.substr(digitsFrom));
        if (!quantity || before.empty() || before.back() != ' ' || trimmed(before, kBlanks).empty())
            continue;
        line.quantity = quantity;
        line.text = std::string(trimmed(before, kBlanks));
        return;
    }
}

} // namespace

std::optional<std::uint32_t> readQuantity(std::string_view text) {
    const std::string ascii = asciiForms(text);
    std::string_view rest = trimmed(ascii, kBlanks);
    for (const std::string_view unit : kUnits) {
        if (endsWithIgnoringCase(rest, unit)) {
            rest = trimmed(rest.substr(0, rest.size() - unit.size()), kBlanks);
            break;
        }
    }
    return wholeNumber(rest);
}

std::optional<EnquiryLine> enquiryLine(std::size_t number, std::vector<std::string> columns) {
    std::string whole;
    for (const std::string& column : columns) {
        if (!whole.empty())
            whole += ' ';
        whole += trimmed(column, kBlanks);
    }
    if (trimmed(whole, kBlanks).empty())
        return std::nullopt;

    EnquiryLine line;
    line.number = number;
    const std::size_t characters = characterCount(whole);
    const std::string control = firstControl(whole);
    if (characters > kLongestEnquiryLine) {
        line.problem =
            QCoreApplication::translate(
                "Enquiry", "这一行太长（%1 个字符），最多 %2 个字符：每行写一个型号或尺寸。")
                .arg(characters)
                .arg(kLongestEnquiryLine)
                .toStdString();
    } else if (!control.empty()) {
        line.problem =
            QCoreApplication::translate("Enquiry", "这一行含有控制字符 %1，请删去后再查。")
                .arg(QString::fromStdString(control))
                .toStdString();
    } else if (!validUtf8(whole) || whole.find(kReplacement) != std::string::npos) {
        line.problem =
            QCoreApplication::translate(
                "Enquiry", "这一行含有无法识别的字节：文件的编码可能不是 UTF-8、UTF-16 或 "
                           "GB18030，请另存为 UTF-8 再打开。")
                .toStdString();
    }
    line.text = std::string(trimmed(columns.front(), kBlanks));
    std::size_t remarkFrom = 1;
    if (columns.size() > 1) {
        if ((line.quantity = readQuantity(columns[1])))
            remarkFrom = 2;
    } else {
        splitTrailingQuantity(line);
    }
    for (std::size_t i = remarkFrom; i < columns.size(); ++i) {
        const std::string_view part = trimmed(columns[i], kBlanks);
        if (part.empty())
            continue;
        if (!line.remark.empty())
            line.remark += ' ';
        line.remark += part;
    }
    if (!line.problem.empty()) {
        line.text = shown(line.text);
        line.remark = shown(line.remark);
    } else if (line.text.empty()) {
        line.problem =
            QCoreApplication::translate(
                "Enquiry", "这一行没有型号或尺寸，只有数量或备注：型号或尺寸写在第一列。")
                .toStdString();
    }
    return line;
}

} // namespace bearing::interchange
