// What a search or lookup run shows on the command line: a connection failure
// on standard error, the caption kept for the caller to print after the rows.
#pragma once

#include "search/search_run.h"
#include "tools/catalog/message.h"

#include <ostream>
#include <string>

namespace bearing::cli {

class CommandLineView : public SearchRunView {
  public:
    explicit CommandLineView(std::ostream& log) : m_log(log) {}
    void showConnectionFailure() override {
        m_log << utf8(QCoreApplication::translate("SearchRun", kConnectionFailureTitle)) << ": "
              << utf8(QCoreApplication::translate("SearchRun", kConnectionFailureText)) << "\n";
    }
    void setResultCaption(const std::string& caption) override { m_caption = caption; }
    [[nodiscard]] const std::string& caption() const { return m_caption; }

  private:
    std::ostream& m_log;
    std::string m_caption;
};

} // namespace bearing::cli
