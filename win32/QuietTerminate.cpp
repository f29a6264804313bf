// What the C++ run-time does when an exception escapes everything: the
// program's windows stop every exception at their window procedures, so this
// is never reached in practice. Its default handler would print the
// exception's demangled type to a console that a windowed program does not
// have; that handler's demangler alone would take a tenth of the program's
// size. Linked into the executable itself, so that the run-time's own is not.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    std::abort();
}

}  // namespace __gnu_cxx
