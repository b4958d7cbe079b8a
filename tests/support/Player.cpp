/*
 * Plays a whole game through the commands of a Drive and keeps a diary of what comes up. launch
 * starts the game; the deeds then press buttons or tap nodes found in the scene tree, and settle
 * afterwards, which passes dialogs and has checkBooks add the logged events to the diary. The coin
 * balance is compared with those running totals, so the events are taken in first. Diary, phone
 * options and counters outlive the Drive, which launch replaces.
 */
#include "tests/support/Player.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <stdexcept>

#include "engine/core/Format.h"

using engine::format;
using engine::Json;

namespace test {
namespace {

constexpr int kStartingCoins = 50;
constexpr int kPlaying = 0;
constexpr int kFailed = 3;
enum LevelKind { kClassic, kBonus, kStage };

/// Longer than any gap between a level's start-up dialogs.
constexpr double kQuietSeconds = 3;
/// Longer than the rules take to call a level stuck.
constexpr int kVerdictSeconds = 11;
constexpr int kDaySeconds = 24 * 60 * 60;
/// More than a day's levels take.
constexpr int kSittingSeconds = 60 * 60;
constexpr int kLevelsADay = 13;
/// Balls are placed at random, and fewer than one recorded play in a hundred loses by that.
constexpr int kMostMishaps = 5;

constexpr const char* kShopTabs[] = {"tab_ball", "tab_pin", "tab_car", "tab_wall", "tab_bg"};

/// A node on screen, and what is written on it.
struct Sight {
    std::string tap;  ///< The command.
    std::vector<std::string> texts;
};

/// Those of a class whose first picture has its middle clear of the buttons along the top and the bottom.
std::vector<Sight> lookFor(Drive& game, const std::string& className) {
    const Json nodes = game.run("tree")["nodes"];
    std::vector<Sight> sights;
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        if ((*node)["class"] != className) continue;
        // The nodes are a flat list with parents ahead of their children, so a subtree runs up to
        // the next node that is no deeper. Depths 2, 3, 4, 3, 2 give the first node three parts.
        const auto isOutside = [&](const Json& other) { return other["depth"] <= (*node)["depth"]; };
        const std::vector<Json> parts(node + 1, std::find_if(node + 1, nodes.end(), isOutside));
        // Parts without a width cannot be touched, so the first one that has a width gives the
        // point to tap. A box of 300, 1100, 100, 120 has its middle at 350, 1160, below the limit
        // of 1150, and is left out.
        const auto picture = std::ranges::find_if(parts, [](const Json& part) { return part["box"][2] > 0; });
        if (picture == parts.end()) continue;
        const std::vector<double> box = (*picture)["box"];
        const double x = box[0] + box[2] / 2, y = box[1] + box[3] / 2;
        if (x < 0 || x > 750 || y < 150 || y > 1150) continue;

        Sight& sight = sights.emplace_back(Sight{format("tap %.0f %.0f", x, y)});
        for (const Json& part : parts) {
            if (const std::string text = part["text"]; !text.empty()) sight.texts.push_back(text);
        }
    }
    return sights;
}

// The first text that starts with a digit is the price. Without one the result is empty, which
// goShopping takes as too dear.
std::optional<int> priceOn(const Sight& sight) {
    const auto price = std::ranges::find_if(sight.texts, [](const std::string& text) { return std::isdigit(text[0]); });
    return price == sight.texts.end() ? std::nullopt : std::optional(std::stoi(*price));
}

int sumOf(const std::map<std::string, int>& amounts) {
    int sum = 0;
    for (const auto& [way, amount] : amounts) sum += amount;
    return sum;
}

}  // namespace

Player::Player(Drive::Options phone) : _phone(std::move(phone)) {
    launch();
}

void Player::launch() {
    // The old Drive is destroyed before the new one is built. It starts from a copy of the
    // options, so that sleep can change the time for the next launch.
    _game.emplace(_phone);
    _game->run("ads reward");
    _game->until("GameScene");
    settle();
}

int Player::getLevel() {
    return _game->state()["classicIndex"].get<int>() + 1;
}

int Player::getCoins() {
    return _game->state()["coins"];
}

void Player::note(const std::vector<std::string>& dialogs) {
    _diary.dialogs.insert(dialogs.begin(), dialogs.end());
}

void Player::settle() {
    note(passDialogs(*_game, kQuietSeconds, _videos));
    checkBooks();
}

// Adds to the diary's totals, and so relies on the log handing out each event once. With 120 coins
// earned and 80 spent, the game must show 50 + 120 - 80 = 90.
void Player::checkBooks() {
    const Json log = _game->run("events");
    for (const Json& name : log["missing"]) _diary.missing.insert(name);
    for (const Json& event : log["events"]) {
        ++_diary.events[event["name"]];
        const Json& params = event["params"];
        if (event["name"] == "Coin_get") _diary.earned[params["way"]] += params["amount"].get<int>();
        if (event["name"] == "Coin_used") _diary.spent[params["way"]] += params["amount"].get<int>();
    }
    const int expected = kStartingCoins + sumOf(_diary.earned) - sumOf(_diary.spent);
    if (getCoins() != expected) {
        throw std::runtime_error(format("there should be %d coins: ", expected) + _game->state().dump());
    }
}

