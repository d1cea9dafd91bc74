// The window's menu bar of two rows: where accessibility tools find its entries, and its keyboard
// navigation (Alt, F10, the arrow keys, Enter, Esc) across both rows.
#include "app/form1.h"
#include "tests/browse/recorders.h"
#include "tests/support/window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace bearing;

namespace {

void collectItems(QAccessibleInterface* node, QList<QAccessibleInterface*>& items) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr)
            continue;
        if (child->role() == QAccessible::MenuItem)
            items.append(child);
        else
            collectItems(child, items);
    }
}

} // namespace

class Form1MenuTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void entriesReportWhereTheyAreDrawn();
    void arrowsMoveAcrossBothRows();
    void escLeavesTheMenuAndKeepsTheInputs();
    void f10ThenEnterChoosesAnEntry();

  private:
    // The rows of the bar that show entries, top to bottom.
    [[nodiscard]] QList<QMenuBar*> rows() const;
    // The row navigated from the keyboard and its highlighted entry's name, or empty.
    [[nodiscard]] QString highlighted() const;
    void pressAltAlone();
    void press(Qt::Key key, int times = 1);

    std::unique_ptr<test::ScratchFolder> m_folder;
    std::unique_ptr<TForm1> m_form;
    RecordingShell* m_shell = nullptr;
};

void Form1MenuTest::init() {
    m_folder = std::make_unique<test::ScratchFolder>();
    auto shell = std::make_unique<RecordingShell>();
    m_shell = shell.get();
    m_form =
        std::make_unique<TForm1>(nullptr, std::move(shell), std::make_unique<RecordingWebView>());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QVERIFY2(rows().size() >= 2, "the menu bar fits one row at this font: nothing to wrap");
    m_form->findChild<QLineEdit*>("Edit1")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_form->findChild<QLineEdit*>("Edit1"));
}

void Form1MenuTest::cleanup() {
    m_form.reset();
    m_folder.reset();
}

QList<QMenuBar*> Form1MenuTest::rows() const {
    QList<QMenuBar*> shown;
    for (QMenuBar* row : m_form->menuBar()->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
        if (row->isVisible() && !row->actions().isEmpty())
            shown.append(row);
    }
    std::sort(shown.begin(), shown.end(), [](QMenuBar* a, QMenuBar* b) { return a->y() < b->y(); });
    return shown;
}

QString Form1MenuTest::highlighted() const {
    const QList<QMenuBar*> shown = rows();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i]->hasFocus() && shown[i]->activeAction() != nullptr)
            return QString("%1:%2").arg(i).arg(shown[i]->activeAction()->objectName());
    }
    return {};
}

void Form1MenuTest::pressAltAlone() {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
}

void Form1MenuTest::press(Qt::Key key, int times) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), key);
}

void Form1MenuTest::entriesReportWhereTheyAreDrawn() {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(m_form->menuBar());
    QVERIFY(bar != nullptr);
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QList<QAccessibleInterface*> items;
    collectItems(bar, items);

    const QRect window(m_form->mapToGlobal(QPoint(0, 0)), m_form->size());
    int entries = 0;
    for (QMenuBar* row : rows()) {
        for (QAction* entry : row->actions()) {
            ++entries;
            QList<QAccessibleInterface*> named;
            for (QAccessibleInterface* item : items) {
                if (item->text(QAccessible::Name) == entry->text())
                    named.append(item);
            }
            QCOMPARE(named.size(), 1);
            const QRect drawn(row->mapToGlobal(row->actionGeometry(entry).topLeft()),
                              row->actionGeometry(entry).size());
            QCOMPARE(named.front()->rect(), drawn);
            QVERIFY2(window.contains(drawn), qPrintable(entry->text()));
        }
    }
    QCOMPARE(items.size(), entries);
}

void Form1MenuTest::arrowsMoveAcrossBothRows() {
    const QList<QMenuBar*> shown = rows();
    const QList<QAction*> first = shown[0]->actions();
    const QList<QAction*> second = shown[1]->actions();

    pressAltAlone();
    QCOMPARE(highlighted(), "0:" + first.front()->objectName());
    press(Qt::Key_Right, int(first.size()));
    QCOMPARE(highlighted(), "1:" + second.front()->objectName());
    press(Qt::Key_Left);
    QCOMPARE(highlighted(), "0:" + first.back()->objectName());
    // Past the very last entry is the first again, as in one row.
    press(Qt::Key_Left, int(first.size()));
    QCOMPARE(highlighted(), "1:" + second.back()->objectName());
    press(Qt::Key_Right);
    QCOMPARE(highlighted(), "0:" + first.front()->objectName());

    // Down and Up go to the entry above or below.
    press(Qt::Key_Down);
    QCOMPARE(highlighted(), "1:" + second.front()->objectName());
    press(Qt::Key_Up);
    QCOMPARE(highlighted(), "0:" + first.front()->objectName());

    // Alt again leaves, with the focus back where it was.
    pressAltAlone();
    QCOMPARE(highlighted(), QString());
    QCOMPARE(QApplication::focusWidget(), m_form->findChild<QLineEdit*>("Edit1"));
}

void Form1MenuTest::escLeavesTheMenuAndKeepsTheInputs() {
    auto* model = m_form->findChild<QLineEdit*>("Edit1");
    QTest::keyClicks(model, "6204");
    pressAltAlone();
    press(Qt::Key_Down);
    QVERIFY(highlighted().startsWith("1:"));

    press(Qt::Key_Escape);

    QCOMPARE(highlighted(), QString());
    for (QMenuBar* row : rows())
        QCOMPARE(row->activeAction(), nullptr);
    QCOMPARE(model->text(), QString("6204"));
    QCOMPARE(QApplication::focusWidget(), model);
    // Out of the menu, Esc empties the inputs again.
    press(Qt::Key_Escape);
    QCOMPARE(model->text(), QString());
}

void Form1MenuTest::f10ThenEnterChoosesAnEntry() {
    const QList<QMenuBar*> shown = rows();
    QAction* target = shown[1]->actions().front();
    QSignalSpy chosen(target, &QAction::triggered);

    press(Qt::Key_F10);
    QCOMPARE(highlighted(), "0:" + shown[0]->actions().front()->objectName());
    press(Qt::Key_Right, int(shown[0]->actions().size()));
    press(Qt::Key_Return);

    QCOMPARE(chosen.count(), 1);
    QCOMPARE(highlighted(), QString());
    QCOMPARE(QApplication::focusWidget(), m_form->findChild<QLineEdit*>("Edit1"));
    // F10 a second time in the menu leaves it.
    press(Qt::Key_F10);
    QVERIFY(!highlighted().isEmpty());
    press(Qt::Key_F10);
    QCOMPARE(highlighted(), QString());
}

QTEST_MAIN(Form1MenuTest)
#include "form1_menu_test.moc"
