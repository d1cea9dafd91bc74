// The guarded catalogue run.
#include "catalogue/catalogue_run.h"

#include "catalogue/file_guard.h"
#include "catalogue/modification_time_keeper.h"
#include "platform/file_io.h"
#include "platform/run_lock.h"

#include <QCoreApplication>

#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace bearing {

void CatalogueRun::run(const std::function<void()>& work) {
    // Two runs at once would share temp.mdb, one run removing the copy the other just made, and
    // one run's seal could land while the other still reads the catalogue as unsealed.
    std::optional<RunLock> lock;
    try {
        lock.emplace(kLockFile, m_lockTimeout, [this] { m_view.waitingForOtherRun(); });
    } catch (const RunLock::Timeout&) {
        throw CatalogueBusyError(
            QCoreApplication::translate("SearchRun", "数据库文件“%1”正被另一个查询使用，等了 %2 "
                                                     "秒仍未用完，请稍后再试。")
                .arg(kCatalogueFile)
                .arg((m_lockTimeout.count() + 999) / 1000)
                .toStdString());
    } catch (const std::system_error& e) {
        std::error_code ec;
        throw FileError(
            QCoreApplication::translate("SearchRun",
                                        "无法锁定数据库文件“%1”：无法打开锁文件“%2”（%3）。")
                .arg(kCatalogueFile,
                     QString::fromStdString(std::filesystem::absolute(kLockFile, ec).string()),
                     QString::fromLocal8Bit(std::strerror(e.code().value())))
                .toStdString());
    }
    m_connection.disconnect();
    // A file that is no catalogue is refused before anything is written, so
    // that it stays as it was and no copy of it is left beside it.
    requireCatalogue(kCatalogueFile);
    // The fingerprint leaves out the signature the unseal writes, so it is
    // taken on other processor cores while the copy is made.
    m_connection.fingerprintAhead(kCatalogueFile);
    // The working copy is made fresh: never written through a link or into a
    // file someone else left under that name.
    (void)copyToFreshFile(kCatalogueFile, kTemporaryFile);
    ModificationTimeKeeper modificationTime(kCatalogueFile);
    UnsealDatabase(kCatalogueFile);
    modificationTime.noteUnsealed();

    m_connection.setConnectionText(kConnectionText);
    try {
        m_connection.connect();
    } catch (const std::exception&) {
        m_view.showConnectionFailure();
    }

    work();

    // Sealed where it lies, through the same path the unseal wrote: a linked
    // catalogue stays linked and shared, and the file keeps its owner, mode,
    // ACLs and extended attributes. The 16 bytes land whole or not at all, so
    // the catalogue is complete with one of the two signatures at every instant.
    modificationTime.noteSealing();
    SealDatabase(kCatalogueFile);
    modificationTime.restoreIfUnchanged();
    std::error_code ignored;
    std::filesystem::remove(kTemporaryFile, ignored);
}

} // namespace bearing
