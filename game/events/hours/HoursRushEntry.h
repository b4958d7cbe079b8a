#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "game/events/StarFlight.h"
#include "game/player/coins/PromisedCoins.h"

namespace engine {
class Sprite;
struct Touch;
}  // namespace engine
class Prize;

/// The bar under a level's title while an hours rush is on offer or running: the time left, the progress of the stage
/// and its prize. It counts the wins and pays the stages. Whatever takes a `next` calls it exactly once.
class HoursRushEntry : public engine::Node {
public:
    using Next = std::function<void()>;

    /// Brings the rush up to date. Null when there is none to show.
    static HoursRushEntry* showIfAny();

    bool init();
    void setClickCallback(std::function<void()> callback) { _onClick = std::move(callback); }

    /// As things stood when the entry was made. The entry is then transparent until the welcome has been answered.
    bool shouldShowWelcome() const { return _welcomeDue; }
    /// Starts the rush.
    void showWelcome(Next next);

    /// Flies a star in, which calls `checkToCollectReward` as it lands.
    void runCollectAnimation();
    void stopCollectAnimtion() { _star.stop(); }
    /// Counts a win, and pays the stage if that clears it.
    void checkToCollectReward();
    /// After a win: waits until a cleared stage has been paid, and fades the entry out.
    void checkToCollectReward(Next next);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

private:
    void makeContent();
    void updateContent();
    void updateTimerLabel();
    void showStageProgress(int stage);

    void payStage(int stage);
    void presentStage(Prize* prize, int stage);
    void finishReward();

    bool _welcomeDue = false;
    /// There from the clearing of a stage until the end of its show.
    std::optional<PromisedCoins> _stageCoins;
    engine::Sprite* _gift = nullptr;
    StarFlight _star;
    Next _afterPaying;
    std::function<void()> _onClick;
};
