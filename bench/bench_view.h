// The run view of the benchmark programs: a connection failure would otherwise time a run that
// measured nothing, so it is noted for the program to refuse the figure.
#pragma once

#include "catalogue/catalogue_run.h"

#include <string>

namespace bearing::bench {

class BenchView : public CatalogueRunView {
  public:
    void showConnectionFailure() override { failed = true; }
    void setResultCaption(const std::string&) override {}
    bool failed = false;
};

} // namespace bearing::bench
