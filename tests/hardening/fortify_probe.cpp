// Copies its argument into a 16-byte buffer. Built with _FORTIFY_SOURCE, the
// copy goes through the checked __strcpy_chk (glibc's; libssp's with MinGW),
// which stops the program on a longer argument instead of letting it overwrite
// the stack. The hardening check reads that import (or, linked statically, that
// symbol) to see that fortification reaches the compiler: a program with no
// call of this kind cannot show it.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    char buffer[16] = {};
    if (argc > 1) {
        std::strcpy(buffer, argv[1]);
    }
    std::puts(buffer);
    return 0;
}
