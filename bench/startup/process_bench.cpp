// Times whole processes, exec to exit, and reads their peak resident memory.
// Runs of the programs are interleaved so that drift on the machine affects
// them alike; prints the median, min and max of each and the ratios of the
// medians to the first program's, which is the baseline.
//
//   process_bench RUNS NAME=PATH [NAME=PATH ...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/support/Statistics.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::string path;
    std::vector<double> millis;
    std::vector<double> peakKiB;
};

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool RunOnce(Program& program) {
    const double start = Now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return false;
    }
    if (pid == 0) {
        // The programs' own chatter would drown the table.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("wait4");
        return false;
    }
    const double elapsed = Now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly (status %d)\n", program.name.c_str(), status);
        return false;
    }
    program.millis.push_back(elapsed);
    program.peakKiB.push_back(static_cast<double>(usage.ru_maxrss));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PATH [NAME=PATH ...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    if (runs < 1) {
        std::fprintf(stderr, "RUNS must be a positive number\n");
        return 2;
    }
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == arg.size()) {
            std::fprintf(stderr, "expected NAME=PATH, got '%s'\n", arg.c_str());
            return 2;
        }
        programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}});
    }
    // One unmeasured run each warms the page cache and font caches.
    for (auto& program : programs) {
        if (!RunOnce(program)) {
            return 1;
        }
        program.millis.clear();
        program.peakKiB.clear();
    }
    for (int run = 0; run < runs; ++run) {
        for (auto& program : programs) {
            if (!RunOnce(program)) {
                return 1;
            }
        }
    }
    const bench::Summary baseTime = bench::Summarise(programs.front().millis);
    const bench::Summary baseMemory = bench::Summarise(programs.front().peakKiB);
    std::printf("%-24s %10s %10s %10s %7s %12s %10s %10s %7s\n", "program", "ms median", "min",
                "max", "ratio", "peak KiB", "min", "max", "ratio");
    for (const auto& program : programs) {
        const bench::Summary time = bench::Summarise(program.millis);
        const bench::Summary memory = bench::Summarise(program.peakKiB);
        std::printf("%-24s %10.2f %10.2f %10.2f %7.3f %12.0f %10.0f %10.0f %7.3f\n",
                    program.name.c_str(), time.median, time.min, time.max,
                    time.median / baseTime.median, memory.median, memory.min, memory.max,
                    memory.median / baseMemory.median);
    }
    return 0;
}
