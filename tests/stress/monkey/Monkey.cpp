/*
 * Turns dice rolls into text commands for the driver, and reads the live scene to aim some of them
 * at things that can be pressed. A move picks its points, then sends its commands through input,
 * which counts them, or straight through run, which does not; both print the command, execute it
 * and let the watchdog look at the game. A finger may stay down from one move to the next, so the
 * moves share its position. The calm mode lifts that finger first and then plays with plain
 * presses and solve until a level or challenge is won.
 */
#include "tests/stress/monkey/Monkey.h"

#include "Velko/Classes/dialogs/DialogBase.h"
#include "engine/core/Format.h"
#include "engine/input/TextInput.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "game/level/scene/Level.h"
#include "game/player/UserData.h"
#include "host/drive/Driver.h"
#include "host/drive/SceneSurvey.h"
#include "tests/stress/monkey/Watchdog.h"

using namespace engine;
using namespace host;

namespace stress {
namespace {

/// A player who has had this many goes, a second apart, and has not won a level is stuck.
constexpr int kMostCalmTurns = 300;
constexpr int kDrumBeats = 12;
// Bounds the turns of keepBuying, not the purchases: a turn that opens a building or finds nothing
// to tap counts too.
constexpr int kPurchasesInARow = 150;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string at(Vec2 point) {
    return format("%.0f %.0f", point.x, point.y);
}

// The scene and its puzzle are tested first, because there may be neither between screens and
// getLevel is called only once both are there.
bool isLevelWaitingForMove() {
    const GameScene* scene = GameScene::getCurrent();
    return scene && scene->getPuzzle() && scene->getLevel().isPlaying() && scene->getLevel().takesInput();
}

struct Button {
    std::string name;
    Vec2 middle;
};

/// The frontmost dialog and all that is drawn after it; the whole scene when there is none.
std::vector<const Node*> frontNodes() {
    std::vector<const Node*> nodes;
    for (const auto& [node, depth] : surveyScene()) {
        // Starting afresh at each dialog leaves the last one in drawing order at the head of the
        // list, which is what findButtons relies on when it names buttons after nodes.front().
        if (dynamic_cast<const orrin::DialogBase*>(node)) nodes.clear();
        nodes.push_back(node);
    }
    return nodes;
}

// City buildings are taken by class name, as they count as pressable even when they are not
// touch-enabled widgets.
bool looksPressable(const Node& node) {
    const auto* widget = dynamic_cast<const ui::Widget*>(&node);
    return (widget && widget->isTouchEnabled() && widget->isEnabled()) || classNameOf(node) == "Building";
}

std::vector<Button> findButtons() {
    const Rect screen = Director::get().getVisibleRect();
    const std::vector<const Node*> nodes = frontNodes();
    std::vector<Button> buttons;
    for (const Node* node : nodes) {
        if (!looksPressable(*node)) continue;
        const Rect box = node->getWorldBoundingBox();
        if (!screen.intersects(box)) continue;
        // The name of the front dialog or scene is part of the key, so that equal buttons on two
        // screens have separate counts in _presses.
        const std::string name = classNameOf(*nodes.front()) + classNameOf(*node) + node->getName();
        // The middle of the visible part is used, since the true middle may lie off the screen: a
        // box from -40 to 60 across is tapped at 30.
        buttons.push_back({name, box.intersection(screen).center()});
    }
    return buttons;
}

std::vector<std::string> findLinks() {
    std::vector<std::string> links = {"zozeduvid://b/WELCOME", "zozeduvid://b/UNKNOWN", "zozeduvid://app/openMarket"};
    // Without a readable list of codes this is a null, which has no items, and the three fixed
    // links remain. It needs a name because items() refers to it throughout the loop.
    const Json codes = tryParseJson(files::readText(files::getWritablePath() + "server/codes.json")).value_or(Json());
    for (const auto& code : codes.items()) links.push_back("zozeduvid://b/" + code.key());
    return links;
}

}  // namespace

Monkey::Monkey(Driver& driver, Watchdog& watchdog, uint32_t seed, bool draws)
    : _driver(driver), _watchdog(watchdog), _dice(seed), _draws(draws), _links(findLinks()) {}

void Monkey::fidget() {
    struct Move {
        size_t inThousand;
        void (Monkey::*make)();
    };
    // The weights must add up to 1000, because the loop that picks a move has no other bound and a
    // higher roll would run off the end of the table.
    static constexpr Move kMoves[] = {
        {177, &Monkey::tapBlindly},
        {40, &Monkey::keepBuying},
        {8, &Monkey::drumOnText},
        {330, &Monkey::pressButton},
        {50, &Monkey::pressTwice},
        {70, &Monkey::pressTwoAtOnce},
        {80, &Monkey::moveSpareFinger},
        {70, &Monkey::drag},
        {10, &Monkey::pinch},
        {35, &Monkey::goBack},
        {10, &Monkey::shake},
        {25, &Monkey::type},
        {60, &Monkey::solve},
        {12, &Monkey::leaveAndReturn},
        {3, &Monkey::resize},
        {6, &Monkey::moveClock},
        {3, &Monkey::openLink},
        {8, &Monkey::changeAnswers},
        {3, &Monkey::draw},
    };
    // Each weight that the roll reaches is taken off it before the next is tried: 220 becomes 43
    // after tapBlindly and 3 after keepBuying, which is below 8, so drumOnText is made.
    size_t roll = _dice.below(1000);
    const Move* move = kMoves;
    while (roll >= move->inThousand) roll -= move++->inThousand;
    (this->*move->make)();

    // Mostly it is quicker than any animation, and sometimes it lets one finish.
    if (_dice.oneIn(6)) wait(_dice.between(0, _dice.oneIn(8) ? 2.5f : 0.5f));
}

void Monkey::winLevel() {
    say("# calm");
    // A finger left down by moveSpareFinger could disturb the calm play. The exchange also empties
    // the field, so that a later fidget starts with a new press.
    if (_spareFinger) input("finger 1 up " + at(*std::exchange(_spareFinger, std::nullopt)));

    // With coins to spare it can wander from one challenge to the next for good, which is a way through as well.
    const int challengesWon = UserData::shared()->getChallengeFinishCount();
    for (int turn = 0, lowest = INT_MAX; turn < kMostCalmTurns; ++turn) {
        // A press may take the player back to an earlier level, or to the very start.
        const int index = UserData::shared()->getClassicIndex();
        // Progress is measured from the lowest index seen, not from the first: after a fall from
        // 12 to 5, reaching 6 is a win. INT_MAX keeps the first turn from counting as one.
        if (index > lowest || UserData::shared()->getChallengeFinishCount() > challengesWon) return;
        lowest = index;

        if (isLevelWaitingForMove()) {
            // The level is asked again after a failed solve, as it may have stopped waiting by
            // then; a restart is for one that still waits but could not be solved.
            if (!input("solve") && isLevelWaitingForMove()) input("tap btn_restart");
            wait(3);
        } else if (_dice.oneIn(4)) {
            goBack();
        } else {
            pressButton();
        }
        wait(1);
    }
    throw Find("no way through the next level: " + dumpJson(_driver.execute("state")));
}

bool Monkey::input(const std::string& command) {
    ++_inputs;
    return run(command);
}

// Prints before executing, so that the last line of the output names the command during which the
// game crashed. An answer that is merely not ok is returned and is no find.
bool Monkey::run(const std::string& command) {
    say(command);
    const Json answer = _driver.execute(command);
    if (opt<bool>(answer, "threw")) throw Find("an exception left the game: " + opt(answer, "error", ""));
    _watchdog.check(_driver);
    return opt<bool>(answer, "ok");
}

void Monkey::wait(float seconds) {
    run(format("wait %.2f", seconds));
}

Vec2 Monkey::anywhere() {
    const Size screen = Director::get().getVisibleSize();
    return {_dice.between(-10, screen.width + 10), _dice.between(-10, screen.height + 10)};
}

Vec2 Monkey::onButton() {
    const std::vector<Button> buttons = findButtons();
    if (buttons.empty()) return anywhere();
    const Button* chosen = &_dice.pick(buttons);
    // Of two random buttons the one with fewer presses wins, and a tie keeps the first. With
    // counts of 5 and 2 the second is pressed, so rare buttons catch up without the choice
    // becoming predictable.
    if (const Button& other = _dice.pick(buttons); _presses[other.name] < _presses[chosen->name]) chosen = &other;
    ++_presses[chosen->name];
    return chosen->middle;
}

void Monkey::tapBlindly() {
    input("tap " + at(anywhere()));
}

void Monkey::pressButton() {
    input("tap " + at(onButton()));
}

void Monkey::pressTwice() {
    // The point is fixed once, so the second tap hits whatever the first has put there, such as a
    // dialog that is still opening.
    const std::string tap = "tap " + at(onButton());
    input(tap);
    if (_dice.oneIn(2)) wait(_dice.between(0, 0.7f));
    input(tap);
}

/// A city's block is finished only by many purchases in a row, which chance alone would not string together.
void Monkey::keepBuying() {
    for (int turn = 0; turn < kPurchasesInARow && findTarget("City"); ++turn) {
        if (findTarget("UpgradeBuildingDialog")) {
            input("tap btn_buy");
        } else {
            const std::vector<Button> buttons = findButtons();
            const auto isBuilding = [](const Button& button) { return button.name.ends_with("Building"); };
            const Button* button = buttons.empty() ? nullptr : &_dice.pick(buttons);
            // Buildings have precedence over other buttons, so a turn that picks something else
            // while one is in reach only waits. With none in reach, any button may be the way on.
            if (button && (isBuilding(*button) || std::ranges::none_of(buttons, isBuilding)))
                input("tap " + at(button->middle));
        }
        wait(0.6f);
    }
}

/// This is how hidden dialogs are opened.
void Monkey::drumOnText() {
    std::vector<Vec2> texts;
    for (const Node* node : frontNodes()) {
        if (!textOf(*node).empty()) texts.push_back(node->getWorldBoundingBox().center());
    }
    if (texts.empty()) return;
    const std::string tap = "tap " + at(_dice.pick(texts));
    for (int beat = 0; beat < kDrumBeats; ++beat) input(tap);
}

void Monkey::pressTwoAtOnce() {
    const std::string first = at(onButton());
    // Both points are chosen before either finger goes down, since the first press may already
    // change what is on the screen. Fingers 2 and 3 leave finger 1 to moveSpareFinger.
    const std::string second = at(onButton());
    input("finger 2 down " + first);
    input("finger 3 down " + second);
    input("finger 2 up " + first);
    if (_dice.oneIn(4)) goBack();
    input("finger 3 up " + second);
}

void Monkey::moveSpareFinger() {
    // One step for each call: down if the finger is up, otherwise a move one time in four and a
    // release the rest. Other moves happen in between while it is held.
    if (!_spareFinger) {
        input("finger 1 down " + at(_spareFinger.emplace(onButton())));
    } else if (_dice.oneIn(4)) {
        input("finger 1 move " + at(_spareFinger.emplace(anywhere())));
    } else {
        input("finger 1 up " + at(*std::exchange(_spareFinger, std::nullopt)));
    }
}

void Monkey::drag() {
    const Vec2 from = _dice.oneIn(2) ? anywhere() : onButton();
    const Vec2 to = anywhere();
    input(format("drag %s %s %.2f", at(from).c_str(), at(to).c_str(), _dice.between(0, 0.25f)));
}

void Monkey::pinch() {
    // The exponential makes shrinking as likely as growing by the same factor, from about 0.14 to
    // 7.39.
    input(format("pinch %.2f", std::exp(_dice.between(-2, 2))));
}

void Monkey::goBack() {
    input("back");
}

void Monkey::shake() {
    input("shake");
}

void Monkey::type() {
    static const std::string kTexts[] = {"WELCOME",           "ada@example.org",    "%s %n %d",
                                         "<b>'; --",          "日本語 🙂",     "\"\\n\\n\"",
                                         "\xff\xc3 \xe2\x82", std::string(600, 'W')};
    if (TextInput::getFocused()) input("type " + _dice.pick(kTexts));
}

void Monkey::solve() {
    if (isLevelWaitingForMove()) input("solve");
}

void Monkey::leaveAndReturn() {
    input("background");
    // Forgotten without a finger up, so the next moveSpareFinger begins with a new press.
    _spareFinger.reset();
    if (_dice.oneIn(4)) moveClock();
    if (_dice.oneIn(10)) resize();
    if (_dice.oneIn(10)) openLink();
    input("foreground");
}

void Monkey::resize() {
    static constexpr const char* kSizes[] = {"750 1334", "750 1668", "1000 1334", "360 800",
                                             "1334 750", "100 100",  "100 900"};
    input(format("resize %s", _dice.pick(kSizes)));
}

void Monkey::moveClock() {
    static constexpr int kJumps[] = {kMinute, 30 * kMinute, 2 * kHour, 9 * kHour, kDay, kDay, 3 * kDay, 400 * kDay};
    const int jump = _dice.pick(kJumps);
    input(format("clock %d", _dice.oneIn(4) ? -jump : jump));
}

void Monkey::openLink() {
    // Now and then a burst of one link, as a page that opens it again and again would send: one dialog of each kind.
    const std::string link = _dice.pick(_links);
    // A burst is 2 to 12 openings, as below(11) gives 0 to 10.
    const size_t times = _dice.oneIn(3) ? 2 + _dice.below(11) : 1;
    for (size_t time = 0; time < times; ++time) input("link " + link);
}

void Monkey::changeAnswers() {
    static const std::string kAnswers[] = {"ads reward",
                                           "ads reward",
                                           "ads close",
                                           "ads fail",
                                           "signin Ada",
                                           "signin Bo",
                                           "signin cancel",
                                           "pick " + files::getAssetRoot() + "res/logo.png",
                                           "pick " + files::getAssetRoot() + "config/skins.json",
                                           "pick denied"};
    // Goes through run because it only sets how later requests of the game are answered, and so is
    // no input to count.
    run(_dice.pick(kAnswers));
}

void Monkey::draw() {
    if (_draws) run("stats 1");
}

}  // namespace stress
