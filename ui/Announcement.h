// What a command did, told to screen readers without showing anything: an
// accessible notification whose text a screen reader reads out when it appears.
#pragma once

#include <QWidget>

class QLabel;

class TAnnouncement : public QWidget {
    Q_OBJECT

public:
    // Put in a status bar: a screen reader reads a notification there even
    // though nothing of it is on the screen. It is never shown.
    explicit TAnnouncement(QWidget* statusBar);

    // Appears anew with this text, also when it is what was said last.
    void Announce(const QString& text);

    QString text() const;

private:
    QLabel* text_ = nullptr;
};
