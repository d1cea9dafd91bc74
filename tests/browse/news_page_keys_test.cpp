// The keyboard commands while the real browser engine's news page holds the focus: the page has
// every key first, and only the keys it leaves act as commands.
#include "app/form1.h"
#include "browse/chromium_flags.h"
#include "tests/browse/page_script.h"
#include "tests/browse/recorders.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <memory>

using namespace bearing;

namespace {

// A text field in a form, and F2 taken by the page's own script.
const QString kPage =
    "<!DOCTYPE html><html><body>"
    "<form onsubmit=\"window.submitted = (window.submitted || 0) + 1; return false;\">"
    "<input id=\"field\"></form><script>"
    "document.addEventListener('keydown', e => {"
    "  if (e.key === 'F2') { e.preventDefault(); window.f2 = (window.f2 || 0) + 1; } });"
    "</script></body></html>";

// The window asks for the vendor's page at its creation; the test shows its own page instead and
// keeps the engine off the network.
class NoNetwork final : public QWebEngineUrlRequestInterceptor {
  public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        if (scheme == "http" || scheme == "https")
            info.block(true);
    }
};

// A window's surroundings for one test: the engine off the network, and a folder of its own
// holding a one-row catalogue as the current directory.
class OfflineFolder {
  public:
    OfflineFolder() {
        using namespace test;
        test::writeCatalogue("bde.mdb",
                             {{text("6205"), text("205"), text("SKF 6205"), whole(52), 25.0,
                               text("15"), text("深沟球轴承 0类")}},
                             kMixedDimensions);
        // The engine starts with the profile below, before the window would prepare its switches.
        prepareChromiumFlags();
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&m_noNetwork);
    }
    ~OfflineFolder() { QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr); }
    OfflineFolder(const OfflineFolder&) = delete;
    OfflineFolder& operator=(const OfflineFolder&) = delete;

  private:
    NoNetwork m_noNetwork;
    test::ScratchFolder m_folder;
};

} // namespace

class NewsPageKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void pageKeepsItsKeysAndLeavesTheRestToTheCommands();
    void offlinePageLeavesEveryKeyToTheCommands();
};

void NewsPageKeysTest::pageKeepsItsKeysAndLeavesTheRestToTheCommands() {
    const OfflineFolder folder;

    {
        TForm1 form(nullptr, std::make_unique<RecordingShell>());
        auto* pages = form.findChild<QTabWidget*>("PageControl1");
        auto* search = form.findChild<QPushButton*>("BitBtn1");
        auto* view = form.findChild<QWebEngineView*>();
        QVERIFY(pages != nullptr && search != nullptr && view != nullptr);
        view->setHtml(kPage);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        pages->setCurrentWidget(form.findChild<QWidget*>("TabSheet6"));
        QTRY_VERIFY_WITH_TIMEOUT(
            evaluate(view->page(), "document.getElementById('field') !== null").toBool(), 30000);

        view->setFocus();
        QCOMPARE(evaluate(view->page(), "document.getElementById('field').focus(); 1").toInt(), 1);
        QWidget* pageFocus = QApplication::focusWidget();
        QVERIFY(pageFocus != nullptr && view->isAncestorOf(pageFocus));
        QSignalSpy searches(search, &QAbstractButton::clicked);

        QTest::keyClicks(pageFocus, "ab12");
        QTest::keyClick(pageFocus, Qt::Key_Return);
        QTest::keyClick(pageFocus, Qt::Key_F2);
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluate(view->page(), "document.getElementById('field').value").toString(),
            QString("ab12"), 10000);
        QTRY_COMPARE(evaluate(view->page(), "window.submitted || 0").toInt(), 1);
        QTRY_COMPARE(evaluate(view->page(), "window.f2 || 0").toInt(), 1);

        QTest::keyClick(pageFocus, Qt::Key_F8);
        QTRY_COMPARE_WITH_TIMEOUT(searches.size(), 1, 10000);
        QCOMPARE(form.findChild<QTabWidget*>("PageControl2")->tabText(0),
                 QString("轴承信息查询结果：1条记录相符"));
        // F2 stayed in the page, or the search page would show with the focus in Edit3.
        QCOMPARE(pages->currentWidget(), form.findChild<QWidget*>("TabSheet6"));
        QCOMPARE(QApplication::focusWidget(), pageFocus);
        QCOMPARE(form.findChild<QLineEdit*>("Edit1")->text(), QString());
    }
}

// Without the network the news page is a page of ours, with no field of its own: the window's
// keys act on it as on every other page, Esc included.
void NewsPageKeysTest::offlinePageLeavesEveryKeyToTheCommands() {
    const OfflineFolder folder;

    {
        TForm1 form(nullptr, std::make_unique<RecordingShell>());
        auto* pages = form.findChild<QTabWidget*>("PageControl1");
        auto* view = form.findChild<QWebEngineView*>();
        auto* model = form.findChild<QLineEdit*>("Edit1");
        QVERIFY(pages != nullptr && view != nullptr && model != nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QString("最新动态暂时无法显示"), 30000);
        model->setText("6205");
        pages->setCurrentWidget(form.findChild<QWidget*>("TabSheet6"));
        view->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() != nullptr &&
                    view->isAncestorOf(QApplication::focusWidget()));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        QTRY_COMPARE_WITH_TIMEOUT(form.findChild<QTabWidget*>("PageControl2")->tabText(0),
                                  QString("轴承信息查询结果：1条记录相符"), 10000);
        QCOMPARE(pages->currentWidget(), form.findChild<QWidget*>("TabSheet6"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 0, 10000);
        QCOMPARE(model->text(), QString());
        QCOMPARE(QApplication::focusWidget(), model);
    }
}

QTEST_MAIN(NewsPageKeysTest)
#include "news_page_keys_test.moc"
