// Mouse clicks and key presses delivered the way the window system delivers
// them: through the windows, so that modal blocking, focus and shortcuts all
// apply. A click goes to the window under the pointer, which a window manager
// activates first; a key goes to the active window.
#pragma once

#include "session_keys.h"

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// A key as Qt's key events carry it.
struct KeyEvent {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;  // what the key types, if anything
};

class RealInput {
public:
    // mainWindow is the window a window manager activates when none is active.
    explicit RealInput(QWidget& mainWindow) : mainWindow_(mainWindow) {}

    // A left click at a point of widget, after activating its window.
    void Click(QWidget& widget, QPoint at);
    // A left click on a window that may be blocked: nothing activates it.
    void ClickAsIs(QWidget& widget, QPoint at);

    // A key press and release in the active window; with no active window the
    // main window is activated first.
    void Key(const KeyEvent& key);

    // Makes window the active window; false if it would not become active.
    static bool Activate(QWidget& window);
    // The widget that has the keyboard focus once some window is active.
    QWidget* FocusWidget();

    long clicks() const { return clicks_; }
    long keys() const { return keys_; }

private:
    QWidget& mainWindow_;
    long clicks_ = 0;
    long keys_ = 0;
};

// The key that types ch on a keyboard, with Shift where the character needs it.
KeyEvent TypingEvent(QChar ch);

// The Qt key event of a session's key.
KeyEvent QtKeyEvent(const KeyPress& key);
