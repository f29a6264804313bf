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
    // construction on; it stays hidden, so nobody sees the order. It does not
    // keep the program running: closing the main window ends the program even
    // while the About window is open.
    TForm3 form3;
    TForm1 form1(&form3);
    ExitAfterFirstPaintIfAsked(form1);
    form1.show();

    return QApplication::exec();
}
