#include "win32/AccessibleAnnotation.h"

#include "win32/AnnotatedAccessible.h"
#include "win32/ControlSubclass.h"
#include "win32/SystemLibrary.h"
#include "win32/WideText.h"

#include <commctrl.h>
#include <initguid.h>  // the annotation properties' GUIDs, defined here
#include <objbase.h>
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
// COM is started on the windows' thread, the one that answers screen readers,
// when a reader first asks: a program that no reader reads never starts it.
IAccPropServices* Annotations() {
    static IAccPropServices* const service = []() -> IAccPropServices* {
        using Initialize = HRESULT WINAPI(LPVOID, DWORD);
        using Create = HRESULT WINAPI(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
        const auto initialize = SystemFunction<Initialize>(L"ole32.dll", "CoInitializeEx");
        const auto create = SystemFunction<Create>(L"ole32.dll", "CoCreateInstance");
        if (initialize == nullptr || create == nullptr) {
            return nullptr;
        }
        // Never closed: the service lives as long as the program.
        initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        IAccPropServices* made = nullptr;
        if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                          IID_IAccPropServices, reinterpret_cast<void**>(&made)))) {
            return nullptr;
        }
        return made;
    }();
    return service;
}

// What a control says to screen readers beyond what its kind says, kept
// until a reader first asks the control for anything.
struct TAnnotation {
    TAccessibleOverrides overrides;
    bool politeLiveRegion = false;
    enum class State {
        Unasked,    // nothing given to the system yet
        Annotated,  // given to the annotation service, which the system's objects read
        Answering,  // no service: the control answers with its overrides itself
    } state = State::Unasked;
};

bool AnnotateText(IAccPropServices& service, HWND control, const MSAAPROPID& property,
                  const std::optional<std::wstring>& text) {
    return !text || SUCCEEDED(service.SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF, property,
                                                     text->c_str()));
}

bool AnnotateNumber(IAccPropServices& service, HWND control, const MSAAPROPID& property,
                    const std::optional<long>& number) {
    if (!number) {
        return true;
    }
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = *number;
    return SUCCEEDED(service.SetHwndProp(control, OBJID_CLIENT, CHILDID_SELF, property, value));
}

// Everything the control has to say, given to the annotation service; false
// where there is none, or it refuses.
bool Annotate(HWND control, const TAnnotation& annotation) {
    IAccPropServices* const service = Annotations();
    if (service == nullptr) {
        return false;
    }
    const TAccessibleOverrides& o = annotation.overrides;
    return AnnotateText(*service, control, PROPID_ACC_NAME, o.name) &&
           AnnotateText(*service, control, PROPID_ACC_DESCRIPTION, o.description) &&
           AnnotateNumber(*service, control, PROPID_ACC_ROLE, o.role) &&
           AnnotateNumber(*service, control, LiveSettingProperty,
                          annotation.politeLiveRegion ? std::optional<long>(PoliteLiveSetting)
                                                      : std::nullopt);
}

constexpr UINT_PTR AnnotationSubclass = 0x4E414D45;  // "NAME"

LRESULT CALLBACK AnswerScreenReaders(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR data) noexcept {
    auto* annotation = reinterpret_cast<TAnnotation*>(data);
    if (message == WM_GETOBJECT) {
        // Whatever a reader asks first (UI Automation asks for its own root,
        // the older interface for the client object), the annotations are
        // there before the system's objects read them.
        if (annotation->state == TAnnotation::State::Unasked) {
            annotation->state = Annotate(control, *annotation) ? TAnnotation::State::Annotated
                                                               : TAnnotation::State::Answering;
        }
        if (annotation->state == TAnnotation::State::Answering &&
            static_cast<LONG>(lParam) == OBJID_CLIENT) {
            if (const LRESULT answer =
                    AnswerWithAnnotatedAccessible(control, annotation->overrides, wParam)) {
                return answer;
            }
        }
    } else if (message == WM_NCDESTROY) {
        if (annotation->state == TAnnotation::State::Annotated) {
            // The service keeps what it was given in the window's properties.
            const MSAAPROPID given[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE,
                                        LiveSettingProperty};
            Annotations()->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, given,
                                          static_cast<int>(std::size(given)));
        }
        RemoveControlSubclass(control, &AnswerScreenReaders, AnnotationSubclass);
        delete annotation;
    }
    return DefControlSubclassProc(control, message, wParam, lParam);
}

// The control's annotation, made on first need and deleted with the control;
// null if the control cannot keep one (it then says what its kind says).
TAnnotation* AnnotationOf(HWND control) {
    if (DWORD_PTR kept = 0;
        GetControlSubclass(control, &AnswerScreenReaders, AnnotationSubclass, &kept)) {
        return reinterpret_cast<TAnnotation*>(kept);
    }
    auto made = std::make_unique<TAnnotation>();
    if (!SetControlSubclass(control, &AnswerScreenReaders, AnnotationSubclass,
                            reinterpret_cast<DWORD_PTR>(made.get()))) {
        return nullptr;
    }
    return made.release();
}

// Records what `change` sets; once a reader has asked and the service took
// the rest, gives it the change at once too.
template <class Change> void Annotation(HWND control, Change change) {
    if (TAnnotation* const annotation = AnnotationOf(control)) {
        change(*annotation);
        if (annotation->state == TAnnotation::State::Annotated) {
            Annotate(control, *annotation);
        }
    }
}

}  // namespace

void SetAccessibleName(HWND control, std::string_view name) {
    Annotation(control, [&](TAnnotation& a) { a.overrides.name = WideText(name); });
}

void SetAccessibleDescription(HWND control, std::string_view description) {
    Annotation(control, [&](TAnnotation& a) { a.overrides.description = WideText(description); });
}

void SetAccessibleRole(HWND control, long role) {
    Annotation(control, [&](TAnnotation& a) { a.overrides.role = role; });
}

void MakePoliteLiveRegion(HWND control) {
    Annotation(control, [](TAnnotation& a) { a.politeLiveRegion = true; });
}
