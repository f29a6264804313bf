#include "win32/Program.h"

#include "win32/AboutWindow.h"
#include "win32/ErrorDisplay.h"
#include "win32/MainWindow.h"
#include "win32/MessageLoop.h"

#include <commctrl.h>

#include <exception>

int RunProgram(int show) {
    // COM is started only for screen readers, when one first asks
    // (win32/AccessibleAnnotation.cpp), on this thread.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    try {
        // The About window first, so that the main window holds it from its
        // construction on; it stays hidden, so nobody sees the order. Closing
        // the main window ends the program even while the About window is open.
        TAboutWindow form3;
        TMainWindow form1(&form3);
        form1.Show(show);
        return RunMessageLoop();
    } catch (const std::exception& error) {
        ShowError(nullptr, error.what());
    }
    return 1;
}
