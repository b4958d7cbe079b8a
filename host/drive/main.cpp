#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "host/StartupError.h"
#include "host/drive/Driver.h"

using namespace host;

namespace {

/// Keeps standard output for the answers: whatever else anything prints there goes to standard error.
std::FILE* reserveStandardOutput() {
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    if (!answers) throw StartupError("there is no standard output to answer on");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

int drive(int argc, char** argv) {
    const std::optional<Options> options = Options::parse(Program::kDrive, argc, argv);
    if (!options) return 0;

    std::signal(SIGPIPE, SIG_IGN);  // A reader that leaves early ends the run below, in good order.
    std::FILE* answers = reserveStandardOutput();
    Driver(*options).serve(std::cin, answers);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return reportingStartupErrors("trundle-drive", drive, argc, argv);
}
