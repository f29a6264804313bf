#include "ui/MainWindow.h"

#include "ui/AboutWindow.h"
#include "ui/Announcement.h"
#include "ui/CentreOnScreen.h"
#include "ui/ErrorDisplay.h"
#include "ui/FaceColours.h"
#include "ui/NoticeStatusBar.h"
#include "ui/PixelFont.h"
#include "ui/ProgramTexts.h"
#include "ui/QtText.h"
#include "ui/QuietFieldUpdates.h"
#include "ui/WindowFrame.h"

#include "forms/main_window.h"
#include "forms/placement.h"
#include "forms/scaling.h"

#include "resources/picture.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>

#include <optional>

namespace mw = forms::main_window;

namespace {

QRect QtRect(const forms::Rect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

QSize QtSize(const forms::Size& size) {
    return QSize(size.width, size.height);
}

}  // namespace

TMainWindow::TMainWindow(TAboutWindow* about, QWidget* parent)
    : QMainWindow(parent, WindowFlagsOf(mw::Frame)), about_(about) {
    setObjectName(QtText(mw::WindowName));
    setWindowTitle(ApplicationTitle());
    setFont(PixelFont(mw::WindowFont));

    client_ = new QWidget(this);
    // Above the status bar.
    client_->setFixedSize(mw::Client.width,
                          forms::AlongTheBottom(mw::Client, mw::StatusBarHeight).top);
    setCentralWidget(client_);

    fieldFont_ = PixelFont(mw::FieldFont);
    fieldHeight_ = mw::FieldHeight(QFontMetrics(fieldFont_).height(), forms::DesignedDpi);

    // In the order forms gives, so that the tab stops come first wherever Qt
    // falls back on the order of creation.
    for (const mw::Control& control : mw::CreationOrder()) {
        if (const auto* field = std::get_if<mw::Field>(&control)) {
            AddField(*field);
        } else if (std::get<const mw::PictureButton*>(control) == &mw::OrderButton) {
            bitBtn2_ = AddPictureButton(mw::OrderButton);
            connect(bitBtn2_, &QPushButton::clicked, this, &TMainWindow::BitBtn2Click);
        } else {
            bitBtn1_ = AddPictureButton(mw::GenerateButton);
            bitBtn1_->setFont(PixelFont(mw::GenerateButtonFont));
            connect(bitBtn1_, &QPushButton::clicked, this, &TMainWindow::BitBtn1Click);
        }
    }
    BuildLabels();
    BuildMenuAndStatusBar();
    SetTabOrder();
    FollowPalette();

    // Fixed size: whatever the menu bar's height, the window is exactly its parts.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // As if reached from the keyboard, so that the first key typed replaces its text.
    MoveFocusTo(client_->findChild<QLineEdit*>(QtText(mw::StartFocus), Qt::FindDirectChildrenOnly));
}

void TMainWindow::AddField(mw::Field field) {
    std::string& text = mw::Text(board_, field);
    auto* edit = new QLineEdit(client_);
    edit->setObjectName(QString::fromStdString(mw::Name(field)));
    // The font before the text, so that the text is laid out once, in its own font.
    edit->setFont(fieldFont_);
    edit->setText(QString::fromStdString(text));
    const forms::Point place = mw::Place(field);
    edit->setGeometry(place.left, place.top, mw::FieldWidth, fieldHeight_);
    if (mw::MaxLength(field) > 0) {
        edit->setMaxLength(mw::MaxLength(field));
    }
    // Not reached with Tab, but still editable.
    if (!mw::IsTabStop(field)) {
        edit->setFocusPolicy(Qt::ClickFocus);
    }
    edit->setAccessibleName(QString::fromStdString(mw::AccessibleName(field)));
    // Everything the user types is in the board at once.
    connect(edit, &QLineEdit::textChanged, this,
            [&text](const QString& value) { text = value.toStdString(); });
    edit->installEventFilter(this);  // the keys that move the focus
    // Kept in the order of mw::Fields(), by which the arrow walk finds them.
    bindings_.at(mw::FieldIndex(field)) = Binding{edit, &text, field};
    if (field.kind == mw::FieldKind::Drawn) {
        value_.at(field.column) = edit;
    }
}

QPushButton* TMainWindow::AddPictureButton(const mw::PictureButton& design) {
    auto* button = new QPushButton(client_);
    button->setObjectName(QtText(design.name));
    button->setGeometry(QtRect(design.place));
    button->setIcon(resources::LoadPicture(design.picture));
    button->setIconSize(QtSize(design.pictureSize));
    // autoDefault makes Enter press a focused button outside dialogs too; a main
    // window has no default button, so Enter in a field presses none.
    button->setAutoDefault(true);
    // A picture without a caption: the accessible name and tool tip say what it
    // does. The description says more; without one, the tool tip would be read
    // as the description, the name a second time.
    const QString name = QtText(design.accessibleName);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setAccessibleDescription(QtText(design.accessibleDescription));
    return button;
}

void TMainWindow::BuildLabels() {
    for (const mw::Heading& heading : mw::Headings) {
        auto* label = new QLabel(QString::fromStdString(mw::Text(heading)), client_);
        label->setObjectName(QtText(heading.name));
        label->setAccessibleName(QString::fromStdString(mw::AccessibleName(heading)));
        label->setGeometry(heading.place.left, heading.place.top, label->sizeHint().width(),
                           mw::HeadingHeight);
    }
}

void TMainWindow::BuildMenuAndStatusBar() {
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QtText(mw::MenuBarName));
    menu->setNativeMenuBar(false);  // a global menu bar would change the window's height
    menu->setFont(QApplication::font(menu));
    QAction* about = menu->addAction(QtText(mw::AboutMenuItem));
    about->setObjectName(QtText(mw::AboutMenuItemName));
    connect(about, &QAction::triggered, this, &TMainWindow::About1Click);
    setMenuBar(menu);

