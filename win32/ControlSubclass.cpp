#include "ControlSubclass.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace {

struct Procedure {
    SUBCLASSPROC procedure;
    UINT_PTR id;
    DWORD_PTR data;
};

struct Chain {
    WNDPROC own = nullptr;              // the control's own procedure
    std::vector<Procedure> procedures;  // the newest last; removed ones null
    int running = 0;                    // messages of this control being handled
    bool destroyed = false;             // WM_NCDESTROY came
};

// A message on its way down a control's chain: where it is, and the message
// being handled when it came (messages nest when a procedure sends one).
struct Passage {
    HWND control;
    Chain* chain;
    std::size_t next;  // procedures[next - 1] is the next to call; 0: the control's own
    Passage* outer;
};

thread_local std::unordered_map<HWND, Chain> chains;
thread_local Passage* passing = nullptr;

LRESULT CALLBACK RunChain(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

LRESULT PassOn(Passage& passage, UINT message, WPARAM wParam, LPARAM lParam) {
    while (passage.next > 0) {
        const Procedure procedure = passage.chain->procedures[--passage.next];
        if (procedure.procedure != nullptr) {
            return procedure.procedure(passage.control, message, wParam, lParam, procedure.id,
                                       procedure.data);
        }
    }
    return CallWindowProcW(passage.chain->own, passage.control, message, wParam, lParam);
}

// Forgets the chain once the control is gone, and gives the control its own
// procedure back once nothing of the chain is left, if no one has put a
// procedure in front of the chain since; only while none of it runs.
void Tidy(HWND control, Chain& chain) {
    if (chain.running > 0) {
        return;
    }
    if (chain.destroyed) {
        chains.erase(control);
        return;
    }
    std::erase_if(chain.procedures, [](const Procedure& p) { return p.procedure == nullptr; });
    if (chain.procedures.empty() &&
        GetWindowLongPtrW(control, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&RunChain)) {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain.own));
        chains.erase(control);
    }
}

LRESULT CALLBACK RunChain(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = chains.find(control);
    if (found == chains.end()) {
        return DefWindowProcW(control, message, wParam, lParam);  // never: set with its chain
    }
    Chain& chain = found->second;
    chain.destroyed = chain.destroyed || message == WM_NCDESTROY;
    Passage passage{control, &chain, chain.procedures.size(), passing};
    passing = &passage;
    ++chain.running;
    const LRESULT result = PassOn(passage, message, wParam, lParam);
    --chain.running;
    passing = passage.outer;
    // Nodes of the map stay where they are while others come and go.
    Tidy(control, chain);
    return result;
}

Procedure* Find(Chain& chain, SUBCLASSPROC procedure, UINT_PTR id) {
    for (Procedure& p : chain.procedures) {
        if (p.procedure == procedure && p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

}  // namespace

bool SetControlSubclass(HWND control, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
    if (procedure == nullptr ||
        GetWindowThreadProcessId(control, nullptr) != GetCurrentThreadId()) {
        return false;
    }
    auto [found, added] = chains.try_emplace(control);
    Chain& chain = found->second;
    if (added) {
        chain.own = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RunChain)));
        if (chain.own == nullptr) {
            chains.erase(found);
            return false;
        }
    }
    if (Procedure* there = Find(chain, procedure, id)) {
        there->data = data;
    } else {
        // Messages on their way keep their place: nothing is moved below them.
        chain.procedures.push_back({procedure, id, data});
    }
    return true;
}

bool GetControlSubclass(HWND control, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR* data) {
    const auto found = chains.find(control);
    if (found == chains.end()) {
        return false;
    }
    const Procedure* there = Find(found->second, procedure, id);
    if (there != nullptr && data != nullptr) {
        *data = there->data;
    }
    return there != nullptr;
}

void RemoveControlSubclass(HWND control, SUBCLASSPROC procedure, UINT_PTR id) {
    const auto found = chains.find(control);
    if (found == chains.end()) {
        return;
    }
    if (Procedure* there = Find(found->second, procedure, id)) {
        there->procedure = nullptr;  // messages on their way pass over it
        Tidy(control, found->second);
    }
}

LRESULT DefControlSubclassProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    Passage* passage = passing;
    while (passage != nullptr && passage->control != control) {
        passage = passage->outer;
    }
    if (passage == nullptr) {
        return DefWindowProcW(control, message, wParam, lParam);  // called outside a chain
    }
    // A procedure may pass a message on more than once.
    const std::size_t at = passage->next;
    const LRESULT result = PassOn(*passage, message, wParam, lParam);
    passage->next = at;
    return result;
}
