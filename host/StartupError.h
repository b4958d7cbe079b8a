#pragma once

#include <stdexcept>

namespace host {

/// Why the game cannot start, as one line for the person who started it.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs a program's body and turns a failure to start into a line on standard error and an exit status.
int reportingStartupErrors(const char* program, int (*body)(int, char**), int argc, char** argv);

}  // namespace host
