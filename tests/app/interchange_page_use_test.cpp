// The interchange page in daily use, on a screen larger than the window: the columns fitted to a
// long result at the window's size and maximised, a new lookup shown from its top, ↓ and Esc
// between the text box and the grid, an empty result that says what to try, and the result
// exported as an Excel workbook read back cell by cell.
#include "app/form1.h"
#include "app/interchange_page.h"
#include "app/widgets/result_grid.h"
#include "tests/browse/recorders.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/window_fixture.h"
#include "tests/support/xlsx_reader.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace bearing;

namespace {

constexpr int kBasis = 0;
constexpr int kDeviation = 1;
constexpr int kDifferences = 2;
constexpr int kNewModel = 3;
constexpr int kBrandModel = 5;
constexpr int kOuter = 6;
constexpr int kType = 8;
constexpr int kRows = 40;

// Forty bearings of 20 × 47 × 14 under long brand models, half of them cylindrical roller bearings,
// one whose new model is a bare number, and a 6205 that no size lookup of 6204 finds.
void writeCatalogue(const char* path) {
    using test::text;
    std::vector<test::CatalogueRow> rows;
    for (int i = 0; i < kRows; ++i) {
        const bool roller = i % 2 == 1;
        const std::string suffix = std::to_string(100 + i);
        rows.push_back(
            {JetValue{std::string(roller ? "NJ204E/" : "6204-2Z/C3-") + suffix}, text("180204"),
             JetValue{"TORRINGTON FAFNIR " + std::string(roller ? "NJ204-" : "6204-2RS-") + suffix},
             47.0, 20.0, 14.0, text(roller ? "圆柱滚子轴承 2类" : "深沟球轴承 0类")});
    }
    rows[0][0] = text("6204");
    rows.push_back({text("6205-2RS"), text("180205"), text("SKF 6205-2RS1"), 52.0, 25.0, 15.0,
                    text("深沟球轴承 0类")});
    test::writeCatalogue(path, rows, test::kDoubleDimensions);
}

} // namespace

class InterchangePageUseTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void columnsFitALongResultAtTheWindowsSizeAndMaximised();
    void aNewLookupStartsAtTheTopWithItsFirstRowCurrent();
    void downAndEscMoveBetweenTheTextBoxAndTheGrid();
    void clearButtonDoesWhatEscDoes();
    void emptyResultSaysWhatWasLookedForAndWhatToTry_data();
    void emptyResultSaysWhatWasLookedForAndWhatToTry();
    void aSizeJustOutsideTheToleranceShowsTheNearestAndF11Widens();
    void workbookExportHoldsTheQueryAndTypedCells();

  private:
    template <typename T> T* child(const char* name) const {
        return test::control<T>(*m_form, name);
    }
    [[nodiscard]] QTableView* grid() const { return child<QTableView>("InterchangeGrid"); }
    [[nodiscard]] QString focusName() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    void lookUp(const QString& text);
    // The grid's columns fill its width, and none of `whole` is cut.
    void checkColumnsFit(std::initializer_list<int> whole) const;

    std::unique_ptr<test::ScratchFolder> m_folder;
    std::unique_ptr<TForm1> m_form;
    QStringList m_suggested;
};

