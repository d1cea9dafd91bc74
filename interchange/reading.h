// One way of reading a designation: brand word, prefixes, basic designation,
// suffixes by group, closure class and the numbering system it was read in.
#pragma once

#include "interchange/closure_codes.h"
#include "interchange/suffix_codes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

enum class NumberingSystem : std::uint8_t {
    Current,     // 新型号: GB/T 272 and ISO 15 as the makers write them
    OldNational, // 旧型号: the national numbers before GB/T 272-1993
    InchMaker,   // an inch maker's own number for a metric bearing (Fafnir 204K)
    Literal,     // nothing could be read: the text is compared as written
};

struct ReadPrefix {
    std::string_view code;
    std::string_view meaning;
    std::string_view source;
};

struct ReadSuffix {
    std::string written; // as it stands in the designation ("P63", "2RS1")
    SuffixGroup group = SuffixGroup::Unknown;
    std::string_view standard; // what it stands for when compared ("C3"); empty when unknown
    std::string_view meaning;  // in Chinese; for an unknown code, that it is the maker's
    std::string_view source;   // empty when no table holds the code
    std::optional<ClosureClass> closure; // for a seal or shield code
    [[nodiscard]] bool known() const { return !source.empty(); }
};

struct Reading {
    std::string brand; // the brand word leading the text, as written; empty when none
    std::vector<ReadPrefix> prefixes;
    // Upper case, no separators: "6204", "NU220", "62/22"; empty for a literal reading.
    std::string basic;
    std::string_view type; // 深沟球轴承; empty when no table holds the basic designation
    std::string_view typeSource;
    std::string typeCode; // the type letters and leading digits: "6", "NU", "UC"
    std::string series;   // the dimension series digits between type and bore: "2", "22"
    std::string boreCode; // "04", "3", "/22"
    std::optional<double> boreMm;
    std::vector<ReadSuffix> suffixes; // in the order written
    // Empty for an open bearing.
    std::optional<ClosureClass> closure;
    NumberingSystem system = NumberingSystem::Current;
    // For an old or inch maker's number: the rule's source, and how many of the
    // suffixes the number itself implies (the C of 36204) before those written.
    std::string_view numberSource;
    std::size_t impliedSuffixes = 0;
    // Whether the dimension tables hold the basic designation.
    bool standardSize = false;
    // The number as read: the old number for an old reading, the text otherwise.
    std::string written;
    // For the user: 新型号, 旧型号 36204 即 7204C, 按 6220-2RS 读 ...
    std::string label;

    // The reading in the current system's writing: "6204-2RS/C3", "7204C", "N204E".
    [[nodiscard]] std::string designation() const;
    // The suffix of `group`, or nullptr; the first when there are several.
    [[nodiscard]] const ReadSuffix* suffix(SuffixGroup group) const;
};

} // namespace bearing::interchange
