#include "ui/Unit3.h"

#include "ui/CentreOnScreen.h"

#include <QPushButton>

TForm3::TForm3(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Про Програму ..."));
    setFixedSize(655, 322);

    // The window has no close button: this is the way out.
    auto* ok = new QPushButton(QStringLiteral("ОК"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setGeometry(536, 241, 113, 42);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
}

void TForm3::showAbout() {
    if (!placed_) {
        CentreOnScreen(*this);
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    if (auto* ok = findChild<QPushButton*>(QStringLiteral("BitBtn1"))) {
        ok->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TForm3::BitBtn1Click() {
    hide();
}
