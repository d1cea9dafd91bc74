// LIKE matching over folded code points and comparisons with a folded operand.
#include "sql/sql_text.h"

#include "table/text_rules.h"

#include <algorithm>

namespace bearing {

namespace {

// Whole-value LIKE, each value character passed through `fold` before it is
// compared. Greedy: on a mismatch the last "%" absorbs one more character; with
// only "%" and "_" as wildcards this never needs deeper backtracking.
template <typename Char, typename Fold>
bool greedyLike(std::basic_string_view<Char> value, std::basic_string_view<Char> pattern,
                Fold fold) {
    constexpr std::size_t kNone = std::basic_string_view<Char>::npos;
    std::size_t v = 0;
    std::size_t p = 0;
    std::size_t lastAny = kNone;
    std::size_t resumeAt = 0;
    while (v < value.size()) {
        if (p < pattern.size() && pattern[p] == Char('%')) {
            lastAny = p++;
            resumeAt = v;
        } else if (p < pattern.size() &&
                   (pattern[p] == Char('_') || pattern[p] == fold(value[v]))) {
            ++p;
            ++v;
        } else if (lastAny != kNone) {
            p = lastAny + 1;
            v = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == Char('%'))
        ++p;
    return p == pattern.size();
}

} // namespace

bool likeMatches(std::u32string_view value, std::u32string_view pattern) {
    return greedyLike(value, pattern, [](char32_t c) { return c; });
}

bool likeMatchesAscii(std::string_view value, std::string_view pattern) {
    return greedyLike(value, pattern, [](char c) {
        return static_cast<char>(foldAscii(static_cast<unsigned char>(c)));
    });
}

int compareAsciiIgnoringCase(std::string_view value, std::string_view lowered) {
    const std::size_t n = std::min(value.size(), lowered.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(foldAscii(static_cast<unsigned char>(value[i])));
        const auto b = static_cast<unsigned char>(lowered[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return value.size() < lowered.size() ? -1 : (value.size() > lowered.size() ? 1 : 0);
}

std::optional<bool> startsWithAscii(std::string_view value, std::string_view run) {
    const std::size_t n = std::min(value.size(), run.size());
    if (!isAscii(value.substr(0, n)))
        return std::nullopt;
    return value.size() >= run.size() && compareAsciiIgnoringCase(value.substr(0, n), run) == 0;
}

int compareFolded(std::string_view value, std::u32string_view folded) {
    std::size_t position = 0;
    std::size_t i = 0;
    while (position < value.size() && i < folded.size()) {
        const auto byte = static_cast<unsigned char>(value[position]);
        char32_t c = 0;
        if (byte < 0x80) {
            c = foldAscii(byte);
            ++position;
        } else {
            c = foldCase(decodeUtf8(value, position));
        }
        if (c != folded[i])
            return c < folded[i] ? -1 : 1;
        ++i;
    }
    if (position < value.size())
        return 1;
    return i < folded.size() ? -1 : 0;
}

} // namespace bearing
