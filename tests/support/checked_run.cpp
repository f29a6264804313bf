/*
 * Wraps RUN_ALL_TESTS so that the exit code also reflects which cases ran and which skipped.
 * TakeExpectedSkips moves the flag's patterns from the command line into one static list, which
 * RunAllTests reads, so it has to be called first. After the run the registered cases are
 * collected with their results, their names are matched against the filter's and the expected
 * patterns, and each mismatch becomes a fault line.
 */
#include "checked_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace checked_run {

namespace {

std::vector<std::string>& ExpectedSkips() {
    static std::vector<std::string> patterns;
    return patterns;
}

// An empty text gives one empty part, and "a::b" gives "a", "" and "b", so the callers drop empty
// patterns themselves.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + 1);
    }
}

// '*' any run of characters, '?' any one, as GoogleTest's filters read them.
bool Matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) {
        return name.empty();
    }
    if (pattern.front() == '*') {
        // The star tries to swallow 0, 1, 2 and more characters, up to the whole name, and the
        // rest of the pattern must match what is left. For "A*c" against "Abc" the empty run
        // fails, then the star takes "b" and "c" matches.
        for (std::size_t skipped = 0; skipped <= name.size(); ++skipped) {
            if (Matches(pattern.substr(1), name.substr(skipped))) {
                return true;
            }
        }
        return false;
    }
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           Matches(pattern.substr(1), name.substr(1));
}

// Compacts argv in place: kept is the next free slot, starting at 1 so that the program's name
// stays where it is.
template <class Char> void Take(int& argc, Char** argv) {
    constexpr std::string_view flag = "--expected_skips=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string argument;
        for (const Char* c = argv[i]; *c != 0; ++c) {
            // Patterns are ASCII; anything else cannot be the flag.
            argument += static_cast<unsigned>(*c) < 0x80 ? static_cast<char>(*c) : '\x7f';
        }
        if (argument.starts_with(flag)) {
            for (std::string& pattern :
                 Split(std::string_view(argument).substr(flag.size()), ':')) {
                if (!pattern.empty()) {
                    ExpectedSkips().push_back(std::move(pattern));
                }
            }
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
}

struct Case {
    std::string name;
    const testing::TestResult* result;  // null when the case did not run
};

std::vector<Case> EveryCase() {
    std::vector<Case> cases;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& info = *suite.GetTestInfo(t);
            // should_run() is false for a case that the filter leaves out or that is disabled. Its
            // name still goes into the list, so that a pattern naming it counts as naming a case.
            cases.push_back({std::string(suite.name()) + "." + info.name(),
                             info.should_run() ? info.result() : nullptr});
        }
    }
    return cases;
}

bool NamesACase(const std::string& pattern, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        if (Matches(pattern, c.name)) {
            return true;
        }
    }
    return false;
}

bool Expected(const std::string& name) {
    for (const std::string& pattern : ExpectedSkips()) {
        if (Matches(pattern, name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TakeExpectedSkips(int& argc, char** argv) {
    Take(argc, argv);
}

void TakeExpectedSkips(int& argc, wchar_t** argv) {
    Take(argc, argv);
}

int RunAllTests() {
    const int result = RUN_ALL_TESTS();
    if (GTEST_FLAG_GET(list_tests)) {
        return result;
    }
    const std::vector<Case> cases = EveryCase();
    std::vector<std::string> faults;

    // A pattern that names nothing, say after a rename, would quietly narrow the run.
    const std::string filter = GTEST_FLAG_GET(filter);
    // Before the '-' stand the patterns to run, after it those to leave out, and both are checked
    // alike: "A.*:B.x-A.slow" yields three patterns, and each has to match a registered case.
    for (const std::string& part : Split(filter, '-')) {
        for (const std::string& pattern : Split(part, ':')) {
            if (!pattern.empty() && !NamesACase(pattern, cases)) {
                faults.push_back("--gtest_filter's pattern " + pattern + " names no case");
            }
        }
    }
    for (const std::string& pattern : ExpectedSkips()) {
        if (!NamesACase(pattern, cases)) {
            faults.push_back("--expected_skips's pattern " + pattern + " names no case");
        }
    }

    int ran = 0;
    std::vector<std::string> skipped;
    for (const Case& c : cases) {
        if (c.result == nullptr) {
            continue;
        }
        if (c.result->Skipped()) {
            skipped.push_back(c.name);
            const bool expected = Expected(c.name);
            std::printf("[ CHECKED  ] skipped%s: %s\n", expected ? " as expected" : "",
                        c.name.c_str());
            if (!expected) {
                faults.push_back(c.name + " skipped, and the run does not expect it");
            }
        } else {
            ++ran;
        }
    }
    // A pattern may match several cases; one skip among them is enough.
    for (const std::string& pattern : ExpectedSkips()) {
        bool happened = false;
        for (const std::string& name : skipped) {
            happened = happened || Matches(pattern, name);
        }
        if (!happened) {
            faults.push_back("the run expects " + pattern + " to skip, and nothing named so did");
        }
    }
    if (ran == 0) {
        faults.push_back("no case ran");
    }

    for (const std::string& fault : faults) {
        std::printf("[ CHECKED  ] FAILED: %s\n", fault.c_str());
    }
    std::fflush(stdout);
    // A fault forces exit code 1 even when GoogleTest passed; without faults its own result
    // stands, so a failed test still fails the run.
    return faults.empty() ? result : 1;
}

}  // namespace checked_run
