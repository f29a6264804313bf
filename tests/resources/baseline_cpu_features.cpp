// Preloaded (LD_PRELOAD) into a Qt program, this makes Qt take only the code
// paths that every x86-64 processor has: its drawing and conversions then run
// as on the oldest machine, whatever this one has. Qt 6 keeps the processor
// features it found in the exported word qt_cpu_features, which Qt Gui reads
// through the dynamic linker, so a definition loaded first is the one it
// sees. QT_NO_CPU_FEATURE should do the same, but Qt 6.4.2 ignores it: it
// compares each name given with names that start with a space.
#include <cstdint>

// Bit 0 is SSE2, the one feature every x86-64 processor has; bit 63 says the
// word is filled in, so that nothing detects the features again.
extern "C" {
std::uint64_t qt_cpu_features[1] = {(std::uint64_t{1} << 63) | 1};
}
