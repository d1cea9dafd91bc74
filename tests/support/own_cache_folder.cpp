// Compiled into every test program. Run directly rather than through CTest, which names a folder
// of the build, a test program would cache decoded tables in the user's own cache folder; it makes
// a folder of its own for the run instead, and removes it at the end.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class OwnCacheFolder {
  public:
    OwnCacheFolder() {
        if (std::getenv("XDG_CACHE_HOME") != nullptr)
            return;
        std::error_code ec;
        std::string pattern =
            (std::filesystem::temp_directory_path(ec) / "bearing-test-cache-XXXXXX").string();
        if (ec || ::mkdtemp(pattern.data()) == nullptr)
            return;
        m_folder = pattern;
        ::setenv("XDG_CACHE_HOME", pattern.c_str(), 1);
    }
    ~OwnCacheFolder() {
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }
    OwnCacheFolder(const OwnCacheFolder&) = delete;
    OwnCacheFolder& operator=(const OwnCacheFolder&) = delete;

  private:
    std::filesystem::path m_folder;
};

const OwnCacheFolder ownCacheFolder;

} // namespace
