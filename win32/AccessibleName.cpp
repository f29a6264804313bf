/*
 * Names a control by one of two ways, tried in order: the annotation service, then a window
 * subclass that answers WM_GETOBJECT itself. The subclass carries the name as a heap string in its
 * reference data and owns it until WM_NCDESTROY.
 */
#include "win32/AccessibleName.h"

#include "win32/NamedAccessible.h"
#include "win32/WideText.h"

#include <commctrl.h>
#include <initguid.h>  // the annotation property's GUID, defined here
#include <oleacc.h>

#include <memory>
#include <string>

namespace {

// The annotation service for the program's life; null where there is none.
IAccPropServices* Annotations() {
    // Runs once, and a failure is kept too: COM must be started before the first call, or later
    // calls also get null.
    static IAccPropServices* const service = [] {
        IAccPropServices* made = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&made)))) {
            return static_cast<IAccPropServices*>(nullptr);
        }
        return made;
    }();
    return service;
}

constexpr UINT_PTR NamedSubclass = 0x4E414D45;  // "NAME"

LRESULT CALLBACK AnswerWithName(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR data) noexcept {
    auto* name = reinterpret_cast<std::wstring*>(data);
    // The object identifier is a negative 32-bit number, so only the low half of a 64-bit lParam
    // is compared.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        const LRESULT answer = AnswerWithNamedAccessible(control, *name, wParam);
        // Zero means no object was made; the message then goes on to the control's usual answer.
        if (answer != 0) {
            return answer;
        }
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, &AnswerWithName, NamedSubclass);
        delete name;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void SetAccessibleName(HWND control, std::string_view name) {
    std::wstring wide = WideText(name);
    if (IAccPropServices* const service = Annotations();
        service != nullptr && SUCCEEDED(service->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF,
                                                                PROPID_ACC_NAME, wide.c_str()))) {
        return;
    }
    auto kept = std::make_unique<std::wstring>(std::move(wide));
    if (SetWindowSubclass(control, &AnswerWithName, NamedSubclass,
                          reinterpret_cast<DWORD_PTR>(kept.get()))) {
        // Until the subclass is set the string is still owned here, so a refusal frees it.
        kept.release();  // deleted when the control is
    }
}
