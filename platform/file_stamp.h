// What a file's metadata tells of its changes: identity, size and the times every write sets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace bearing {

struct FileTime {
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;

    friend bool operator==(const FileTime&, const FileTime&) = default;
};

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    FileTime modified;
    // Set by the kernel on every write and every change of the metadata; no program can set it.
    FileTime changed;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of `path`, following a symbolic link; nullopt when it cannot be found out.
[[nodiscard]] std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

// Sets the modification time of `path` to `modified`, its access time untouched, provided that
// its stamp is still `expected` when it is opened. Returns false, changing nothing, when it is not,
// or when the time cannot be set (only the file's owner may set it).
bool restoreModificationTime(const std::filesystem::path& path, const FileStamp& expected,
                             const FileTime& modified);

} // namespace bearing
