// The bytes the process holds on its heaps: every block in use of every heap
// of the process (GetProcessHeaps, HeapWalk), whoever allocated it: the C
// runtime's malloc and new, the system's DLLs, the program's own code. For
// telling a leak on the heap from memory the system keeps.
#pragma once

#include <optional>
#include <string>

// Nothing where a heap cannot be walked.
std::optional<long long> HeapBytesInUse();

// Allocates and frees blocks through malloc, new and HeapAlloc, and checks
// that the count sees each; what it does not see, or empty.
std::string HeapCountingFault();
