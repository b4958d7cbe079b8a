/*
 * Runs the game frame by frame under commands. `execute` parses a line, finds its command, checks
 * the word count, runs it and turns exceptions into an answer; `serve` repeats that for a stream.
 * Waiting and touching both come down to `runFrame`, which advances the virtual clock, ticks the
 * director and lets background work settle, in that order. In window mode a frame is also paced by
 * the real clock and drawn.
 */
#include "host/drive/Driver.h"

#include <istream>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/render/Frame.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "host/Gestures.h"

using namespace engine;

namespace host {
namespace {

constexpr Size kUsualScreen(750, 1334);

const Command& findCommand(const std::string& name) {
    for (const auto group : {inputCommands(), inspectionCommands(), phoneCommands(), gameCommands()}) {
        const auto command = std::ranges::find(group, name, &Command::name);
        if (command != group.end()) return *command;
    }
    throw CommandError("unknown command \"" + name + "\"");
}

long framesIn(double seconds) {
    // Rounds to the nearest frame: 0.3 seconds is 18 frames, and 0.005 seconds is none.
    return std::lround(seconds / Driver::kFrameSeconds);
}

/// Time and chance are pinned before anything, the server included, can read them.
Device::Setup repeatable(const Options& options) {
    clock::useVirtual(options.time.value_or(clock::now()));
    random::seed(options.seed);
    return Device::Setup::from(Program::kDrive, options);
}

}  // namespace

Driver::Driver(const Options& options) : _device(repeatable(options)), _asWindow(options.asWindow) {
    setDecodingAhead(_asWindow);
    _device.launch(options.size.value_or(kUsualScreen));
    clock::advance(1.0 / 60);
    Director::get().tick(kFrameSeconds);
    letWorkSettle();
    // Like the window's first frame, this one waits for its pictures.
    if (_asWindow) drawFrameOffscreen(kWaitForPictures);
    _nextFrame = std::chrono::steady_clock::now();
}

Json Driver::execute(std::string_view line) {
    _stalled = false;
    Json answer = {{"ok", true}};
    try {
        const Arguments arguments(line);
        const Command& command = findCommand(arguments.command());
        // Commands read their words by index and rely on this check.
        if (arguments.size() < command.leastWords || arguments.size() > command.mostWords) {
            throw CommandError("usage: " + std::string(command.name) + " " + std::string(command.usage));
        }
        command.run(*this, arguments, answer);
    } catch (const CommandError& error) {
        // The answer is built anew, so findings that the command had already added are dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}, {"threw", true}};
    }
    letWorkSettle();
    return answer;
}

void Driver::serve(std::istream& commands, std::FILE* answers) {
    for (std::string line; !Application::isQuitRequested() && std::getline(commands, line);) {
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        std::fprintf(answers, "%s\n", dumpJson(execute(line)).c_str());
        if (std::fflush(answers) != 0) return;
    }
}

void Driver::runFrame() {
    if (_asWindow) std::this_thread::sleep_until(_nextFrame);
    clock::advance(1.0 / 60);
    Director::get().tick(kFrameSeconds);
    letWorkSettle();
    if (_asWindow) presentFrame();
}

void Driver::presentFrame() {
    using RealClock = std::chrono::steady_clock;
    if (!drawFrameOffscreen(kFrameUploadMs)) throw CommandError("cannot draw: there is no OpenGL ES context");
    allocateBetweenFrames();
    // Counting from the later of the two times means that a slow frame delays the ones after it
    // instead of making them hurry to catch up.
    _nextFrame = std::max(_nextFrame, RealClock::now()) + std::chrono::microseconds(1'000'000 / 60);
}

void Driver::runFor(double seconds) {
    for (long frames = framesIn(seconds); frames > 0; --frames) runFrame();
}

bool Driver::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after the last. With 0 seconds it is
    // tested once and no frame runs.
    for (long frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        runFrame();
    }
    return true;
}

void Driver::tap(Vec2 point) {
    for (const TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded}) {
        touch(phase, point);
        runFrame();
    }
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    touch(TouchPhase::kBegan, from);
    // A drag of 0.05 seconds has 3 frames, with moves to 1/3, 2/3 and the whole way, and one more
    // frame after the release.
    const long frames = std::max(1L, framesIn(seconds));
    for (long frame = 1; frame <= frames; ++frame) {
        runFrame();
        touch(TouchPhase::kMoved, mix(from, to, static_cast<float>(frame) / frames));
    }
    touch(TouchPhase::kEnded, to);
    runFrame();
}

/// Results from other threads always arrive in the frame that asked for them, however long they really took.
void Driver::letWorkSettle() {
    // With the flag set this only polls; if the work turns out to be done, the flag clears and the
    // next frame may wait for the full bound again.
    _stalled = !settle(_stalled ? 0 : _settleBound);
}

}  // namespace host
