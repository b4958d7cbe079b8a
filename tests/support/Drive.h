#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace test {

/// Noon UTC on Wednesday 6 January 2027.
constexpr long kUsualStartTime = 1'799'236'800;

/// A running `trundle-drive`. Its data folder lies in the test's own, so a second Drive with the same `device` is a
/// relaunch, and one with another `device` is another phone.
class Drive {
public:
    struct Options {
        std::string device = "phone";
        int seed = 1;
        long time = kUsualStartTime;
        engine::Json config;  ///< Laid over the remote configuration.
        std::vector<std::string> arguments;
        std::function<void(Drive&)> afterWait;  ///< A chance to look at whatever `wait` has brought up.
    };

    Drive() : Drive(Options()) {}
    explicit Drive(const Options& options);
    Drive(const Drive&) = delete;
    Drive& operator=(const Drive&) = delete;
    ~Drive() { quit(); }

    /// With a trailing slash. A test can put files there before the launch.
    static std::string dataFolder(const std::string& device = "phone");
    /// The player takes their sign-in profiles, secrets and all, to another phone, where they then sign in as
    /// themselves. Without them, a profile of the same name is somebody else's.
    static void carryProfiles(const std::string& from, const std::string& to);

    /// The answer, whatever it is. Throws, and so ends the test, if the game has died.
    engine::Json ask(const std::string& command);
    /// Throws unless the answer is ok.
    engine::Json run(const std::string& command);

    engine::Json state() { return run("state"); }
    bool sees(const std::string& target) { return ask("until " + quoted(target) + " 0")["ok"]; }
    void until(const std::string& target) { run("until " + quoted(target)); }
    void wait(double seconds);
    /// False if the target does not show.
    bool tapIfSeen(const std::string& target) { return ask("tap " + quoted(target))["ok"]; }
    /// Waits for the target to appear and come to rest, then taps it.
    void press(const std::string& target);

    int getProcessId() const { return _process; }

    /// Ends the input and expects a clean exit.
    void quit();
    /// No warning and no chance to save.
    void kill();

private:
    static std::string quoted(const std::string& text) { return engine::Json(text).dump(); }
    int awaitExit();

    std::function<void(Drive&)> _afterWait;
    int _process = 0;
    std::FILE* _commands = nullptr;
    std::FILE* _answers = nullptr;
};

}  // namespace test
