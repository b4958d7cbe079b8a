/*
 * Plays the part of the phone around the game: its clock, screen, background state, links, ads,
 * sign-in and picture picker. `ads`, `signin` and `pick` only set what the game will be answered
 * and run no frame, while `foreground`, `resize` and `link` run one, so that the game can react
 * before the driver answers.
 */
#include "engine/core/Clock.h"
#include "host/drive/Driver.h"
#include "host/java/DesktopJava.h"

using namespace engine;

namespace host {
namespace {

constexpr double kLongestClockJump = 1e9;

void moveClock(Driver&, const Arguments& arguments, Json&) {
    // A negative number moves the clock back. No frame runs, so the game meets the new time in its
    // next one.
    clock::jump(arguments.number(0, -kLongestClockJump, kLongestClockJump));
}

void background(Driver& driver, const Arguments&, Json&) {
    driver.getDevice().enterBackground();
}

void foreground(Driver& driver, const Arguments&, Json&) {
    driver.getDevice().enterForeground();
    driver.runFrame();
}

void resize(Driver& driver, const Arguments& arguments, Json&) {
    const Vec2 screen = arguments.point(0);
    if (!isUsableScreenSize(screen.x, screen.y)) throw CommandError("no screen has that size");
    // A width such as 750.9 is checked as given and then cut to 750.
    driver.getDevice().changeScreenSize({std::floor(screen.x), std::floor(screen.y)});
    driver.runFrame();
}

void link(Driver& driver, const Arguments& arguments, Json&) {
    driver.getDevice().getJava().openLink(arguments.word(0));
    driver.runFrame();
}

void ads(Driver& driver, const Arguments& arguments, Json&) {
    static constexpr std::pair<std::string_view, AdAnswer> kAnswers[] = {
        {"reward", AdAnswer::kReward}, {"close", AdAnswer::kClose}, {"fail", AdAnswer::kFail}};
    for (const auto& [word, answer] : kAnswers) {
        if (word == arguments.word(0)) return driver.getDevice().getJava().setAdAnswer(answer);
    }
    throw CommandError("usage: ads reward|close|fail");
}

void signIn(Driver& driver, const Arguments& arguments, Json&) {
    const std::string& name = arguments.word(0);
    // The word `cancel` stands for a sign-in without a profile, so it cannot be used as a name.
    driver.getDevice().getJava().setSignInProfile(name == "cancel" ? std::nullopt : std::optional(name));
}

void pick(Driver& driver, const Arguments& arguments, Json&) {
    const std::string& file = arguments.word(0);
    // In the same way, `denied` passes no file.
    driver.getDevice().getJava().setPickedPicture(file == "denied" ? std::nullopt : std::optional(file));
}

constexpr Command kCommands[] = {
    {"clock", "SECONDS", 1, 1, moveClock},
    {"background", "", 0, 0, background},
    {"foreground", "", 0, 0, foreground},
    {"resize", "W H", 2, 2, resize},
    {"link", "URL", 1, 1, link},
    {"ads", "reward|close|fail", 1, 1, ads},
    {"signin", "NAME|cancel", 1, 1, signIn},
    {"pick", "FILE|denied", 1, 1, pick},
};

}  // namespace

std::span<const Command> phoneCommands() {
    return kCommands;
}

}  // namespace host
