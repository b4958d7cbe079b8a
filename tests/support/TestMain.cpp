/*
 * Prepares a test process: a fixed locale and a fresh writable folder, removed after the tests. A
 * parent that has run its tests in children returns their verdict before any of this.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/TaskQueue.h"
#include "tests/support/TestProcesses.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (const std::optional<int> verdict = test::runEachTestInAProcess()) return *verdict;

    setenv("LC_ALL", "C", 1);  // The game follows the system's language, and tests read its texts.

    std::string folder = std::filesystem::temp_directory_path() / "trundle-test-XXXXXX";
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;
    engine::files::setWritablePath(folder);

    const int result = RUN_ALL_TESTS();
    // Queued file work has to finish first, or it could still write into the folder being removed.
    engine::TaskQueue::io().drain();
    engine::files::removeDirectory(folder);
    return result;
}
