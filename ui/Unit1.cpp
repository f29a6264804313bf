#include "ui/Unit1.h"

#include "ui/CentreOnScreen.h"
#include "ui/ErrorDisplay.h"
#include "ui/NoticeStatusBar.h"
#include "ui/PixelFont.h"
#include "ui/ProgramTexts.h"
#include "ui/Unit3.h"

#include "resources/picture.h"
#include "resources/picture_paths.h"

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

namespace {

constexpr int ClientWidth = 520;
constexpr int ClientHeight = 602;  // without the status bar
constexpr int StatusBarHeight = 19;
constexpr int FieldWidth = 35;
constexpr int LabelHeight = 13;
constexpr int DrawnMaxLength = 2;

constexpr std::array<int, board::ColumnCount> GridLefts = {15, 71, 127, 183, 239, 295};
constexpr std::array<int, board::RowCount> GridTops = {34,  82,  131, 179, 227,
                                                       275, 323, 371, 419, 467};
constexpr int HitLeft = 382;
constexpr int HitAboveRow = 2;  // each hit field sits a little higher than its row
constexpr std::array<int, board::ColumnCount> DrawnLefts = {16, 72, 128, 184, 240, 296};
constexpr int DrawnTop = 547;

QFont WindowFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 11);
}

QFont FieldFont() {
    return PixelFont(QStringLiteral("Comic Sans MS"), 24, true);
}

QString Hyphens(int count) {
    return QString(count, u'-');
}

}  // namespace

TForm1::TForm1(TForm3* about, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      about_(about) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ApplicationTitle());
    setFont(WindowFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);

    client_ = new QWidget(this);
    client_->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client_);

    fieldFont_ = FieldFont();
    fieldHeight_ = QFontMetrics(fieldFont_).height() + 6;

    // Created in tab order, so that the drawn fields and the buttons come first
    // wherever Qt falls back on the order of creation.
    for (int c = 0; c < board::ColumnCount; ++c) {
        QLineEdit* field = AddField(board_.Drawn[c], QStringLiteral("value%1").arg(c + 1),
                                    DrawnLefts[c], DrawnTop);
        field->setMaxLength(DrawnMaxLength);
        field->setAccessibleName(QStringLiteral("Випавше число %1").arg(c + 1));
        field->installEventFilter(this);
        value_[c] = field;
    }
    BuildButtons();
    for (int r = 0; r < board::RowCount; ++r) {
        for (int c = 0; c < board::ColumnCount; ++c) {
            QLineEdit* field = AddField(
                board_.Cells[r][c], QStringLiteral("Edit%1").arg(r * board::ColumnCount + c + 1),
                GridLefts[c], GridTops[r]);
            field->setFocusPolicy(Qt::ClickFocus);
            field->setAccessibleName(QStringLiteral("Ряд %1, число %2").arg(r + 1).arg(c + 1));
        }
        QLineEdit* hit = AddField(board_.Hits[r], QStringLiteral("hit%1").arg(r + 1), HitLeft,
                                  GridTops[r] - HitAboveRow);
        hit->setFocusPolicy(Qt::ClickFocus);
        hit->setAccessibleName(QStringLiteral("Попадання, ряд %1").arg(r + 1));
    }
    BuildLabels();
    BuildMenuAndStatusBar();
    SetTabOrder();

    // Fixed size: whatever the menu bar's height, the window is exactly its parts.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The first keyboard entry replaces the "-" of value1.
    value_[0]->setFocus(Qt::OtherFocusReason);
    value_[0]->selectAll();
}

QLineEdit* TForm1::AddField(std::string& text, const QString& name, int left, int top) {
    auto* field = new QLineEdit(client_);
    field->setObjectName(name);
    // The font before the text, so that the text is laid out once, in its own font.
    field->setFont(fieldFont_);
    field->setText(QString::fromStdString(text));
    field->setGeometry(left, top, FieldWidth, fieldHeight_);
    // Everything the user types is in the board at once.
    connect(field, &QLineEdit::textChanged, this,
            [&text](const QString& value) { text = value.toStdString(); });
    bindings_.at(bound_++) = Binding{field, &text};
    return field;
}

QPushButton* TForm1::AddPictureButton(const QString& name, const QRect& geometry,
                                      const char* picture, const QSize& pictureSize,
                                      const QString& description) {
    auto* button = new QPushButton(client_);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setIcon(resources::LoadPicture(picture));
    button->setIconSize(pictureSize);
    // autoDefault makes Enter press a focused button outside dialogs too; a main
    // window has no default button, so Enter in a field presses none.
    button->setAutoDefault(true);
    // A picture without a caption: the accessible name and tool tip say what it does.
    button->setAccessibleName(description);
    button->setToolTip(description);
    return button;
}

