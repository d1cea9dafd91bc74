// The web view of the news page: the browser engine's view filling the widget, with a page of
// ours in place of the engine's English error page.
#pragma once

#include "browse/web_view.h"

class QWebEngineLoadingInfo;
class QWebEngineView;

namespace bearing {

class EngineWebView final : public WebView {
  public:
    explicit EngineWebView(QWidget* parent = nullptr);

    void navigate(const QUrl& address) override;

  private:
    // Shows the news page's own page for a load the engine could not complete.
    void showFailure(const QWebEngineLoadingInfo& info);

    QWebEngineView* m_view = nullptr;
    // The load about to start is the page of ours.
    bool m_ownPageLoading = false;
};

} // namespace bearing
