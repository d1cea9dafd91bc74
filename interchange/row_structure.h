// What the catalogue index keeps of a model cell for every row: each
// reading's basic designation, closure class and whether the number is an
// inch one, so that a lookup finds the rows of a basic designation without
// the parser.
#pragma once

#include "interchange/closure_codes.h"
#include "interchange/reading.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace bearing::interchange {

// Whether a reading's number is an inch one: an inch maker's number, or a
// basic designation the tables hold as an inch series (R, 1600).
[[nodiscard]] bool inchBased(const Reading& reading);

// The readings of a model cell (a brand word may lead a brand model). An old
// model column holds old national numbers: of a cell there, the old readings
// when it has any.
[[nodiscard]] std::vector<Reading> cellReadings(std::string_view cell, bool oldNumbers);

// Whether the index keeps `reading`: one the parser could read.
[[nodiscard]] bool kept(const Reading& reading);

// A kept reading's closure class and inch mark, in the one byte the index
// stores beside its row.
[[nodiscard]] std::uint8_t keptMark(const Reading& reading);
[[nodiscard]] std::optional<ClosureClass> closureOfMark(std::uint8_t mark);
[[nodiscard]] bool inchOfMark(std::uint8_t mark);

} // namespace bearing::interchange
