/*
 * Reports on the game without steering it: the nodes of the scene, its events, a picture and
 * timings. `tree` and `stats` both go through the scene with `surveyScene`, the first to list the
 * nodes and the second to count them. Only `stats` runs frames of the driver; the others look at
 * the state that the last command left.
 */
#include <chrono>

#include "engine/core/Missing.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Frame.h"
#include "engine/render/TextureCache.h"
#include "host/drive/Driver.h"
#include "host/drive/SceneSurvey.h"
#include "host/java/DesktopJava.h"

using namespace engine;

namespace host {
namespace {

constexpr const char* kCannotDraw = "cannot draw: there is no OpenGL ES context";

// `stepsPerUnit` sets the precision: with 10, 12.34 becomes 123 steps and then 12.3.
double rounded(double value, double stepsPerUnit) {
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

void tree(Driver&, const Arguments&, Json& answer) {
    Json& nodes = answer["nodes"] = Json::array();
    for (const auto& [node, depth] : surveyScene()) {
        const Rect box = node->getWorldBoundingBox();
        Json sides = Json::array();
        for (const float side : {box.minX(), box.minY(), box.size.width, box.size.height})
            sides.push_back(rounded(side, 10));
        const TextSize size = textSizeOf(*node);
        nodes.push_back({{"class", classNameOf(*node)},
                         {"name", node->getName()},
                         {"text", textOf(*node)},
                         {"lines", lineCountOf(*node)},
                         {"fontSize", rounded(size.asSet, 10)},
                         {"shrink", rounded(size.shrink, 100)},
                         {"lineTexts", lineTextsOf(*node)},
                         {"box", std::move(sides)},
                         {"depth", depth}});
    }
}

void events(Driver& driver, const Arguments&, Json& answer) {
    Json& list = answer["events"] = Json::array();
    for (const auto& [name, params] : driver.getDevice().getJava().takeEvents()) {
        const Json parsed = tryParseJson(params).value_or(Json());
        // Parameters that are not a JSON object, or do not parse at all, are listed as an empty
        // object, so readers can rely on the type.
        list.push_back({{"name", name}, {"params", parsed.is_object() ? parsed : Json::object()}});
    }
    answer["missing"] = takeMissing();
}

void shot(Driver& driver, const Arguments& arguments, Json&) {
    // As a window, the frame that has been drawn, as it was.
    const Image frame = driver.isAsWindow() ? readLastFrame() : captureFrame();
    if (frame.isEmpty()) throw CommandError(kCannotDraw);
    // Empty when the picture codecs could not be loaded, which must not leave an empty file that looks like a shot.
    const std::string png = frame.encodePng();
    if (png.empty() || !files::write(arguments.word(0), png)) throw CommandError("cannot write " + arguments.word(0));
}

void stats(Driver& driver, const Arguments& arguments, Json& answer) {
    using RealClock = std::chrono::steady_clock;
    // At least one frame, as the averages below divide by this number.
    const auto frames = static_cast<int>(arguments.number(0, 1, 1e6));
    // The counter is a running total, so the share of these frames is the difference between two
    // readings.
    const double physicsBefore = PhysicsWorld::getBusySeconds();
    std::chrono::duration<double, std::milli> ticking{};
    double submitMs = 0;
    int drawCalls = 0;

    for (int frame = 0; frame < frames; ++frame) {
        const auto start = RealClock::now();
        driver.runFrame();
        // Covers the whole of `runFrame`, the wait for background work included, but not the
        // drawing call below.
        ticking += RealClock::now() - start;
        const std::optional<FrameStats> drawn = drawFrameOffscreen();
        if (!drawn) throw CommandError(kCannotDraw);
        submitMs += drawn->submitMs;
        // Draw calls are reported for the worst frame, while the times are averages.
        drawCalls = std::max(drawCalls, drawn->drawCalls);
    }

    const double physicsMs = 1000 * (PhysicsWorld::getBusySeconds() - physicsBefore);
    answer["drawCalls"] = drawCalls;
    answer["nodes"] = surveyScene().size();
    answer["textureBytes"] = TextureCache::get().getTotalBytes();
    answer["physicsMs"] = rounded(physicsMs / frames, 1000);
    // Physics runs inside the tick, so its share is taken out. With 10 frames, 50 ms of ticking
    // and 20 ms of physics, `physicsMs` is 2 and `updateMs` is 3.
    answer["updateMs"] = rounded((ticking.count() - physicsMs) / frames, 1000);
    answer["submitMs"] = rounded(submitMs / frames, 1000);
}

constexpr Command kCommands[] = {
    {"tree", "", 0, 0, tree},
    {"events", "", 0, 0, events},
    {"shot", "FILE", 1, 1, shot},
    {"stats", "FRAMES", 1, 1, stats},
};

}  // namespace

std::span<const Command> inspectionCommands() {
    return kCommands;
}

}  // namespace host
