// The interchange page in the window, driven through real keys and clicks: a lookup and its
// ranking, the explanation strip following the selection, F9 and the grid entry from the search
// page, the offer an empty search makes, the page's own keys, and what screen readers are told.
// What a lookup finds is the interchange library's, tested there; here the page shows it.
#include "app/form1.h"
#include "interchange/lookup.h"
#include "tests/browse/recorders.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace bearing;

namespace {

// Four rows of 6204 with two contact seals under three brands' names, one with shields, a
// cylindrical roller bearing of the same size, and a 6205.
void writeCatalogue(const char* path) {
    using test::null;
    using test::text;
    const auto ball = [](const char* newNo, const char* oldNo, const char* brandModel) {
        return test::CatalogueRow{text(newNo), text(oldNo), text(brandModel),      47.0,
                                  20.0,        14.0,        text("深沟球轴承 0类")};
    };
    test::writeCatalogue(path,
                         {
                             ball("6204-2RS", "180204", "SKF 6204-2RS1"),
                             ball("6204-2RS", "180204", "NSK 6204DDU"),
                             ball("6204-2RS", "180204", "NTN 6204LLU"),
                             ball("6204", "204", "SKF 6204"),
                             ball("6204-2Z", "80204", "NSK 6204ZZ"),
                             {text("NJ204"), text("42204"), text("FAG NJ204-E"), 47.0, 20.0, 14.0,
                              text("圆柱滚子轴承 2类")},
                             {text("6205-2RS"), text("180205"), text("SKF 6205-2RS1"), 52.0, 25.0,
                              15.0, text("深沟球轴承 0类")},
                         },
                         test::kDoubleDimensions);
}

constexpr int kBasis = 0;
constexpr int kDeviation = 1;
constexpr int kDifferences = 2;
constexpr int kBrandModel = 5;

} // namespace

class InterchangePageTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void lookupShowsTheRankingWithItsBasis();
    void firstLookupShowsTheBusyCursor();
    void sizeLookupShowsDeviations();
    void sizeLookupFromARowMarksOtherTypes();
    void titleClickSortsAndAnewLookupRestoresTheRanking();
    void exportWritesBasisAndDeviationFirst();
    void explanationFollowsTheSelection();
    void f9FromTheSearchPage_data();
    void f9FromTheSearchPage();
    void gridEntryLooksUpTheRow();
    void emptySearchOffersF9();
    void keysOnThePage_data();
    void keysOnThePage();
    void badInputIsReportedAndTheResultCleared();
    void screenReadersReadThePageAsTheSearchPage();
    void typedBearingAndWhatDiffers();
    void directOnlyKeepsTheRowsThatReplaceAsTheyAre();
    void allBrandsTakesTheBrandWordAway();

  private:
    template <typename T> T* child(const char* name) const {
        return test::control<T>(*m_form, name);
    }
    [[nodiscard]] QTableView* grid() const { return child<QTableView>("InterchangeGrid"); }
    [[nodiscard]] QString caption() const {
        return child<QTabWidget>("InterchangeResultPages")->tabText(0);
    }
    [[nodiscard]] QString explanation() const {
        return child<QLabel>("InterchangeExplanation")->text();
    }
    [[nodiscard]] QStringList column(int index, const char* gridName = "InterchangeGrid") const;
    [[nodiscard]] int page() const { return child<QTabWidget>("PageControl1")->currentIndex(); }
    [[nodiscard]] QString focusName() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    void lookUp(const QString& text);
    void clickRow(QTableView* view, int row);
    void chooseFromMenu(QTableView* view, const char* entry);

    std::unique_ptr<test::ScratchFolder> m_folder;
    std::unique_ptr<TForm1> m_form;
    QStringList m_suggested;
};

void InterchangePageTest::init() {
    m_folder = std::make_unique<test::ScratchFolder>();
    writeCatalogue("bde.mdb");
    m_suggested.clear();
    m_form = std::make_unique<TForm1>(nullptr, std::make_unique<RecordingShell>(),
                                      std::make_unique<RecordingWebView>(),
                                      [this](QWidget*, const QString& suggested) {
                                          m_suggested.append(suggested);
                                          return QDir::current().filePath("互换.csv");
                                      });
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void InterchangePageTest::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    m_form.reset();
    m_folder.reset();
}

