/*
 * Answers what a mini event offers and where the player stands in it. The constructor loads the
 * bundle's art and texts, then reads the stages from its configuration into memory. The current
 * stage and the tip flag are kept in the store instead, so questions about the current stage
 * combine the stored index with the list read here. Whether the event is locked is worked out
 * afresh at each call.
 */
#include "game/events/mini/MiniEvent.h"

#include <algorithm>

#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/ColorUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/events/mini/MiniEventManager.h"
#include "game/player/UserData.h"
#include "game/player/coins/CoinAmounts.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace {

constexpr int kFirstIndexWithEntry = 14;
constexpr const char* kSheet = "res/minievent.plist";
constexpr const char* kStageKey = "stage";
constexpr const char* kLockedTipKey = "lockedTip";

}  // namespace

MiniEvent::MiniEvent(orrin::EventAsset* asset) : BaseGameEvent(asset) {
    loadRes();
    loadData();
}

orrin::BaseEventStore* MiniEvent::getStore() const {
    return MiniEventManager::shared();
}

// The bundle

void MiniEvent::loadRes() const {
    files::addSearchPath(_asset->getPath(""));
    SpriteFrameCache::get().addSpriteFramesWithFile(_asset->getPath(kSheet));
    orrin::setExtraStringTableDir(_asset->getPath(""));
}

void MiniEvent::unLoadRes() const {
    SpriteFrameCache::get().removeSpriteFramesFromFile(_asset->getPath(kSheet));
    TextureCache::get().removeTextureForKey(_asset->getPath("res/minievent.png"));
}

void MiniEvent::loadData() {
    _unlockLevel = opt<int>(_config, "unlock_level");
    _ballColor = orrin::toColor4B(opt(_config, "ball_color", ""));
    _stages.clear();
    for (const Json& stage : optArray(_config, "rewards")) {
        StageReward& read =
            _stages.emplace_back(opt<int>(stage, "count"), opt<int>(stage, "reward"), opt<bool>(stage, "special"));
        // Such a stage is played all the same, and pays nothing.
        if (!coins::isReward(read.reward, format("rewards[%zu].reward", _stages.size() - 1))) read.reward = 0;
    }
}

// Who may play, and when

bool MiniEvent::canShowEntry() const {
    return velko::getIntConfig("mini_event_entry") == 1 &&
           UserData::shared()->getClassicIndex() >= kFirstIndexWithEntry;
}

bool MiniEvent::eventLocked() const {
    // The index counts from 0 and the unlock level from 1. With an unlock level of 20, index 18 is
    // still locked and index 19 opens the event; with 10, the entry's own minimum still holds it
    // back until index 14.
    return !canShowEntry() || UserData::shared()->getClassicIndex() + 1 < _unlockLevel;
}

bool MiniEvent::shouldShowLockedTips() {
    if (!eventLocked() || getStore()->getEventIntValue(this, kLockedTipKey) != 0) return false;
    getStore()->setEventValue(this, kLockedTipKey, 1);
    return true;
}

bool MiniEvent::shouldShowWelcome() const {
    return !eventLocked() && clock::now() >= getStartTime() && getState() == State::kWaiting;
}

bool MiniEvent::isEventTimeUp() const {
    return getEndTime() < clock::now();
}

bool MiniEvent::removeEventIfExpired() {
    if (!isEventTimeUp()) return false;
    // The art goes first, because its paths are asked of the asset whose bundle `removeEvent`
    // deletes.
    unLoadRes();
    getStore()->removeEvent(this);
    return true;
}

// Stages

CoinReceipt MiniEvent::getStageReceipt() const {
    // The number follows the stored stage, so stage 0 gives 1. Ask for it before `addEventStage`,
    // or it names the next stage.
    return {.key = kStageReceipt, .scope = getId(), .number = getEventStage() + 1};
}

int MiniEvent::getEventStage() const {
    return getStore()->getEventIntValue(this, kStageKey);
}

void MiniEvent::setEventStage(int stage) {
    getStore()->setEventValue(this, kStageKey, stage);
}

StageReward MiniEvent::getCurrentStage() const {
    const int stage = getEventStage();
    return stage >= 0 && stage < getTotalStage() ? _stages[stage] : StageReward();
}

int MiniEvent::getShownBallCount() const {
    return std::min(getFinishCount(), getCurrentStageBallCount());
}

int MiniEvent::getSpecialRewardIndex() const {
    // The clamp allows the end of the list, so a completed event counts all its special stages.
    // With only the second and fourth of four stages special, stage 3 gives 1.
    const auto current = _stages.begin() + std::clamp(getEventStage(), 0, getTotalStage());
    return static_cast<int>(std::ranges::count_if(_stages.begin(), current, &StageReward::special));
}
