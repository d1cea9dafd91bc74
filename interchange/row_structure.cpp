// The kept form of a model cell. Each reading is written as
// 0x01 basic 0x02 closure inch: the closure one letter ('-' for none, 'a' on
// for the classes in order), the inch mark 'i' or '.'. Neither control
// character appears in a basic designation, so a search for 0x01 basic 0x02
// finds that basic designation whole and nothing longer or shorter.
#include "interchange/row_structure.h"

#include "interchange/designation_parser.h"

#include <algorithm>

namespace bearing::interchange {

namespace {

constexpr char kStart = '\x01';
constexpr char kEnd = '\x02';
constexpr char kOpen = '-';
constexpr char kFirstClosure = 'a';
constexpr char kInch = 'i';
constexpr char kMetric = '.';
// How many closure classes there are.
constexpr int kClosureClasses = static_cast<int>(ClosureClass::NonContactSealAndShield) + 1;

char closureMark(const std::optional<ClosureClass>& closure) {
    return closure ? static_cast<char>(kFirstClosure + static_cast<int>(*closure)) : kOpen;
}

std::optional<ClosureClass> closureOfMark(char mark) {
    const int value = mark - kFirstClosure;
    if (value < 0 || value >= kClosureClasses)
        return std::nullopt;
    return static_cast<ClosureClass>(value);
}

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

void appendRowStructure(std::string& out, const std::vector<Reading>& readings) {
    for (const Reading& reading : readings) {
        if (reading.system == NumberingSystem::Literal || reading.basic.empty())
            continue;
        out += kStart;
        out += reading.basic;
        out += kEnd;
        out += closureMark(reading.closure);
        out += inchBased(reading) ? kInch : kMetric;
    }
}

std::string structurePattern(std::string_view basic) {
    std::string pattern;
    pattern.reserve(basic.size() + 2);
    pattern += kStart;
    pattern += basic;
    pattern += kEnd;
    return pattern;
}

KeptReading keptReadingAt(std::string_view entry, std::size_t position) {
    KeptReading kept;
    const std::size_t end = entry.find(kEnd, position + 1);
    // Each reading ends in its closure and inch marks.
    if (position >= entry.size() || entry[position] != kStart || end == std::string_view::npos ||
        end + 2 >= entry.size())
        return kept;
    kept.basic = entry.substr(position + 1, end - position - 1);
    kept.closure = closureOfMark(entry[end + 1]);
    kept.inch = entry[end + 2] == kInch;
    return kept;
}

} // namespace bearing::interchange
