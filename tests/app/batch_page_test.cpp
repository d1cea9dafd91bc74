// The page 批量互换查询 in the window, driven through its real widgets: a pasted block and an
// opened workbook shown a row a line, a row opened on the interchange page, the exports read
// back, a long list cancelled, and the errors a list or the catalogue can cause. What each line
// finds is the interchange library's, tested there; here the page shows it.
#include "app/batch_page.h"
#include "app/form1.h"
#include "catalogue/catalogue_run.h"
#include "interchange/xlsx_export.h"
#include "tests/browse/recorders.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/window_fixture.h"
#include "tests/support/xlsx_reader.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace bearing;

namespace {

// SKF 3 rows, NSK 2, FAG and NTN 1; NU 204 carries no brand.
void writeCatalogue(const char* path) {
    using test::text;
    using test::whole;
    const JetValue deep = text("深沟球轴承 0类");
    test::writeCatalogue(
        path,
        {
            {text("6204"), text("204"), text("SKF 6204"), whole(47), 20.0, text("14"), deep},
            {text("6204"), text("204"), text("NSK 6204"), whole(47), 20.0, text("14"), deep},
            {text("6204-2RS"), text("180204"), text("SKF 6204-2RS1"), whole(47), 20.0, text("14"),
             deep},
            {text("6204-2RS"), text("180204"), text("NSK 6204DDU"), whole(47), 20.0, text("14"),
             deep},
            {text("6204-2RS"), text("180204"), text("NTN 6204LLU"), whole(47), 20.0, text("14"),
             deep},
            {text("6205"), text("205"), text("SKF 6205"), whole(52), 25.0, text("15"), deep},
            {text("6204-Z"), text("60204"), text("FAG 6204-ZR"), whole(47), 20.0, text("14"), deep},
            {text("NU204"), text("2204"), text("NU 204"), whole(47), 20.0, text("14"),
             text("圆柱滚子轴承 2类")},
        },
        test::kMixedDimensions);
}

std::string fileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Four lines as a clerk copies them out of a spreadsheet, one of them unreadable, and an empty
// line between.
constexpr const char* kPastedList = "NSK 6204 DDU\t5\t急用\n"
                                    "\n"
                                    "62\x01"
                                    "04\t3\n"
                                    "zzz999\t1\t试\n"
                                    "20 x 47 x 14\t2套\n";

enum Column { kNumber, kText, kReading, kStatus, kSkf, kNsk, kFag, kNtn, kQuantity, kRemark };

} // namespace

class BatchPageTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void pastedBlockShowsEveryLineWithItsStatusAndBrands();
    void chosenBrandsBecomeTheColumns();
    void openedWorkbookIsLookedUp();
    void fileThatIsNoListIsReportedByName();
    void rowOpensOnTheInterchangePage_data();
    void rowOpensOnTheInterchangePage();
    void exportsAndCopyHoldTheTable();
    void cancelKeepsTheLinesDone();
    void missingCatalogueIsReportedAndNothingShown();
    void busyCatalogueIsWaitedForWhileTheWindowAnswers();

  private:
    template <typename T> T* child(const char* name) const {
        return test::control<T>(*m_form, name);
    }
    [[nodiscard]] QTableView* grid() const { return child<QTableView>("BatchGrid"); }
    [[nodiscard]] BatchPage* page() const { return child<BatchPage>("BatchPage"); }
    [[nodiscard]] QStringList column(int index) const;
    [[nodiscard]] QString caption() const {
        return child<QTabWidget>("BatchResultPages")->tabText(0);
    }
    // Pastes `list` with Ctrl+V on the page and waits for its lookups to end.
    void paste(const QString& list);
    void waitForTheEnd() const;
    void expectCatalogueAtRest() const;

    std::unique_ptr<test::ScratchFolder> m_folder;
    std::unique_ptr<TForm1> m_form;
    std::string m_catalogue;
    QString m_exportTo;
    QStringList m_suggested;
};

void BatchPageTest::init() {
    m_folder = std::make_unique<test::ScratchFolder>();
    writeCatalogue("bde.mdb");
    m_catalogue = fileBytes("bde.mdb");
    m_suggested.clear();
    m_form = std::make_unique<TForm1>(nullptr, std::make_unique<RecordingShell>(),
                                      std::make_unique<RecordingWebView>(),
                                      [this](QWidget*, const QString& suggested) {
                                          m_suggested.append(suggested);
                                          return QDir::current().filePath(m_exportTo);
                                      });
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void BatchPageTest::cleanup() {
    m_form.reset();
    m_folder.reset();
}

QStringList BatchPageTest::column(int index) const {
    const QAbstractItemModel* model = grid()->model();
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, index).data().toString());
    return result;
}

