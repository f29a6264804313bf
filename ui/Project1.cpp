#include "ui/Appearance.h"
#include "ui/FirstPaintExit.h"
#include "ui/QtTranslations.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InstallQtTranslations();
    SetUpAppearance();

    // The About window is built first so that the main window holds it from its
    // construction on; it stays hidden, so nobody sees the order. Only the main
    // window keeps the program running: closing it ends the program even while
    // the About window is open.
    TForm3 form3;
    form3.setAttribute(Qt::WA_QuitOnClose, false);
    TForm1 form1(&form3);
    ExitAfterFirstPaintIfAsked(form1);
    form1.show();

    return QApplication::exec();
}
