// Qt's own dialogs in Chinese: the export's file dialog, its overwrite question and the error
// report's button, with the toolkit's translation installed as the program installs it.
#include "app/toolkit_language.h"
#include "app/widgets/error_report.h"
#include "app/widgets/result_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

using namespace bearing;

namespace {

// Runs `answer` on the first modal dialog of type T that opens, once the event loop runs.
template <typename T> void whenOpen(const std::function<void(T*)>& answer) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(10);
}

QStringList buttonTexts(const QWidget* dialog) {
    QStringList texts;
    for (const auto* box : dialog->findChildren<QDialogButtonBox*>())
        for (const auto* button : box->buttons())
            texts.append(button->text());
    return texts;
}

} // namespace

class ToolkitLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void exportDialogAndItsOverwriteQuestionSpeakChinese();
    void errorReportButtonSpeaksChinese();
    void fileListShowsTypesInChinese();
};

void ToolkitLanguageTest::initTestCase() {
    // Whatever the machine's language, as a user's system in English would have it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(installToolkitTranslation(),
             "Qt's Chinese translation is not installed (Debian package qt6-translations-l10n)");
}

void ToolkitLanguageTest::exportDialogAndItsOverwriteQuestionSpeakChinese() {
    QTemporaryDir dir;
    const QString existing = dir.filePath("轴承查询结果.csv");
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QStringList dialogButtons;
    QStringList questionButtons;
    QString question;
    whenOpen<QFileDialog>([&](QFileDialog* dialog) {
        dialogButtons = buttonTexts(dialog);
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            questionButtons = buttonTexts(box);
            box->button(QMessageBox::Yes)->click();
        });
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    });

    QCOMPARE(askForExportFile(nullptr, existing), existing);
    QVERIFY2(dialogButtons.contains("保存(&S)") && dialogButtons.contains("取消"),
             qPrintable(dialogButtons.join(", ")));
    QVERIFY2(question.contains("已存在"), qPrintable(question));
    QVERIFY2(questionButtons.contains("是(&Y)") && questionButtons.contains("否(&N)"),
             qPrintable(questionButtons.join(", ")));
}

void ToolkitLanguageTest::errorReportButtonSpeaksChinese() {
    QStringList buttons;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        buttons = buttonTexts(box);
        box->button(QMessageBox::Ok)->click();
    });
    runHandler(nullptr, [] { throw std::runtime_error("找不到"); });
    QCOMPARE(buttons, QStringList{"确定"});
}

void ToolkitLanguageTest::fileListShowsTypesInChinese() {
    QTemporaryDir dir;
    QFile file(dir.filePath("a.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The model the file dialog lists a folder with: its type column, from the system's file
    // types, speaks the default locale's language.
    QFileSystemModel files;
    const QModelIndex folder = files.setRootPath(dir.path());
    QTRY_COMPARE(files.rowCount(folder), 1);
    const QString type = files.index(0, 2, folder).data().toString();
    QVERIFY2(type.startsWith("CSV") && !type.contains("document"), qPrintable(type));
}

QTEST_MAIN(ToolkitLanguageTest)
#include "toolkit_language_test.moc"
