#pragma once

#include <vector>

#include "Velko/Classes/events/BaseGameEvent.h"
#include "engine/core/Color.h"
#include "game/player/UserData.h"

/// One stage of a mini event.
struct StageReward {
    int count = 0;         ///< Event balls to collect.
    int reward = 0;        ///< Coins; none when the bundle asks for less than one.
    bool special = false;  ///< Comes in a gift box, and can be multiplied for a video.
};

/// A downloaded event in which the player collects balls of its colour, stage by stage. Its finish count is the number
/// of balls collected in the current stage.
class MiniEvent final : public orrin::BaseGameEvent {
public:
    /// Also loads the bundle's art and texts.
    explicit MiniEvent(orrin::EventAsset* asset);

    orrin::BaseEventStore* getStore() const override;

    void loadRes() const;
    void unLoadRes() const;
    void loadData();

    /// A level number, from 1.
    int getUnlockLevel() const { return _unlockLevel; }
    bool canShowEntry() const;
    bool eventLocked() const;
    /// True once for each event, if it is locked; asking uses the turn up.
    bool shouldShowLockedTips();
    bool shouldShowWelcome() const;
    bool isEventTimeUp() const;
    /// Unloads the art and deletes the bundle. False, with nothing done, before the end.
    bool removeEventIfExpired();

    /// The key of the receipts of the stages' coins.
    static constexpr const char* kStageReceipt = "miniStage";

    /// From 0, and so also the number of stages finished.
    int getEventStage() const;
    /// Marks the current stage's coins paid in the player's data, with the coins; the stage's end follows in the
    /// event's own state.
    CoinReceipt getStageReceipt() const;
    void setEventStage(int stage);
    void addEventStage() { setEventStage(getEventStage() + 1); }
    int getTotalStage() const { return static_cast<int>(_stages.size()); }
    bool isCompleted() const { return getEventStage() >= getTotalStage(); }

    // 0 and false once the event is completed.
    int getCurrentStageBallCount() const { return getCurrentStage().count; }
    int getCurrentStageReward() const { return getCurrentStage().reward; }
    bool isCurrentStageSpecialReward() const { return getCurrentStage().special; }
    /// The balls collected, as far as the current stage needs them.
    int getShownBallCount() const;
    /// The number of special stages before the current one.
    int getSpecialRewardIndex() const;

    engine::Color4F getEventBallColor() const { return _ballColor; }

private:
    StageReward getCurrentStage() const;

    std::vector<StageReward> _stages;
    int _unlockLevel = 0;
    engine::Color4F _ballColor;
};
