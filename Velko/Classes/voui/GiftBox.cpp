/*
 * Stages the opening of a gift over a darkened scene and turns the player's choice into a claim.
 * `openSingle` moves the box into a new dark layer, sends it to its place, opens the lid, lets the
 * item out and adds the buttons for the claim type. A video for the doubled claim comes back
 * through `onRewardReceived`, while the slider plays its own and reports a multiplier.
 * `_darkLayer` also serves as the sign that the box is open: `openSingle` sets it and `dismiss`
 * clears it.
 */
#include "Velko/Classes/voui/GiftBox.h"

#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Saturated.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/voui/GiftSlider.h"
#include "Velko/Classes/voui/UnifiedButton.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr int kTrack = 1;
constexpr uint8_t kDarkOpacity = 216;
constexpr float kEnterSeconds = 0.3f;
constexpr float kExitSeconds = 0.25f;

/// It stays hidden while it is transparent, so that a stray tap cannot press what the player has not seen yet.
void appear(Node* node, float wait, Action* alongside = nullptr) {
    node->setOpacity(0);
    node->setVisible(false);
    node->runAction(sequence(delay(wait), showSelf(), spawn(fadeIn(kEnterSeconds), alongside)));
}

}  // namespace

bool GiftBox::init(const std::string& skeletonFile) {
    _box = make<SpineAnimation>(this, skeletonFile);
    if (!_box) return false;
    _box->setAnimation(kTrack, "box_stop", false);
    return true;
}

void GiftBox::openSingle(Node* item, int amount, AdClaimType type, const std::string& sliderSkeletonFile) {
    Scene* scene = getScene();
    if (!scene || _darkLayer) return;
    _amount = amount;
    _claimType = type;

    _darkLayer = LayerColor::create({kBlack, 0});
    scene->addChild(_darkLayer, kDialogZOrder);
    make<ShallowTouches>(_darkLayer);
    _darkLayer->runAction(fadeTo(kEnterSeconds, kDarkOpacity));
    // As a child of the layer, the box is drawn over the darkness and not beneath it.
    resetParent(this, _darkLayer);

    const Vec2 stage = getVisibleSize().center() + Vec2(0, 114);
    // The lid waits for the 0.3 seconds of travel. The item's own delay of 0.8 seconds runs from
    // the same moment, so it comes out half a second after the lid starts to move.
    runAction(sequence(spawn(scaleTo(kEnterSeconds, 1), moveTo(kEnterSeconds, stage)), call([this] { openLid(); })));
    if (item) popOut(item);

    if (type == AdClaimType::kDouble) createX2ClaimButtons(amount);
    if (type == AdClaimType::kSlider) createVaryTimesClaimButtons(amount, sliderSkeletonFile);
}

void GiftBox::openLid() {
    // The name is checked because this callback stays in place for "box_still" too. It is set
    // before "box_open" starts, so that its end is not missed.
    _box->setOnCompleteCallback([this](const std::string& animation) {
        if (animation == "box_open") _box->setAnimation(kTrack, "box_still", true);
    });
    _box->setAnimation(kTrack, "box_open", false);
}

void GiftBox::popOut(Node* item) {
    const float scale = item->getScale();
    _darkLayer->addChild(item);
    enableCascadeOpacityRecursively(item);
    // All sizes are relative to the scale the item came with: it grows from 0.2 through 0.4 to 1.2
    // times that, so an item at 0.5 ends at 0.6.
    item->setScale(0.2f * scale);
    item->setOpacity(0);

    auto* grow = sequence(scaleTo(0.03f, 0.4f * scale), scaleTo(0.13f, 1.2f * scale));
    // The moves add up to 18 + 145 - 22 + 9 = 150 above the mouth, in 0.52 seconds.
    auto* leap =
        sequence(moveBy(0.03f, {0, 18}), moveBy(0.13f, {0, 145}), moveBy(0.23f, {0, -22}), moveBy(0.13f, {0, 9}));
    const Vec2 mouth = getVisibleSize().center() + Vec2(0, 214);
    item->runAction(sequence(delay(0.8f), place(mouth), spawn(fadeIn(0.07f), grow, leap)));
}

// The buttons belong to the dark layer, which outlives the box by its fade; hence the guards.

void GiftBox::createX2ClaimButtons(int amount) {
    auto* adButton =
        make<UnifiedButton>(_darkLayer, UnifiedButton::ColorStyle::kGreen, Size(456, UnifiedButton::HEIGHT_BIG));
    adButton->setText(L_STR("CLAIM x 2"));
    adButton->showAdLabel(true);
    adButton->setCallBack(guarded(this, [this] { playVideo(); }));
    Align(adButton).center({0, -220});
    appear(adButton, 1);

    auto* plainButton = make<FlatButton>(_darkLayer);
    plainButton->setText(L_STR("CLAIM"), 48);
    plainButton->enableBold();
    plainButton->enableUnderline();
    // No video here, so the amount is claimed as it is.
    plainButton->setCallBack(guarded(this, [this, amount] { claim(amount); }));
    Align(plainButton).belowCenter(adButton, 60);
    appear(plainButton, 1.5f);
}

void GiftBox::createVaryTimesClaimButtons(int amount, const std::string& sliderSkeletonFile) {
    auto* slider = make<GiftSlider>(_darkLayer, sliderSkeletonFile, "voui/coin/ic_btn.png", amount);
    // `onRewardReceived` pays for `kDouble` alone, so the type must change along with the buttons,
    // or the video would earn nothing.
    if (!slider) {
        // The player must still be able to take the gift and leave.
        _claimType = AdClaimType::kDouble;
        return createX2ClaimButtons(amount);
    }
    slider->setAdPlacement(_placement);
    slider->setAdClickCallback(_onAdClick);
    // The slider reports a multiplier, but the box's callback expects a number of items: 50 at a
    // rate of 3 claims 150, and the plain claim's rate of 1 leaves 50.
    slider->setClaimCallback(guarded(this, [this, amount](int rate) { claim(multiplied(amount, rate)); }));
    appear(slider, 1, moveBy(kEnterSeconds, {0, -50}));
}

void GiftBox::dismiss() {
    // Clearing the member first means that a second call finds no layer to fade.
    if (Node* layer = std::exchange(_darkLayer, {})) {
        // Or the fading buttons could claim a second time.
        layer->addChild(engine::create<ShallowTouches>(), ShallowTouches::kZOrder);
        enableCascadeOpacityRecursively(layer);
        // A dismissal within the first 0.3 seconds would otherwise leave the darkening to work
        // against the fade-out.
        layer->stopAllActions();
        layer->runAction(sequence(fadeOut(kExitSeconds), removeSelf()));
    }
    // This may destroy the box, so it comes last and no member may be used after it.
    removeFromParent();
}

void GiftBox::onRewardReceived(int placementId) {
    // With a slider the reward is claimed there; without the check on the type it could be claimed
    // here as well.
    if (placementId == _placement && _claimType == AdClaimType::kDouble) claim(multiplied(_amount, 2));
}

}  // namespace voui
