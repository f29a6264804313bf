// What the window tests share: the program's two windows as it builds them at
// start-up, the main one shown and active, and the main window's fields by name.
#pragma once

#include "ui/AboutWindow.h"
#include "ui/MainWindow.h"

#include <QLineEdit>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <memory>

class ProgramWindowsTest : public QObject {
protected:
    // For a test's init(): QVERIFY(OpenWindows()).
    bool OpenWindows() {
        about_ = std::make_unique<TAboutWindow>();
        form_ = std::make_unique<TMainWindow>(about_.get());
        form_->show();
        return QTest::qWaitForWindowActive(form_.get());
    }

    // For a test's cleanup().
    void CloseWindows() {
        form_.reset();
        about_.reset();
    }

    QLineEdit* Field(const QString& name) const {
        return form_->centralWidget()->findChild<QLineEdit*>(name);
    }

    // value1 to value6.
    QStringList DrawnTexts() const {
        QStringList texts;
        for (int c = 1; c <= 6; ++c) {
            texts << Field(QStringLiteral("value%1").arg(c))->text();
        }
        return texts;
    }

    std::unique_ptr<TAboutWindow> about_;
    std::unique_ptr<TMainWindow> form_;
};
