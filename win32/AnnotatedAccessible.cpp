/*
 * Answers a screen reader's request with a wrapper around the system's standard accessible object
 * for the control. AnswerWithAnnotatedAccessible makes the standard object, wraps it and turns the
 * wrapper into a message result; the reader's later calls then arrive at the wrapper's methods.
 * Name, description and role come from the overrides where set, and push buttons get a role, a
 * default action and a press where the standard object offers none. The rest is forwarded
 * unchanged. The wrapper owns the standard object and its own copy of the overrides, and lives by
 * its reference count.
 */
#include "win32/AnnotatedAccessible.h"

#include "win32/SystemLibrary.h"
#include "win32/WideText.h"

#include "forms/texts.h"

#include <oleacc.h>

namespace {

// The accessibility and automation libraries are loaded when a screen reader
// first asks, not at every start of the program.
HRESULT StandardAccessible(HWND control, IAccessible** standard) {
    using Create = HRESULT WINAPI(HWND, LONG, REFIID, void**);
    // A function that cannot be had counts as E_NOTIMPL, so the caller handles it like a refusal
    // by the system.
    Create* const create = SystemFunction<Create>(L"oleacc.dll", "CreateStdAccessibleObject");
    return create != nullptr
               ? create(control, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(standard))
               : E_NOTIMPL;
}

// Takes the wParam of the WM_GETOBJECT being answered. The result is positive for an object, a
// negative error code for a failure, and 0 when the function cannot be had.
LRESULT ObjectResult(WPARAM wParam, IAccessible* accessible) {
    using FromObject = LRESULT WINAPI(REFIID, WPARAM, LPUNKNOWN);
    FromObject* const fromObject = SystemFunction<FromObject>(L"oleacc.dll", "LresultFromObject");
    return fromObject != nullptr ? fromObject(IID_IAccessible, wParam, accessible) : 0;
}

// The caller owns the string. The length is passed along, so empty text still gives a valid empty
// string, and null means failure only.
BSTR NewString(const std::wstring& text) {
    using Allocate = BSTR WINAPI(const OLECHAR*, UINT);
    Allocate* const allocate = SystemFunction<Allocate>(L"oleaut32.dll", "SysAllocStringLen");
    return allocate != nullptr ? allocate(text.data(), static_cast<UINT>(text.size())) : nullptr;
}

// Overrides speak for the control as a whole; a question about one of its child elements is left
// to the standard object.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The standard object has nothing to say or do there.
bool Unanswered(HRESULT result) {
    // S_FALSE is a success code, so a FAILED test would miss it. Other errors, such as
    // E_INVALIDARG, are not counted here and reach the reader as they are.
    return result == E_NOTIMPL || result == DISP_E_MEMBERNOTFOUND || result == S_FALSE;
}

// The program's buttons are push buttons, its picture buttons owner-drawn ones.
bool IsPushButton(HWND control) {
    // Eight places hold the six letters of "Button", one more and the terminator. A longer class
    // name is cut to seven letters and so cannot pass for it; if the call fails, the name stays
    // empty and does not match.
    wchar_t name[8] = {};
    GetClassNameW(control, name, 8);
    // The button type is a number in the low style bits, not a set of flags, so it is masked out
    // and compared whole. A check box, type 2, is thus refused. Other classes use these bits
    // differently: SS_CENTER on a text control is 1, like BS_DEFPUSHBUTTON, which is why the class
    // name is tested as well.
    const auto type = GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
    return _wcsicmp(name, L"Button") == 0 &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW);
}

// Everything is the standard object's, except what the overrides say of the
// control itself.
class TAnnotatedAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to `standard` without adding one. The overrides are
    // copied, since a reader may hold the object longer than the caller keeps them.
    TAnnotatedAccessible(HWND control, IAccessible* standard, const TAccessibleOverrides& overrides)
        : control_(control), standard_(standard), overrides_(overrides) {}
    TAnnotatedAccessible(const TAnnotatedAccessible&) = delete;
    TAnnotatedAccessible& operator=(const TAnnotatedAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        // The three interfaces form one line of inheritance, so one pointer serves for each of
        // them.
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied first because the member is gone after `delete this`.
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // An override that is set but empty still answers, with an empty string. A null `name` is
        // passed on for the standard object to deal with.
        if (name != nullptr && IsSelf(child) && overrides_.name) {
            return Answer(*overrides_.name, name);
        }
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (description != nullptr && IsSelf(child) && overrides_.description) {
            return Answer(*overrides_.description, description);
        }
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (role != nullptr && IsSelf(child) && overrides_.role) {
            *role = VARIANT{};
            role->vt = VT_I4;
            role->lVal = *overrides_.role;
            return S_OK;
        }
        const HRESULT result = standard_->get_accRole(child, role);
        // Wine only: its standard object gives a button the client's role.
        if (role != nullptr && result == S_OK && IsSelf(child) && role->vt == VT_I4 &&
            role->lVal == ROLE_SYSTEM_CLIENT && IsPushButton(control_)) {
            // Reached only when the role is the plain client one; a more telling role from the
            // standard object is kept.
            role->lVal = ROLE_SYSTEM_PUSHBUTTON;
        }
        return result;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    // Wine only: its standard object names no default action for a button,
    // so a screen reader there could not press one; Windows' names it.
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        // The standard object is asked first, so its own action name wins wherever it has one.
        const HRESULT result = standard_->get_accDefaultAction(child, action);
        if (action != nullptr && Unanswered(result) && IsSelf(child) && IsPushButton(control_)) {
            return Answer(WideText(forms::ButtonDefaultAction), action);
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        // Tried first, and a click is posted only if this did nothing; otherwise one request could
        // press the button twice.
        const HRESULT result = standard_->accDoDefaultAction(child);
        // Wine only: its standard object cannot press a button; Windows' can.
        if (Unanswered(result) && IsSelf(child) && IsPushButton(control_)) {
            // Posted, as a click comes: the reader's call returns before the
            // command runs, and whatever box it shows.
            return PostMessageW(control_, BM_CLICK, 0, 0) ? S_OK : E_FAIL;
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Private, so that the object can only end through Release, which gives back the standard
    // object with it.
    ~TAnnotatedAccessible() { standard_->Release(); }

    static HRESULT Answer(const std::wstring& text, BSTR* answer) {
        *answer = NewString(text);
        return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HWND control_;
    IAccessible* standard_;
    TAccessibleOverrides overrides_;
    ULONG references_ = 1;
};

}  // namespace

// Zero tells the caller that there is no answer, so that it can let the message take its usual
// way. Being noexcept, the function must stop exceptions itself.
LRESULT AnswerWithAnnotatedAccessible(HWND control, const TAccessibleOverrides& overrides,
                                      WPARAM wParam) noexcept {
    IAccessible* standard = nullptr;
    if (FAILED(StandardAccessible(control, &standard))) {
        return 0;
    }
    TAnnotatedAccessible* annotated = nullptr;
    try {
        // Allocating the object or copying the override texts can throw. The destructor does not
        // run then, so the standard object's reference is still held here and has to be released
        // in the handler.
        annotated = new TAnnotatedAccessible(control, standard, overrides);
    } catch (...) {
        standard->Release();
        return 0;
    }
    const LRESULT answer = ObjectResult(wParam, annotated);
    // The count starts at 1 for this function. If an answer was made, its reference keeps the
    // object alive; if not, the count falls to 0 here and both objects go.
    annotated->Release();  // the answer holds its own reference
    // Error codes are negative and would otherwise be sent to the reader as if they were an
    // answer.
    return answer > 0 ? answer : 0;
}
