/*
 * Reads the accessible names and roles of controls on a second thread while the calling thread
 * handles messages. ReadFromAnotherThread keeps a Reader on its stack, starts Run with a pointer
 * to it and waits; Run takes the controls one by one through ReadOne and appends to `read`. The
 * two threads share that Reader without a lock, so the caller may touch `read` only once the
 * thread has ended.
 */
#include "distant_reader.h"

#include <objbase.h>
#include <oleacc.h>

#include <cstdio>

namespace {

// Null when the DLL or the function is missing, which Complete then finds. The library is not
// freed, so the pointer stays good.
template <class Function> Function* Load(const wchar_t* dll, const char* name) {
    const HMODULE library = LoadLibraryW(dll);
    return library == nullptr ? nullptr
                              : reinterpret_cast<Function*>(
                                    reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

struct Reader {
    decltype(&CoInitializeEx) initialize =
        Load<HRESULT WINAPI(LPVOID, DWORD)>(L"ole32.dll", "CoInitializeEx");
    decltype(&CoUninitialize) uninitialize = Load<void WINAPI()>(L"ole32.dll", "CoUninitialize");
    decltype(&AccessibleObjectFromWindow) fromWindow =
        Load<HRESULT WINAPI(HWND, DWORD, REFIID, void**)>(L"oleacc.dll",
                                                          "AccessibleObjectFromWindow");
    decltype(&SysFreeString) freeString = Load<void WINAPI(BSTR)>(L"oleaut32.dll", "SysFreeString");
    decltype(&VariantClear) clear =
        Load<HRESULT WINAPI(VARIANTARG*)>(L"oleaut32.dll", "VariantClear");

    const std::vector<HWND>* controls = nullptr;
    std::vector<ReadObject> read;

    bool Complete() const {
        return initialize != nullptr && uninitialize != nullptr && fromWindow != nullptr &&
               freeString != nullptr && clear != nullptr;
    }

    ReadObject ReadOne(HWND control) const {
        // What remains of this where the control gives no object, no name, or a role that is not a
        // number.
        ReadObject object{L"(none)", 0};
        IAccessible* accessible = nullptr;
        if (FAILED(fromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                              reinterpret_cast<void**>(&accessible))) ||
            accessible == nullptr) {
            return object;
        }
        VARIANT self{};
        self.vt = VT_I4;
        // Asks about the object itself, not one of its children.
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
            object.name = name;
        }
        freeString(name);
        VARIANT role{};
        if (accessible->get_accRole(self, &role) == S_OK && role.vt == VT_I4) {
            object.role = role.lVal;
        }
        // A role may also come as a string, which this frees.
        clear(&role);
        accessible->Release();
        return object;
    }

    static DWORD WINAPI Run(void* parameter) {
        auto& reader = *static_cast<Reader*>(parameter);
        reader.initialize(nullptr, COINIT_MULTITHREADED);
        for (const HWND control : *reader.controls) {
            reader.read.push_back(reader.ReadOne(control));
        }
        // Comes after ReadOne has released each object, as none may outlive COM on this thread.
        reader.uninitialize();
        return 0;
    }
};

// Does not return or throw: the reader may still be using the Reader on the caller's stack, so
// both threads must end together.
[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "the reader on another thread: %s\n", why);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 1);
    __builtin_unreachable();
}

}  // namespace

std::vector<ReadObject> ReadFromAnotherThread(const std::vector<HWND>& controls) {
    Reader reader;
    if (!reader.Complete()) {
        Fail("the accessibility or COM libraries are missing");
    }
    reader.controls = &controls;
    const HANDLE thread = CreateThread(nullptr, 0, &Reader::Run, &reader, 0, nullptr);
    if (thread == nullptr) {
        Fail("no thread");
    }
    const ULONGLONG deadline = GetTickCount64() + 20000;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            Fail("not done within 20 s");
        }
        // Only the time left is waited for, so messages do not extend the limit: after 5 s it is
        // 15000 ms. A plain wait on the thread would hang, since the reader's calls need this
        // thread to answer for its windows.
        const DWORD woke = MsgWaitForMultipleObjects(
            1, &thread, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0) {
            break;
        }
        MSG message;
        // Emptied completely, because messages already seen in the queue would not wake the next
        // wait.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    CloseHandle(thread);
    return reader.read;
}
