// A screen reader on a thread of its own, with COM started there as a reader
// in another process has it: the controls' client objects asked for through
// the system's accessibility interface and read across apartments, while
// this thread answers. The accessibility and COM libraries are loaded at run
// time: a program that reads with it need not import them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ReadObject {
    std::wstring name;  // "(none)" where the object has none
    long role = 0;      // ROLE_SYSTEM_...; 0 where it has none
};

// Each control's name and role, in order. This thread handles its messages
// until the reader is done; a reader not done within 20 s ends the process,
// as nothing could be read.
std::vector<ReadObject> ReadFromAnotherThread(const std::vector<HWND>& controls);
