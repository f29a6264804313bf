#include "ui/ErrorDisplay.h"

#include "ui/ProgramTexts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

QString ErrorText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

namespace {

bool StayOnTopWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

}  // namespace

void ShowError(QWidget* parent, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                    ErrorText(QString::fromUtf8(error.what())), QMessageBox::Ok, parent);
    // The message quotes what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    // The box blocks every window, so none may cover it: above an open
    // always-on-top window it must be always on top itself.
    if (StayOnTopWindowShown()) {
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
