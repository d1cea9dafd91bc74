// A widget that shows a web page from an address, behind an interface so that tests can put a
// recorder in its place.
#pragma once

#include <QUrl>
#include <QWidget>

namespace bearing {

class WebView : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

    // Starts loading `address`; the view goes on loading it by itself.
    virtual void navigate(const QUrl& address) = 0;

    // Whether the view shows a page of the program's own, which has no fields and no keys of its
    // own: the window's keys then act first, as on any other page.
    [[nodiscard]] bool showsOwnPage() const { return m_ownPage; }

  signals:
    void loadFinished(bool ok);

  protected:
    void setShowsOwnPage(bool own) { m_ownPage = own; }

  private:
    bool m_ownPage = false;
};

} // namespace bearing
