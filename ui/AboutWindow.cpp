#include "ui/AboutWindow.h"

#include "ui/CentreOnScreen.h"
#include "ui/FaceColours.h"
#include "ui/NoticeStatusBar.h"
#include "ui/PixelFont.h"
#include "ui/QtText.h"
#include "ui/WindowFrame.h"

#include "forms/about_window.h"
#include "forms/placement.h"

#include "resources/picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace aw = forms::about_window;

namespace {

// Read as a dialog, not as the filler Qt makes of a plain widget, so that a
// screen reader announces the window, its caption and its texts as it opens.
QAccessibleInterface* DialogRole(const QString& /*className*/, QObject* object) {
    if (auto* form = qobject_cast<TAboutWindow*>(object); form != nullptr && aw::ReadAsDialog) {
        return new QAccessibleWidget(form, QAccessible::Dialog);
    }
    return nullptr;
}

}  // namespace

TAboutWindow::TAboutWindow(QWidget* parent) : QWidget(parent, WindowFlagsOf(aw::Frame)) {
    // Before anything that a screen reader could ask about.
    static const bool roleKnown = (QAccessible::installFactory(DialogRole), true);
    Q_UNUSED(roleKnown);
    setObjectName(QtText(aw::WindowName));
    setWindowTitle(QtText(aw::Caption));
    // Only the main window keeps the program running: closing it ends the
    // program even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(aw::Client.width, aw::Client.height);
    setFont(PixelFont(aw::WindowFont));

    // The button first: it is the one control that takes the focus.
    BuildButton();
    BuildPicture();
    BuildLabels();
    BuildStatusBar();
    FollowPalette();
}

void TAboutWindow::FollowPalette() {
    const QPalette system = QApplication::palette(this);
    QPalette palette;
    palette.setColor(QPalette::Window, system.color(QPalette::Button));
    // As designed in every palette: none of the window's texts is drawn in it,
    // each has a colour of its own.
    palette.setColor(QPalette::WindowText, QtColour(aw::Green));
    setPalette(palette);
    const QColor navy = TextOnFace(QtColour(aw::Navy), system);
    for (QLabel* label : labels_) {
        SetForeground(*label, QPalette::WindowText, navy);
    }
    SetForeground(*bitBtn1_, QPalette::ButtonText, navy);
    ColourNotice(*statusBar1_);
}

bool TAboutWindow::event(QEvent* event) {
    // The user's palette changed: the colours that were made from it follow.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        FollowPalette();
    }
    return QWidget::event(event);
}

void TAboutWindow::BuildPicture() {
    auto* picture = image1_ = new QLabel(this);
    picture->setObjectName(QtText(aw::PictureName));
    picture->setGeometry(aw::Picture.left, aw::Picture.top, aw::Picture.width, aw::Picture.height);
    picture->setAccessibleName(QtText(aw::PictureAccessibleName));
}

void TAboutWindow::BuildLabels() {
    const auto lines = aw::Lines();
    static_assert(std::tuple_size_v<decltype(lines)> == std::tuple_size_v<decltype(labels_)>);
    const QFont font = PixelFont(aw::LineFont);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const aw::Line& line = lines[i];
        auto* label = labels_[i] = new QLabel(this);
        label->setObjectName(QtText(line.name));
        // The maker's texts are shown as written, never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(QtText(line.text));
        label->setFont(font);
        label->move(line.place.left, line.place.top);  // sized to its text when first shown
    }
}

void TAboutWindow::BuildButton() {
    const aw::Button& design = aw::OkButton;
    bitBtn1_ = new QPushButton(QtText(design.caption), this);
    bitBtn1_->setObjectName(QtText(design.name));
    bitBtn1_->setGeometry(design.place.left, design.place.top, design.place.width,
                          design.place.height);
    bitBtn1_->setFont(PixelFont(design.font));
    bitBtn1_->setIcon(resources::LoadPicture(design.picture));
    bitBtn1_->setIconSize(QSize(design.pictureSize.width, design.pictureSize.height));
    // Outside a dialog only an autoDefault button answers Enter; Space works anyway.
    bitBtn1_->setAutoDefault(true);
    bitBtn1_->setAccessibleDescription(QtText(design.accessibleDescription));
    connect(bitBtn1_, &QPushButton::clicked, this, &TAboutWindow::BitBtn1Click);
}

void TAboutWindow::BuildStatusBar() {
    QStatusBar* status = statusBar1_ = NewNoticeStatusBar(this, aw::StatusBarHeight);
    const forms::Rect place = forms::AlongTheBottom(aw::Client, aw::StatusBarHeight);
    status->setGeometry(place.left, place.top, place.width, place.height);
}

void TAboutWindow::CompleteForShowing() {
    // Measuring the labels loads their fonts, and the picture must be decoded:
    // work for the first showing, not for the program's start, when this window
    // is built hidden.
    image1_->setPixmap(
        resources::LoadPicture(aw::PictureFile)
            .pixmap(QSize(aw::Picture.width, aw::Picture.height), devicePixelRatio()));
    for (QLabel* label : labels_) {
        label->resize(label->sizeHint());
    }
}

void TAboutWindow::showAbout() {
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
    bitBtn1_->setFocus(Qt::ActiveWindowFocusReason);
}

void TAboutWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        CompleteForShowing();
        CentreOnScreen(*this);
        placed_ = true;
    }
    QWidget::showEvent(event);
}

void TAboutWindow::BitBtn1Click() {
    hide();
}
