// The program's two windows in a dark palette, for tools/screenshot --dark:
// the program itself takes its palette from the desktop, which the virtual
// screen has none of.
#include "dark_palette.h"

#include "ui/Appearance.h"
#include "ui/QtTranslations.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InstallQtTranslations();
    SetUpAppearance();
    QApplication::setPalette(DarkPalette());
    TForm3 form3;
    TForm1 form1(&form3);
    form1.show();
    return QApplication::exec();
}
