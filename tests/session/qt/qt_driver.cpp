/*
 * Translates between the session's own terms, such as targets, points and key presses, and the Qt
 * widgets. Input goes out through RealInput, and state comes back as plain values read from the
 * widgets at the moment of the call. Message boxes arrive by another path: the answerer hands a
 * box to the callback given in the constructor, which remembers it, turns it into a BoxView and
 * lets OnBox choose the answer. The windows and the input object are held by reference and must
 * outlive the driver.
 */
#include "qt_driver.h"

#include "program_windows.h"
#include "real_input.h"

#include "ui/AboutWindow.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

constexpr int AnswerWait = 2000;  // ms for a window to become active or take the focus

}  // namespace

QtDriver::QtDriver(ProgramWindows& windows, RealInput& input)
    : windows_(windows), input_(input), answerer_(input, [this](QMessageBox& box) {
          // Set before OnBox runs, so that BoxOpen can tell whether this box is still up while its
          // answer is being chosen. The QPointer turns null if the box is destroyed.
          box_ = &box;
          return OnBox(Read(box));
      }) {}

WindowTexts QtDriver::Shown() const {
    return windows_.Shown();
}

WindowTexts QtDriver::Board() const {
    return windows_.Board();
}

FieldState QtDriver::Field(int index) const {
    const QLineEdit& field = windows_.field(index);
    FieldState state;
    state.text = field.text().toStdU16String();
    state.caret = static_cast<std::size_t>(field.cursorPosition());
    // Without a selection selectionStart() is -1, which the cast would turn into a huge number;
    // the defaults of FieldState stand instead.
    if (field.hasSelectedText()) {
        state.selectionStart = static_cast<std::size_t>(field.selectionStart());
        state.selected = static_cast<std::size_t>(field.selectedText().size());
    }
    return state;
}

// Goes from the particular to the general: first the controls with a target of their own, then any
// other widget by the window it is in. A null widget, as when nothing has the focus, gives a
// default Target.
Target QtDriver::TargetOf(const QWidget* widget) const {
    if (widget == nullptr) {
        return {};
    }
    if (const int index = windows_.IndexOf(widget); index >= 0) {
        return FieldTarget(index);
    }
    if (widget == &windows_.generate()) {
        return ControlTarget(Target::Kind::Generate);
    }
    if (widget == &windows_.order()) {
        return ControlTarget(Target::Kind::Order);
    }
    if (widget == &windows_.ok()) {
        return ControlTarget(Target::Kind::Ok);
    }
    const QWidget* window = widget->window();
    const std::string name = widget->objectName().toStdString();
    if (window == &windows_.form1()) {
        return {Target::Kind::OtherInMain, -1, name};
    }
    if (window == &windows_.form3()) {
        return {Target::Kind::OtherInAbout, -1, name};
    }
    // A top-level widget is its own window, so a message box has its name on both sides of the
    // dot.
    return {Target::Kind::Elsewhere, -1, window->objectName().toStdString() + '.' + name};
}

QWidget& QtDriver::WidgetOf(const Target& target) const {
    switch (target.kind) {
    case Target::Kind::Field:
        return windows_.field(target.field);
    case Target::Kind::Generate:
        return windows_.generate();
    case Target::Kind::Order:
        return windows_.order();
    // A menu item is an action and not a widget: the menu bar takes the click, and InWidget adds
    // the item's offset.
    case Target::Kind::AboutMenuItem:
        return windows_.menuBar();
    case Target::Kind::Ok:
        return windows_.ok();
    default:
        throw std::logic_error("no widget to click for " + Describe(target));
    }
}

QPoint QtDriver::InWidget(const Target& target, Point at) const {
    QPoint point(at.x, at.y);
    if (target.kind == Target::Kind::AboutMenuItem) {
        // If the item starts at (40, 0) in the menu bar, the item's point (5, 6) becomes (45, 6).
        point += windows_.menuBar().actionGeometry(&windows_.about()).topLeft();
    }
    return point;
}

