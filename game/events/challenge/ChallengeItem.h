#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

/// One card of the challenge list: a level's number, its medal and what it costs to enter.
class ChallengeItem : public engine::ui::Widget {
public:
    /// The `level` of the card that ends the list.
    static constexpr int kComingSoon = -1;
    /// The state of a level that has no record; UserData names the others.
    static constexpr int kNeverEntered = 0;
    static constexpr const char* kGoldMedal = "challenge/icon_medal_s.png";

    /// The first challenge is free, once.
    static bool isFree(int level, int state) { return level == 1 && state == kNeverEntered; }

    /// The node name of the card that shows a level.
    static std::string getNameOf(int level) { return "challenge_" + std::to_string(level); }

    bool init(engine::Size size);
    /// `level` counts from 1. `claimPending` keeps the medal grey, for the gold one is yet to fly in.
    void bindData(int level, int state, int price, bool isNew, bool claimPending);
    /// Turns the medal gold, with a wiggle and a shine.
    void updateDoneIcon();

    int getLevel() const { return _level; }
    /// Null on the coming-soon card.
    engine::Sprite* getMedal() const { return _medal; }

    std::function<void(int level, int state, int price)> callback;

protected:
    void onPressStateChangedToNormal() override { setOpacity(255); }
    void onPressStateChangedToPressed() override { setOpacity(153); }
    void onClicked() override;

private:
    engine::Node* makeFrame(const char* picture);
    void showComingSoon();
    void showLevel(bool isNew, bool claimPending);
    void showTerms(engine::Node* frame);

    int _level = kComingSoon;
    int _state = kNeverEntered;
    int _price = 0;
    engine::Sprite* _medal = nullptr;
};
