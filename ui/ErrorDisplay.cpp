#include "ui/ErrorDisplay.h"

#include "ui/ProgramTexts.h"

#include "forms/error_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

namespace {

// The About window stays on top of every ordinary window, and so a window
// manager would keep it above a box that belongs to the main window: the user
// would face a blocked program whose only way on is hidden beneath it.
QWidget* ShownStayOnTopWindow() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return window->isVisible() && window->windowType() == Qt::Window &&
               window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    return found == windows.cend() ? nullptr : *found;
}

}  // namespace

void ShowError(QWidget* parent, std::string_view message) {
    // While such a window is shown the box belongs to it and stays on top
    // itself, so it shows above it.
    QWidget* onTop = ShownStayOnTopWindow();
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                    QString::fromStdString(forms::ErrorText(message)), QMessageBox::Ok,
                    onTop != nullptr ? onTop : parent);
    // The message quotes what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    if (onTop != nullptr) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // Back to the window that was active, so the focus is where it was; not
    // every window manager hands it back when a modal box goes.
    const QPointer<QWidget> active = QApplication::activeWindow();
    box.exec();
    if (active != nullptr && active->isVisible()) {
        active->activateWindow();
    }
}