    QStatusBar* status = NewNoticeStatusBar(this, mw::StatusBarHeight);
    setStatusBar(status);
    announcement_ = new TAnnouncement(status);
}

void TMainWindow::SetTabOrder() {
    const auto control = [this](std::string_view name) {
        return client_->findChild<QWidget*>(QtText(name), Qt::FindDirectChildrenOnly);
    };
    for (std::size_t i = 1; i < mw::TabOrder.size(); ++i) {
        setTabOrder(control(mw::TabOrder[i - 1]), control(mw::TabOrder[i]));
    }
    for (std::size_t c = 0; c < enterMovesTo_.size(); ++c) {
        enterMovesTo_[c] = control(mw::EnterMovesTo[c]);
    }
}

void TMainWindow::FollowPalette() {
    // On the face of a button, in the window's text colour where it stands out there.
    const QPalette system = QApplication::palette(this);
    QPalette palette;
    palette.setColor(QPalette::Window, system.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, TextOnFace(system.color(QPalette::WindowText), system));
    setPalette(palette);
    ColourNotice(*statusBar());
}

bool TMainWindow::event(QEvent* event) {
    // The user's palette changed: the colours that were made from it follow.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        FollowPalette();
    }
    return QMainWindow::event(event);
}

void TMainWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        CentreOnScreen(*this);
        placed_ = true;
    }
    QMainWindow::showEvent(event);
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (const Binding& binding : bindings_) {
            if (watched == binding.field && ArrowMovesFocus(binding, key)) {
                return true;  // the field it left does not move its caret too
            }
        }
        for (std::size_t c = 0; c < value_.size(); ++c) {
            if (watched == value_[c]) {
                valueKeyPress(c, key);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);  // the field still gets every key
}

bool TMainWindow::ArrowMovesFocus(const Binding& from, const QKeyEvent* event) {
    // Plain arrows only, the keypad's too: with Shift they select, with Ctrl
    // they move by words.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    std::optional<mw::Arrow> arrow;
    switch (event->key()) {
    case Qt::Key_Up:
        arrow = mw::Arrow::Up;
        break;
    case Qt::Key_Down:
        arrow = mw::Arrow::Down;
        break;
    case Qt::Key_Left:
        arrow = mw::Arrow::Left;
        break;
    case Qt::Key_Right:
        arrow = mw::Arrow::Right;
        break;
    default:
        return false;
    }
    const QLineEdit& field = *from.field;
    const mw::Caret caret{static_cast<int>(field.cursorPosition()),
                          static_cast<int>(field.text().size()),
                          static_cast<int>(field.selectedText().size())};
    const std::optional<mw::Field> to = mw::ArrowMovesTo(from.place, *arrow, caret);
    if (!to) {
        return false;
    }
    // Bound in the order of mw::Fields().
    MoveFocusTo(bindings_.at(mw::FieldIndex(*to)).field);
    return true;
}

void TMainWindow::MoveFocusTo(QWidget* next) {
    // As if reached with Tab: a field's whole text is selected, ready to be
    // typed over, and a screen reader reads the field.
    next->setFocus(Qt::TabFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(next)) {
        field->selectAll();
    }
}

void TMainWindow::valueKeyPress(std::size_t column, const QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        MoveFocusTo(enterMovesTo_.at(column));
    }
}

void TMainWindow::BitBtn1Click() {
    forms::RunCommand(forms::Command::Generate, board_, *this);
}

void TMainWindow::BitBtn2Click() {
    forms::RunCommand(forms::Command::Order, board_, *this);
}

void TMainWindow::About1Click() {
    // No exception may unwind through Qt's frames: this is where they stop.
    try {
        if (about_ != nullptr) {
            about_->showAbout();
        }
    } catch (const std::exception& error) {
        ::ShowError(this, error.what());
    }
}

void TMainWindow::ShowError(std::string_view message) {
    ::ShowError(this, message);
}

void TMainWindow::Announce(std::string_view text) {
    announcement_->Announce(QtText(text));
}

void TMainWindow::ShowBoard() {
    // Heard through the announcement instead, which would be lost among them.
    const TQuietFieldUpdates quiet;
    for (const Binding& binding : bindings_) {
        const QString text = QString::fromStdString(*binding.text);
        // Untouched fields keep their caret, selection and undo history.
        if (binding.field->text() != text) {
            // The board holds this text already: it must not echo back into it.
            const QSignalBlocker quiet(binding.field);
            binding.field->setText(text);
        }
    }
}