QStringList InterchangePageTest::column(int index, const char* gridName) const {
    const QAbstractItemModel* model = child<QTableView>(gridName)->model();
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result.append(model->index(row, index).data().toString());
    return result;
}

void InterchangePageTest::lookUp(const QString& text) {
    child<QTabWidget>("PageControl1")->setCurrentWidget(child<QWidget>("InterchangePage"));
    auto* box = child<QLineEdit>("InterchangeText");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void InterchangePageTest::clickRow(QTableView* view, int row) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row, 2)).center());
}

void InterchangePageTest::chooseFromMenu(QTableView* view, const char* entry) {
    const QRect cell = view->visualRect(view->currentIndex());
    QContextMenuEvent request(QContextMenuEvent::Mouse, cell.center(),
                              view->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view->viewport(), &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    test::require(menu != nullptr, "the grid's menu open");
    for (QAction* action : menu->actions())
        if (action->text() == QString::fromUtf8(entry)) {
            menu->close();
            action->trigger();
            return;
        }
    test::require(false, "the menu entry");
}

void InterchangePageTest::lookupShowsTheRankingWithItsBasis() {
    QCOMPARE(child<QTabWidget>("PageControl1")->tabText(1), QString("轴承互换查询"));
    QCOMPARE(caption(), QString("互换查询"));
    lookUp("nsk 6204 ddu");
    QCOMPARE(caption(), QString("互换查询结果：3条，其中品牌型号1条、同型号2条"));
    QCOMPARE(column(kBasis), QStringList({"品牌型号", "同型号", "同型号"}));
    QCOMPARE(column(kBrandModel), QStringList({"NSK 6204DDU", "SKF 6204-2RS1", "NTN 6204LLU"}));
    QCOMPARE(column(kDeviation), QStringList({"", "", ""}));
    QCOMPARE(grid()->model()->headerData(0, Qt::Horizontal).toString(), QString("匹配依据"));
    QCOMPARE(grid()->model()->headerData(1, Qt::Horizontal).toString(), QString("Δ最大"));
}

void InterchangePageTest::firstLookupShowsTheBusyCursor() {
    // Noted when each result reaches the grid, while the lookup still runs.
    QList<bool> busyAtResult;
    connect(grid()->model(), &QAbstractItemModel::modelReset, this, [&busyAtResult] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyAtResult.append(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    });
    lookUp("6204DDU");
    lookUp("6205");
    QCOMPARE(busyAtResult, QList<bool>({true, false}));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void InterchangePageTest::sizeLookupShowsDeviations() {
    child<QTabWidget>("PageControl1")->setCurrentWidget(child<QWidget>("InterchangePage"));
    child<QLineEdit>("InterchangeInner")->setText("19.95");
    child<QLineEdit>("InterchangeOuter")->setText("46.9");
    child<QLineEdit>("InterchangeHeight")->setText("14.05");
    QTest::mouseClick(child<QPushButton>("InterchangeButton"), Qt::LeftButton);
    QCOMPARE(caption(), QString("互换查询结果：6条，其中尺寸6条"));
    // The largest single deviation: 46.9 is 0.1 off 47.
    QCOMPARE(column(kDeviation), QStringList(6, "0.1"));
    QVERIFY(!column(kBrandModel).contains("SKF 6205-2RS1"));

    // Nothing within a tighter tolerance: the same rows, offered as the nearest.
    child<QLineEdit>("InterchangeTolerance")->setText("0.05");
    QTest::mouseClick(child<QPushButton>("InterchangeButton"), Qt::LeftButton);
    QCOMPARE(caption(), QString("互换查询结果：6条，其中最接近6条"));
    QCOMPARE(column(kDeviation), QStringList(6, "0.1"));
}

void InterchangePageTest::sizeLookupFromARowMarksOtherTypes() {
    lookUp("SKF 6204");
    clickRow(grid(), 0);
    QCOMPARE(column(kBrandModel).at(0), QString("SKF 6204"));
    chooseFromMenu(grid(), "查找同尺寸轴承");
    QCOMPARE(child<QLineEdit>("InterchangeText")->text(), QString());
    QCOMPARE(child<QLineEdit>("InterchangeInner")->text(), QString("20"));
    QCOMPARE(child<QLineEdit>("InterchangeOuter")->text(), QString("47"));
    QCOMPARE(child<QLineEdit>("InterchangeHeight")->text(), QString("14"));
    const int roller = int(column(kBrandModel).indexOf("FAG NJ204-E"));
    QVERIFY(roller >= 0);
    QStringList expected(6, "尺寸");
    expected[roller] = "尺寸·类型不同";
    QCOMPARE(column(kBasis), expected);
    QCOMPARE(caption(), QString("互换查询结果：6条，其中尺寸5条、尺寸·类型不同1条"));

    // The longest basis and the bearing type that tells the marked row apart both show, within
    // the grid's width.
    QTableView* table = grid();
    const int cellMargins = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
    QVERIFY(table->fontMetrics().horizontalAdvance(QString("尺寸·类型不同")) + cellMargins <=
            table->columnWidth(kBasis));
    const int columnsWidth = table->horizontalHeader()->length();
    QVERIFY2(columnsWidth <= table->viewport()->width(),
             qPrintable(QString("columns %1 px, room %2 px")
                            .arg(columnsWidth)
                            .arg(table->viewport()->width())));
}

void InterchangePageTest::titleClickSortsAndAnewLookupRestoresTheRanking() {
    lookUp("NSK 6204DDU");
    QHeaderView* titles = grid()->horizontalHeader();
    const auto clickTitle = [titles](int index) {
        QTest::mouseClick(
            titles->viewport(), Qt::LeftButton, {},
            QPoint(titles->sectionViewportPosition(index) + titles->sectionSize(index) / 2,
                   titles->height() / 2));
    };
    clickTitle(kBasis);
    clickTitle(kBasis);
    QCOMPARE(grid()->model()->headerData(kBasis, Qt::Horizontal).toString(), QString("▼匹配依据"));
    QCOMPARE(column(kBasis), QStringList({"同型号", "同型号", "品牌型号"}));
    clickTitle(kBrandModel);
    QCOMPARE(column(kBrandModel), QStringList({"NSK 6204DDU", "NTN 6204LLU", "SKF 6204-2RS1"}));

    lookUp("NSK 6204DDU");
    QCOMPARE(grid()->model()->headerData(kBrandModel, Qt::Horizontal).toString(),
             QString("品牌型号"));
    QCOMPARE(column(kBasis), QStringList({"品牌型号", "同型号", "同型号"}));
}

void InterchangePageTest::exportWritesBasisAndDeviationFirst() {
    lookUp("NTN 6204LLU");
    grid()->findChild<QAction*>("InterchangeExport")->trigger();
    // Named for the query, so that the file says what it answers.
    QCOMPARE(m_suggested, QStringList({QDir::current().filePath("轴承互换查询_NTN 6204LLU.csv")}));
    QFile written("互换.csv");
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(written.readAll()).split("\r\n");
    QCOMPARE(
        lines.mid(0, 3),
        QStringList({"\uFEFF匹配依据,Δ最大,差异,新型号,旧型号,品牌型号,外径,内径,高度,轴承类型",
                     "品牌型号,,,6204-2RS,180204,NTN 6204LLU,47,20,14,深沟球轴承 0类",
                     "同型号,,,6204-2RS,180204,SKF 6204-2RS1,47,20,14,深沟球轴承 0类"}));
}

void InterchangePageTest::explanationFollowsTheSelection() {
    lookUp("20x47x14");
    QCOMPARE(child<QLabel>("InterchangeTyped")->text(),
             QString("查询：d 20 mm × D 47 mm × B 14 mm ± 0.2 mm"));
    // The first row is current at once and explained.
    const QStringList models = column(kBrandModel);
    QVERIFY2(explanation().startsWith(models.at(0) + ":"), qPrintable(explanation()));
    const int sealed = int(models.indexOf("SKF 6204-2RS1"));
    clickRow(grid(), sealed);
    QCOMPARE(explanation(),
             QString("SKF 6204-2RS1: 6204 深沟球轴承 d20 D47 B14 · 2RS1 两面接触式密封"));
    QTest::keyClick(grid(), Qt::Key_Down);
    const QString next = models.at(sealed + 1);
    QVERIFY2(explanation().startsWith(next + ":"), qPrintable(explanation()));
}

void InterchangePageTest::f9FromTheSearchPage_data() {
    QTest::addColumn<QString>("modelText");
    // A row of the search grid clicked before F9, by brand model; empty clicks none.
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("lookedUp");
    // The first row found, by brand model, and why it is there; empty when nothing was looked up.
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("basis");

    // clang-format off
    QTest::newRow("the model text, no row selected")
        << "6204 2RS" << "" << "6204 2RS" << "SKF 6204-2RS1" << "新型号";
    QTest::newRow("the selected row's designation")
        << "" << "NTN 6204LLU" << "NTN 6204LLU" << "NTN 6204LLU" << "品牌型号";
    QTest::newRow("nothing to look up opens the page") << "" << "" << "" << "" << "";
    // clang-format on
}

void InterchangePageTest::f9FromTheSearchPage() {
    QFETCH(QString, modelText);
    QFETCH(QString, row);
    QFETCH(QString, lookedUp);
    QFETCH(QString, firstRow);
    QFETCH(QString, basis);

    auto* edit1 = child<QLineEdit>("Edit1");
    if (!row.isEmpty()) {
        QTest::mouseClick(child<QPushButton>("BitBtn1"), Qt::LeftButton);
        auto* search = child<QTableView>("DBGrid1");
        clickRow(search, int(column(2, "DBGrid1").indexOf(row)));
        QCOMPARE(QApplication::focusWidget(), search);
    } else {
        edit1->setFocus();
        QTest::keyClicks(edit1, modelText);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QCOMPARE(page(), 1);
    QCOMPARE(child<QLineEdit>("InterchangeText")->text(), lookedUp);
    QCOMPARE(column(kBrandModel).value(0), firstRow);
    QCOMPARE(column(kBasis).value(0), basis);
    QCOMPARE(focusName(), QString("InterchangeText"));
    // F9 on the page itself looks up what its box holds.
    child<QLineEdit>("InterchangeText")->setText("6205");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QCOMPARE(this->caption(), QString("互换查询结果：1条，其中新型号1条"));
}

void InterchangePageTest::gridEntryLooksUpTheRow() {
    child<QLineEdit>("Edit1")->setText("6205-2RS");
    QTest::mouseClick(child<QPushButton>("BitBtn1"), Qt::LeftButton);
    auto* search = child<QTableView>("DBGrid1");
    clickRow(search, 0);
    chooseFromMenu(search, "查找互换型号");
    QCOMPARE(page(), 1);
    QCOMPARE(child<QLineEdit>("InterchangeText")->text(), QString("SKF 6205-2RS1"));
    QCOMPARE(column(kBrandModel), QStringList({"SKF 6205-2RS1"}));
}

void InterchangePageTest::emptySearchOffersF9() {
    auto* search = child<QTableView>("DBGrid1");
    QCOMPARE(search->accessibleDescription(), QString());
    auto* edit1 = child<QLineEdit>("Edit1");
    edit1->setFocus();
    QTest::keyClicks(edit1, "6204 2RS");
    QTest::keyClick(edit1, Qt::Key_Return);
    // The search itself stays as it is: its caption, its count, its empty grid.
    QCOMPARE(child<QTabWidget>("PageControl2")->tabText(0),
             QString("轴承信息查询结果：0条记录相符"));
    QCOMPARE(search->model()->rowCount(), 0);
    QCOMPARE(search->accessibleDescription(),
             QString("没有相符的记录 · 按F9查找「6204 2RS」的互换型号"));
    const QImage drawn = search->viewport()->grab().toImage();
    QVERIFY(drawn != QImage(drawn.size(), drawn.format()));

    QTest::keyClick(edit1, Qt::Key_F9);
    QCOMPARE(caption(), QString("互换查询结果：3条，其中新型号3条"));

    child<QTabWidget>("PageControl1")->setCurrentIndex(0);
    edit1->setText("6204");
    QTest::keyClick(edit1, Qt::Key_Return);
    QCOMPARE(search->accessibleDescription(), QString());
}

void InterchangePageTest::keysOnThePage_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("focusAfter");
    // The search page's box the same key goes to, the same size on both pages; none for F7.
    QTest::addColumn<QString>("searchFocusAfter");
    // The label over the box, carrying the key.
    QTest::addColumn<QString>("label");

    // clang-format off
    QTest::newRow("F1 the text box") << "F1" << "InterchangeText" << "Edit1" << "型号或尺寸(F1):";
    QTest::newRow("F2 the outer diameter") << "F2" << "InterchangeOuter" << "Edit3" << "外径 D(F2)";
    QTest::newRow("F3 the inner diameter") << "F3" << "InterchangeInner" << "Edit4" << "内径 d(F3)";
    QTest::newRow("F4 the height") << "F4" << "InterchangeHeight" << "Edit5" << "高度 B(F4)";
    QTest::newRow("F7 the tolerance") << "F7" << "InterchangeTolerance" << "" << "公差 ±(F7)";
    // clang-format on
}

void InterchangePageTest::keysOnThePage() {
    QFETCH(QString, key);
    QFETCH(QString, focusAfter);
    QFETCH(QString, searchFocusAfter);
    QFETCH(QString, label);
    const QHash<QString, Qt::Key> keys{{"F1", Qt::Key_F1},
                                       {"F2", Qt::Key_F2},
                                       {"F3", Qt::Key_F3},
                                       {"F4", Qt::Key_F4},
                                       {"F7", Qt::Key_F7}};

    child<QTabWidget>("PageControl1")->setCurrentWidget(child<QWidget>("InterchangePage"));
    child<QPushButton>("InterchangeButton")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), keys[key]);
    QCOMPARE(page(), 1);
    QCOMPARE(focusName(), focusAfter);
    QStringList labels;
    for (const QLabel* candidate : child<QWidget>("InterchangePage")->findChildren<QLabel*>())
        if (candidate->buddy() == QApplication::focusWidget())
            labels.append(candidate->text());
    QCOMPARE(labels, QStringList{label});

    // F8 looks up, Esc empties the boxes and keeps the result.
    QTest::keyClicks(QApplication::focusWidget(), key == "F7" ? "0" : "47");
    child<QLineEdit>("InterchangeText")->setText("6204ZZ");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    const QString found = caption();
    QVERIFY2(found.startsWith("互换查询结果："), qPrintable(found));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    for (const char* box :
         {"InterchangeText", "InterchangeInner", "InterchangeOuter", "InterchangeHeight"})
        QCOMPARE(child<QLineEdit>(box)->text(), QString());
    QCOMPARE(child<QLineEdit>("InterchangeTolerance")->text(), QString("0.2"));
    QCOMPARE(focusName(), QString("InterchangeText"));
    QCOMPARE(caption(), found);
    QCOMPARE(page(), 1);

    // On the search page the same key keeps its own meaning.
    child<QTabWidget>("PageControl1")->setCurrentIndex(0);
    QTest::keyClick(QApplication::focusWidget(), keys[key]);
    QCOMPARE(page(), 0);
    if (!searchFocusAfter.isEmpty())
        QCOMPARE(focusName(), searchFocusAfter);
}

