// A run view for tests: counts the failure boxes and waits a run shows and keeps its captions.
#pragma once

#include "catalogue/catalogue_run.h"

#include <string>
#include <vector>

namespace bearing::test {

class RecordingView : public CatalogueRunView {
  public:
    void showConnectionFailure() override { ++failureBoxes; }
    void setResultCaption(const std::string& caption) override { captions.push_back(caption); }
    void waitingForOtherRun() override { ++waits; }

    int failureBoxes = 0;
    int waits = 0;
    std::vector<std::string> captions;
};

} // namespace bearing::test
