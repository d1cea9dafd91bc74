// Keeping a catalogue's modification time through a search run.
#include "catalogue/modification_time_keeper.h"

#include "jet/file_signature.h"
#include "platform/file_io.h"

#include <algorithm>
#include <utility>

namespace bearing {

namespace {

bool sameFileAndSize(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size;
}

bool atRest(const std::filesystem::path& file) {
    const auto start = readFileStart(file, kAtRestSignature.size());
    return start && start->bytes.size() == kAtRestSignature.size() &&
           std::equal(kAtRestSignature.begin(), kAtRestSignature.end(), start->bytes.begin());
}

} // namespace

ModificationTimeKeeper::ModificationTimeKeeper(std::filesystem::path file)
    : m_file(std::move(file)) {
    // A file with the working signature (a run cut short) is changed by the seal.
    if (atRest(m_file))
        m_before = fileStamp(m_file);
}

void ModificationTimeKeeper::noteUnsealed() {
    m_unsealed = fileStamp(m_file);
    if (!m_before || !m_unsealed || !sameFileAndSize(*m_before, *m_unsealed))
        m_before.reset();
}

void ModificationTimeKeeper::noteSealing() {
    // Between the two writes only the run reads the file: any write then changes the change time
    // or the size, or replaces the file.
    if (fileStamp(m_file) != m_unsealed)
        m_before.reset();
}

void ModificationTimeKeeper::restoreIfUnchanged() {
    if (!m_before)
        return;
    const auto sealed = fileStamp(m_file);
    if (sealed && sameFileAndSize(*m_before, *sealed))
        (void)restoreModificationTime(m_file, *sealed, m_before->modified);
}

} // namespace bearing
