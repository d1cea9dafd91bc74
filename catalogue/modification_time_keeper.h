// Keeps a catalogue's modification time through a search run that leaves its bytes as they were.
#pragma once

#include "platform/file_stamp.h"

#include <filesystem>
#include <optional>

namespace bearing {

// A run writes the working signature and then the at-rest one: a catalogue at rest ends the run
// byte for byte as it began, yet its modification time would say it changed, and backup and sync
// tools would copy the whole file again after every lookup. The keeper notes the file's stamp
// around the run's two writes and sets the time back only when nothing but those writes can have
// happened: the file at rest before, the same file and size throughout, and no change between
// the two writes. Anything it cannot tell apart from another program's change keeps the new time.
class ModificationTimeKeeper {
  public:
    // Taken right before the run's first write to `file`.
    explicit ModificationTimeKeeper(std::filesystem::path file);

    // Right after the working signature was written.
    void noteUnsealed();
    // Right before the at-rest signature is written.
    void noteSealing();
    // Right after the at-rest signature was written: sets the time back when it may.
    void restoreIfUnchanged();

  private:
    std::filesystem::path m_file;
    // The stamp of a file at rest before the run; empty once anything says it may have changed.
    std::optional<FileStamp> m_before;
    std::optional<FileStamp> m_unsealed;
};

} // namespace bearing
