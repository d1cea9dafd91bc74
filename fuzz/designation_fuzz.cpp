// libFuzzer target: any bytes as a designation typed or held in a catalogue row. Every input
// gives at least one reading; every reading writes itself back, describes itself, compares
// with the first, and explains, without failing.
#include "interchange/designation_parser.h"
#include "interchange/explanation.h"
#include "interchange/reading_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace bearing::interchange;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<Reading> readings = readDesignation(text);
    if (readings.empty())
        std::abort();
    for (const Reading& r : readings) {
        // Only a literal reading is without a basic designation.
        if (r.basic.empty() != (r.system == NumberingSystem::Literal))
            std::abort();
        (void)r.designation();
        (void)describe(r);
        (void)differences(readings.front(), r);
        (void)replaces(readings.front(), r);
    }
    (void)explain(text).text();
    return 0;
}
