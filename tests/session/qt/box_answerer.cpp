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
        const BoxAnswer way = inspect_(*box);
        if (box != nullptr && box->isVisible()) {
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (way == BoxAnswer::ClickOk && ok != nullptr) {
                input_.Click(*ok, ok->rect().center());
            } else if (way != BoxAnswer::ClickOk && RealInput::Activate(*box)) {
                input_.Key(QtKeyEvent(way == BoxAnswer::Enter   ? KeyPress{Key::Return}
                                      : way == BoxAnswer::Space ? Typing(u' ')
                                                                : KeyPress{Key::Escape}));
            }
        }
        if (box != nullptr && box->isVisible() && failure_.isEmpty()) {
            failure_ = QStringLiteral("the error box stayed open after %1").arg(AnswerName(way));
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
