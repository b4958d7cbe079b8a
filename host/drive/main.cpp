#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "engine/io/Json.h"
#include "engine/scene/Application.h"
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
    Driver driver(*options);
    for (std::string line; !engine::Application::isQuitRequested() && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        std::fprintf(answers, "%s\n", engine::dumpJson(driver.execute(line)).c_str());
        if (std::fflush(answers) != 0) break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return reportingStartupErrors("trundle-drive", drive, argc, argv);
}
