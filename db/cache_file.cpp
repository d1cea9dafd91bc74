// The frame every file in the cache folder shares.
#include "db/cache_file.h"

#include "platform/program_identity.h"

#include <cstdio>

namespace bearing::cache_file {

FileIdentity identityFor(const std::array<unsigned char, 8>& magic, std::size_t headerSize,
                         const ContentKey& key) {
    FileIdentity identity{};
    identity.magic = magic;
    identity.version = kFormatVersion;
    identity.headerSize = static_cast<std::uint32_t>(headerSize);
    identity.program = programIdentity();
    identity.keyLow = key.low;
    identity.keyHigh = key.high;
    identity.keySize = key.size;
    return identity;
}

bool identifies(const FileIdentity& identity, const std::array<unsigned char, 8>& magic,
                std::size_t headerSize, std::uint64_t byteOrderMark, const ContentKey& key,
                const unsigned char* bytes, std::size_t size) {
    return identity.magic == magic && identity.version == kFormatVersion &&
           identity.headerSize == headerSize && byteOrderMark == kByteOrderMark &&
           identity.fileSize == size && identity.program == programIdentity() &&
           identity.keyLow == key.low && identity.keyHigh == key.high &&
           identity.keySize == key.size && identity.checksum == cacheEntryChecksum(bytes, size);
}

std::string hex(std::uint64_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

} // namespace bearing::cache_file
