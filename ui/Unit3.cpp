#include "ui/Unit3.h"

#include "ui/CentreOnScreen.h"
#include "ui/NoticeStatusBar.h"
#include "ui/PixelFont.h"

#include "resources/maker.h"
#include "resources/picture.h"
#include "resources/picture_paths.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace {

constexpr int ClientWidth = 655;
constexpr int ClientHeight = 322;  // the status bar included
constexpr int StatusBarHeight = 19;

// The colours the texts were designed in: #008000 and #000080.
constexpr Qt::GlobalColor Green = Qt::darkGreen;
constexpr Qt::GlobalColor Navy = Qt::darkBlue;

const QString TextFamily = QStringLiteral("Trebuchet MS");

QFont TextFont(int pixels, bool bold = false) {
    return PixelFont(TextFamily, pixels, bold);
}

// Only the given role: everything else is still inherited from the window.
QPalette Foreground(QPalette::ColorRole role, const QColor& colour) {
    QPalette palette;
    palette.setColor(role, colour);
    return palette;
}

}  // namespace

TForm3::TForm3(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Про Програму ..."));
    // Only the main window keeps the program running: closing it ends the
    // program even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(TextFont(13));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, Green);
    setPalette(palette);

    // The button first: it is the one control that takes the focus.
    BuildButton();
    BuildPicture();
    BuildLabels();
    BuildStatusBar();
}

void TForm3::BuildPicture() {
    auto* picture = image1_ = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(11, 12, 250, 269);
    picture->setAccessibleName(
        QStringLiteral("Малюнок: золота зірка над лотерейними кулями та квитком"));
}

void TForm3::BuildLabels() {
    struct Line {
        const char* name;
        int left;
        int top;
        QString text;
    };
    const Line lines[] = {
        {"Label1", 278, 9, QStringLiteral("Тиволан + Аналізатор для Супер Лото ® ")},
        {"Label2", 333, 40, QString::fromUtf8(maker::Author)},
        {"Label3", 277, 87, QString::fromUtf8(maker::Messenger1)},
        {"Label4", 277, 110, QString::fromUtf8(maker::Messenger2)},
        {"Label5", 277, 133, QString::fromUtf8(maker::Email)},
        {"Label6", 277, 158, QString::fromUtf8(maker::Phone)},
    };
    static_assert(std::size(lines) == std::tuple_size_v<decltype(labels_)>);
    const QFont font = TextFont(15, true);
    const QPalette navy = Foreground(QPalette::WindowText, Navy);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const Line& line = lines[i];
        auto* label = labels_[i] = new QLabel(this);
        label->setObjectName(QString::fromLatin1(line.name));
        // The maker's texts are shown as written, never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(line.text);
        label->setFont(font);
        label->setPalette(navy);
        label->move(line.left, line.top);  // sized to its text when first shown
    }
}

void TForm3::BuildButton() {
    bitBtn1_ = new QPushButton(QStringLiteral("ОК"), this);
    bitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    bitBtn1_->setGeometry(536, 241, 113, 42);
    bitBtn1_->setFont(TextFont(17));
    bitBtn1_->setPalette(Foreground(QPalette::ButtonText, Navy));
    bitBtn1_->setIcon(resources::LoadPicture(resources::OkPicture));
    bitBtn1_->setIconSize(QSize(37, 36));
    // Outside a dialog only an autoDefault button answers Enter; Space works anyway.
    bitBtn1_->setAutoDefault(true);
    bitBtn1_->setAccessibleDescription(QStringLiteral("Закриває вікно про програму"));
    connect(bitBtn1_, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
}

void TForm3::BuildStatusBar() {
    QStatusBar* status = NewNoticeStatusBar(this, StatusBarHeight);
    status->setGeometry(0, ClientHeight - StatusBarHeight, ClientWidth, StatusBarHeight);
}

void TForm3::CompleteForShowing() {
    // Measuring the labels loads their fonts, and the picture must be decoded:
    // work for the first showing, not for the program's start, when this window
    // is built hidden.
    image1_->setPixmap(resources::LoadPicture(resources::AboutPicture));
    for (QLabel* label : labels_) {
        label->resize(label->sizeHint());
    }
}

void TForm3::showAbout() {
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
    bitBtn1_->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm3::showEvent(QShowEvent* event) {
    if (!placed_) {
        CompleteForShowing();
        CentreOnScreen(*this);
        placed_ = true;
    }
    QWidget::showEvent(event);
}

void TForm3::BitBtn1Click() {
    hide();
}
