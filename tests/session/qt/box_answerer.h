// Answers every message box as soon as it is open, the way a user would: a
// click on its button, or Enter, Space or Escape. Whoever owns it looks at the
// box first and chooses the answer.
#pragma once

#include "session_driver.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMessageBox;
class RealInput;

class BoxAnswerer : public QObject {
    Q_OBJECT

public:
    using Inspector = std::function<BoxAnswer(QMessageBox&)>;

    // Watches the whole application from now until it is destroyed.
    BoxAnswerer(RealInput& input, Inspector inspect);
    ~BoxAnswerer() override;
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    long answered() const { return answered_; }
    // Set when a box outlived its answer (and had to be closed by force).
    const QString& failure() const { return failure_; }
    void clearFailure() { failure_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QPointer<QMessageBox> box);

    RealInput& input_;
    Inspector inspect_;
    long answered_ = 0;
    QString failure_;
};
