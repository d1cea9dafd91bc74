// The general error report.
#include "app/widgets/error_report.h"

#include <QMessageBox>

#include <exception>

namespace bearing {

QString errorReportText(const QString& message) {
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    // A message that already ends its sentence would show "。." after it.
    static const QString sentenceEnds = QStringLiteral("。！？!?");
    if (sentenceEnds.contains(message.back()))
        return message;
    return message + u'.';
}

void runHandler(QWidget* owner, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                        errorReportText(QString::fromUtf8(failure.what())), QMessageBox::Ok, owner);
        box.exec();
    }
}

} // namespace bearing
