// What a search or lookup run shows on the command line: the caption, kept for
// the caller to print after the rows.
#pragma once

#include "catalogue/catalogue_run.h"

#include <string>

namespace bearing::cli {

class CommandLineView : public CatalogueRunView {
  public:
    // The window's box says only that connecting failed; the run then fails
    // with the reason, which here is the one message the user needs.
    void showConnectionFailure() override {}
    void setResultCaption(const std::string& caption) override { m_caption = caption; }
    [[nodiscard]] const std::string& caption() const { return m_caption; }

  private:
    std::string m_caption;
};

} // namespace bearing::cli
