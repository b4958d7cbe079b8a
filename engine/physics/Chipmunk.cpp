/*
 * Creates physics spaces, first making and freeing one with standard output diverted to /dev/null.
 */
#include "engine/physics/Chipmunk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

void swallowBanner() {
    std::fflush(stdout);
    const int output = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (output < 0) return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    cpSpaceFree(cpSpaceNew());
    // The banner may still be buffered; flushed after the descriptor is restored, it would appear
    // on the real output.
    std::fflush(stdout);
    dup2(output, STDOUT_FILENO);
    close(output);
}

}  // namespace

cpSpace* newQuietSpace() {
    static std::once_flag once;
    std::call_once(once, swallowBanner);
    return cpSpaceNew();
}

}  // namespace engine