void BatchPageTest::paste(const QString& list) {
    QApplication::clipboard()->setText(list);
    // The page takes the keys as soon as it shows.
    child<QTabWidget>("PageControl1")->setCurrentWidget(page());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    waitForTheEnd();
}

void BatchPageTest::waitForTheEnd() const {
    QTRY_VERIFY_WITH_TIMEOUT(!page()->running(), 30000);
}

void BatchPageTest::expectCatalogueAtRest() const {
    QVERIFY(fileBytes("bde.mdb") == m_catalogue);
    QVERIFY(!QFile::exists("temp.mdb"));
    QVERIFY(!QFile::exists("bde.mdb.lock"));
}

void BatchPageTest::pastedBlockShowsEveryLineWithItsStatusAndBrands() {
    QCOMPARE(child<QTabWidget>("PageControl1")->tabText(2), QString("批量互换查询"));
    paste(QString::fromUtf8(kPastedList));
    QCOMPARE(caption(), QString("批量互换查询：4行，其中完全相同1行、仅尺寸相同1行、未找到1行、"
                                "无法识别1行"));
    QStringList titles;
    for (int c = 0; c < grid()->model()->columnCount(); ++c)
        titles.append(grid()->model()->headerData(c, Qt::Horizontal).toString());
    QCOMPARE(titles, QStringList({"行号", "询价型号", "识别为", "状态", "SKF", "NSK", "FAG", "NTN",
                                  "数量", "备注"}));
    // The empty line is skipped, yet each line keeps the number it has in the block.
    QCOMPARE(column(kNumber), QStringList({"1", "3", "4", "5"}));
    QCOMPARE(column(kStatus), QStringList({"完全相同", "无法识别", "未找到", "仅尺寸相同"}));
    QCOMPARE(column(kSkf), QStringList({"SKF 6204-2RS1", "", "", "SKF 6204-2RS1"}));
    QCOMPARE(column(kNsk), QStringList({"NSK 6204DDU", "", "", "NSK 6204DDU"}));
    QCOMPARE(column(kQuantity), QStringList({"5", "3", "1", "2"}));
    QCOMPARE(column(kRemark), QStringList({"急用", "", "试", ""}));
    // The unreadable line stays, saying why.
    const QString reason = column(kReading)[1];
    QVERIFY2(reason.contains("U+0001"), qPrintable(reason));
    QCOMPARE(column(kReading)[3], QString("d 20 mm × D 47 mm × B 14 mm ± 0.2 mm"));
    // Each status on a colour of its own.
    QSet<QRgb> colours;
    for (int row = 0; row < 4; ++row)
        colours.insert(
            grid()->model()->index(row, kStatus).data(Qt::BackgroundRole).value<QColor>().rgb());
    QCOMPARE(colours.size(), 4);
    QVERIFY(child<QLabel>("BatchState")->text().contains("粘贴的4行"));
    QVERIFY(!child<QProgressBar>("BatchProgress")->isVisible());
    expectCatalogueAtRest();
}

void BatchPageTest::chosenBrandsBecomeTheColumns() {
    paste("6204\n");
    auto* fag = child<QAction>("BatchBrand FAG");
    QVERIFY(fag->isChecked());
    // Unticking FAG and ticking KOYO looks the list up again under the brands left ticked.
    fag->trigger();
    child<QAction>("BatchBrand KOYO")->trigger();
    waitForTheEnd();
    QCOMPARE(grid()->model()->headerData(4, Qt::Horizontal).toString(), QString("SKF"));
    QCOMPARE(grid()->model()->columnCount(), 4 + 3 + 1 + 2);
    QCOMPARE(grid()->model()->headerData(6, Qt::Horizontal).toString(), QString("NTN"));
    QCOMPARE(grid()->model()->headerData(7, Qt::Horizontal).toString(), QString("KOYO"));
    QCOMPARE(column(7), QStringList({""}));
    QVERIFY(!child<QAction>("BatchDefaultBrands")->isChecked());
    child<QAction>("BatchDefaultBrands")->trigger();
    waitForTheEnd();
    QCOMPARE(grid()->model()->columnCount(), 4 + 4 + 2);
    QVERIFY(child<QAction>("BatchBrand FAG")->isChecked());
}

