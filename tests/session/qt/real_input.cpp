/*
 * Sends clicks and keys to whole windows and not to single widgets, so that Qt itself finds the
 * receiver and applies modal blocking. Click activates the window and then takes the same path as
 * ClickAsIs, while Key uses whichever window has the focus. The two functions at the end supply
 * the key code, modifiers and text that Key sends.
 */
#include "real_input.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <stdexcept>

void RealInput::Click(QWidget& widget, QPoint at) {
    if (!Activate(*widget.window())) {
        throw std::runtime_error("could not activate the window of " +
                                 widget.objectName().toStdString());
    }
    ClickAsIs(widget, at);
}

void RealInput::ClickAsIs(QWidget& widget, QPoint at) {
    QWidget& top = *widget.window();
    // A null point means the window's centre to QTest; never pass one.
    const QPoint local = widget.mapTo(&top, at);
    // Only (0, 0) of the window is null: the corner of a widget placed at (10, 20) maps to (10,
    // 20) and passes.
    if (local.isNull()) {
        throw std::runtime_error("a click at the window's corner");
    }
    QTest::mouseClick(top.windowHandle(), Qt::LeftButton, Qt::NoModifier, local);
    ++clicks_;
}

void RealInput::Key(const KeyEvent& key) {
    if (QGuiApplication::focusWindow() == nullptr && !Activate(mainWindow_)) {
        throw std::runtime_error("no window takes the keyboard");
    }
    // The focus window is asked for again, because Activate may just have changed it.
    QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(), key.key, key.text,
                        key.modifiers);
    ++keys_;
}

bool RealInput::Activate(QWidget& window) {
    // Not QWidget::isActiveWindow(), which a dialog shares with its parent:
    // the keys must go to this very window.
    const auto active = [&window] { return QApplication::activeWindow() == &window; };
    if (active()) {
        return true;
    }
    window.activateWindow();
    // Events are processed while it waits, up to two seconds; the caller decides what a false
    // result means.
    return QTest::qWaitFor(active, 2000);
}

QWidget* RealInput::FocusWidget() {
    if (QGuiApplication::focusWindow() == nullptr) {
        // A failed activation is not reported here; the caller then gets whatever has the focus,
        // possibly null.
        Activate(mainWindow_);
    }
    return QApplication::focusWidget();
}

// "a" and "A" both give the key A, but only "A" carries Shift; the text keeps the case that was
// asked for.
KeyEvent TypingEvent(QChar ch) {
    KeyEvent press;
    // Letters are named by their capital, as keyboards label their keys; the
    // other characters of interest (digits, blank, "+", "-", "$") by their code.
    press.key = static_cast<Qt::Key>(ch.toUpper().unicode());
    press.text = QString(ch);
    if (ch.isUpper() || ch == u'$' || ch == u'+') {
        press.modifiers = Qt::ShiftModifier;
    }
    return press;
}

KeyEvent QtKeyEvent(const KeyPress& key) {
    switch (key.key) {
    case Key::Character:
        return TypingEvent(QChar(key.character));
    case Key::Backspace:
        return {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")};
    case Key::Delete:
        return {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")};
    case Key::Tab:
        return {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};
    case Key::Backtab:
        // Qt reports Shift+Tab as a key of its own, with Shift still set.
        return {Qt::Key_Backtab, Qt::ShiftModifier, {}};
    case Key::Return:
        return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    case Key::KeypadEnter:
        return {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")};
    case Key::Escape:
        return {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")};
    case Key::Up:
        return {Qt::Key_Up, Qt::NoModifier, {}};
    case Key::Down:
        return {Qt::Key_Down, Qt::NoModifier, {}};
    case Key::Left:
        return {Qt::Key_Left, Qt::NoModifier, {}};
    case Key::Right:
        return {Qt::Key_Right, Qt::NoModifier, {}};
    case Key::SelectAll:
        return {Qt::Key_A, Qt::ControlModifier, {}};
    case Key::Paste:
        return {Qt::Key_V, Qt::ControlModifier, {}};
    }
    return {};
}
