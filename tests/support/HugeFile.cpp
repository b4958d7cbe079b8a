#include "tests/support/HugeFile.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"

namespace test {

bool makeHugeFile(const std::string& path, const std::string& start) {
    return engine::files::write(path, start) && ::truncate(path.c_str(), kHugeFileBytes) == 0;
}

bool withLittleMemory(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        const rlimit small = {1LL << 30, 1LL << 30};
        ::setrlimit(RLIMIT_AS, &small);
#endif
        // Nothing may unwind out of the child, which would then go on with the tests as if it were this process.
        try {
            ::_exit(check() ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace test
