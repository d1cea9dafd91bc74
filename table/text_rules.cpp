// Trimming, letter case and UTF-8.
#include "table/text_rules.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace bearing {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

char32_t decodeUtf8(std::string_view text, std::size_t& position) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(position);
    if (lead < 0x80) {
        ++position;
        return lead;
    }

    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        minimum = 0x10000;
    }
    if (length == 0 || text.size() - position < length) {
        ++position;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(position + i))) {
            ++position;
            return kReplacement;
        }
        c = (c << 6) | (byte(position + i) & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not text.
    if (c < minimum || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++position;
        return kReplacement;
    }
    position += length;
    return c;
}

char32_t foldCase(char32_t c) {
    if (c < 0x80)
        return foldAscii(static_cast<unsigned char>(c));
    return QChar::toCaseFolded(c);
}

void foldInto(std::string_view text, std::u32string& out) {
    out.clear();
    std::size_t position = 0;
    while (position < text.size()) {
        const auto byte = static_cast<unsigned char>(text[position]);
        if (byte < 0x80) {
            out += foldAscii(byte);
            ++position;
        } else {
            out += foldCase(decodeUtf8(text, position));
        }
    }
}

std::u32string foldedCodePoints(std::string_view text) {
    std::u32string out;
    foldInto(text, out);
    return out;
}

std::string foldedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const auto byte = static_cast<unsigned char>(text[position]);
        if (byte < 0x80) {
            out += static_cast<char>(foldAscii(byte));
            ++position;
        } else {
            appendUtf8(out, foldCase(decodeUtf8(text, position)));
        }
    }
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[j]);
        if (x < 0x80 && y < 0x80) {
            if (foldAscii(x) != foldAscii(y))
                return false;
            ++i;
            ++j;
        } else if (foldCase(decodeUtf8(a, i)) != foldCase(decodeUtf8(b, j))) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return foldAscii(static_cast<unsigned char>(x)) == foldAscii(static_cast<unsigned char>(y));
    });
}

bool isAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

std::string asciiLowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(foldAscii(static_cast<unsigned char>(c)));
    return out;
}

std::string asciiUppercased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = asciiUpper(c);
    return out;
}

bool startsWithIgnoringAsciiCase(std::string_view text, std::string_view affix) {
    return text.size() >= affix.size() &&
           equalsIgnoringAsciiCase(text.substr(0, affix.size()), affix);
}

bool endsWithIgnoringAsciiCase(std::string_view text, std::string_view affix) {
    return text.size() >= affix.size() &&
           equalsIgnoringAsciiCase(text.substr(text.size() - affix.size()), affix);
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view trimmed(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::size_t firstInvalidUtf8(std::string_view text, std::size_t* truncatedAtEnd) {
    if (truncatedAtEnd)
        *truncatedAtEnd = std::string_view::npos;
    std::size_t i = 0;
    while (i < text.size()) {
        // Catalogues are mostly ASCII: step over it eight bytes at a time.
        std::uint64_t word = 0;
        while (i + sizeof word <= text.size()) {
            std::memcpy(&word, text.data() + i, sizeof word);
            if ((word & 0x8080808080808080u) != 0)
                break;
            i += sizeof word;
        }
        if (i == text.size())
            break;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return i;
        }
        const std::size_t available = std::min(length, text.size() - i);
        for (std::size_t k = 1; k < available; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? (byte < low || byte > high) : (byte & 0xC0) != 0x80)
                return i;
        }
        if (available < length) {
            if (!truncatedAtEnd)
                return i;
            *truncatedAtEnd = i;
            return std::string_view::npos;
        }
        i += length;
    }
    return std::string_view::npos;
}

} // namespace bearing
