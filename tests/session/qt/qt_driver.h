// The random session's driver for the Qt windows: clicks and keys through
// QTest's window-level events, which go through the windows as a window
// system's would, and error boxes answered as they come.
#pragma once

#include "box_answerer.h"
#include "session_driver.h"

#include <QPointer>

class ProgramWindows;
class QMessageBox;
class QWidget;
class RealInput;

class QtDriver : public SessionDriver {
public:
    QtDriver(ProgramWindows& windows, RealInput& input);

    WindowTexts Shown() const override;
    WindowTexts Board() const override;
    FieldState Field(int index) const override;
    Target Focus() const override;
    Target FocusForKeys() override;
    bool WaitForFocus(const Target& target) override;
    bool IsShown(Window window) const override;
    Point PositionOf(Window window) const override;
    int AboutWindows() const override;
    std::string OpenModal() const override;
    std::string Fault() override;
    Extent SizeOf(const Target& target) const override;

    void Click(const Target& target, Point at) override;
    bool ClickWhileBlocked(const Target& target, Point at) override;
    void Press(const KeyPress& key) override;
    bool SetClipboard(std::u16string_view text) override;
    bool BoxOpen() const override;
    long Clicks() const override;
    long Keys() const override;

    ButtonArrows ArrowsOnButtons() const override { return ButtonArrows::FollowTabOrder; }

private:
    Target TargetOf(const QWidget* widget) const;
    QWidget& WidgetOf(const Target& target) const;
    // Where a click at `at` of the target lands in the widget that takes it.
    QPoint InWidget(const Target& target, Point at) const;
    BoxView Read(QMessageBox& box) const;

    ProgramWindows& windows_;
    RealInput& input_;
    QPointer<QMessageBox> box_;  // the error box being answered
    BoxAnswerer answerer_;
};
