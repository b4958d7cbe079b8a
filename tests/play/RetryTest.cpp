/*
 * Loses a level, retries it and checks that a tap is taken very soon after the loading cover has
 * gone. The test steps the game frame by frame and looks at the corners of screenshots to find the
 * first whole view of the level, then waits the parameter's delay and taps. A pin tap must remove
 * a pin, and a tap on the restart button must report its event.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Image.h"
#include "tests/support/Drive.h"

using namespace engine;
using test::Drive;

namespace {

/// Lost by pulling its second pin first.
constexpr int kLevel = 56;
constexpr int kFramesASecond = 60;

struct Tap {
    // Serves as the test's name and as its device's name, so it must be unique and made of
    // characters that GoogleTest accepts in a name.
    const char* name;
    const char* target;  ///< "pin", or what the driver taps.
    int milliseconds;    ///< After the first frame that shows the level whole.
};

// GoogleTest finds this by the type's namespace and prints the name in place of the raw bytes.
void PrintTo(const Tap& tap, std::ostream* out) {
    *out << tap.name;
}

/// The middle of the first picture of each pin, in draw order, which is the level's order.
std::vector<std::string> pinTaps(Drive& game) {
    const Json nodes = game.run("tree")["nodes"];
    std::vector<std::string> taps;
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        if ((*node)["class"] != "Pin") continue;
        // The nodes come as a flat list with parents before their children, so a pin's parts are
        // the nodes after it that lie deeper. The first node at the pin's own depth or above ends
        // them.
        for (auto part = node + 1; part != nodes.end() && (*part)["depth"] > (*node)["depth"]; ++part) {
            const std::vector<double> box = (*part)["box"];
            // A part without width draws nothing that could be tapped. A box of [100, 200, 40, 60]
            // gives "tap 120 230".
            if (box[2] <= 0) continue;
            taps.push_back(format("tap %.0f %.0f", box[0] + box[2] / 2, box[1] + box[3] / 2));
            break;
        }
    }
    return taps;
}

/// Whether the frame shows the loading cover at any of the screen's corners, which its iris uncovers last.
bool showsCover(Drive& game, const std::string& device) {
    const std::string file = files::getWritablePath() + device + "-frame.png";
    game.run("shot " + file);
    Image frame;
    if (!frame.initWithImageData(files::readText(file))) throw std::runtime_error("no frame in " + file);
    const int right = frame.getWidth() - 1, bottom = frame.getHeight() - 1;
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(right, 0), std::pair(0, bottom), std::pair(right, bottom)}) {
        // One white corner is enough, so the level counts as whole when all four are clear.
        if (frame.getPixel(x, y) == Color4B(kWhite)) return true;
    }
    return false;
}

class TapAfterRetry : public testing::TestWithParam<Tap> {};

TEST_P(TapAfterRetry, IsTakenOnceTheLevelShowsWhole) {
    const Tap tap = GetParam();
    const std::string device = tap.name;
    files::write(Drive::dataFolder(device) + "server/codes.json",
                 format(R"({"JUMP": {"type": "PUZZLEINDEX", "count": %d}})", kLevel));
    Drive game({.device = device});
    for (const char* command : {"until Pin", "link zozeduvid://b/JUMP", "wait 4", "tap btn_ok", "wait 4"})
        game.run(command);
    // The code leads to level 56, which is index 55.
    ASSERT_EQ(game.state()["classicIndex"], kLevel - 1);
    game.wait(2);
    const std::vector<std::string> pins = pinTaps(game);
    ASSERT_GE(pins.size(), 2u);
    // Pulling the second pin first loses the level, which brings up RETRY.
    game.run(pins[1]);
    game.press("RETRY");

    const std::string frame = format("wait %.6f", 1.0 / kFramesASecond);
    int frames = 0;
    // The lost level shows no cover at first either, so a clear frame counts after a covered one
    // has been seen. Without that flag the loop would end on its first frame, before the retry had
    // loaded anything.
    for (bool covered = false; frames < 5 * kFramesASecond; ++frames) {
        game.run(frame);
        if (showsCover(game, device)) {
            covered = true;
        } else if (covered) {
            break;
        }
    }
    ASSERT_LT(frames, 5 * kFramesASecond) << "the level never showed whole again";
    // The shortest delay, 20 ms, is little more than one frame of 16.7 ms.
    game.run(format("wait %.6f", tap.milliseconds / 1000.0));
    game.run("events");

    if (tap.target == std::string("pin")) {
        // The pins are looked up again, since the retry has set the level up anew.
        game.run(pinTaps(game)[0]);
        game.wait(1);
        EXPECT_EQ(pinTaps(game).size(), pins.size() - 1);
    } else {
        game.run(std::string("tap ") + tap.target);
        const Json events = game.run("events")["events"];
        EXPECT_TRUE(std::ranges::any_of(events, [](const Json& event) { return event["name"] == "Game_restart"; }));
    }
}

INSTANTIATE_TEST_SUITE_P(, TapAfterRetry,
                         testing::Values(Tap{"pin20ms", "pin", 20}, Tap{"pin100ms", "pin", 100},
                                         Tap{"pin200ms", "pin", 200}, Tap{"restart20ms", "btn_restart", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