void TForm1::BuildButtons() {
    bitBtn2_ = AddPictureButton(QStringLiteral("BitBtn2"), QRect(439, 542, 55, 49),
                                resources::OrderPicture, QSize(36, 34),
                                QStringLiteral("Впорядкувати випавшу комбінацію"));
    connect(bitBtn2_, &QPushButton::clicked, this, &TForm1::BitBtn2Click);

    bitBtn1_ = AddPictureButton(QStringLiteral("BitBtn1"), QRect(440, 452, 54, 54),
                                resources::GeneratePicture, QSize(32, 28),
                                QStringLiteral("Згенерувати комбінації"));
    bitBtn1_->setFont(PixelFont(QStringLiteral("Comic Sans MS"), 16));
    connect(bitBtn1_, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
}

void TForm1::BuildLabels() {
    const auto addLabel = [this](const QString& name, int left, int top, const QString& text) {
        auto* label = new QLabel(text, client_);
        label->setObjectName(name);
        label->setGeometry(left, top, label->sizeHint().width(), LabelHeight);
    };
    addLabel(QStringLiteral("Label2"), 12, 11,
             Hyphens(40) + QStringLiteral(" Авто комбінації ") + Hyphens(39));
    addLabel(QStringLiteral("Label3"), 344, 11, QStringLiteral("---- К-ть попадань ----"));
    addLabel(QStringLiteral("Label1"), 11, 523,
             Hyphens(35) + QStringLiteral(" Випавша комбінація ") + Hyphens(36));
}

void TForm1::BuildMenuAndStatusBar() {
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu1"));
    menu->setNativeMenuBar(false);  // a global menu bar would change the window's height
    menu->setFont(QApplication::font(menu));
    QAction* about = menu->addAction(QStringLiteral("Про програму ..."));
    about->setObjectName(QStringLiteral("About1"));
    connect(about, &QAction::triggered, this, &TForm1::About1Click);
    setMenuBar(menu);

    QStatusBar* status = NewNoticeStatusBar(this, StatusBarHeight);
    setStatusBar(status);
}

void TForm1::SetTabOrder() {
    for (int c = 1; c < board::ColumnCount; ++c) {
        setTabOrder(value_[c - 1], value_[c]);
    }
    setTabOrder(value_.back(), bitBtn2_);
    setTabOrder(bitBtn2_, bitBtn1_);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!placed_) {
        CentreOnScreen(*this);
        placed_ = true;
    }
    QMainWindow::showEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        using Handler = void (TForm1::*)(QKeyEvent*);
        static constexpr std::array<Handler, board::ColumnCount> handlers = {
            &TForm1::value1KeyPress, &TForm1::value2KeyPress, &TForm1::value3KeyPress,
            &TForm1::value4KeyPress, &TForm1::value5KeyPress, &TForm1::value6KeyPress};
        for (int c = 0; c < board::ColumnCount; ++c) {
            if (watched == value_[c]) {
                (this->*handlers[c])(static_cast<QKeyEvent*>(event));
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);  // the field still gets every key
}

void TForm1::EnterMovesFocus(const QKeyEvent* event, QWidget* next) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        return;
    }
    // As if reached with Tab: a field's whole text is selected, ready to be typed over.
    next->setFocus(Qt::TabFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(next)) {
        field->selectAll();
    }
}

void TForm1::value1KeyPress(QKeyEvent* event) {
    EnterMovesFocus(event, value_[1]);
}

void TForm1::value2KeyPress(QKeyEvent* event) {
    EnterMovesFocus(event, value_[2]);
}

void TForm1::value3KeyPress(QKeyEvent* event) {
    EnterMovesFocus(event, value_[3]);
}

void TForm1::value4KeyPress(QKeyEvent* event) {
    EnterMovesFocus(event, value_[4]);
}

void TForm1::value5KeyPress(QKeyEvent* event) {
    EnterMovesFocus(event, value_[5]);
}

void TForm1::value6KeyPress(QKeyEvent* event) {
    EnterMovesFocus(event, bitBtn2_);
}

void TForm1::BitBtn1Click() {
    RunCommand(&board::GenerateBoard);
}

void TForm1::BitBtn2Click() {
    RunCommand(&board::OrderDrawn);
}

void TForm1::About1Click() {
    try {
        if (about_ != nullptr) {
            about_->showAbout();
        }
    } catch (const std::exception& error) {
        ShowError(this, error);
    }
}

void TForm1::RunCommand(void (*command)(board::TBoard&)) {
    // No exception may unwind through Qt's frames: this is where they stop.
    // What the command wrote before it failed stays, and is shown.
    try {
        command(board_);
    } catch (const std::exception& error) {
        ShowBoard();
        ShowError(this, error);
        return;
    }
    ShowBoard();
}

void TForm1::ShowBoard() {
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
