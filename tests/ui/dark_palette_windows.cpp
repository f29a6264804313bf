// The program's two windows in a dark palette, for tools/screenshot --dark:
// the program itself takes its palette from the desktop, which the virtual
// screen has none of.
#include "dark_palette.h"

#include "ui/AboutWindow.h"
#include "ui/Appearance.h"
#include "ui/MainWindow.h"
#include "ui/QtTranslations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InstallQtTranslations();
    SetUpAppearance();
    QApplication::setPalette(DarkPalette());
    TAboutWindow form3;
    TMainWindow form1(&form3);
    form1.show();
    return QApplication::exec();
}
