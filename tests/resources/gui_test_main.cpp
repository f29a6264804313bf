// GoogleTest main for tests that need a QGuiApplication (icons, image
// plugins). Without a display they run on the offscreen platform.
#include "support/checked_run.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    checked_run::TakeExpectedSkips(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    return checked_run::RunAllTests();
}
