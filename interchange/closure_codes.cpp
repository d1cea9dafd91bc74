// The closure codes, as the makers' designation tables give them.
#include "interchange/closure_codes.h"

#include "interchange/suffix_codes.h"
#include "table/text_rules.h"

namespace bearing::interchange {

namespace {

// The seal and shield codes every maker reads alike, from the one suffix table:
// codes whose letters name something else in some makers' designations (a
// lone D, V or S) are left out, as reading them without a brand would be a guess.
const std::vector<ClosureCode>& codes() {
    static const std::vector<ClosureCode> list = [] {
        std::vector<ClosureCode> out;
        for (const SuffixCode& code : suffixCodes())
            if (code.closure && code.brands.empty() && code.place == CodePlace::Anywhere)
                out.push_back({code.code, *code.closure, code.source});
        return out;
    }();
    return list;
}

} // namespace

const ClosureCode* closureCodeAt(std::string_view text) {
    const ClosureCode* longest = nullptr;
    for (const ClosureCode& code : codes())
        if (text.starts_with(code.code) && (!longest || code.code.size() > longest->code.size()))
            longest = &code;
    return longest;
}

std::vector<ClosureSite> closureSites(std::string_view key) {
    std::vector<ClosureSite> sites;
    for (std::size_t at = 1; at < key.size(); ++at)
        if (isAsciiDigit(key[at - 1]))
            if (const ClosureCode* code = closureCodeAt(key.substr(at)))
                sites.push_back({at, code});
    return sites;
}

std::size_t equivalentLength(std::string_view text, std::string_view key, const ClosureSite& site) {
    if (text.substr(0, site.anchor) != key.substr(0, site.anchor))
        return 0;
    // The longest code where the query has its own, so that DDU (two contact
    // seals) is never read as DD (two shields) followed by a U.
    const ClosureCode* code = closureCodeAt(text.substr(site.anchor));
    if (!code || code->closure != site.code->closure || code->code == site.code->code)
        return 0;
    const std::size_t after = site.anchor + code->code.size();
    const std::string_view rest = key.substr(site.anchor + site.code->code.size());
    if (!text.substr(after).starts_with(rest))
        return 0;
    return after + rest.size();
}

} // namespace bearing::interchange
