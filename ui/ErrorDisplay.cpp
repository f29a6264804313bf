#include "ui/ErrorDisplay.h"

#include "ui/ProgramTexts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

QString ErrorText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

namespace {

// A window manager keeps a window that stays on top (the About window) above
// every ordinary one, and so above a box that belongs to the main window: the
// user would face a blocked program whose only way on is hidden. A box that
// belongs to the window on top shows above it.
QWidget* Owner(QWidget* parent) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            return window;
        }
    }
    return parent;
}

}  // namespace

void ShowError(QWidget* parent, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                    ErrorText(QString::fromUtf8(error.what())), QMessageBox::Ok, Owner(parent));
    // The message quotes what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    // Back to the window that was active, so the focus is where it was; not
    // every window manager hands it back when a modal box goes.
    const QPointer<QWidget> active = QApplication::activeWindow();
    box.exec();
    if (active != nullptr && active->isVisible()) {
        active->activateWindow();
    }
}
