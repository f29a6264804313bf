// Running a GoogleTest program so that a run which tested nothing cannot pass.
// Under Wine and Node.js a whole program is one ctest test, where a case that
// skipped, or a filter that a rename left matching nothing, would otherwise
// show as passed.
#pragma once

namespace checked_run {

// Takes every --expected_skips=PATTERN[:PATTERN...] out of the arguments, after
// testing::InitGoogleTest: the cases that this run is set up to skip, named by
// full name ("Suite.Case"), '*' and '?' as in --gtest_filter.
void TakeExpectedSkips(int& argc, char** argv);
void TakeExpectedSkips(int& argc, wchar_t** argv);

// RUN_ALL_TESTS, and then the run fails when no case ran, when a pattern of
// --gtest_filter or --expected_skips names no case, when a case skipped that
// no expected pattern names, or when an expected skip did not happen. Lists
// every case that skipped. Listing the tests (--gtest_list_tests) is left as
// it is.
int RunAllTests();

}  // namespace checked_run
