// What a page shows of the guarded runs it starts, the same on every page.
#pragma once

#include "catalogue/catalogue_run.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace bearing {

// The busy cursor while a run waits for another program's run or decodes a catalogue the first
// time, the failure box when the catalogue cannot be opened, and the run's caption handed to the
// page, which shows it where it belongs.
class PageRunView : public QObject, public CatalogueRunView {
    Q_OBJECT
  public:
    // `page` owns the view and the failure box.
    explicit PageRunView(QWidget* page);

    // Runs `run`, with the busy cursor from the start when this is the page's first run, and
    // without it once `run` returns or throws.
    void runShowingBusy(const std::function<void()>& run);

    void showConnectionFailure() override;
    void setResultCaption(const std::string& caption) override;
    void waitingForOtherRun() override;

  signals:
    // The run waits for another program's run, the busy cursor showing.
    void waiting();
    // The run's caption, while the run still goes on.
    void resultCaption(const QString& caption);

  private:
    void showBusyCursor();

    QWidget* m_page;
    bool m_ran = false;
    bool m_busyCursor = false;
};

} // namespace bearing
