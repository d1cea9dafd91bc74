// The web view of the news page: the browser engine's view filling the widget.
#include "browse/engine_web_view.h"

#include "browse/chromium_flags.h"
#include "browse/news_offline_page.h"

#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

namespace bearing {

namespace {

QWebEngineView* makeEngineView(QWidget* parent) {
    // The engine reads its switches once, when the first view starts it.
    static const bool prepared = [] {
        prepareChromiumFlags();
        return true;
    }();
    static_cast<void>(prepared);
    return new QWebEngineView(parent);
}

// Chromium's network error numbers (net/base/net_error_list.h) of a name that was not found.
constexpr int kNameNotResolved = -105;
constexpr int kNameResolutionFailed = -137;

LoadFailure failureOf(const QWebEngineLoadingInfo& info) {
    switch (info.errorDomain()) {
    case QWebEngineLoadingInfo::DnsErrorDomain:
        return LoadFailure::NameNotFound;
    case QWebEngineLoadingInfo::ConnectionErrorDomain:
        return info.errorCode() == kNameNotResolved || info.errorCode() == kNameResolutionFailed
                   ? LoadFailure::NameNotFound
                   : LoadFailure::NoConnection;
    case QWebEngineLoadingInfo::CertificateErrorDomain:
        return LoadFailure::Certificate;
    default:
        return LoadFailure::Other;
    }
}

} // namespace

EngineWebView::EngineWebView(QWidget* parent) : WebView(parent), m_view(makeEngineView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_view, &QWebEngineView::loadFinished, this, &WebView::loadFinished);
    // The engine's error page is English and offers nothing but its error name.
    m_view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(m_view->page(), &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                    setShowsOwnPage(std::exchange(m_ownPageLoading, false));
                else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                    showFailure(info);
            });
}

void EngineWebView::showFailure(const QWebEngineLoadingInfo& info) {
    // A site that answered with an error status shows what it sent; ours stands only where the
    // engine has nothing to show.
    if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
        return;
    const QString page = newsOfflinePage(info.url(), failureOf(info), info.errorCode());
    // Loaded once the failed load has ended; given the failed address as its own, so that its
    // link tries that address again as an ordinary navigation.
    QMetaObject::invokeMethod(
        this,
        [this, page, address = info.url()] {
            m_ownPageLoading = true;
            m_view->setHtml(page, address);
        },
        Qt::QueuedConnection);
}

void EngineWebView::navigate(const QUrl& address) {
    m_view->load(address);
}

} // namespace bearing
