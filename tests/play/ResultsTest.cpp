/*
 * Plays levels to their end and checks what follows: the order of the result dialogs, the coins
 * they pay and the timing of the wheel. Launches on one device share its saved data, which lets a
 * test span several days, while a device name of its own gives a case a fresh start. The wheel
 * test reads positions from the node tree, so the small helpers above it turn boxes into points
 * and points into slot numbers.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "tests/support/Results.h"

using engine::Json;
using test::Drive;
using testing::ElementsAre;

namespace {

/// The driver runs frames of this length.
constexpr double kFrame = 1.0 / 60;

struct Point {
    double x, y;
};

// A box holds x, y, width and height, so [100, 200, 50, 40] has its centre at (125, 220).
Point centreOf(const Json& node) {
    const std::vector<double> box = node["box"];
    return {box[0] + box[2] / 2, box[1] + box[3] / 2};
}

/// The first node of that name in the tree's nodes, or null.
const Json* named(const Json& nodes, const std::string& name) {
    const auto node = std::ranges::find_if(nodes, [&](const Json& each) { return each["name"] == name; });
    // The pointer leads into the caller's nodes, so these must be kept in a variable for as long
    // as the result is used.
    return node == nodes.end() ? nullptr : &*node;
}

/// The number of the wheel's slot that holds the point, or -1.
int slotAt(const Json& nodes, Point point) {
    for (const Json& node : nodes) {
        const std::string name = node["name"];
        const std::vector<double> box = node["box"];
        // Edges count as inside, and where slots touch the first in the tree wins. The number
        // follows the five characters of the prefix: "item_7" gives 7.
        if (name.starts_with("item_") && point.x >= box[0] && point.x <= box[0] + box[2] && point.y >= box[1] &&
            point.y <= box[1] + box[3]) {
            return std::stoi(name.substr(5));
        }
    }
    return -1;
}

}  // namespace

TEST(Results, TheFirstLevelsLeadIntoOneAnotherThroughTheirResultsAndTheWheel) {
    // With a start index of 2, the first win shows its result alone and the second adds the wheel.
    Drive game({.config = {{"lucky_draw_start_index", 2}, {"lucky_draw_interval", 0}}});
    game.run("solve");
    game.until("LEVEL 1");
    game.until("finger");
    EXPECT_FALSE(game.sees("ProgressCard"));
    EXPECT_THAT(goOnToNextLevel(game), ElementsAre("DoneDialog"));

    game.until("lucky_ticket");
    game.run("solve");
    EXPECT_THAT(goOnToNextLevel(game), ElementsAre("DoneDialog", "DialogLuckyDraw"));
    game.until("LEVEL 3");
    EXPECT_THAT(game.run("events")["missing"], testing::IsEmpty());
}

TEST(Results, TheFirstWinOfALaterDayOffersItsGiftOnce) {
    constexpr long kDay = 24 * 60 * 60;
    const auto win = [](long time) {
        // The game ends when the lambda returns, so the next call relaunches it on the same device
        // with the progress and the day of the last win kept.
        Drive game({.time = test::kUsualStartTime + time});
        game.run("solve");
        return goOnToNextLevel(game);
    };
    EXPECT_THAT(win(0), ElementsAre("DoneDialog"));
    EXPECT_THAT(win(kDay), ElementsAre("DialogFirstWin", "DoneDialog"));
    // A minute after the gift it is still the same day, so no second gift may come.
    EXPECT_THAT(win(kDay + 60), ElementsAre("DoneDialog"));
}

TEST(Results, ARatingIsAskedForAgainUntilOneIsGiven) {
    Drive game({.config = {{"rate_interval", "1,2,3"}, {"lucky_draw_start_index", 1}, {"lucky_draw_interval", 0}}});
    game.run("solve");
    game.until("RateUsDialog");
    EXPECT_THAT(game.state()["dialogs"], ElementsAre("DoneDialog", "DialogLuckyDraw", "RateUsDialog"));
    // Leaves the first request without a rating, which is why the next win must ask again.
    goOnToNextLevel(game);

    game.run("solve");
    game.press("star_5");
    game.run("wait 2");
    goOnToNextLevel(game);

    game.run("solve");
    // With the rating given, neither its dialog nor the wheel comes after the third win.
    EXPECT_THAT(goOnToNextLevel(game), ElementsAre("DoneDialog"));
    EXPECT_THAT(game.run("events")["missing"], testing::IsEmpty());
}

TEST(Results, AGroupsCoinGiftIsOfferedFromOneCoinToAMillionAndNeverAsALoss) {
    const struct {
        int baseCoins;
        bool offered;
        // Without a gift the player ends with 50 coins, so a gift of 50 makes 100 and one of
        // 1'000'000 makes 1'000'050. The largest amount still fits an int, but twice that amount
        // would not.
        int coinsAfter;
    } cases[] = {{50, true, 100}, {-20, false, 50}, {1'000'000, true, 1'000'050}, {1'100'000'000, false, 50}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.baseCoins);
        // A device for each case keeps the coins and the used code of one from reaching the next.
        const std::string device = "gift" + std::to_string(expected.baseCoins);
        // Level 7 completes a group.
        engine::files::write(Drive::dataFolder(device) + "server/codes.json",
                             R"({"L7": {"type": "PUZZLEINDEX", "count": 7}})");
        Drive game({.device = device, .config = {{"Done_reward_coin", expected.baseCoins}}});
        game.run("link zozeduvid://b/L7");
        game.run("wait 4");
        game.press("btn_ok");
        game.run("wait 4");
        // The index counts from 0, so level 7 is index 6. Going on from any other level would test
        // a win that completes no group.
        ASSERT_EQ(game.state()["classicIndex"], 6);
        // Drops the events up to here, so the amounts checked below come from this win.
        game.run("events");

        game.run("solve");
        game.run("wait 8");
        EXPECT_EQ(game.sees("btn_multiply"), expected.offered);
        const Json tree = game.run("tree");
        for (const Json& node : tree["nodes"]) {
            // A negative gift written after a plus sign would read "+-20".
            EXPECT_FALSE(engine::opt(node, "text", "").starts_with("+-")) << node.dump();
        }
        goOnToNextLevel(game);
        EXPECT_EQ(game.state()["coins"], expected.coinsAfter);
        // The answer must outlive the loop: a member of a temporary would not.
        const engine::Json answer = game.run("events");
        for (const engine::Json& event : answer["events"]) {
            if (event["name"] == "Coin_get") {
                EXPECT_GE(event["params"]["amount"], 1) << event.dump();
            }
        }
    }
}

TEST(Results, TheWheelComesToRestWhenTheStepsOfItsLightAddUp) {
    // Four turns and on to slot w: the light rests 0.32 s on the first slot, 0.06 s less on each of the next four,
    // 0.02 s on each middle step and 0.06 s to 0.30 s on the last seven, 2.98 s + w x 0.02 s in all. Two seeds draw two
    // slots; the frames are counted one by one from the lifted finger, which starts the spin before any frame runs.
    for (const int seed : {2, 6}) {
        Drive game({.device = "phone" + std::to_string(seed),
                    .seed = seed,
                    .config = {{"lucky_draw_start_index", 1}, {"lucky_draw_interval", 0}, {"rate_interval", ""}}});
        // The empty rate_interval above keeps this test to the wheel, with the rating left out of
        // the configuration.
        game.run("solve");
        game.until("DialogLuckyDraw");
        game.until("btn_run");
        game.wait(1);
        // A copy of the nodes, because the button found below points into it.
        const Json dialog = game.run("tree")["nodes"];
        const Json* button = named(dialog, "btn_run");
        ASSERT_TRUE(button);
        const Point press = centreOf(*button);
        // Clears the list, so a spin found afterwards was started by this press.
        game.run("events");
        game.run(engine::format("finger 0 down %.0f %.0f", press.x, press.y));
        game.run("wait 0.1");
        game.run(engine::format("finger 0 up %.0f %.0f", press.x, press.y));
        const Json spun = game.run("events")["events"];
        ASSERT_TRUE(std::ranges::any_of(spun, [](const Json& event) { return event["name"] == "Lucky_draw_spin"; }));

        int frames = 0;
        // 600 frames are 10 seconds, far more than any slot needs, so a wheel that fails to stop
        // ends the loop and fails the check after it.
        while (!game.sees("frame_selected") && frames < 600) {
            game.run("wait " + std::to_string(kFrame));
            ++frames;
        }
        const Json nodes = game.run("tree")["nodes"];
        const Json* rest = named(nodes, "frame_selected");
        ASSERT_TRUE(rest) << "seed " << seed;
        const int slot = slotAt(nodes, centreOf(*rest));
        ASSERT_GE(slot, 0) << "seed " << seed;

        // The first five steps take 0.32 + 0.26 + 0.20 + 0.14 + 0.08 = 1.00 s. The last seven,
        // rising evenly, take 1.26 s, and 36 middle steps of 0.02 s make up the remaining 0.72 s.
        // Each slot further adds one middle step.
        const double steps = 2.98 + 0.02 * slot;
        // The wheel may stop on the first frame at or after that time. For slot 5 it is 3.08 s, or
        // 184.8 frames, so 185 frames pass, while 184 are too few and 186 too many. The 1e-6
        // absorbs rounding where the time falls on a whole frame, as with slot 1 at 3.00 s.
        EXPECT_GE(frames * kFrame, steps - 1e-6) << "seed " << seed << ", slot " << slot;
        EXPECT_LE(frames * kFrame, steps + kFrame + 1e-6) << "seed " << seed << ", slot " << slot;
    }
}
