// Designation text split from its separators.
#include "interchange/designation_text.h"
#include "table/text_rules.h"

namespace bearing::interchange {

namespace {} // namespace

bool readDesignationText(std::string_view in, DesignationText& out) {
    bool pending = false;
    bool boreAfterSlash = false;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = asciiUpper(in[i]);
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
        const bool digitNext = i + 1 < in.size() && isAsciiDigit(in[i + 1]);
        bool keep = isAsciiDigit(c) || isAsciiCapital(c);
        if (c == '/' && digitNext && !out.text.empty()) {
            keep = true;
            boreAfterSlash = true;
        } else if (c == '.' && boreAfterSlash && digitNext && isAsciiDigit(out.text.back())) {
            keep = true;
        }
        if (!keep) {
            pending = true;
            continue;
        }
        if (isAsciiCapital(c))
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
