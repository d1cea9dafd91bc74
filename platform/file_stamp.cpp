// File stamps and setting a modification time back.
#include "platform/file_stamp.h"

#include "platform/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace bearing {

namespace {

FileTime timeOf(const timespec& t) {
    return {static_cast<std::int64_t>(t.tv_sec), static_cast<std::int64_t>(t.tv_nsec)};
}

FileStamp stampOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size), timeOf(st.st_mtim), timeOf(st.st_ctim)};
}

} // namespace

std::optional<FileStamp> fileStamp(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return stampOf(st);
}

bool restoreModificationTime(const std::filesystem::path& path, const FileStamp& expected,
                             const FileTime& modified) {
    // Compared and set through one open file, so that the file compared is the file set.
    FileDescriptor f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !(stampOf(st) == expected))
        return false;
    const timespec times[2]{
        {0, UTIME_OMIT},
        {static_cast<time_t>(modified.seconds), static_cast<long>(modified.nanoseconds)}};
    return ::futimens(f.fd, times) == 0;
}

} // namespace bearing