void InterchangePageTest::badInputIsReportedAndTheResultCleared() {
    lookUp("6204DDU");
    QVERIFY(grid()->model()->rowCount() > 0);
    test::MessageBoxAnswerer answerer;
    child<QLineEdit>("InterchangeTolerance")->setText("abc");
    QTest::mouseClick(child<QPushButton>("InterchangeButton"), Qt::LeftButton);
    QCOMPARE(answerer.titles(), QStringList({"轴承型号查询"}));
    QVERIFY2(answerer.texts().at(0).contains("公差"), qPrintable(answerer.texts().at(0)));
    // The previous answer does not stand under input it did not answer.
    QCOMPARE(caption(), QString("互换查询"));
    QCOMPARE(grid()->model()->rowCount(), 0);
    QCOMPARE(child<QLabel>("InterchangeTyped")->text(), QString());
    const QString said = grid()->accessibleDescription();
    QVERIFY2(said.startsWith("没有查询：") && said.contains("公差"), qPrintable(said));
    QVERIFY(!grid()->findChild<QAction*>("InterchangeExport")->isEnabled());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QDir folder;
    QCOMPARE(folder.entryList(QDir::Files), QStringList({"bde.mdb"}));
}

void InterchangePageTest::screenReadersReadThePageAsTheSearchPage() {
    const auto role = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->role();
    };
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(role(grid()), QAccessible::Table);
    QCOMPARE(name(grid()), QString("互换查询结果"));
    QCOMPARE(role(child<QLineEdit>("InterchangeText")), QAccessible::EditableText);
    QCOMPARE(name(child<QLineEdit>("InterchangeText")), QString("型号或尺寸"));
    QCOMPARE(name(child<QLineEdit>("InterchangeTolerance")), QString("公差 ±"));
    QCOMPARE(role(child<QPushButton>("InterchangeButton")), QAccessible::Button);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    QVERIFY(table->tableInterface() != nullptr);
    lookUp("6204DDU");
    QCOMPARE(table->tableInterface()->columnDescription(0), QString("匹配依据"));
    // Every text the page shows is what its widget is read as.
    auto* typed = child<QLabel>("InterchangeTyped");
    auto* strip = child<QLabel>("InterchangeExplanation");
    QVERIFY(typed->text().startsWith("查询："));
    QCOMPARE(name(typed), typed->text());
    QVERIFY(strip->text().startsWith("NSK 6204DDU:"));
    QCOMPARE(name(strip), strip->text());
    QCOMPARE(QAccessible::queryAccessibleInterface(strip)->text(QAccessible::Description),
             QString("型号说明"));
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(
        child<QTabWidget>("InterchangeResultPages")->tabBar());
    QCOMPARE(tabs->child(0)->text(QAccessible::Name), caption());
}

