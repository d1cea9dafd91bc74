// What the index keeps of a model cell. A mark holds the closure class plus
// one (0 for none) in its low bits and the inch mark in its top bit.
#include "interchange/row_structure.h"

#include "interchange/designation_parser.h"

#include <algorithm>

namespace bearing::interchange {

namespace {

constexpr std::uint8_t kInch = 0x80;
constexpr std::uint8_t kClosureBits = 0x7f;
// How many closure classes there are.
constexpr int kClosureClasses = static_cast<int>(ClosureClass::NonContactSealAndShield) + 1;

} // namespace

bool inchBased(const Reading& reading) {
    return reading.system == NumberingSystem::InchMaker ||
           reading.type.find("英制") != std::string_view::npos;
}

std::vector<Reading> cellReadings(std::string_view cell, bool oldNumbers) {
    if (cell.find_first_not_of(' ') == std::string_view::npos)
        return {};
    std::vector<Reading> readings = readDesignation(cell);
    if (oldNumbers && std::any_of(readings.begin(), readings.end(), [](const Reading& r) {
            return r.system == NumberingSystem::OldNational;
        }))
        std::erase_if(readings,
                      [](const Reading& r) { return r.system != NumberingSystem::OldNational; });
    return readings;
}

bool kept(const Reading& reading) {
    return reading.system != NumberingSystem::Literal && !reading.basic.empty();
}

std::uint8_t keptMark(const Reading& reading) {
    const int closure = reading.closure ? static_cast<int>(*reading.closure) + 1 : 0;
    return static_cast<std::uint8_t>(closure | (inchBased(reading) ? kInch : 0));
}

std::optional<ClosureClass> closureOfMark(std::uint8_t mark) {
    const int value = (mark & kClosureBits) - 1;
    if (value < 0 || value >= kClosureClasses)
        return std::nullopt;
    return static_cast<ClosureClass>(value);
}

bool inchOfMark(std::uint8_t mark) {
    return (mark & kInch) != 0;
}

} // namespace bearing::interchange
