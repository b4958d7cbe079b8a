/*
 * Turns the driver's words into touches, keys, text and gestures, and into waits. `back`, `type`
 * and `shake` run one frame after their input, so that the scene can react before the answer goes
 * out, whereas `finger` runs none. The functions rely on the word counts in `kCommands`, which
 * `execute` checks first.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"
#include "host/Gestures.h"
#include "host/drive/Driver.h"
#include "host/drive/SceneSurvey.h"

using namespace engine;

namespace host {
namespace {

constexpr int kPinchMoves = 6;

void wait(Driver& driver, const Arguments& arguments, Json&) {
    driver.runFor(arguments.seconds(0));
}

void until(Driver& driver, const Arguments& arguments, Json&) {
    const std::string& target = arguments.word(0);
    const double patience = arguments.size() > 1 ? arguments.seconds(1) : Driver::kUsualPatience;
    if (!driver.runUntil([&] { return findTarget(target) != nullptr; }, patience)) {
        throw CommandError("\"" + target + "\" did not appear");
    }
}

void tap(Driver& driver, const Arguments& arguments, Json&) {
    // Two words are read as a point, so a target name with a blank in it needs quotes.
    if (arguments.size() == 2) return driver.tap(arguments.point(0));
    const Node* node = findTarget(arguments.word(0));
    if (!node) throw CommandError("no \"" + arguments.word(0) + "\" on screen");
    // Aims at the part on screen: a node from x = -100 to 100 is tapped at 50 if the visible area
    // starts at 0.
    driver.tap(node->getWorldBoundingBox().intersection(Director::get().getVisibleRect()).center());
}

void drag(Driver& driver, const Arguments& arguments, Json&) {
    driver.drag(arguments.point(0), arguments.point(2), arguments.seconds(4));
}

void finger(Driver&, const Arguments& arguments, Json&) {
    static constexpr std::pair<std::string_view, TouchPhase> kPhases[] = {
        {"down", TouchPhase::kBegan}, {"move", TouchPhase::kMoved}, {"up", TouchPhase::kEnded}};
    // The cast drops a fraction, so 1.5 is finger 1.
    const auto id = static_cast<int>(arguments.number(0, 0, kFingers - 1));
    for (const auto& [word, phase] : kPhases) {
        // No frame runs here, so several fingers can be moved before the game's next frame; a
        // `wait` lets time pass.
        if (word == arguments.word(1)) return touch(phase, arguments.point(2), id);
    }
    throw CommandError("usage: finger N down|move|up X Y");
}

void pinchScreen(Driver& driver, const Arguments& arguments, Json&) {
    // The lower limit keeps out zero and negative factors.
    const auto factor = static_cast<float>(arguments.number(0, 0.01, 100));
    pinch(Director::get().getVisibleRect().center(), factor, kPinchMoves, [&] { driver.runFrame(); });
}

void back(Driver& driver, const Arguments&, Json&) {
    EventDispatcher::get().dispatchBackKey();
    driver.runFrame();
}

void type(Driver& driver, const Arguments& arguments, Json&) {
    TextInput* field = TextInput::getFocused();
    if (!field) throw CommandError("no text field has the keyboard");
    // The words are rejoined with single blanks, so longer runs of blanks and line breaks survive
    // only inside quotes.
    field->insertText(arguments.text());
    driver.runFrame();
}

void shakePhone(Driver& driver, const Arguments&, Json&) {
    shake();
    driver.runFrame();
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, wait},
    {"until", "TARGET [SECONDS]", 1, 2, until},
    {"tap", "TARGET | X Y", 1, 2, tap},
    {"drag", "X1 Y1 X2 Y2 SECONDS", 5, 5, drag},
    {"pinch", "FACTOR", 1, 1, pinchScreen},
    {"back", "", 0, 0, back},
    {"type", "TEXT", 1, SIZE_MAX, type},
    {"shake", "", 0, 0, shakePhone},
    {"finger", "N down|move|up X Y", 4, 4, finger},
};

}  // namespace

std::span<const Command> inputCommands() {
    return kCommands;
}

}  // namespace host
