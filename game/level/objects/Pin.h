#pragma once

#include "game/level/objects/PinBase.h"
#include "game/level/objects/Rod.h"

class Skin;
class TutorialFinger;
struct PinData;

/// A rod that the player pulls out once, by a tap or a short swipe towards its head. The node rests at its parent's
/// origin, so head and tail are the same in both spaces.
class Pin : public PinBase {
public:
    using PulledCallback = std::function<void(Pin*)>;

    bool init(const PinData& data);
    /// Builds the look and the body, whose thickness is the skin's too.
    void setSkin(Skin* skin);
    void setPinPulledCallback(PulledCallback callback) { _onPulled = std::move(callback); }

    bool isPulled() const { return _pulled; }
    /// In the parent's space, where the pin stays until it is pulled.
    const Rod& getRod() const { return _rod; }
    /// How wide the look is across the rod, the ring at its head included; 0 before it has a skin.
    float getGirth() const { return _girth; }
    void removePin();

    /// Puts the pin under the tutorial's control; the finger points at the current one.
    void setTutorialStep(bool current);
    /// On, as it is at first, the tutorial lets only the current pin be pulled.
    void setForceTutorialCurrentStep(bool force) { _forceCurrentStep = force; }
    void runTutorialAnimation();
    void removeTutorialFinger();

    float getDistanceFromPoint(engine::Vec2 point) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void removeFromParent(bool cleanup = true) override;

private:
    engine::Vec2 pullDirection() const { return -_rod.direction(); }

    Rod _rod;
    float _girth = 0;
    PulledCallback _onPulled;
    engine::RefPtr<TutorialFinger> _finger;  ///< A sibling, so that it stays put while the pin is dragged.
    bool _inTutorial = false;
    bool _isCurrentStep = false;
    bool _forceCurrentStep = true;
    bool _pulled = false;
};
