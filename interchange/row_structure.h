// The parsed form of a model cell that the catalogue index keeps for every
// row: each reading's basic designation, closure class and whether the number
// is an inch one, written compactly so that one search of a column's text
// finds every row of a basic designation, and read back without the parser.
#pragma once

#include "interchange/closure_codes.h"
#include "interchange/reading.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::interchange {

// One reading of a cell as kept.
struct KeptReading {
    std::string_view basic;
    std::optional<ClosureClass> closure;
    bool inch = false;
};

// Whether a reading's number is an inch one: an inch maker's number, or a
// basic designation the tables hold as an inch series (R, 1600).
[[nodiscard]] bool inchBased(const Reading& reading);

// The readings of a model cell (a brand word may lead a brand model). An old
// model column holds old national numbers: of a cell there, the old readings
// when it has any.
[[nodiscard]] std::vector<Reading> cellReadings(std::string_view cell, bool oldNumbers);

// Appends the kept form of `readings`: those the parser could read, none for a literal one.
void appendRowStructure(std::string& out, const std::vector<Reading>& readings);

// What a column's text is searched for to find the readings of `basic`: the
// match ends where the reading's closure starts.
[[nodiscard]] std::string structurePattern(std::string_view basic);

// The reading of a kept form that starts at `position`: where a search for
// structurePattern() found it, or 0 for its first reading; an empty basic
// designation when there is none.
[[nodiscard]] KeptReading keptReadingAt(std::string_view entry, std::size_t position);

} // namespace bearing::interchange
