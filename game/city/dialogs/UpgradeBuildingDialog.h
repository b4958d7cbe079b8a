#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

namespace engine {
class Sprite;
}
namespace orrin {
class SpineAnimation;
}
class Building;
class ClaimButton;

/// Shows a building's next level and sells it, again and again up to the top. The building on the map catches up once
/// the dialog has gone. The very first purchase is the tutorial's, which has no way out but to buy.
class UpgradeBuildingDialog : public orrin::DialogBase {
public:
    /// The building must outlive the dialog. False when it has no level for sale.
    bool init(Building* building, float delay);

    void onExit() override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;

private:
    void startTutorial();
    void showPrice();
    void showNextLevel();
    void reLayout();
    /// The middle of what the preview shows, in fractions of its size.
    engine::Vec2 getIconCenter() const;
    engine::Action* createBuildingAction() const;
    void buy();

    Building* _building = nullptr;
    engine::Sprite* _preview = nullptr;
    float _previewScale = 1;
    bool _tutorial = false;
    ClaimButton* _buyButton = nullptr;
    engine::Node* _closeButton = nullptr;
    orrin::SpineAnimation* _sparkles = nullptr;
};
