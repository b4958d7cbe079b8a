#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class ActionInterval;
class Label;
}  // namespace engine

/// A large picture of what has been won, with a light that turns behind it and perhaps an amount below it.
class Prize : public engine::Sprite {
public:
    /// The light's texture leaves the cache with the prize.
    bool init(const std::string& picture, const std::string& light, float lightScale);

    /// Also takes the amount away.
    void setPicture(const std::string& picture);
    void showAmount(int coins);
    /// Never null.
    engine::Node* getLight() const { return _light; }
    /// The scale at which the prize is as wide as `other` is drawn.
    float getScaleToMatch(const engine::Node* other) const;

    /// For a gift box, to be run on the prize: it rattles, and bursts into a heap of that many coins.
    engine::ActionInterval* makeUnwrapping(int coins);

private:
    engine::Sprite* _light = nullptr;
    engine::Label* _amount = nullptr;
};
