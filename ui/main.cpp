#include "ui/AboutWindow.h"
#include "ui/Appearance.h"
#include "ui/FirstPaintExit.h"
#include "ui/MainWindow.h"
#include "ui/QtTranslations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InstallQtTranslations();
    SetUpAppearance();

    // The About window is built first so that the main window holds it from its
    // construction on; it stays hidden, so nobody sees the order. It does not
    // keep the program running: closing the main window ends the program even
    // while the About window is open.
    TAboutWindow form3;
    TMainWindow form1(&form3);
    ExitAfterFirstPaintIfAsked(form1);
    form1.show();

    return QApplication::exec();
}
