#include "tests/support/TestProcesses.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace test {
namespace {

/// Shows what the default printer shows of the one test that a child runs, and leaves the program's header and totals
/// to the parent, which prints them once for all.
class OneTestPrinter : public testing::EmptyTestEventListener {
public:
    explicit OneTestPrinter(testing::TestEventListener* printer) : _printer(printer) {}

    void OnTestStart(const testing::TestInfo& test) override { _printer->OnTestStart(test); }
    void OnTestPartResult(const testing::TestPartResult& result) override { _printer->OnTestPartResult(result); }
    void OnTestEnd(const testing::TestInfo& test) override { _printer->OnTestEnd(test); }

private:
    std::unique_ptr<testing::TestEventListener> _printer;
};

/// Output still buffered at a fork would be written by both processes.
pid_t forkCleanly() {
    std::fflush(nullptr);
    return fork();
}

/// The child's status as waitpid gives it, or nothing when there is no such child.
std::optional<int> waitFor(pid_t child) {
    int status = 0;
    while (child > 0) {
        if (waitpid(child, &status, 0) == child) return status;
        if (errno != EINTR) break;
    }
    return std::nullopt;
}

/// The full names of the tests that the flags select, as the framework itself chooses them (filter, disabled tests and
/// shards), in their order of registration. It asks a child, so that this process never runs a test. Nothing on error.
std::optional<std::vector<std::string>> selectedTests() {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    const pid_t child = forkCleanly();
    if (child == 0) {
        close(ends[0]);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);  // The listing itself.
        GTEST_FLAG_SET(list_tests, true);
        GTEST_FLAG_SET(output, "");
        if (RUN_ALL_TESTS() != 0) _exit(EXIT_FAILURE);
        std::string names;
        const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
        for (int i = 0; i < unit.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *unit.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const testing::TestInfo& test = *suite.GetTestInfo(j);
                if (test.should_run()) names += std::string(test.test_suite_name()) + "." + test.name() + "\n";
            }
        }
        for (size_t done = 0; done < names.size();) {
            const ssize_t written = write(ends[1], names.data() + done, names.size() - done);
            if (written <= 0) _exit(EXIT_FAILURE);
            done += static_cast<size_t>(written);
        }
        _exit(EXIT_SUCCESS);
    }
    close(ends[1]);
    std::string names;
    char buffer[4096];
    for (ssize_t count; child > 0 && (count = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            names.append(buffer, static_cast<size_t>(count));
        else if (errno != EINTR)
            break;
    }
    close(ends[0]);
    if (waitFor(child) != 0) return std::nullopt;
    std::vector<std::string> tests;
    for (size_t start = 0, end; (end = names.find('\n', start)) != std::string::npos; start = end + 1) {
        tests.push_back(names.substr(start, end - start));
    }
    return tests;
}

/// Narrows this child's flags to one test, and its output to that test's lines.
void becomeChildFor(const std::string& test) {
    GTEST_FLAG_SET(filter, test);
    // The parent has already taken this shard's share; the child's one test would be counted again.
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    unsetenv("GTEST_SHARD_STATUS_FILE");
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_xml_generator());
    if (testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer())) {
        listeners.Append(new OneTestPrinter(printer));
    }
}

/// Why a child failed, unless it has said so itself: the framework exits with 1 after it has reported a failure, and
/// so does a sanitizer. Empty for a child that passed.
std::string howItEnded(int status) {
    if (WIFSIGNALED(status)) {
        return "killed by signal " + std::to_string(WTERMSIG(status)) + ": " + strsignal(WTERMSIG(status));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) > EXIT_FAILURE) {
        return "exit code " + std::to_string(WEXITSTATUS(status));
    }
    return {};
}

std::string counted(size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

std::optional<int> runEachTestInAProcess() {
    if (GTEST_FLAG_GET(list_tests)) return std::nullopt;
    std::optional<std::vector<std::string>> tests = selectedTests();
    if (!tests) {
        std::fprintf(stderr, "The tests could not be listed; they run in this one process.\n");
        return std::nullopt;
    }
    if (tests->size() <= 1) return std::nullopt;

    if (GTEST_FLAG_GET(filter) != "*") std::printf("Note: Google Test filter = %s\n", GTEST_FLAG_GET(filter).c_str());
    if (GTEST_FLAG_GET(shuffle)) {
        int seed = GTEST_FLAG_GET(random_seed);
        if (seed == 0) seed = static_cast<int>(std::random_device()() % 99999) + 1;  // The framework's range.
        std::printf("Note: Randomizing tests' orders with a seed of %d .\n", seed);
        std::shuffle(tests->begin(), tests->end(), std::mt19937(static_cast<unsigned>(seed)));
    }
    if (!GTEST_FLAG_GET(output).empty()) {
        std::printf("Note: --gtest_output is written only when a single test runs.\n");
    }
    std::set<std::string> suites;
    for (const std::string& test : *tests) suites.insert(test.substr(0, test.find('.')));
    const std::string all = counted(tests->size(), "test") + " from " + counted(suites.size(), "test suite");
    std::printf("[==========] Running %s, each in a process of its own.\n", all.c_str());

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> failed;
    size_t ran = 0;
    for (const std::string& test : *tests) {
        const pid_t child = forkCleanly();
        if (child == 0) {
            becomeChildFor(test);
            return std::nullopt;
        }
        const std::optional<int> status = waitFor(child);
        if (!status) {
            std::printf("[  FAILED  ] %s (could not be started: %s)\n", test.c_str(), std::strerror(errno));
        } else if (const std::string reason = howItEnded(*status); !reason.empty()) {
            std::printf("[  FAILED  ] %s (%s)\n", test.c_str(), reason.c_str());
        }
        ++ran;
        if (status == 0) continue;
        failed.push_back(test);
        if (GTEST_FLAG_GET(fail_fast)) break;
    }
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();

    std::printf("[==========] %s ran. (%lld ms total)\n", counted(ran, "test").c_str(),
                static_cast<long long>(milliseconds));
    std::printf("[  PASSED  ] %s.\n", counted(ran - failed.size(), "test").c_str());
    if (failed.empty()) return EXIT_SUCCESS;
    std::printf("[  FAILED  ] %s, listed below:\n", counted(failed.size(), "test").c_str());
    for (const std::string& test : failed) std::printf("[  FAILED  ] %s\n", test.c_str());
    std::printf("\n%2zu FAILED %s\n", failed.size(), failed.size() == 1 ? "TEST" : "TESTS");
    return EXIT_FAILURE;
}

}  // namespace test
