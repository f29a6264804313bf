// Answers the next modal message box from a timer, so that a test that makes the
// program show one never waits for a user.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

class ModalBoxAnswerer {
public:
    struct Seen {
        int boxes = 0;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
    };

    // whileOpen runs while the box is on screen, before it is answered.
    explicit ModalBoxAnswerer(std::function<void()> whileOpen = {})
        : whileOpen_(std::move(whileOpen)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

    const Seen& seen() const { return seen_; }

private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        ++seen_.boxes;
        seen_.title = box->windowTitle();
        seen_.text = box->text();
        seen_.icon = box->icon();
        seen_.buttons.clear();
        for (const QAbstractButton* button : box->buttons()) {
            seen_.buttons << button->text();
        }
        if (whileOpen_) {
            whileOpen_();
        }
        // OK, or the box's only button if it has no OK.
        QAbstractButton* answer = box->button(QMessageBox::Ok);
        if (answer == nullptr && !box->buttons().isEmpty()) {
            answer = box->buttons().first();
        }
        if (answer != nullptr) {
            answer->click();
        } else {
            box->reject();
        }
    }

    QTimer timer_;
    Seen seen_;
    std::function<void()> whileOpen_;
};