// The line above the grid states the bearing the text was read as; a plain number lists every
// closure after the open one, naming the closure in 差异.
void InterchangePageTest::typedBearingAndWhatDiffers() {
    lookUp("6204");
    QCOMPARE(child<QLabel>("InterchangeTyped")->text(),
             QString("查询：深沟球轴承 6204：20×47×14，无密封防尘（新型号）"));
    QCOMPARE(grid()->model()->headerData(kDifferences, Qt::Horizontal).toString(), QString("差异"));
    QCOMPARE(column(kBrandModel), QStringList({"SKF 6204", "SKF 6204-2RS1", "NSK 6204DDU",
                                               "NTN 6204LLU", "NSK 6204ZZ"}));
    QCOMPARE(column(kDifferences),
             QStringList({"", "两面接触式密封", "两面接触式密封", "两面接触式密封", "两面防尘盖"}));
    QVERIFY(!grid()->isColumnHidden(kDifferences));
    // A number valid in both numbering systems is read both ways, the current one first.
    lookUp("7204");
    const QString typed = child<QLabel>("InterchangeTyped")->text();
    QVERIFY2(typed.startsWith("查询：角接触球轴承 7204：") &&
                 typed.contains("；圆锥滚子轴承 30204：") && typed.contains("旧型号 7204"),
             qPrintable(typed));
}

