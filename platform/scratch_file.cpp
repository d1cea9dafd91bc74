// Scratch files in the temporary folder.
#include "platform/scratch_file.h"

#include "platform/file_io.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace bearing {

ScratchFile::ScratchFile(std::string_view prefix) {
    std::error_code failure;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(failure);
    if (failure)
        throw FileError("Cannot find the temporary folder. " + failure.message());
    std::string name = (folder / (std::string(prefix) + "XXXXXX")).string();
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0)
        throw FileError("Cannot create a file in \"" + folder.string() + "\". " +
                        std::strerror(errno));
    ::close(descriptor);
    m_path = name;
}

ScratchFile::~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

} // namespace bearing
