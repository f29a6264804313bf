// The floor for start-up: an empty main window with the program's window flags
// and size, built with the same compiler flags, quitting after its first paint
// in the same way.
#include "ui/FirstPaintExit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowCloseButtonHint);
    window.setFixedSize(520, 640);
    ExitAfterFirstPaintIfAsked(window);
    window.show();
    return QApplication::exec();
}
