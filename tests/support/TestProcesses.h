#pragma once

#include <optional>

namespace test {

/// Runs each selected test in a process of its own, forked from this one before any test has run, as CTest runs them.
/// A test program run by hand, whole, filtered or shuffled, so gives each test's own verdict: no test sees the
/// singletons, settings, caches or files that another left behind, and a crash fails only the test that crashed.
///
/// Call it once, after the flags have been parsed and before anything has started a thread. In the parent it returns
/// the program's exit code. It returns nothing in each child, whose flags then select its one test, and when the tests
/// are only listed or there is at most one to run: the caller then runs them here, as an ordinary test program does.
std::optional<int> runEachTestInAProcess();

}  // namespace test
