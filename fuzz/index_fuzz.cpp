// libFuzzer target: any bytes as the interchange index a process cached for a catalogue. The head
// is made to name the catalogue it is read for, as only its writer could, so that the checks
// behind it are what the fuzzer meets; an index the reader accepts is then looked up in as the
// program looks up: designations, old numbers, closures, sizes and the nearest sizes.
#include "fuzz/index_catalogue.h"
#include "interchange/cached_index.h"
#include "interchange/find_matches.h"
#include "interchange/lookup.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace bearing;
using namespace bearing::interchange;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::shared_ptr<const Table> table = fuzz::indexCatalogue();
    static const GridColumns columns = gridColumnsOf(*table);
    static const std::vector<unsigned char> made =
        cachedIndexBytes(CatalogueIndex(*table, columns), *table, columns);
    // Aligned as a mapped file is; the head (format, rows, columns) as written for this table.
    std::vector<std::uint64_t> words(size / 8 + 1);
    auto* bytes = reinterpret_cast<unsigned char*>(words.data());
    std::memcpy(bytes, data, size);
    constexpr std::size_t kHeadNames = (2 + std::tuple_size_v<GridColumns>)*8;
    if (size >= kHeadNames)
        std::memcpy(bytes, made.data(), kHeadNames);
    const auto index = cachedIndexFrom({bytes, size}, nullptr, *table, columns);
    if (!index)
        return 0;
    for (const LookupRequest& request :
         {LookupRequest{.text = "6204"}, LookupRequest{.text = "NSK 6204DDU"},
          LookupRequest{.text = "62202RS"}, LookupRequest{.text = "7204"},
          LookupRequest{.text = "36204"}, LookupRequest{.text = "6204zz"},
          LookupRequest{.text = "20x47x14"}, LookupRequest{.text = "21x49"},
          LookupRequest{.text = "1/2\""}, LookupRequest{.text = "623", .brand = "SKF"}}) {
        const ReadRequest read = readRequest(request);
        const LookupResult result(read, table, columns, findMatches(read, *table, columns, *index));
        for (std::size_t i = 0; i < result.size(); ++i)
            (void)result.deviationText(i);
        (void)result.caption();
    }
    return 0;
}
