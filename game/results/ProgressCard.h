#pragma once

#include <functional>

#include "engine/render/Scale9Sprite.h"
#include "game/player/skins/SkinKind.h"

namespace engine {
class Label;
}
namespace orrin {
class OrrinProgressTimer;
class ScoreController;
}  // namespace orrin

/// A card of the result dialog: the picture of a gift, over a bar that shows how near the player is to it.
/// It starts small and transparent, with the bar where it stood before this win.
class ProgressCard : public engine::Scale9Sprite {
public:
    /// The coin gift. The win has brought the player to `step` of `span` levels.
    bool init(int step, int span);
    bool init(int step, int span, kSkinType skinKind, int skinId);

    void popIn();
    /// Runs the bar and its figure on by this win's share.
    void advance();
    /// Sheds the bar, rises by `lift` from above the middle of the screen, spins round and calls `onOpen` as it bursts.
    void flipOpen(float lift, std::function<void()> onOpen);

private:
    /// Answers the panel on which the gift's picture belongs.
    engine::Node* build(int step, int span, engine::Color3B panelColor);
    void makeBar();

    float _fromPercent = 0;
    float _toPercent = 0;
    engine::Node* _barBackground = nullptr;
    orrin::ScoreController* _counter = nullptr;
    orrin::OrrinProgressTimer* _bar = nullptr;
    engine::Label* _percentLabel = nullptr;
};