void InterchangePageUseTest::init() {
    m_folder = std::make_unique<test::ScratchFolder>();
    writeCatalogue("bde.mdb");
    m_suggested.clear();
    m_form = std::make_unique<TForm1>(
        nullptr, std::make_unique<RecordingShell>(), std::make_unique<RecordingWebView>(),
        [this](QWidget*, const QString& suggested) {
            m_suggested.append(suggested);
            return QDir::current().filePath(QFileInfo(suggested).fileName());
        });
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void InterchangePageUseTest::cleanup() {
    m_form.reset();
    m_folder.reset();
}

void InterchangePageUseTest::lookUp(const QString& text) {
    child<QTabWidget>("PageControl1")->setCurrentWidget(child<QWidget>("InterchangePage"));
    auto* box = child<QLineEdit>("InterchangeText");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void InterchangePageUseTest::checkColumnsFit(std::initializer_list<int> whole) const {
    ResultGrid* table = child<InterchangePage>("InterchangePage")->grid();
    QTRY_VERIFY(table->verticalScrollBar()->isVisible());
    // No empty space beside the columns, and no column past the grid's edge.
    QCOMPARE(table->horizontalHeader()->length(), table->viewport()->width());
    for (const int column : whole)
        QVERIFY2(table->columnWidth(column) >= table->sizeHintForColumn(column),
                 qPrintable(QString("column %1: %2 px, its cells want %3 px")
                                .arg(column)
                                .arg(table->columnWidth(column))
                                .arg(table->sizeHintForColumn(column))));
}

void InterchangePageUseTest::columnsFitALongResultAtTheWindowsSizeAndMaximised() {
    lookUp("20x47x14");
    QCOMPARE(grid()->model()->rowCount(), kRows);
    checkColumnsFit({kBasis, kDeviation, kNewModel, kBrandModel, kOuter, kType});
    if (QTest::currentTestFailed())
        return;
    const int brandModel = grid()->columnWidth(kBrandModel);
    const int outer = grid()->columnWidth(kOuter);
    const int room = grid()->viewport()->width();

    m_form->showMaximized();
    QTRY_VERIFY(grid()->viewport()->width() > room + 200);
    checkColumnsFit({kBasis, kDeviation, kNewModel, kBrandModel, kOuter, kType});
    // The extra width went to the text, not to the sizes.
    QVERIFY(grid()->columnWidth(kBrandModel) > brandModel);
    QCOMPARE(grid()->columnWidth(kOuter), outer);
}

void InterchangePageUseTest::aNewLookupStartsAtTheTopWithItsFirstRowCurrent() {
    lookUp("20x47x14");
    QTableView* table = grid();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(table->verticalScrollBar()->value() > 0);
    QCOMPARE(table->currentIndex().row(), kRows - 1);

    lookUp("20x47");
    QCOMPARE(table->verticalScrollBar()->value(), 0);
    QCOMPARE(table->currentIndex().row(), 0);
    // Marked as a whole row, as the selection shows it.
    QVERIFY(table->selectionModel()->isRowSelected(0, {}));
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    const QString first = table->model()->index(0, kBrandModel).data().toString();
    const QString strip = child<QLabel>("InterchangeExplanation")->text();
    QVERIFY2(strip.startsWith(first + ":"), qPrintable(strip));
}

void InterchangePageUseTest::downAndEscMoveBetweenTheTextBoxAndTheGrid() {
    lookUp("20x47x14");
    QTableView* table = grid();
    table->selectionModel()->setCurrentIndex(table->model()->index(5, kBrandModel),
                                             QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    auto* text = child<QLineEdit>("InterchangeText");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Down);
    QCOMPARE(focusName(), QString("InterchangeGrid"));
    QCOMPARE(table->currentIndex().row(), 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);

    // Back to the query as it was, ready to be changed.
    QTest::keyClick(table, Qt::Key_Escape);
    QCOMPARE(focusName(), QString("InterchangeText"));
    QCOMPARE(text->text(), QString("20x47x14"));
    QCOMPARE(table->model()->rowCount(), kRows);
    // Esc in the box empties it, as on the search page.
    QTest::keyClick(text, Qt::Key_Escape);
    QCOMPARE(text->text(), QString());
    QCOMPARE(table->model()->rowCount(), kRows);
}

void InterchangePageUseTest::clearButtonDoesWhatEscDoes() {
    lookUp("20x47x14");
    child<QLineEdit>("InterchangeTolerance")->setText("1");
    auto* button = child<QPushButton>("InterchangeClear");
    QCOMPARE(button->text(), QString("清空(Esc)"));
    QCOMPARE(child<QPushButton>("InterchangeButton")->text(), QString("互换查询(F8)"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("InterchangeText")->text(), QString());
    QCOMPARE(child<QLineEdit>("InterchangeTolerance")->text(), QString("0.2"));
    QCOMPARE(focusName(), QString("InterchangeText"));
    QCOMPARE(grid()->model()->rowCount(), kRows);
}

void InterchangePageUseTest::emptyResultSaysWhatWasLookedForAndWhatToTry_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QString>("notSaid");
    // After F11 (empty: not offered), the tolerance and the rows found.
    QTest::addColumn<QString>("widened");
    QTest::addColumn<int>("rowsAfterF11");

    // A size always finds its nearest rows (最接近); a brand-led designation offers every brand.
    QTest::newRow("a brand no row of the designation has")
        << "skf6299"
        << QStringList{"没有找到能替换的轴承：深沟球轴承 6299", "按F6查所有品牌的",
                       "「轴承型号查询」页"}
        << "F11"
        << "" << 0;
    QTest::newRow("a designation no row has")
        << "6299"
        << QStringList{"没有找到能替换的轴承：深沟球轴承 6299", "少写几个后缀",
                       "外径 D(F2)、内径 d(F3)、高度 B(F4)", "「轴承型号查询」页"}
        << "F11"
        << "" << 0;
}

void InterchangePageUseTest::emptyResultSaysWhatWasLookedForAndWhatToTry() {
    QFETCH(QString, query);
    QFETCH(QStringList, says);
    QFETCH(QString, notSaid);
    QFETCH(QString, widened);
    QFETCH(int, rowsAfterF11);

    lookUp(query);
    QCOMPARE(grid()->model()->rowCount(), 0);
    // Drawn in the grid and read by screen readers alike.
    const QString said = grid()->accessibleDescription();
    for (const QString& part : says)
        QVERIFY2(said.contains(part), qPrintable(said));
    QVERIFY2(!said.contains(notSaid), qPrintable(said));
    const QImage drawn = grid()->viewport()->grab().toImage();
    QVERIFY(drawn != QImage(drawn.size(), drawn.format()));

    if (widened.isEmpty())
        return;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QCOMPARE(child<QLineEdit>("InterchangeTolerance")->text(), widened);
    QCOMPARE(grid()->model()->rowCount(), rowsAfterF11);
    QCOMPARE(grid()->accessibleDescription(), QString());
}

void InterchangePageUseTest::aSizeJustOutsideTheToleranceShowsTheNearestAndF11Widens() {
    lookUp("20.35x47x14");
    QCOMPARE(grid()->model()->rowCount(), kRows);
    const QString typed = child<QLabel>("InterchangeTyped")->text();
    QVERIFY2(typed.contains("d 20.35 mm × D 47 mm × B 14 mm ± 0.2 mm"), qPrintable(typed));
    QVERIFY2(typed.contains("±0.2 mm 内没有相符的尺寸，以下是最接近的"), qPrintable(typed));
    QVERIFY2(typed.contains("按F11把公差放宽到 ±0.5 mm 再查"), qPrintable(typed));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QCOMPARE(child<QLineEdit>("InterchangeTolerance")->text(), QString("0.5"));
    QCOMPARE(grid()->model()->rowCount(), kRows);
    QVERIFY(!child<QLabel>("InterchangeTyped")->text().contains("最接近"));
}

void InterchangePageUseTest::workbookExportHoldsTheQueryAndTypedCells() {
    lookUp("20x47x14");
    auto* entry = grid()->findChild<QAction*>("InterchangeExportWorkbook");
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QCOMPARE(m_suggested, QStringList({QDir::current().filePath("轴承互换查询_20x47x14.xlsx")}));

    const test::XlsxSheet sheet = test::readFirstSheet("轴承互换查询_20x47x14.xlsx");
    const auto cell = [&sheet](const char* at) { return sheet.cells.value(QString(at)); };
    // What made the table, above it.
    QCOMPARE(cell("A1").value, QString("查询"));
    QCOMPARE(cell("B1").value, QString("20x47x14"));
    QCOMPARE(cell("B2").value, QString("d 20 mm × D 47 mm × B 14 mm ± 0.2 mm"));
    QCOMPARE(cell("A3").value, QString("公差 ±mm"));
    QCOMPARE(cell("B3").type, QString("n"));
    QCOMPARE(cell("B3").value.toDouble(), 0.2);
    QCOMPARE(cell("A4").value, QString("日期"));
    QCOMPARE(cell("B4").type, QString("n"));
    QVERIFY(cell("B4").style != 0);
    const double today = double(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    QVERIFY(cell("B4").value.toDouble() >= today - 1 && cell("B4").value.toDouble() < today + 1);
    QCOMPARE(cell("B5").value, QString("互换查询结果：40条，其中尺寸40条"));

    // The title row, frozen, then one row per grid row in the grid's order.
    QCOMPARE(cell("A7").value, QString("匹配依据"));
    QCOMPARE(cell("C7").value, QString("差异"));
    QCOMPARE(cell("F7").value, QString("品牌型号"));
    QCOMPARE(cell("J7").value, QString("轴承类型"));
    QCOMPARE(sheet.frozenRows, 7);
    const QAbstractItemModel* rows = grid()->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QString at = QString::number(row + 8);
        QCOMPARE(sheet.cells.value("F" + at).value,
                 rows->index(row, kBrandModel).data().toString());
        QCOMPARE(sheet.cells.value("A" + at).type, QString("s"));
        // Sizes are numbers; model numbers stay text, even one written in digits only.
        for (const char* number : {"B", "G", "H", "I"})
            QCOMPARE(sheet.cells.value(number + at).type, QString("n"));
        QCOMPARE(sheet.cells.value("D" + at).type, QString("s"));
    }
    QCOMPARE(sheet.cells.value("G8").value.toDouble(), 47.0);
    bool digitsOnly = false;
    for (int row = 8; row < 8 + kRows; ++row)
        digitsOnly = digitsOnly || sheet.cells.value("D" + QString::number(row)).value == "6204";
    QVERIFY(digitsOnly);
    QVERIFY(sheet.widths.value(6) > sheet.widths.value(7));
}

QTEST_MAIN(InterchangePageUseTest)
#include "interchange_page_use_test.moc"
