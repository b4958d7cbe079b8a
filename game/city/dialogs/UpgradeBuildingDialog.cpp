/*
 * Sells a building's levels one after another. The level lives in the building: after each
 * purchase buy asks it for the next price, then either refreshes the button and the preview in
 * place or closes the dialog. The tutorial is a mode that makeContent picks; it changes the
 * button's text, hides the way out and closes the dialog after one purchase.
 */
#include "game/city/dialogs/UpgradeBuildingDialog.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/city/BuildingManager.h"
#include "game/city/City.h"
#include "game/city/map/Bounce.h"
#include "game/city/map/TextBubble.h"
#include "game/player/UserData.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinHud.h"
#include "game/results/ResultStyle.h"

using namespace engine;
using orrin::Align;

namespace {

/// The most room that the preview takes at rest; it grows by a quarter as it bounces.
constexpr Size kPreviewRoom = Size(480, 360) / 1.25f;
constexpr float kMaxPreviewScale = 1.6f;
constexpr uint8_t kTutorialBgOpacity = 204;
constexpr float kFadeInSeconds = 0.15f;

}  // namespace

bool UpgradeBuildingDialog::init(Building* building, float delay) {
    _building = building;
    // Tests whether there is a price, not how high it is, so a price of 0 still opens the dialog.
    // Without one the base class is not started at all.
    return building->getNextPrice() && DialogBase::init(delay);
}

void UpgradeBuildingDialog::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/build/upgrade_building_dialog.xml");
    if (!_content) return;
    _closeButton = orrin::onClick(_content, "btn_close", [this] { dismiss(); });

    _buyButton = orrin::make<ClaimButton>(_content);
    _buyButton->setName("btn_buy");
    _buyButton->setStyle(ClaimButton::kBlue);
    _buyButton->setCallBack([this] { buy(); });
    Align(_buyButton).centerX().bottomMargin(49);
    runBeatAnim(_buyButton, 1, 3, 2, orrin::kForever);
    // Both branches write on the buy button, so it has to exist by now.
    if (_building->isFirstBuilding() && _building->getLevel() == Building::kForSale) {
        startTutorial();
    } else {
        showPrice();
    }

    _preview = orrin::make<Sprite>(_content);
    showNextLevel();
    // The preview works without the sparkles, so they may be null, and buy checks for that.
    if ((_sparkles = orrin::make<orrin::SpineAnimation>(_content, "spine/city_upgrade.json"))) {
        _sparkles->setScale(0.85f);
        Align(_sparkles).center({0, 50});
    }
}

void UpgradeBuildingDialog::startTutorial() {
    _tutorial = true;
    _bgOpacity = kTutorialBgOpacity;
    if (City* city = BuildingManager::shared()->getCity()) city->endTutorial();
    if (_closeButton) _closeButton->setVisible(false);

    auto* bubble = orrin::make<TextBubble>(this, "city/img_pop_white.png", 30, Size(104, 72));
    bubble->setText(orrin::L_STR("BUILDING_TUTORIAL_DESC2"), 467);
    bubble->hangFromTop();

    _buyButton->setText(orrin::L_STR("Free"));
    _buyButton->setLabelOffset({0, -10});
    _buyButton->label2 =
        orrin::makeBoldLabel(_buyButton->createChildNode(), orrin::L_STR("UPGRADE"), 30, _buyButton->getTextColor());
    Align(_buyButton->label2).center({0, 42});
}

void UpgradeBuildingDialog::showPrice() {
    // The tutorial's purchase leads here as well, and its second line of text has to go before the
    // price is shown.
    if (_buyButton->label2) _buyButton->label2->removeFromParent();
    _buyButton->configure([this] {
        // A price must exist here: init refuses a building without one, and buy closes the dialog
        // before it gets this far.
        _buyButton->setText(std::to_string(*_building->getNextPrice()));
        _buyButton->setIcon("common/img_coins_1");
        _buyButton->setIconScale(0.36f);
        _buyButton->setIconOffset({-5, 12});
        _buyButton->setLabelOffset({5, 12});
    });
}

