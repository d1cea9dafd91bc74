// The news page with the real browser engine, against a page served on 127.0.0.1 by the test, and
// with no site answering.
#include "browse/engine_web_view.h"
#include "browse/news_page.h"
#include "tests/browse/page_script.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace bearing;

namespace {

// Answers every request with one small page, counting the requests for each path.
class PageServer final : public QObject {
  public:
    explicit PageServer(QByteArray page) : m_page(std::move(page)) {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    [[nodiscard]] bool listen(quint16 port = 0) {
        return m_server.listen(QHostAddress::LocalHost, port);
    }
    void close() { m_server.close(); }
    [[nodiscard]] QUrl address(const QString& path) const {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    [[nodiscard]] int requests(const QByteArray& path) const { return m_paths.count(path); }

  private:
    void serve(QTcpSocket* socket) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray& request = m_pending[socket];
            request += socket->readAll();
            if (!request.contains("\r\n\r\n"))
                return;
            m_paths.append(request.split(' ').value(1));
            m_pending.remove(socket);
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                          "Connection: close\r\nContent-Length: " +
                          QByteArray::number(m_page.size()) + "\r\n\r\n" + m_page);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QByteArray m_page;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QList<QByteArray> m_paths;
};

const QByteArray kPage = "<!DOCTYPE html><html><head><title>最新动态</title>"
                         "<link rel=\"icon\" href=\"data:,\"></head>"
                         "<body style=\"margin:0;background:#12ab34\">新闻</body></html>";

} // namespace

class NewsEngineTest : public QObject {
    Q_OBJECT

  private slots:
    void pageIsRequestedOnceAndShown();
    void offlineShowsOurPageUntilALaterLoadSucceeds();
};

void NewsEngineTest::pageIsRequestedOnceAndShown() {
    PageServer server(kPage);
    QVERIFY(server.listen());

    NewsPage page(std::make_unique<EngineWebView>(), server.address("/main.php"), nullptr);
    auto* webBrowser1 = page.findChild<WebView*>("WebBrowser1");
    QVERIFY(webBrowser1 != nullptr);
    QSignalSpy finished(webBrowser1, &WebView::loadFinished);
    page.resize(400, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(server.requests("/main.php"), 0);

    page.load();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(server.requests("/main.php"), 1);

    QTRY_COMPARE_WITH_TIMEOUT(webBrowser1->grab().toImage().pixelColor(200, 150),
                              QColor(0x12, 0xab, 0x34), 30000);
    QCOMPARE(server.requests("/main.php"), 1);
}

void NewsEngineTest::offlineShowsOurPageUntilALaterLoadSucceeds() {
    // A port nobody listens on: the connection is refused, as it is without a network.
    PageServer server(kPage);
    QVERIFY(server.listen());
    const QUrl address = server.address("/main.php");
    const quint16 port = quint16(address.port());
    server.close();

    NewsPage page(std::make_unique<EngineWebView>(), address, nullptr);
    auto* view = page.findChild<QWebEngineView*>();
    QVERIFY(view != nullptr);
    page.resize(600, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.load();

    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QString("最新动态暂时无法显示"), 30000);
    const QString text = evaluate(view->page(), "document.body.innerText").toString();
    for (const char* says : {"没有载入", "无法连接到网站", "需要连接互联网", "重新载入"})
        QVERIFY2(text.contains(QString::fromUtf8(says)), qPrintable(text));
    QVERIFY2(text.contains(address.toString()), qPrintable(text));
    QVERIFY2(!text.contains("ERR_"), qPrintable(text));
    auto* webBrowser1 = page.findChild<WebView*>("WebBrowser1");
    QVERIFY(webBrowser1->showsOwnPage());

    // The network back, the page's link loads the news in its place.
    QVERIFY(server.listen(port));
    QCOMPARE(evaluate(view->page(), "document.querySelector('a').click(); 1").toInt(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QString("最新动态"), 30000);
    QCOMPARE(server.requests("/main.php"), 1);
    QVERIFY(!webBrowser1->showsOwnPage());
    QTRY_COMPARE_WITH_TIMEOUT(view->grab().toImage().pixelColor(300, 200), QColor(0x12, 0xab, 0x34),
                              30000);
}

QTEST_MAIN(NewsEngineTest)
#include "news_engine_test.moc"
