/*
 * Answers message boxes that open while it lives. An application-wide event filter notices a box
 * being shown and queues Answer, which lets the inspector look at the box and choose a way, then
 * carries it out with real input. Whatever goes wrong is kept in failure_ and the box is closed,
 * so a modal loop cannot hang the session.
 */
#include "box_answerer.h"

#include "real_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include <exception>

BoxAnswerer::BoxAnswerer(RealInput& input, Inspector inspect)
    : input_(input), inspect_(std::move(inspect)) {
    qApp->installEventFilter(this);
}

BoxAnswerer::~BoxAnswerer() {
    qApp->removeEventFilter(this);
}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // The timer is tied to this object, so it does not fire after the answerer is gone, and
        // the QPointer turns null if the box is destroyed first.
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // Once the box's own event loop runs, as a user's answer would come.
            QTimer::singleShot(0, this,
                               [this, open = QPointer<QMessageBox>(box)] { Answer(open); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void BoxAnswerer::Answer(QPointer<QMessageBox> box) {
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    // Nothing may be thrown into Qt's event loop: every failure is kept and
    // the box is closed all the same, so that the session can stop and say why.
    try {
        const Way way = inspect_(*box);
        // Checked again because the inspector may itself have closed or destroyed the box.
        if (box != nullptr && box->isVisible()) {
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (way == Way::ClickOk && ok != nullptr) {
                // With no OK button, or a box that cannot be activated, no input is sent and the
                // check below reports the open box.
                input_.Click(*ok, ok->rect().center());
            } else if (way != Way::ClickOk && RealInput::Activate(*box)) {
                static const KeyPress enter{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
                static const KeyPress space{Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")};
                static const KeyPress escape{Qt::Key_Escape, Qt::NoModifier,
                                             QStringLiteral("\x1b")};
                input_.Key(way == Way::Enter ? enter : way == Way::Space ? space : escape);
            }
        }
        // Only the first failure is kept.
        if (box != nullptr && box->isVisible() && failure_.isEmpty()) {
            failure_ = QStringLiteral("the error box stayed open after %1").arg(WayName(way));
        }
    } catch (const std::exception& error) {
        if (failure_.isEmpty()) {
            failure_ = QStringLiteral("answering the error box: %1").arg(error.what());
        }
    }
    if (box != nullptr && box->isVisible()) {
        box->done(QMessageBox::Ok);
    }
    ++answered_;
}

const char* WayName(BoxAnswerer::Way way) {
    switch (way) {
    case BoxAnswerer::Way::ClickOk:
        return "a click on OK";
    case BoxAnswerer::Way::Enter:
        return "Enter";
    case BoxAnswerer::Way::Space:
        return "Space";
    case BoxAnswerer::Way::Escape:
        return "Escape";
    }
    return "?";
}
