// ScratchFile: a fresh, empty file of the process's own in the temporary folder, for a library
// that writes to a file name rather than to memory; removed when the object goes.
#pragma once

#include <filesystem>
#include <string_view>

namespace bearing {

class ScratchFile {
  public:
    // Named `prefix` and six random characters, created exclusively, so that no file or link
    // someone placed in the shared folder is written through. Throws FileError when it cannot be
    // made.
    explicit ScratchFile(std::string_view prefix);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

} // namespace bearing
