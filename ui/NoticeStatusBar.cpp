#include "ui/NoticeStatusBar.h"

#include "ui/FaceColours.h"
#include "ui/ProgramTexts.h"
#include "ui/QtText.h"

#include "forms/texts.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

QStatusBar* NewNoticeStatusBar(QWidget* window, int height) {
    // Built apart and then put in its window: a status bar measures its font as
    // it is built, and inside the window that would load the window's font for
    // nothing.
    auto* status = new QStatusBar;
    status->setObjectName(QtText(forms::StatusBarName));
    status->setFont(QApplication::font(status));
    ColourNotice(*status);
    status->setSizeGripEnabled(false);
    status->setFixedHeight(height);
    auto* notice = new QLabel(status);
    notice->setTextFormat(Qt::PlainText);
    notice->setText(MakerNotice());
    status->addPermanentWidget(notice, 1);
    status->setParent(window);
    return status;
}

void ColourNotice(QStatusBar& status) {
    const QPalette system = QApplication::palette(&status);
    SetForeground(status, QPalette::WindowText,
                  TextOnFace(system.color(QPalette::WindowText), system));
}
