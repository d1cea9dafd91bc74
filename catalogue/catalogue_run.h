// The guarded run around any work on the catalogue file, and what it needs from whoever shows it.
#pragma once

#include "catalogue/catalogue_errors.h"
#include "db/connection.h"
#include "platform/translate_noop.h"

#include <chrono>
#include <functional>
#include <string>

namespace bearing {

inline constexpr const char* kCatalogueFile = "bde.mdb";
inline constexpr const char* kTemporaryFile = "temp.mdb";
// Locked (flock) for the whole run and removed at its end, so that two
// programs searching one directory take turns.
inline constexpr const char* kLockFile = "bde.mdb.lock";
// How long a run waits for another program's run to end.
inline constexpr std::chrono::milliseconds kLockTimeout{30000};
// The window waits no longer than this, so that a wait is not taken for a hang.
inline constexpr std::chrono::milliseconds kWindowLockTimeout{2000};
inline constexpr const char* kConnectionText =
    "provider=Microsoft.Jet.OLEDB.4.0;Data Source=bde.mdb ;Persist Security Info=false";
inline constexpr const char* kConnectionFailureText =
    BEARING_TRANSLATE_NOOP("SearchRun", "打开数据库出现致命的错误！！！");
inline constexpr const char* kConnectionFailureTitle = BEARING_TRANSLATE_NOOP("SearchRun", "错误");

// What a run needs from whoever shows it: the window, or the command line.
class CatalogueRunView {
  public:
    virtual ~CatalogueRunView() = default;
    // Shown when connecting fails; the run goes on once it returns.
    virtual void showConnectionFailure() = 0;
    virtual void setResultCaption(const std::string& caption) = 0;
    // Called once when the run has to wait for another program's run.
    virtual void waitingForOtherRun() {}
};

// The guarded run around any work on bde.mdb in the current directory: the
// lock, the working copy, the working signature, the connection, and the seal
// once the work is done. Every search and every lookup goes through it, so the
// catalogue is at rest between them whatever reads it.
class CatalogueRun {
  public:
    CatalogueRun(Connection& connection, CatalogueRunView& view)
        : m_connection(connection), m_view(view) {}

    // Takes the lock (waiting while another program's run holds it:
    // CatalogueBusyError after the lock timeout, FileError when the lock file
    // cannot be opened), refuses a file that is no Jet database
    // (NotACatalogueError) before anything is written, unseals and connects; a
    // failed connection is shown on the view and `work` runs all the same. Once
    // `work` returns, the catalogue is sealed and the working copy removed; a
    // failure ends the run where it happens and propagates.
    void run(const std::function<void()>& work);

    void setLockTimeout(std::chrono::milliseconds timeout) { m_lockTimeout = timeout; }

  private:
    Connection& m_connection;
    CatalogueRunView& m_view;
    std::chrono::milliseconds m_lockTimeout = kLockTimeout;
};

} // namespace bearing
