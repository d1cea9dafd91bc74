// Writes the index fuzz target's seed: the interchange index of its catalogue as a process
// caches it. Usage: index_seeds DIRECTORY
#include "fuzz/index_catalogue.h"
#include "interchange/cached_index.h"

#include <filesystem>
#include <fstream>
#include <iostream>

using namespace bearing;
using namespace bearing::interchange;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: index_seeds DIRECTORY\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto table = fuzz::indexCatalogue();
    const GridColumns columns = gridColumnsOf(*table);
    const std::vector<unsigned char> bytes =
        cachedIndexBytes(CatalogueIndex(*table, columns), *table, columns);
    std::ofstream out(folder / "catalogue.index", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
