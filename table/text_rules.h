// The text rules every room shares: trimming, ASCII and Unicode letter case, UTF-8 checking,
// decoding and encoding, and the hand-over to Qt's strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class QString;

namespace bearing {

// The code point starting at `position`, which is moved past it. A malformed
// or truncated sequence reads as U+FFFD and moves one byte on, so any bytes
// decode without failing.
[[nodiscard]] char32_t decodeUtf8(std::string_view text, std::size_t& position);

// Case folding of an ASCII byte: lowering its letters. Every ASCII code
// point folds so, whatever script the text around it is in.
[[nodiscard]] constexpr char32_t foldAscii(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') ? char32_t(byte - 'A' + 'a') : char32_t(byte);
}

// Unicode simple case folding of one code point ("Ä" and "ä" fold alike).
[[nodiscard]] char32_t foldCase(char32_t c);

// `text` case-folded, as code points (for matching) or as UTF-8 (whose byte
// order is the folded code-point order, for sorting). foldInto reuses `out`'s
// storage, for loops over many cells.
void foldInto(std::string_view text, std::u32string& out);
[[nodiscard]] std::u32string foldedCodePoints(std::string_view text);
[[nodiscard]] std::string foldedUtf8(std::string_view text);

// True when `a` and `b` are equal after case folding.
[[nodiscard]] bool equalsIgnoringCase(std::string_view a, std::string_view b);

// Fast paths for the common case of text without any byte above 0x7F, where
// folding is ASCII lower-casing and every byte is one character.
[[nodiscard]] bool isAscii(std::string_view text);
[[nodiscard]] std::string asciiLowered(std::string_view text);

// True when `a` and `b` are equal ignoring ASCII letter case: how names (tables, columns,
// keywords, connection keys) compare.
[[nodiscard]] bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

// ASCII letter case of one byte; every other byte stays as it is.
[[nodiscard]] constexpr char asciiLower(char c) {
    return static_cast<char>(foldAscii(static_cast<unsigned char>(c)));
}
[[nodiscard]] constexpr char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
[[nodiscard]] std::string asciiUppercased(std::string_view text);
[[nodiscard]] constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
[[nodiscard]] constexpr bool isAsciiCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// Whether `text` begins (ends) with `affix`, ignoring ASCII letter case.
[[nodiscard]] bool startsWithIgnoringAsciiCase(std::string_view text, std::string_view affix);
[[nodiscard]] bool endsWithIgnoringAsciiCase(std::string_view text, std::string_view affix);

// `text` without the leading and trailing bytes listed in `blanks`.
[[nodiscard]] std::string_view trimmed(std::string_view text, std::string_view blanks = " ");

// Appends the UTF-8 form of the code point `c`. Inline: the reader decodes every stored
// character through it.
inline void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Offset of the first byte that does not start a well-formed UTF-8 sequence
// (overlong forms, surrogates and code points past U+10FFFF included), or npos.
// With `truncatedAtEnd`, a sequence cut short by the end of `text` counts as
// valid and the offset of its first byte is stored there (npos otherwise).
[[nodiscard]] std::size_t firstInvalidUtf8(std::string_view text,
                                           std::size_t* truncatedAtEnd = nullptr);

// True when `text` is well-formed UTF-8 through to its end.
[[nodiscard]] inline bool validUtf8(std::string_view text) {
    return firstInvalidUtf8(text) == std::string_view::npos;
}

// UTF-8 text as a Qt string, for a message argument or a widget.
[[nodiscard]] QString toQString(std::string_view text);

} // namespace bearing
