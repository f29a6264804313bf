// Times whole Windows processes, start to exit, with the performance counter.
// Runs of the programs are interleaved so that drift on the machine affects
// them alike, after one unmeasured run each; prints the median, min and max of
// each and the ratio of its median to the first program's, the baseline, and
// then the last program's ratio to each of the others: the program against
// each of its floors. The programs inherit the environment,
// TYVOLAN_EXIT_AFTER_FIRST_PAINT included.
//
//   process_bench RUNS NAME=PATH [NAME=PATH ...]
#include <windows.h>

#include "bench/support/Statistics.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Program {
    std::wstring name;
    std::wstring path;
    std::vector<double> millis;
};

double Now() {
    static const double ticksPerMilli = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1e3;
    }();
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    return static_cast<double>(ticks.QuadPart) / ticksPerMilli;
}

bool RunOnce(Program& program) {
    std::wstring commandLine = L"\"" + program.path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const double start = Now();
    if (!CreateProcessW(program.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &info)) {
        std::fwprintf(stderr, L"cannot start %ls: error %lu\n", program.path.c_str(),
                      GetLastError());
        return false;
    }
    WaitForSingleObject(info.hProcess, INFINITE);
    const double elapsed = Now() - start;
    DWORD code = 1;
    GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    if (code != 0) {
        std::fwprintf(stderr, L"%ls did not exit cleanly (exit code %lu)\n", program.name.c_str(),
                      code);
        return false;
    }
    program.millis.push_back(elapsed);
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fwprintf(stderr, L"usage: %ls RUNS NAME=PATH [NAME=PATH ...]\n", argv[0]);
        return 2;
    }
    const int runs = std::wcstol(argv[1], nullptr, 10);
    if (runs < 1) {
        std::fwprintf(stderr, L"RUNS must be a positive number\n");
        return 2;
    }
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::wstring arg = argv[i];
        const auto eq = arg.find(L'=');
        if (eq == std::wstring::npos || eq == 0 || eq + 1 == arg.size()) {
            std::fwprintf(stderr, L"expected NAME=PATH, got '%ls'\n", arg.c_str());
            return 2;
        }
        programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}});
    }
    // One unmeasured run each warms the file cache, Wine's and the fonts'.
    for (auto& program : programs) {
        if (!RunOnce(program)) {
            return 1;
        }
        program.millis.clear();
    }
    for (int run = 0; run < runs; ++run) {
        for (auto& program : programs) {
            if (!RunOnce(program)) {
                return 1;
            }
        }
    }
    const bench::Summary base = bench::Summarise(programs.front().millis);
    std::wprintf(L"%-24ls %6ls %10ls %10ls %10ls %7ls\n", L"program", L"runs", L"ms median", L"min",
                 L"max", L"ratio");
    for (const auto& program : programs) {
        const bench::Summary time = bench::Summarise(program.millis);
        std::wprintf(L"%-24ls %6zu %10.2f %10.2f %10.2f %7.3f\n", program.name.c_str(),
                     program.millis.size(), time.median, time.min, time.max,
                     time.median / base.median);
    }
    const Program& last = programs.back();
    const double lastMedian = bench::Summarise(last.millis).median;
    for (std::size_t i = 0; i + 1 < programs.size(); ++i) {
        std::wprintf(L"%ls / %ls, medians: %.2f\n", last.name.c_str(), programs[i].name.c_str(),
                     lastMedian / bench::Summarise(programs[i].millis).median);
    }
    return 0;
}
