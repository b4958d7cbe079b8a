#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "tests/support/Drive.h"

using namespace engine;
using test::Drive;

namespace {

// A coin gift is due after this level, which is won by its recorded pulls; the lucky draw is moved there, so that
// one win brings the result dialog's whole chain.
constexpr int kLevel = 56;
const Json kConfig{{"lucky_draw_start_index", kLevel}};

/// The screens that come and go in a short tour, as the window draws them, and the pictures that their frames left
/// out. A moment runs from its first command to the next moment.
class Tour {
public:
    explicit Tour(Drive& game) : _game(game) {}

    void moment(const std::string& name, std::initializer_list<std::string> commands) {
        const int before = leftOut();
        for (const std::string& command : commands) {
            if (command.starts_with("press ")) {
                _game.press(command.substr(6));
            } else {
                _game.run(command);
            }
        }
        _leftOut[name] += leftOut() - before;
    }

    /// Taps the `index`th of the nodes of that class on screen, in draw order.
    std::string tapOf(const std::string& className, size_t index) {
        std::vector<Json> found;
        const Json tree = _game.run("tree");
        for (const Json& node : tree["nodes"]) {
            if (node["class"] == className) found.push_back(node);
        }
        if (index >= found.size()) throw std::runtime_error("no " + className + " " + std::to_string(index));
        const Json& box = found[index]["box"];
        const auto middle = [&](int at) {
            return std::to_string(box[at].get<double>() + box[at + 2].get<double>() / 2);
        };
        return "tap " + middle(0) + " " + middle(1);
    }

    const std::map<std::string, int>& getLeftOut() const { return _leftOut; }

private:
    int leftOut() { return _game.state()["leftOut"]; }

    Drive& _game;
    std::map<std::string, int> _leftOut;
};

/// Every processor the tests may use, kept busy for as long as it lives.
class BusyMachine {
public:
    BusyMachine() {
        for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i) {
            _spinners.emplace_back([this] {
                while (!_stop.load(std::memory_order_relaxed)) {
                }
            });
        }
    }
    ~BusyMachine() { _stop = true; }

private:
    std::atomic<bool> _stop = false;
    std::vector<std::jthread> _spinners;
};

/// A player at the level, who has built the city's first house and may travel to the second and third cities.
class WholeScreens : public testing::Test {
protected:
    static void makeSave() {
        const std::string folder = Drive::dataFolder(kSave);
        files::write(folder + "server/codes.json", R"({"JUMP": {"type": "PUZZLEINDEX", "count": 56}})");
        {
            Drive game({.device = kSave, .config = kConfig});
            for (const char* command :
                 {"until Pin", "link zozeduvid://b/JUMP", "wait 4", "tap btn_ok", "wait 4", "tap btn_home", "wait 2",
                  "tap btn_building", "until City", "wait 3", "until SpineAnimation"}) {
                game.run(command);
            }
            // The city shows nothing but its tutorial until the house that its finger points at is built.
            Tour setUp(game);
            game.run(setUp.tapOf("SpineAnimation", 0));
            for (const char* command : {"wait 1", "tap btn_buy", "wait 4", "tap btn_back", "until GameScene", "wait 4"})
                game.run(command);
        }
        files::remove(folder + "server/codes.json");
        Json settings = tryParseJson(files::readText(folder + "UserDefaults.json")).value_or(Json::object());
        settings["cityUnlocked"] = 2;
        files::write(folder + "UserDefaults.json", settings.dump());
    }

    /// Plays the tour on a copy of the save, drawn as a window does, and answers what each moment left out.
    static std::map<std::string, int> playTour(const std::string& device) {
        makeSave();
        std::filesystem::copy(Drive::dataFolder(kSave), Drive::dataFolder(device),
                              std::filesystem::copy_options::recursive);
        // A small window draws quickly, so that its frames keep pace; the design area and the pictures are the same.
        Drive game({.device = device, .config = kConfig, .arguments = {"--as-window", "--size", "375x667"}});
        Tour tour(game);
        tour.moment("launching into the level", {"until Pin", "wait 6"});
        tour.moment("the home menu", {"press btn_home", "wait 1.5", "press node_tap", "wait 1"});
        tour.moment("the settings and the language list",
                    {"press btn_home", "press btn_setting", "wait 1", "press btn_lang", "wait 1", "press btn_close",
                     "wait 1", "press btn_back", "wait 1"});
        tour.moment("opening the city", {"press btn_home", "press btn_building", "until City", "wait 4"});
        tour.moment("the city list", {"press btn_cityList", "wait 1.5"});
        tour.moment("the second city", {tour.tapOf("CityListItem", 1), "until City", "wait 4"});
        tour.moment("back from the city", {"press btn_back", "until GameScene", "wait 4"});
        tour.moment("the skin shop", {"press btn_theme", "wait 2", "press tab_ball", "press tab_pin", "press tab_car",
                                      "press tab_emoji", "press tab_wall", "press tab_bg", "press btn_back", "wait 1"});
        tour.moment("the travel diary", {"press TravelEntry", "wait 2"});
        tour.moment("a postcard", {tour.tapOf("TravelCard", 0), "wait 2", "press btn_continue", "wait 2"});
        tour.moment("the win and its result", {"solve", "until btn_plain", "wait 1"});
        tour.moment("the gift taken and the lucky draw", {"press btn_plain", "until btn_run", "wait 1"});
        tour.moment("the wheel's spin and prize", {"press btn_run", "until btn_prize", "press btn_prize", "wait 3"});
        tour.moment("moving on", {"press btn_close", "until GameScene", "wait 3"});
        // The window grows by half, and the level is built again for it from what the tour has left in the caches.
        tour.moment("the stretch", {"resize 563 1001", "wait 3"});
        return tour.getLeftOut();
    }

    static constexpr const char* kSave = "save";
};

MATCHER(LeavesNothingOut, "") {
    return arg.second == 0;
}

TEST_F(WholeScreens, NoFrameOfTheTourLeavesAPictureOut) {
    EXPECT_THAT(playTour("idle"), testing::Each(LeavesNothingOut()));
}

TEST_F(WholeScreens, NorDoesOneOnABusyMachine) {
    const BusyMachine busy;
    EXPECT_THAT(playTour("busy"), testing::Each(LeavesNothingOut()));
}

}  // namespace
