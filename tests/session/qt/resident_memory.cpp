/*
 * Reads the resident memory from Linux's proc file system, going word by word until the label with
 * the figure turns up.
 */
#include "resident_memory.h"

#include <fstream>
#include <string>

std::optional<long> ResidentKiB() {
    // "VmRSS:    12345 kB" in the process's status.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kib = 0;
            if (status >> kib) {
                return kib;
            }
            break;
        }
    }
    return std::nullopt;
}
