// The frame every file in the cache folder shares: what the file is, for which build and content
// it was written, and a checksum of the rest, written whole by a rename. Table entries and their
// companions are framed alike, so that one check tells a whole file of this build apart from a
// damaged or foreign one.
#pragma once

#include "db/content_key.h"
#include "db/fast_xxhash.h"
#include "db/table_cache.h"
#include "platform/file_io.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::cache_file {

inline constexpr std::uint32_t kFormatVersion = 1;
inline constexpr std::uint64_t kByteOrderMark = 0x0102030405060708u;
inline constexpr std::string_view kEntrySuffix = ".table";
// The names companions carry on disk are those earlier builds gave them, so that their files are
// still found and pruned.
inline constexpr std::array<unsigned char, 8> kCompanionMagic{'B', 'L', 'B', 'E',
                                                              'S', 'I', 'D', 'E'};
inline constexpr std::string_view kCompanionSuffix = ".beside";
inline constexpr std::string_view kTemporaryPrefix = ".building-";
// A temporary file this old belongs to a process that died while building.
inline constexpr auto kAbandonedAfter = std::chrono::minutes(10);

// What every cached file's header starts with: what it is, and for which build
// and content it was written.
struct FileIdentity {
    std::array<unsigned char, 8> magic;
    std::uint32_t version;
    std::uint32_t headerSize;
    std::uint64_t checksum; // of every byte after this field
    std::uint64_t fileSize;
    std::uint64_t program; // the build that wrote the file
    std::uint64_t keyLow;
    std::uint64_t keyHigh;
    std::uint64_t keySize;
};

static_assert(offsetof(FileIdentity, checksum) == kCacheChecksumOffset);
inline constexpr std::size_t kChecked = kCacheChecksumOffset + sizeof(std::uint64_t);

// What is cached with a table's entry (its companion) starts with this, and its bytes follow.
struct CompanionHeader {
    FileIdentity identity;
    std::uint64_t byteOrderMark;
};
static_assert(sizeof(CompanionHeader) % 8 == 0);

[[nodiscard]] FileIdentity identityFor(const std::array<unsigned char, 8>& magic,
                                       std::size_t headerSize, const ContentKey& key);

// Whether a file of `size` bytes, read into `bytes`, is whole and what this
// build wrote for the content `key`.
[[nodiscard]] bool identifies(const FileIdentity& identity,
                              const std::array<unsigned char, 8>& magic, std::size_t headerSize,
                              std::uint64_t byteOrderMark, const ContentKey& key,
                              const unsigned char* bytes, std::size_t size);

[[nodiscard]] constexpr std::uint64_t padded(std::uint64_t n) {
    return (n + 7) / 8 * 8;
}

// A value as the file names spell it: 16 lower-case hex digits.
[[nodiscard]] std::string hex(std::uint64_t value);

// Writes `header`, its checksum filled in, and then `pieces`, replacing `path`
// whole by a rename, so that a process reading the old file in place keeps it.
// Not flushed: a file lost or damaged by a crash fails its checksum and is
// made again.
template <typename FileHeader>
bool replaceChecked(const std::filesystem::path& path, FileHeader& header,
                    std::vector<std::span<const std::byte>> pieces) {
    static_assert(offsetof(FileHeader, identity) == 0);
    XXH3_state_t* state = XXH3_createState();
    if (!state)
        return false;
    XXH3_64bits_reset(state);
    const auto* headerBytes = reinterpret_cast<const unsigned char*>(&header);
    XXH3_64bits_update(state, headerBytes + kChecked, sizeof header - kChecked);
    for (const std::span<const std::byte> piece : pieces)
        XXH3_64bits_update(state, piece.data(), piece.size());
    header.identity.checksum = XXH3_64bits_digest(state);
    XXH3_freeState(state);
    pieces.insert(pieces.begin(), std::as_bytes(std::span(&header, 1)));
    return replaceFileUnflushed(path, kTemporaryPrefix, pieces);
}

} // namespace bearing::cache_file