void BatchPageTest::openedWorkbookIsLookedUp() {
    interchange::SheetTable list;
    list.name = "询价";
    list.columns = {{"型号"}, {"数量", true}, {"备注"}};
    list.rows = {{"SKF 6205", "8", std::nullopt}, {"180204", "12", "加急"}};
    interchange::writeXlsx("询价单.xlsx", list);
    page()->setOpenFileChooser([](QWidget*) { return QDir::current().filePath("询价单.xlsx"); });
    child<QTabWidget>("PageControl1")->setCurrentWidget(page());
    QTest::mouseClick(child<QPushButton>("BatchOpen"), Qt::LeftButton);
    waitForTheEnd();
    // The sheet's title row reads as a line too, which finds nothing.
    QCOMPARE(column(kText), QStringList({"型号", "SKF 6205", "180204"}));
    // The old number 180204 is 6204-2RS itself.
    QCOMPARE(column(kStatus).mid(1), QStringList({"完全相同", "完全相同"}));
    QCOMPARE(column(kQuantity).mid(1), QStringList({"8", "12"}));
    QCOMPARE(column(kRemark)[2], QString("加急"));
    QVERIFY(child<QLabel>("BatchState")->text().contains("询价单.xlsx"));
    expectCatalogueAtRest();
}

void BatchPageTest::fileThatIsNoListIsReportedByName() {
    paste("6204\n");
    {
        std::ofstream bad("坏的.xlsx", std::ios::binary);
        bad << "not a workbook";
    }
    page()->setOpenFileChooser([](QWidget*) { return QDir::current().filePath("坏的.xlsx"); });
    test::MessageBoxAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("BatchOpen"), Qt::LeftButton);
    QTRY_COMPARE(answerer.texts().size(), 1);
    QVERIFY2(answerer.texts()[0].contains("坏的.xlsx"), qPrintable(answerer.texts()[0]));
    // The list shown before stays.
    QCOMPARE(column(kText), QStringList({"6204"}));
}

void BatchPageTest::rowOpensOnTheInterchangePage_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Enter") << true;
    QTest::newRow("double click") << false;
}

void BatchPageTest::rowOpensOnTheInterchangePage() {
    QFETCH(bool, byEnter);
    paste(QString::fromUtf8(kPastedList));
    const QModelIndex line = grid()->model()->index(0, kText);
    grid()->setFocus();
    grid()->setCurrentIndex(line);
    if (byEnter) {
        QTest::keyClick(grid(), Qt::Key_Return);
    } else {
        const QPoint at = grid()->visualRect(line).center();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(child<QTabWidget>("PageControl1")->currentWidget(), child<QWidget>("InterchangePage"));
    QCOMPARE(child<QLineEdit>("InterchangeText")->text(), QString("NSK 6204 DDU"));
    QCOMPARE(child<QTabWidget>("InterchangeResultPages")->tabText(0),
             QString("互换查询结果：3条，其中品牌型号1条、同型号2条"));
}

void BatchPageTest::exportsAndCopyHoldTheTable() {
    paste(QString::fromUtf8(kPastedList));

    m_exportTo = "批量.xlsx";
    QTest::mouseClick(child<QPushButton>("BatchExport"), Qt::LeftButton);
    QCOMPARE(m_suggested.size(), 1);
    QVERIFY2(m_suggested[0].endsWith("批量互换查询_粘贴的4行.xlsx"), qPrintable(m_suggested[0]));
    const test::XlsxSheet sheet = test::readFirstSheet("批量.xlsx");
    const auto cell = [&sheet](const QString& at) { return sheet.cells.value(at); };
    QCOMPARE(cell("A1").value, QString("询价单"));
    QCOMPARE(cell("B1").value, QString("粘贴的4行"));
    QCOMPARE(cell("A2").value, QString("目录"));
    QVERIFY(cell("B2").value.endsWith("bde.mdb"));
    QCOMPARE(cell("A3").value, QString("日期"));
    QCOMPARE(cell("B3").type, QString("n"));
    QCOMPARE(cell("A6").value, QString("行号"));
    QCOMPARE(cell("E6").value, QString("SKF"));
    QCOMPARE(sheet.frozenRows, 6);
    QCOMPARE(cell("A8").type, QString("n"));
    QCOMPARE(cell("A8").value, QString("3"));
    QCOMPARE(cell("B7").value, QString("NSK 6204 DDU"));
    QCOMPARE(cell("I7").type, QString("n"));
    QCOMPARE(cell("J7").value, QString("急用"));
    // The statuses filled, each in its own colour.
    QCOMPARE(cell("D7").value, QString("完全相同"));
    QVERIFY(cell("D7").style != 0);
    QVERIFY(cell("D8").style != 0);
    QVERIFY(cell("D7").style != cell("D8").style);
    QCOMPARE(cell("C7").style, 0);

    m_exportTo = "批量.csv";
    grid()->findChild<QAction*>("BatchExportCsv")->trigger();
    const std::string csv = fileBytes("批量.csv");
    QVERIFY(csv.starts_with("\xEF\xBB\xBF行号,询价型号,识别为,状态,SKF"));
    QVERIFY(csv.find("\r\n5,20 x 47 x 14,") != std::string::npos);

    grid()->setFocus();
    grid()->selectAll();
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), 5);
    QVERIFY(copied[0].startsWith("行号\t询价型号\t识别为\t状态\tSKF"));
    QVERIFY(copied[4].startsWith("5\t20 x 47 x 14\t"));
}

