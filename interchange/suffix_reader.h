// The suffixes after a basic designation, read by the code tables: the longest
// code first, a brand's own reading before the common one, and what no table
// holds kept whole as the maker's own code.
#pragma once

#include "interchange/designation_text.h"
#include "interchange/reading.h"

#include <string_view>

namespace bearing::interchange {

struct SuffixContext {
    std::string_view brand; // upper case; empty for none
    // The basic designation is an angular-contact ball bearing's: C, AC, B are its angle.
    bool angular = false;
    // The basic designation is a deep groove ball bearing's: SNR's E is a seal there.
    bool deepGroove = false;
    // The number ends in an inch maker's mark (204K): DD after it are shields.
    bool inchMark = false;
};

// Appends the suffixes of `text` from `at` to `r.suffixes` and sets `r.closure` from them.
void readSuffixes(const DesignationText& text, std::size_t at, const SuffixContext& context,
                  Reading& r);

} // namespace bearing::interchange