void UpgradeBuildingDialog::showNextLevel() {
    // A bounce still running from the last purchase would go on changing the scale and position
    // that reLayout is about to set.
    _preview->stopAllActions();
    _preview->setSpriteFrame(BuildingManager::getBuildingSurface(_building->getType(), _building->getLevel() + 1));
    reLayout();
}

void UpgradeBuildingDialog::reLayout() {
    const Size size = _preview->getContentSize();
    // There is nothing to fit without a picture, and the divisions here and in getIconCenter need
    // a size.
    if (size.isZero()) return;
    // The room is 384 by 288. A picture of 600 by 400 gets min(0.64, 0.72, 1.6) = 0.64, while one
    // of 100 by 100 would fit at 2.88 and is held at 1.6.
    _previewScale = std::min({kPreviewRoom.width / size.width, kPreviewRoom.height / size.height, kMaxPreviewScale});
    // Anchored at the middle of its visible part, the picture looks centred even if its
    // transparent margins are uneven.
    _preview->setAnchorPoint(getIconCenter());
    _preview->setScale(_previewScale);
    Align(_preview).center({0, 40});
}

Vec2 UpgradeBuildingDialog::getIconCenter() const {
    const auto [vertices, indices] = _preview->getMesh();
    if (indices.empty()) return kAnchorMiddle;
    // Starts from a real vertex, because an empty rectangle at the origin would pull the corner of
    // the picture into the result. If the mesh spans x from 20 to 60 in a picture 100 wide, the
    // middle is 40 / 100 = 0.4.
    Rect shown(vertices[indices.front()], {});
    for (const uint16_t index : indices) shown = shown.united({vertices[index], {}});
    const Size size = _preview->getContentSize();
    return {shown.center().x / size.width, shown.center().y / size.height};
}

Action* UpgradeBuildingDialog::createBuildingAction() const {
    // Given the fitted scale, the bounce ends at the size that reLayout chose and not at 1.
    return bounce(0.4f, _previewScale);
}

void UpgradeBuildingDialog::buy() {
    const std::optional<int> price = _building->getNextPrice();
    if (!price) return;
    // Read before the payment, whose callback raises the level. If the payment fails, the building
    // goes back to this level.
    const int level = _building->getLevel();
    if (!UserData::shared()->useCoin(*price, "build", [this] { _building->upgrade(); })) {
        _building->undoUpgrade(level);
        CoinHud::runCoinNotEnoughAnimation();
        if (_closeButton) _closeButton->setVisible(true);  // The tutorial must not trap a player who cannot pay.
        return;
    }
    _building->reportUpgrade();
    Sounds::playEffect(Sounds::EffectType::kUpgrade);
    // That was the top level, so there is nothing more to show.
    if (!_building->getNextPrice()) {
        dismiss();
        return;
    }

    Sounds::playEffect(Sounds::EffectType::kBoardJump);
    showPrice();
    showNextLevel();
    _preview->runAction(createBuildingAction());
    if (_sparkles) runAction(sequence(delay(0.12f), call([this] { _sparkles->setAnimation(1, "animation", false); })));
    if (_tutorial) {
        // Keeps further presses out during the 0.8 seconds in which the new level is on view.
        results::shield(*this);
        runAction(sequence(delay(0.8f), call([this] { dismiss(); })));
    }
}

// The delay passed in is not used; the dialog starts to fade in with a delay of 0.
void UpgradeBuildingDialog::showEnterAnimation(float /*delay*/) {
    fadeInWithContent(0, kFadeInSeconds);
}

void UpgradeBuildingDialog::onExit() {
    DialogBase::onExit();
    if (City* city = BuildingManager::shared()->getCity()) city->setToolBoxVisible(true);
}
