#include "win32/AccessibleAnnotation.h"

#include "win32/AnnotatedAccessible.h"
#include "win32/WideText.h"

#include <commctrl.h>
#include <initguid.h>  // the annotation properties' GUIDs, defined here
#include <oleacc.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// UI Automation's LiveSetting property and its value Polite, which the
// MinGW-w64 headers lack.
constexpr GUID LiveSettingProperty{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long PoliteLiveSetting = 1;

// The annotation service for the program's life; null where there is none.
IAccPropServices* Annotations() {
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

bool Annotate(HWND control, const MSAAPROPID& property, const std::wstring& text) {
    IAccPropServices* const service = Annotations();
    return service != nullptr && SUCCEEDED(service->SetHwndPropStr(
                                     control, OBJID_CLIENT, CHILDID_SELF, property, text.c_str()));
}

bool Annotate(HWND control, const MSAAPROPID& property, long number) {
    IAccPropServices* const service = Annotations();
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = number;
    return service != nullptr &&
           SUCCEEDED(service->SetHwndProp(control, OBJID_CLIENT, CHILDID_SELF, property, value));
}

constexpr UINT_PTR OverridesSubclass = 0x4E414D45;  // "NAME"
// Where a control keeps its overrides, to be found again for the next one.
constexpr wchar_t OverridesProperty[] = L"TyvolanAccessibleOverrides";

LRESULT CALLBACK AnswerWithOverrides(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR data) noexcept {
    auto* overrides = reinterpret_cast<TAccessibleOverrides*>(data);
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        const LRESULT answer = AnswerWithAnnotatedAccessible(control, *overrides, wParam);
        if (answer != 0) {
            return answer;
        }
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, &AnswerWithOverrides, OverridesSubclass);
        RemovePropW(control, OverridesProperty);
        delete overrides;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

// What the control answers for itself where annotation fails; made on first
// need, deleted with the control. Null if it cannot answer.
TAccessibleOverrides* OverridesOf(HWND control) {
    if (HANDLE kept = GetPropW(control, OverridesProperty)) {
        return static_cast<TAccessibleOverrides*>(kept);
    }
    auto made = std::make_unique<TAccessibleOverrides>();
    if (!SetPropW(control, OverridesProperty, made.get())) {
        return nullptr;  // the control still says what its kind says
    }
    if (!SetWindowSubclass(control, &AnswerWithOverrides, OverridesSubclass,
                           reinterpret_cast<DWORD_PTR>(made.get()))) {
        RemovePropW(control, OverridesProperty);
        return nullptr;
    }
    return made.release();
}

// A text property, annotated or else answered by the control itself.
void SetAccessibleText(HWND control, const MSAAPROPID& property,
                       std::optional<std::wstring> TAccessibleOverrides::*overridden,
                       std::string_view text) {
    std::wstring wide = WideText(text);
    if (Annotate(control, property, wide)) {
        return;
    }
    if (TAccessibleOverrides* const overrides = OverridesOf(control)) {
        overrides->*overridden = std::move(wide);
    }
}

}  // namespace

void SetAccessibleName(HWND control, std::string_view name) {
    SetAccessibleText(control, PROPID_ACC_NAME, &TAccessibleOverrides::name, name);
}

void SetAccessibleDescription(HWND control, std::string_view description) {
    SetAccessibleText(control, PROPID_ACC_DESCRIPTION, &TAccessibleOverrides::description,
                      description);
}

void SetAccessibleRole(HWND control, long role) {
    if (Annotate(control, PROPID_ACC_ROLE, role)) {
        return;
    }
    if (TAccessibleOverrides* const overrides = OverridesOf(control)) {
        overrides->role = role;
    }
}

void MakePoliteLiveRegion(HWND control) {
    Annotate(control, LiveSettingProperty, PoliteLiveSetting);
}
