// The main of the test programs that need nothing set up before their cases.
#include "checked_run.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    checked_run::TakeExpectedSkips(argc, argv);
    return checked_run::RunAllTests();
}