void InterchangePageTest::directOnlyKeepsTheRowsThatReplaceAsTheyAre() {
    lookUp("6204");
    auto* directOnly = child<QCheckBox>("InterchangeDirectOnly");
    QCOMPARE(directOnly->text(), QString("只看可直接替换"));
    QTest::mouseClick(directOnly, Qt::LeftButton);
    QVERIFY(directOnly->isChecked());
    QCOMPARE(column(kBrandModel), QStringList({"SKF 6204"}));
    QCOMPARE(caption(), QString("互换查询结果：5条，其中新型号5条，显示可直接替换1条"));
    // A size match of another type is no direct replacement either.
    lookUp("20x47x14");
    QVERIFY(!column(kBrandModel).isEmpty());
    clickRow(grid(), int(column(kBrandModel).indexOf("SKF 6204")));
    chooseFromMenu(grid(), "查找同尺寸轴承");
    QVERIFY(!column(kBrandModel).contains("FAG NJ204-E"));
    QTest::mouseClick(directOnly, Qt::LeftButton);
    QVERIFY(column(kBrandModel).contains("FAG NJ204-E"));
}

void InterchangePageTest::allBrandsTakesTheBrandWordAway() {
    lookUp("skf6204");
    auto* allBrands = child<QPushButton>("InterchangeAllBrands");
    QVERIFY(allBrands->isEnabled());
    QCOMPARE(column(kBrandModel), QStringList({"SKF 6204", "SKF 6204-2RS1"}));
    QTest::keyClick(grid(), Qt::Key_F6);
    QCOMPARE(child<QLineEdit>("InterchangeText")->text(), QString("6204"));
    QCOMPARE(column(kBrandModel).size(), 5);
    QVERIFY(!allBrands->isEnabled());
    // Without a brand word the key does nothing.
    QTest::keyClick(grid(), Qt::Key_F6);
    QCOMPARE(child<QLineEdit>("InterchangeText")->text(), QString("6204"));
}

QTEST_MAIN(InterchangePageTest)
#include "interchange_page_test.moc"
