// A customer's enquiry list looked up at once: every line through one guarded
// run, each with its status and the best replacement of each brand asked for.
#pragma once

#include "interchange/enquiry_line.h"
#include "interchange/enquiry_status.h"
#include "interchange/lookup.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

// The brand columns a list shows when none are chosen: the catalogue's leading brands.
inline constexpr std::size_t kDefaultBrandColumns = 6;

struct BatchOptions {
    // The brands whose best replacement each line shows, as the brand box
    // names them; empty: the kDefaultBrandColumns brands the catalogue holds
    // most rows of.
    std::vector<std::string> brands{};
    // ± millimetres for the lines that give a size, as typed; empty: kDefaultTolerance.
    std::string tolerance{};
    // Told after each line, one call at a time, from one of the threads that
    // look the lines up.
    std::function<void(std::size_t done, std::size_t total)> progress{};
    // Stops the list after the lines in hand; the lines looked up so far, the
    // first ones, are kept.
    std::stop_token stop{};
};

struct BatchLine {
    EnquiryLine enquiry;
    EnquiryStatus status = EnquiryStatus::NotFound;
    // What the line was read as; for an unreadable line, why it could not be.
    std::string reading;
    // The whole lookup, as the interchange page shows it; empty when unreadable.
    LookupResult result;
    // For each brand column, the position in `result` of that brand's best
    // replacement; std::nullopt where the brand has none.
    std::vector<std::optional<std::size_t>> best;
};

struct BatchResult {
    // The brand columns, upper case.
    std::vector<std::string> brands;
    std::vector<BatchLine> lines;
    // False when stopped before the last line.
    bool complete = true;

    // The brand model of the best replacement of brand column `brand` for
    // `line`; std::nullopt where there is none.
    [[nodiscard]] std::optional<std::string_view> best(const BatchLine& line,
                                                       std::size_t brand) const;
};

// How a line was read, as the table shows it.
[[nodiscard]] std::string readingText(const ReadRequest& request);

// Looks every line up in one guarded run of `lookup` (whose lock timeout and
// keeping apply). Lines that cannot be read are kept with their reason. A
// failure of the run itself (catalogue missing, busy, broken) propagates as a
// single lookup's does.
[[nodiscard]] BatchResult lookupEnquiry(InterchangeLookup& lookup, std::vector<EnquiryLine> lines,
                                        const BatchOptions& options = {});

} // namespace bearing::interchange