Target QtDriver::Focus() const {
    return TargetOf(QApplication::focusWidget());
}

// Unlike Focus, this may activate the main window first when no window has the keyboard, so it is
// not const.
Target QtDriver::FocusForKeys() {
    return TargetOf(input_.FocusWidget());
}

bool QtDriver::WaitForFocus(const Target& target) {
    // qWaitFor goes on processing events, so a focus change still in the queue can arrive; false
    // means that the time ran out.
    return QTest::qWaitFor([&] { return Focus() == target; }, AnswerWait);
}

bool QtDriver::IsShown(Window window) const {
    return window == Window::Main ? windows_.form1().isVisible() : windows_.form3().isVisible();
}

Point QtDriver::PositionOf(Window window) const {
    const QPoint at = window == Window::Main ? windows_.form1().pos() : windows_.form3().pos();
    return {at.x(), at.y()};
}

int QtDriver::AboutWindows() const {
    int abouts = 0;
    // The list includes hidden windows, so the count does not depend on whether the About window
    // is open.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        abouts += qobject_cast<const TAboutWindow*>(window) != nullptr ? 1 : 0;
    }
    return abouts;
}

std::string QtDriver::OpenModal() const {
    if (const QWidget* modal = QApplication::activeModalWidget()) {
        return Describe(TargetOf(modal));
    }
    return {};
}

std::string QtDriver::Fault() {
    // Copied and then cleared, so that one failure is reported once.
    const std::string fault = answerer_.failure().toStdString();
    answerer_.clearFailure();
    return fault;
}

Extent QtDriver::SizeOf(const Target& target) const {
    const QSize size = target.kind == Target::Kind::AboutMenuItem
                           ? windows_.menuBar().actionGeometry(&windows_.about()).size()
                           : WidgetOf(target).size();
    return {size.width(), size.height()};
}

void QtDriver::Click(const Target& target, Point at) {
    input_.Click(WidgetOf(target), InWidget(target, at));
}

bool QtDriver::ClickWhileBlocked(const Target& target, Point at) {
    // No activation here: a window behind a modal box may refuse it, and Click would then throw.
    input_.ClickAsIs(WidgetOf(target), InWidget(target, at));
    return true;
}

void QtDriver::Press(const KeyPress& key) {
    input_.Key(QtKeyEvent(key));
}

bool QtDriver::SetClipboard(std::u16string_view text) {
    const QString wanted = QString::fromStdU16String(std::u16string(text));
    QGuiApplication::clipboard()->setText(wanted);
    // setText reports no failure, so the text is read back.
    return QGuiApplication::clipboard()->text() == wanted;
}

bool QtDriver::BoxOpen() const {
    return box_ != nullptr && box_->isVisible();
}

long QtDriver::Clicks() const {
    return input_.clicks();
}

long QtDriver::Keys() const {
    return input_.keys();
}

BoxView QtDriver::Read(QMessageBox& box) const {
    BoxView view;
    view.text = box.text().toStdU16String();
    view.caption = box.windowTitle().toStdU16String();
    view.stopIcon = box.icon() == QMessageBox::Critical;
    view.buttons = static_cast<int>(box.buttons().size());
    view.okButton = box.button(QMessageBox::Ok) != nullptr;
    view.blocksTheOthers = box.windowModality() == Qt::ApplicationModal;
    // windowHandle() is null while the box has no native window; then the owner keeps its default
    // and the name becomes "no window".
    const QWindow* parent =
        box.windowHandle() != nullptr ? box.windowHandle()->transientParent() : nullptr;
    if (parent != nullptr && parent == windows_.form1().windowHandle()) {
        view.owner = Window::Main;
    } else if (parent != nullptr && parent == windows_.form3().windowHandle()) {
        view.owner = Window::About;
    }
    view.ownerName = parent != nullptr ? parent->objectName().toStdString() : "no window";
    return view;
}
