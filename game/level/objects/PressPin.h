#pragma once

#include "game/level/objects/PinBase.h"
#include "game/level/objects/Rod.h"

struct PressPinData;

/// A rod with a button at its head. Each tap toggles it between its full length and a stub, any number of times.
/// The node stands at the head, and its horizontal scale is the fraction of the rod that is out.
class PressPin : public PinBase {
public:
    /// Runs before a toggle starts.
    std::function<void(PressPin*)> onPressed;

    bool init(const PressPinData& data);
    /// Builds the look and, unless the pin is only for show, the body.
    void initPhysics(bool withoutBody);

    /// Where the rod is, or is heading.
    bool isExtended() const { return _extended; }
    bool isBusy() const { return _busy; }
    /// At its full length, in the parent's space.
    const Rod& getRod() const { return _rod; }
    /// How far the look reaches out from the rod: its button's half width.
    float getReach() const;
    /// Ignored while the last toggle is still under way.
    void openPin();

    using Node::setScale;
    void setScale(float x, float y) override;
    float getDistanceFromPoint(engine::Vec2 point) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    float restingScale() const;
    float arrowRotation() const { return _extended ? 180 : 0; }

    Rod _rod;
    engine::Node* _bar = nullptr;
    engine::Node* _button = nullptr;
    engine::Node* _arrow = nullptr;
    bool _extended = false;
    bool _busy = false;
};