void BatchPageTest::cancelKeepsTheLinesDone() {
    // Long enough that the lookups are still going when 取消 is clicked.
    constexpr int kLines = 200000;
    QString list;
    for (int line = 0; line < kLines; ++line)
        list += QString::fromLatin1(line % 2 == 0 ? "6204-2RS\t1\n" : "20x47x14\n");
    QApplication::clipboard()->setText(list);
    child<QTabWidget>("PageControl1")->setCurrentWidget(page());
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    auto* progress = child<QProgressBar>("BatchProgress");
    auto* cancel = child<QPushButton>("BatchCancel");
    QVERIFY(page()->running());
    QVERIFY(progress->isVisible());
    QVERIFY(cancel->isVisible());
    // The window answers while the lines are looked up: the bar moves, and 取消 is clicked as
    // soon as it has.
    bool clicked = false;
    connect(progress, &QProgressBar::valueChanged, this, [&clicked, cancel](int value) {
        if (value > 0 && !std::exchange(clicked, true))
            QTest::mouseClick(cancel, Qt::LeftButton);
    });
    QTRY_VERIFY_WITH_TIMEOUT(clicked, 20000);
    QCOMPARE(progress->maximum(), kLines);
    waitForTheEnd();
    const int done = grid()->model()->rowCount();
    QVERIFY2(done > 0 && done < kLines, qPrintable(QString::number(done)));
    // The lines kept are the first ones, in order.
    QCOMPARE(grid()->model()->index(done - 1, kNumber).data().toString(), QString::number(done));
    QCOMPARE(grid()->model()->index(0, kStatus).data().toString(), QString("完全相同"));
    QVERIFY(child<QLabel>("BatchState")->text().contains("已取消"));
    QVERIFY(!cancel->isVisible());
    expectCatalogueAtRest();
}

void BatchPageTest::missingCatalogueIsReportedAndNothingShown() {
    QVERIFY(QFile::remove("bde.mdb"));
    test::MessageBoxAnswerer answerer;
    paste("6204\n");
    QTRY_VERIFY(answerer.texts().size() >= 1);
    QVERIFY2(answerer.seen().join('\n').contains("bde.mdb"),
             qPrintable(answerer.seen().join('\n')));
    QCOMPARE(grid()->model()->rowCount(), 0);
    QVERIFY(!child<QPushButton>("BatchExport")->isEnabled());
    QVERIFY(!QFile::exists("temp.mdb"));
    QVERIFY(!QFile::exists("bde.mdb.lock"));
}

void BatchPageTest::busyCatalogueIsWaitedForWhileTheWindowAnswers() {
    paste("6204\n");
    // Another search holding the catalogue: a lock of its own on the run's lock file.
    const int other = ::open(kLockFile, O_RDWR | O_CREAT, 0644);
    QVERIFY(other >= 0 && ::flock(other, LOCK_EX) == 0);
    const auto release = qScopeGuard([other] { ::close(other); });
    test::MessageBoxAnswerer answerer;
    QApplication::clipboard()->setText("6205\n");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // The page says it waits, which it can only while the window's thread is free.
    QTRY_VERIFY(child<QLabel>("BatchState")->text().contains("等待其他程序"));
    QVERIFY(page()->running());
    waitForTheEnd();
    QTRY_COMPARE(answerer.texts().size(), 1);
    QVERIFY2(answerer.texts()[0].contains("正被另一个查询使用"), qPrintable(answerer.texts()[0]));
    // A failed list leaves no earlier answer under it.
    QCOMPARE(grid()->model()->rowCount(), 0);
    QVERIFY(fileBytes("bde.mdb") == m_catalogue);
    QVERIFY(!QFile::exists("temp.mdb"));
}

QTEST_MAIN(BatchPageTest)
#include "batch_page_test.moc"
