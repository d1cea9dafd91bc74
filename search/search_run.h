// A search run: what the search command does, from the file guard to the
// result caption, without any widget.
#pragma once

#include "catalogue/catalogue_run.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "search/search_criteria.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace bearing {

// "轴承信息查询结果：" + count + "条记录相符".
[[nodiscard]] std::string ResultCaption(std::size_t recordCount);

class SearchRun {
  public:
    SearchRun(Connection& connection, ResultSet& resultSet, CatalogueRunView& view)
        : m_connection(connection), m_resultSet(resultSet), m_view(view) {}

    // Runs one search in the current directory. A failure ends the run where
    // it happens and propagates with the message for the user; a catalogue
    // that opens but lacks what the result grid shows fails with
    // CatalogueError before the statement runs, a missing catalogue with
    // MissingCatalogueError after the connection failure was shown, and a file under the
    // catalogue's name that is no Jet database fails with NotACatalogueError
    // before anything is written. The run first takes the lock
    // file, waiting while another program's run holds it: CatalogueBusyError
    // after the lock timeout, FileError when the lock file cannot be opened.
    void run(const SearchCriteria& criteria);

    void setLockTimeout(std::chrono::milliseconds timeout) { m_lockTimeout = timeout; }

  private:
    Connection& m_connection;
    ResultSet& m_resultSet;
    CatalogueRunView& m_view;
    std::chrono::milliseconds m_lockTimeout = kLockTimeout;
};

} // namespace bearing
