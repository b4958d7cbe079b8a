#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/JsonFwd.h"
#include "host/Device.h"
#include "host/drive/Arguments.h"

namespace host {

class Driver;

struct Command {
    std::string_view name;
    std::string_view usage;
    size_t leastWords;
    size_t mostWords;
    /// Adds its findings to `answer`, or throws `CommandError`.
    void (*run)(Driver& driver, const Arguments& arguments, engine::Json& answer);
};

// The commands, by subject. docs/driver.md describes them.
std::span<const Command> inputCommands();
std::span<const Command> inspectionCommands();
std::span<const Command> phoneCommands();
std::span<const Command> gameCommands();

/// The real game with no window or sound, on a virtual clock, doing what it is told.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr double kUsualPatience = 30;
    static constexpr double kUsualSettleBound = 2;

    /// Launches the game and runs its first frame. Throws `StartupError`.
    explicit Driver(const Options& options);

    Device& getDevice() { return _device; }
    bool isAsWindow() const { return _asWindow; }

    /// Runs one command and answers {"ok": true, ...} or {"ok": false, "error": ...}.
    engine::Json execute(std::string_view line);
    /// Answers each line with a line, until the commands end, nobody reads the answers or the game asks to quit.
    void serve(std::istream& commands, std::FILE* answers);

    /// The real seconds for which a frame waits for background work. At 0 results arrive when they do, as in a window,
    /// and runs no longer repeat.
    void setSettleBound(double seconds) { _settleBound = seconds; }

    void runFrame();
    void runFor(double seconds);
    /// Runs frames until `condition` holds; false if `seconds` pass first.
    bool runUntil(const std::function<bool()>& condition, double seconds = kUsualPatience);

    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);

private:
    void letWorkSettle();
    /// As a window presents a frame: drawn with the window's budget for uploads, and not before its time has come.
    void presentFrame();

    Device _device;
    double _settleBound = kUsualSettleBound;
    /// Some work has outlasted our patience during this command, so its further frames don't wait for it.
    bool _stalled = false;
    bool _asWindow = false;
    /// Real time, at which the next frame is due in `asWindow` mode.
    std::chrono::steady_clock::time_point _nextFrame;
};

}  // namespace host
