// What a page shows of the guarded runs it starts.
#include "app/widgets/page_run_view.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QWidget>

#include <utility>

namespace bearing {

PageRunView::PageRunView(QWidget* page) : QObject(page), m_page(page) {}

void PageRunView::runShowingBusy(const std::function<void()>& run) {
    const auto restoreCursor = qScopeGuard([this] {
        if (std::exchange(m_busyCursor, false))
            QApplication::restoreOverrideCursor();
    });
    // The first run may decode the whole catalogue, which takes a moment on a large one; later
    // runs reuse it.
    if (!std::exchange(m_ran, true))
        showBusyCursor();
    run();
}

void PageRunView::showConnectionFailure() {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kConnectionFailureTitle),
                    QString::fromUtf8(kConnectionFailureText), QMessageBox::Ok, m_page->window());
    box.exec();
}

void PageRunView::setResultCaption(const std::string& caption) {
    emit resultCaption(QString::fromStdString(caption));
}

void PageRunView::waitingForOtherRun() {
    showBusyCursor();
    emit waiting();
}

void PageRunView::showBusyCursor() {
    if (!std::exchange(m_busyCursor, true))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

} // namespace bearing
