// Start-up of bearing-lookup: the application object, its title, the main window and the event
// loop.
#include "app/form1.h"
#include "app/toolkit_language.h"
#include "app/widgets/error_report.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The program reads no command line, so Qt is not handed one either: arguments mean nothing.
    int programNameOnly = argc > 0 ? 1 : 0;
    QApplication application(programNameOnly, argv);
    QApplication::setApplicationName(QString::fromUtf8(bearing::kApplicationTitle));
    // English where the translation is not installed: the window works all the same.
    bearing::installToolkitTranslation();
    bearing::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
