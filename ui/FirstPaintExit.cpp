#include "ui/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches every paint in the application: a window's children paint in the same
// pass as the window, so quitting from the next turn of the event loop comes
// after the whole window is on screen.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            seen_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget& window_;
    bool seen_ = false;
};

}  // namespace

void ExitAfterFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("TYVOLAN_EXIT_AFTER_FIRST_PAINT")) {
        return;
    }
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher(window));
}
