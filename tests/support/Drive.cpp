/*
 * Starts the game as a child process and talks to it over two pipes: one command line goes to its
 * standard input, and one line of JSON comes back from its standard output. Everything goes
 * through `ask`, which waits for the answer before it returns, so commands never overlap. `quit`
 * and `kill` both end in `awaitExit`, which closes the streams, so no command may follow them.
 */
#include "tests/support/Drive.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/io/Files.h"

using namespace engine;

namespace test {
namespace {

std::vector<std::string> commandLine(const Drive::Options& options) {
    std::vector<std::string> words = {
        files::getInstallPath() + "bin/trundle-drive", "--data-dir=" + Drive::dataFolder(options.device),
        "--seed=" + std::to_string(options.seed), "--time=" + std::to_string(options.time)};
    if (!options.config.is_null()) {
        const std::string file = files::getWritablePath() + options.device + ".json";
        files::write(file, dumpJson(options.config));
        words.push_back("--config=" + file);
    }
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    return words;
}

}  // namespace

Drive::Drive(const Options& options) : _afterWait(options.afterWait) {
    // Writing to a game that has died then fails instead of ending the test process, and `ask`
    // reports the death when it finds no answer.
    std::signal(SIGPIPE, SIG_IGN);
    // The child inherits this. The 0 keeps a time zone that is already set.
    setenv("TZ", "UTC", 0);
    int input[2], output[2];
    // Close-on-exec keeps the original ends out of the child; the copies that `adddup2` makes stay
    // open. Were the child to hold the writing end of its own input, it would never see that input
    // end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");

    std::vector<std::string> words = commandLine(options);
    std::vector<char*> argv;
    // These point into `words`, which must stay unchanged until the process has been spawned.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t plumbing;
    posix_spawn_file_actions_init(&plumbing);
    posix_spawn_file_actions_adddup2(&plumbing, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&plumbing, output[1], STDOUT_FILENO);
    const int error = posix_spawn(&_process, argv[0], &plumbing, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&plumbing);
    if (error != 0) throw std::runtime_error("cannot start " + words[0]);

    close(input[0]);
    // With this end still open here, reading the answers of a dead game would block instead of
    // reaching the end of the file.
    close(output[1]);
    _commands = fdopen(input[1], "w");
    _answers = fdopen(output[0], "r");
}

std::string Drive::dataFolder(const std::string& device) {
    return files::getWritablePath() + device + "/";
}

void Drive::carryProfiles(const std::string& from, const std::string& to) {
    const std::string profiles = files::readText(dataFolder(from) + "profiles");
    ASSERT_FALSE(profiles.empty()) << "nobody has signed in on " << from;
    files::write(dataFolder(to) + "profiles", profiles, files::Access::kOwnerOnly);
}

Json Drive::ask(const std::string& command) {
    std::fprintf(_commands, "%s\n", command.c_str());
    std::fflush(_commands);
    std::string line;
    for (int letter; (letter = std::fgetc(_answers)) != '\n'; line += static_cast<char>(letter)) {
        if (letter == EOF) throw std::runtime_error("the game died on: " + command);
    }
    return Json::parse(line);
}

Json Drive::run(const std::string& command) {
    Json answer = ask(command);
    if (answer["ok"] != true) {
        // Asks for the state through `ask`, since `run` would call itself again if that failed
        // too.
        throw std::runtime_error(command + ": " + opt(answer, "error", "") + "; state: " + ask("state").dump());
    }
    return answer;
}

void Drive::wait(double seconds) {
    run("wait " + std::to_string(seconds));
    // `press` comes through here as well, so the callback also runs between a target's appearance
    // and the tap on it.
    if (_afterWait) _afterWait(*this);
}

void Drive::press(const std::string& target) {
    until(target);
    wait(0.6);
    run("tap " + quoted(target));
}

void Drive::quit() {
    if (_process != 0) {
        // This is the raw status of `waitpid`: 0 means exit code 0 and no signal.
        EXPECT_EQ(awaitExit(), 0) << "the game did not quit cleanly";
    }
}

void Drive::kill() {
    // Besides sparing a second wait, this keeps 0 from `::kill`, which would signal the whole
    // process group of the test.
    if (_process == 0) return;
    ::kill(_process, SIGKILL);
    awaitExit();
}

int Drive::awaitExit() {
    // Ends the game's input, which is what asks it to quit. The answers stay open until it has
    // gone, so that it can still write while it shuts down.
    std::fclose(_commands);
    int status = 0;
    // Zeroing the id makes a later `quit`, such as the destructor's after a `kill`, do nothing.
    waitpid(std::exchange(_process, 0), &status, 0);
    std::fclose(_answers);
    return status;
}

}  // namespace test
