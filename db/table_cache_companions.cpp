// What a library above the cache derives from a table and caches with its entry, and the pruning
// that removes entries and their companions together.
#include "db/table_cache.h"

#include "db/cache_file.h"
#include "platform/mapped_file.h"
#include "table/text_rules.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <system_error>
#include <utility>

namespace bearing {

using namespace cache_file;

std::filesystem::path TableCache::companionPath(const ContentKey& key, std::string_view tableName,
                                                std::string_view kind) const {
    const std::string folded = asciiLowered(tableName);
    return m_folder / (contentPrefix(key) + hex(XXH3_64bits(folded.data(), folded.size())) + "-" +
                       std::string(kind) + std::string(kCompanionSuffix));
}

std::optional<TableCache::CachedBytes> TableCache::loadCompanion(const ContentKey& key,
                                                                 std::string_view tableName,
                                                                 std::string_view kind) const {
    if (m_folder.empty())
        return std::nullopt;
    std::shared_ptr<const MappedFile> file = MappedFile::open(companionPath(key, tableName, kind));
    if (!file)
        return std::nullopt;
    const unsigned char* bytes = file->bytes();
    const std::size_t size = file->size();
    CompanionHeader h{};
    if (reinterpret_cast<std::uintptr_t>(bytes) % alignof(std::uint64_t) != 0 || size < sizeof h)
        return std::nullopt;
    std::memcpy(&h, bytes, sizeof h);
    if (!identifies(h.identity, kCompanionMagic, sizeof h, h.byteOrderMark, key, bytes, size))
        return std::nullopt;
    return CachedBytes{{bytes + sizeof h, size - sizeof h}, std::move(file)};
}

bool TableCache::storeCompanion(const ContentKey& key, std::string_view tableName,
                                std::string_view kind,
                                std::span<const std::span<const std::byte>> pieces) const {
    if (m_folder.empty())
        return false;
    try {
        std::error_code ec;
        std::filesystem::create_directories(m_folder, ec);
        if (ec)
            return false;
        CompanionHeader h{identityFor(kCompanionMagic, sizeof(CompanionHeader), key),
                          kByteOrderMark};
        h.identity.fileSize = sizeof h;
        for (const std::span<const std::byte> piece : pieces)
            h.identity.fileSize += piece.size();
        if (!replaceChecked(companionPath(key, tableName, kind), h, {pieces.begin(), pieces.end()}))
            return false;
        prune();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TableCache::prune() const {
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> entries;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> companions;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator it(m_folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto& item = *it;
        const std::string name = item.path().filename().string();
        std::error_code timeError;
        const auto written = item.last_write_time(timeError);
        if (timeError)
            continue;
        if (name.starts_with(kTemporaryPrefix)) {
            if (now - written > kAbandonedAfter)
                std::filesystem::remove(item.path(), timeError);
        } else if (name.ends_with(kEntrySuffix)) {
            entries.emplace_back(written, item.path());
        } else if (name.ends_with(kCompanionSuffix)) {
            companions.emplace_back(written, item.path());
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    const std::size_t prefixLength = contentPrefix(ContentKey{}).size();
    std::set<std::string> removed;
    for (std::size_t i = kEntriesCached; i < entries.size(); ++i) {
        std::filesystem::remove(entries[i].second, ec);
        removed.insert(entries[i].second.filename().string().substr(0, prefixLength));
    }
    entries.resize(std::min(entries.size(), kEntriesCached));
    // What was cached with an entry goes with it. It may be written before
    // its entry (both are written beside the search), so one without an entry
    // is left until it is as old as an abandoned temporary file.
    for (const auto& [written, path] : companions) {
        const std::string prefix = path.filename().string().substr(0, prefixLength);
        const bool entryKept = std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
            return entry.second.filename().string().starts_with(prefix);
        });
        if (!entryKept && (removed.contains(prefix) || now - written > kAbandonedAfter))
            std::filesystem::remove(path, ec);
    }
}

} // namespace bearing
