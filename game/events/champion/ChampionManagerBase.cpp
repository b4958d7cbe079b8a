/*
 * Keeps the weekly race as a stored state and a list of rows, and works out the robots' progress
 * from the clock whenever it is updated. `updateEventState` drives it: it reschedules a window
 * that went by unused, and in a running race it lets `sortProgress` advance the robots before it
 * checks for an end. Wins come in through `addFinishCount`, which finishes with the same update.
 * An ended race stays put until `endEvent` reports it and schedules the next.
 */
#include "game/events/champion/ChampionManagerBase.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "Velko/Classes/analytics/Stats.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace {

constexpr int kRobotCount = 4;
constexpr int kDaysPerWeek = 7;
constexpr const char* kPlayersKey = "pl";
/// The receipt of the prize of the race that ended last.
constexpr const char* kPrizeReceipt = "championPrize";

std::string drawCharacters(int count) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz1234567890";
    std::string text;
    while (count-- > 0) text += kAlphabet[random::integer(0, kAlphabet.size() - 1)];
    return text;
}

/// Its name looks like a real one that has been masked: "k***3fa" or "k9***3fa".
ChampionPlayer makeRobot() {
    ChampionPlayer robot;
    robot.p = drawCharacters(1);
    robot.id = drawCharacters(1);
    if (random::unit() > 0.5f) robot.id += drawCharacters(1);
    robot.id += "***" + drawCharacters(3);
    return robot;
}

}  // namespace

// The schedule

bool ChampionManagerBase::entryConfigOpen() const {
    return getState() > kScheduled || velko::getIntConfig("Champion_entry") == 1;
}

int ChampionManagerBase::getEventSeconds() const {
    return readConfigHours("Champion_end_hour");
}

bool ChampionManagerBase::isWindowOpen() const {
    const std::time_t now = clock::now();
    return getStartTime() <= now && now <= getEndTime();
}

// Once the player has been welcomed, the entry no longer depends on the window's end, so an ended
// race stays within reach. Before that the window must be open.
bool ChampionManagerBase::canShowEntry() const {
    return isOffered() && (getState() > kScheduled ? clock::now() >= getStartTime() : isWindowOpen());
}

bool ChampionManagerBase::shouldShowWelcome() const {
    return isOffered() && isWindowOpen() && getState() == kScheduled;
}

// Read on first use and kept, so a later change of the configuration isn't seen here. Numbers out
// of range are clamped, 9 and 30 to Sunday at 23:00; missing ones keep their defaults.
const ChampionManagerBase::WeeklyStart& ChampionManagerBase::getWeeklyStart() const {
    if (!_weeklyStart) {
        _weeklyStart = WeeklyStart();
        const std::vector<int> configured = readConfigList("Champion_start_day_hour");
        if (!configured.empty()) _weeklyStart->weekday = std::clamp(configured[0], 1, kDaysPerWeek);
        if (configured.size() > 1) _weeklyStart->hour = std::clamp(configured[1], 0, 23);
    }
    return *_weeklyStart;
}

std::time_t ChampionManagerBase::getNextEventTime() const {
    const auto [weekday, hour] = getWeeklyStart();
    const std::time_t base = std::max(clock::now(), getEndTime());
    std::tm today = {};
    localtime_r(&base, &today);

    // By the calendar and not in seconds, so that the hour stays the same when the clocks change in between.
    const auto startAfterDays = [&, hour = hour](int days) {
        std::tm date = today;
        // `mktime` carries a day past the month's end into the next month.
        date.tm_mday += days;
        date.tm_hour = hour;
        date.tm_min = date.tm_sec = 0;
        date.tm_isdst = -1;
        return std::mktime(&date);
    };
    // `tm_wday` has 0 for Sunday where the configuration has 7, and the remainder evens that out:
    // Friday (5) seen from a Saturday (6) is 6 days ahead, Sunday (7) seen from a Sunday (0) is 0.
    const int daysAhead = (weekday - today.tm_wday + kDaysPerWeek) % kDaysPerWeek;
    const std::time_t start = startAfterDays(daysAhead);
    // A start that isn't past the stored end would fall into the old window, so it moves on by a
    // week.
    return start > getEndTime() ? start : startAfterDays(daysAhead + kDaysPerWeek);
}

// Wipes the old race, so whatever is still needed from it has to be read before.
void ChampionManagerBase::schedule(std::time_t start) {
    _record.clear();
    _players.clear();
    _record.setWindow(start, start + getEventSeconds());
    changeState(kScheduled);
}

// The course of a race

void ChampionManagerBase::changeState(State state) {
    _record.setState(state);
    saveData();
}