void Player::playThrough(int lastLevel) {
    // The level is read anew for each round, because a lucky blunder moves on by itself and
    // winLevel then wins the one after.
    for (int level = getLevel(); level <= lastLevel; level = getLevel()) {
        if (level % 9 == 0) blunder();
        winLevel();
        if (level % 10 == 3) goShopping();
        if (level % 5 == 0 && level > 12) build();
        if (level % 20 == 19) winChallenge();
        if (level % 30 == 0) lookAtPostcards();
        // Level 13 is odd and leaves the game in the background; level 26 is even and quits it, if
        // quitting is allowed.
        if (level % kLevelsADay == 0) sleep(_quitsAtNight && level % 2 == 0);
    }
}

bool Player::solve() {
    const Json answer = _game->ask("solve");
    if (answer["ok"]) return true;
    const Json state = _game->state();
    // Mishaps add up over the player's whole life: the first five failures return false for
    // another try, the sixth throws. Between scenes there is no play state, and that does not
    // count as a failure.
    if (state.value("playState", kPlaying) == kFailed && ++_mishaps <= kMostMishaps) return false;
    throw std::runtime_error(answer.dump() + state.dump());
}

void Player::winLevel() {
    // Goes round again while the number stays the same, as after a failed try or between stages,
    // and also while a bonus level is up, though the number has moved by then.
    for (const int level = getLevel(); getLevel() == level || _game->state()["kind"] == kBonus;) {
        // Read before solving, since goOnToNextLevel leaves the state describing the level after.
        const int kind = _game->state()["kind"];
        if (solve()) {
            _diary.bonusLevels += kind == kBonus;
            _diary.stages += kind == kStage;
            note(goOnToNextLevel(*_game, _videos));
        }
        settle();
    }
}

void Player::blunder() {
    if (_game->state()["kind"] != kClassic) return;
    // The pins are all located before the first is pulled, so the taps go to where they stood at
    // the start.
    for (const Sight& pin : lookFor(*_game, "Pin")) _game->run(pin.tap);
    for (int second = 0; second < kVerdictSeconds && _game->state()["playState"] == kPlaying; ++second) _game->wait(1);

    const int playState = _game->state()["playState"];
    // A level that reached no verdict is restarted, so that the next deed finds it before its
    // first move. A failed one needs nothing here: settle waits until it is playing again.
    if (playState == kPlaying) {
        _game->press("btn_restart");
    } else if (playState != kFailed) {
        note(goOnToNextLevel(*_game, _videos));
    }
    settle();
}

void Player::goShopping() {
    _game->press("btn_theme");
    // The pages take turns: five visits see all five, and the sixth is back at the first.
    _game->press(kShopTabs[_shopVisits++ % std::size(kShopTabs)]);
    _game->wait(1);
    for (const Sight& card : lookFor(*_game, "ThemeCard")) {
        if (priceOn(card).value_or(INT32_MAX) > getCoins()) continue;
        _game->run(card.tap);
        ++_diary.skinsBought;
        break;
    }
    _game->press("btn_back");
    settle();
}

void Player::build() {
    for (const char* button : {"btn_home", "btn_building"}) _game->press(button);
    _game->until("City");
    _game->wait(3);
    // Plots are tried from the back of the list. One that offers nothing to buy is dropped, and an
    // upgrade fetches a fresh list, so the loop ends when a whole list has nothing on offer or the
    // coins run out.
    for (std::vector<Sight> plots = lookFor(*_game, "Building"); !plots.empty();) {
        _game->run(plots.back().tap);
        plots.pop_back();
        _game->wait(1);
        if (!_game->sees("btn_buy")) continue;
        if (!upgradeOpenBuilding()) break;
        plots = lookFor(*_game, "Building");  // Others may have come up for sale, and the view may have moved.
    }
    _game->press("btn_back");
    _game->until("GameScene");
    settle();
}

bool Player::upgradeOpenBuilding() {
    bool paid = true;
    while (paid && _game->sees("btn_buy")) {
        // Whether a tap bought anything is told by the event count, which checkBooks brings up to
        // date. No new upgrade event means that the coins did not suffice.
        const int upgrades = _diary.events["City_upgrade_building"];
        _game->tapIfSeen("btn_buy");
        _game->wait(1.5);
        checkBooks();
        paid = _diary.events["City_upgrade_building"] > upgrades;
    }
    if (!paid) _game->press("btn_close");
    // After a purchase, dialogs may come late, so six quiet seconds are asked for instead of one.
    note(passDialogs(*_game, paid ? 2 * kQuietSeconds : 1));
    return paid;
}

void Player::winChallenge() {
    for (const char* button : {"btn_home", "btn_challenge"}) _game->press(button);
    _game->press(format("challenge_%d", _challengesWon + 1));
    _game->wait(3);
    if (!_game->sees("DialogChallengeList")) {  // It stays if the coins are too few.
        settle();
        // A lost try adds 0, so the next visit presses the same challenge again.
        _challengesWon += solve();
        _game->until("DialogChallengeDone");
    }
    settle();
}

void Player::lookAtPostcards() {
    if (!_game->tapIfSeen("TravelEntry")) return;
    _game->until("TravelDiaryDialog");
    _game->press("btn_back");
    settle();
}

void Player::sleep(bool quitting) {
    // Moved on even if the game stays open, by 90000 seconds, so that a later launch does not
    // start before the nights already spent.
    _phone.time += kSittingSeconds + kDaySeconds;
    if (quitting) return launch();
    _game->run("background");
    _game->run(format("clock %d", kDaySeconds));
    _game->run("foreground");
    settle();
}

}  // namespace test
