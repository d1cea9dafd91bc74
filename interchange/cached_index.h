// The catalogue index a lookup uses, made once per catalogue content: the one
// this process holds when it is of the same table, else the one an earlier
// process cached with the decoded table in the cache folder, else made now
// and kept there for the next.
#pragma once

#include "db/content_key.h"
#include "db/table_cache.h"
#include "interchange/catalogue_index.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace bearing::interchange {

// Where the index a lookup used came from.
enum class IndexSource : std::uint8_t {
    Memory,      // the one this process held for the same table
    CacheFolder, // the one an earlier process cached
    Made,        // made now
};

// The index of `table`, decoded from the content `key`; `source`, when given, says where it came
// from.
[[nodiscard]] std::shared_ptr<const CatalogueIndex>
catalogueIndex(const std::shared_ptr<const Table>& table, const GridColumns& columns,
               const TableCache& cache, const ContentKey& key, IndexSource* source = nullptr);

// Writes `index`, made from `table`, to `cache`, once its caller has claimed
// the writing with CatalogueIndex::startCaching(); a writing that fails gives
// the claim back for the next lookup. Never throws: without it a later
// process only makes the index again.
// The bytes the cache folder holds for `index`, made from `table`, end to end:
// what a later process reads in place.
[[nodiscard]] std::vector<unsigned char>
cachedIndexBytes(const CatalogueIndex& index, const Table& table, const GridColumns& columns);

// The index `bytes` (aligned on 8, kept alive by `owner`) hold for `table`,
// read in place; null when they are not one made for it or do not hold
// together.
[[nodiscard]] std::shared_ptr<const CatalogueIndex>
cachedIndexFrom(std::span<const unsigned char> bytes, std::shared_ptr<const void> owner,
                const Table& table, const GridColumns& columns);

void cacheCatalogueIndex(const CatalogueIndex& index, const Table& table,
                         const GridColumns& columns, const TableCache& cache,
                         const ContentKey& key) noexcept;

} // namespace bearing::interchange