void ChampionManagerBase::updateEventState() {
    if (!isOffered()) return;
    if (getState() == kScheduled || getState() == kWelcomed) {
        // A start of 0 means that no window has been set, and one is scheduled at once.
        if (getStartTime() > 0 && clock::now() <= getEndTime()) return;
        _record.clear();  // A window that went by unused holds the next one back no longer.
        schedule(getNextEventTime());
    } else if (isPlaying()) {
        sortProgress();
        // Checked after `sortProgress`, so that a robot that reached the target since the last
        // update ends the race too.
        if (!isWindowOpen() || havePlayerCompleted()) changeState(kEnded);
    }
}

void ChampionManagerBase::startEventLater() {
    if (getState() <= kScheduled) changeState(kWelcomed);
}

// The rows must be there before the state changes, since `changeState` stores both.
void ChampionManagerBase::startEvent() {
    initPlayers();
    changeState(kRacing);
}

void ChampionManagerBase::initPlayers() {
    _players.assign(1, ChampionPlayer());
    _players.front().u = true;
    for (int i = 0; i < kRobotCount; ++i) _players.push_back(makeRobot());
    initRobot();
}

void ChampionManagerBase::sortProgress() {
    if (_players.empty()) initPlayers();
    const std::time_t until = std::min(clock::now(), getEndTime());
    if (until <= getStartTime()) return;

    const std::time_t elapsed = until - std::max<std::time_t>(getStartTime(), 0);
    const std::time_t target = getRewardLevel();
    for (ChampionPlayer& robot : _players) {
        if (robot.u) continue;
        const std::time_t progress = robot.s != 0 ? elapsed / robot.s : 0;
        // Worked out from the start of the window each time, so missed updates cost nothing: 36000
        // seconds at 3000 a level make 12 levels. The larger of the old and new counts stays, so a
        // clock set back takes no levels away, and the target caps the result.
        robot.f = static_cast<int>(std::min(target, std::max<std::time_t>(robot.f, progress)));
    }
    // A tie goes to the player.
    std::ranges::stable_sort(_players, std::greater(), [](const ChampionPlayer& a) { return std::pair(a.f, a.u); });
    saveData();
}

void ChampionManagerBase::addFinishCount() {
    const std::optional<size_t> place = findPlace();
    if (!isPlaying() || !place) return;
    int& count = _players[*place].f;
    count = count < getRewardLevel() ? count + 1 : getRewardLevel();
    // Ranks and stores the rows and, at the target, ends the race at once. Rows may change places
    // here, so `count` mustn't be used afterwards.
    updateEventState();
}

void ChampionManagerBase::endEvent() {
    // Reported first, since `schedule` clears the rows and the window.
    reportStanding("Champion_end");
    schedule(getNextEventTime());
}

// The standings

std::optional<size_t> ChampionManagerBase::findPlace() const {
    const auto row = std::ranges::find_if(_players, &ChampionPlayer::u);
    if (row == _players.end()) return std::nullopt;
    return row - _players.begin();
}

int ChampionManagerBase::getFinishCount() const {
    const std::optional<size_t> place = findPlace();
    return place ? _players[*place].f : 0;
}

// Without a row for the player this is 1, so the rank alone doesn't tell whether the race was
// joined.
int ChampionManagerBase::getCurrentRank() const {
    return static_cast<int>(findPlace().value_or(0)) + 1;
}

int ChampionManagerBase::getRewardLevel() const {
    return velko::getIntConfig("Champion_reward_level");
}

int ChampionManagerBase::getRewardAt(size_t place) const {
    const std::vector<int> rewards = getRewards();
    return place < rewards.size() ? rewards[place] : 0;
}

// A robot at the target counts just as the player does.
bool ChampionManagerBase::havePlayerCompleted() const {
    return std::ranges::any_of(_players, [target = getRewardLevel()](const auto& row) { return row.f >= target; });
}

bool ChampionManagerBase::haveUnclaimedReward() const {
    return getState() >= kEnded && getFinishCount() > 0 && getRewardAt(getCurrentRank() - 1) > 0 &&
           !UserData::shared()->isReceiptUsed(getPrizeReceipt());
}

CoinReceipt ChampionManagerBase::getPrizeReceipt() const {
    // A race is known by the end of its window, in whole seconds; the low 31 bits tell any two races apart.
    return {.key = kPrizeReceipt, .scope = static_cast<int>(getEndTime() & INT_MAX), .number = 1};
}

void ChampionManagerBase::reportStanding(const std::string& event) const {
    Stats::onEvent(event,
                   {{"lv", getFinishCount()}, {"rank", getCurrentRank()}, {"duration", _record.getSecondsLeft()}});
}

// Storage

void ChampionManagerBase::loadData() {
    _record.load();
    // Emptied first, since the rows are appended and a second load would double them.
    _players.clear();
    for (const Json& row : optArray(_record.getValues(), kPlayersKey)) from_json(row, _players.emplace_back());
}

void ChampionManagerBase::saveData() {
    _record.set(kPlayersKey, _players);
    _record.save();
}

void ChampionManagerBase::clearData() {
    _record.clear();
    _players.clear();
    saveData();
    UserData::shared()->forgetReceipt(kPrizeReceipt);
}
