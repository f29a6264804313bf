// The main of the screen reader tests on a thread that has not started COM,
// as the program's own start leaves its windows' thread: only the common
// controls are set up here, and the program neither imports COM nor the
// accessibility library; the program starts COM itself when a reader first
// asks. With --without-annotation-service the system refuses the service
// for the whole run, as the program asks for it once.
#include "late_com.h"
#include "loader_answers.h"

#include "support/checked_run.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

bool WithoutAnnotationService = false;

namespace {

// CLSID_AccPropServices.
constexpr GUID AnnotationService{
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};

std::optional<TLoaderAnswers> answers;
int refusals = 0;

HRESULT WINAPI CreateWithoutAnnotations(REFCLSID type, LPUNKNOWN outer, DWORD context, REFIID id,
                                        LPVOID* made) {
    if (IsEqualGUID(type, AnnotationService)) {
        ++refusals;
        *made = nullptr;
        return REGDB_E_CLASSNOTREG;
    }
    using Create = HRESULT WINAPI(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    const auto real = reinterpret_cast<Create*>(reinterpret_cast<void (*)()>(
        answers->Real(GetModuleHandleW(L"ole32.dll"), "CoCreateInstance")));
    return real(type, outer, context, id, made);
}

}  // namespace

int AnnotationServiceRefusals() {
    return refusals;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    checked_run::TakeExpectedSkips(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--without-annotation-service") {
            WithoutAnnotationService = true;
        }
    }
    if (WithoutAnnotationService) {
        answers.emplace();
        answers->Replaced("CoCreateInstance", reinterpret_cast<void*>(&CreateWithoutAnnotations));
    }
    // Wine's input method starts COM on a thread with its first window, as
    // Windows' text services may: without it, nothing does.
    using Disable = BOOL WINAPI(DWORD);
    if (const auto disable = reinterpret_cast<Disable*>(reinterpret_cast<void (*)()>(
            GetProcAddress(LoadLibraryW(L"imm32.dll"), "ImmDisableIME")))) {
        disable(0);
    }
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const int result = checked_run::RunAllTests();
    answers.reset();
    return result;
}
