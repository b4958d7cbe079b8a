/*
 * Passes the body's own exit status through, and catches `StartupError` alone: other exceptions go
 * on to the caller.
 */
#include "host/StartupError.h"

#include <cstdio>
#include <cstdlib>

namespace host {

int reportingStartupErrors(const char* program, int (*body)(int, char**), int argc, char** argv) {
    try {
        return body(argc, argv);
    } catch (const StartupError& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace host
