// Designation text split from its separators.
#include "interchange/designation_text.h"

namespace bearing::interchange {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool readDesignationText(std::string_view in, DesignationText& out) {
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
        if (out.text.size() >= kMaxDesignationCharacters)
            return false;
        if (pending)
            out.boundaries |= std::uint64_t{1} << out.text.size();
        pending = false;
        out.text += c;
    }
    return !out.text.empty();
}

} // namespace bearing::interchange
