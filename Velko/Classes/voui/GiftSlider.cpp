/*
 * Runs a looping skeleton animation whose events set the multiplier, and lets the player claim at
 * that rate after a video, or at 1 without. Each change of `_rate` rewrites the texts of the video
 * button. Pressing either button stops the marker and disables both; a reward then claims the rate
 * it stopped at, and a failed video sets everything going again.
 */
#include "Velko/Classes/voui/GiftSlider.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Saturated.h"
#include "Velko/Classes/voui/UnifiedButton.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/render/LayerColor.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr Color3B kOutlineColor{22, 100, 31};
constexpr int kOutlineWidth = 3;
constexpr Size kPlainButtonSize{150, 80};
constexpr float kFadeSeconds = 0.3f;

}  // namespace

bool GiftSlider::init(const std::string& skeletonFile, const std::string& icon, int amount) {
    _amount = amount;
    _slider = make<SpineAnimation>(this, skeletonFile.empty() ? kDefaultSkeleton : skeletonFile);
    if (!_slider) return false;
    Align(_slider).center({0, -25});
    _slider->setAnimation(1, "sliding_block", true);
    _slider->getSkeleton()->setEventListener([this](int, const SkeletonEvent& zone) {
        // `exchange` stores the new rate and returns the old one, so the texts are rewritten only
        // on a change: from 2, an event of 3 updates them, and another 3 does not. Events of 0 or
        // less leave the rate alone.
        if (zone.value > 0 && std::exchange(_rate, zone.value) != zone.value) onRateChanged();
    });

    makeAdButton(icon);
    makePlainButton(icon);
    // Comes after both buttons are made, so that they too follow the slider's opacity when it
    // fades as a whole.
    enableCascadeOpacityRecursively(this);
    return true;
}

void GiftSlider::makeAdButton(const std::string& icon) {
    _adButton = make<UnifiedButton>(this, UnifiedButton::ColorStyle::kGreen, Size(484, UnifiedButton::HEIGHT_BIG));
    _adButton->configure([&] {
        _adButton->showAdLabel(true);
        _adButton->setIcon(icon);
        _adButton->setIconOffset({0, -15});
        _adButton->setLabelOffset({8, -15});
        _adButton->enableOutline(kOutlineColor, kOutlineWidth);
    });
    _adButton->setCallBack([this] {
        // Stopped before the video starts, so that the rate paid is the one the player saw when
        // pressing.
        pauseAnimation();
        playVideo();
    });
    Align(_adButton).center({0, -220});

    _rateLabel = makeBoldLabel(nullptr, {}, 30);
    _rateLabel->enableOutline(kOutlineColor, kOutlineWidth);
    _adButton->addChild(_rateLabel, 1);
    // Shows the starting rate before the first event. It writes to the button and to the rate
    // label, so both must exist by now.
    onRateChanged();
    Align(_rateLabel).centerX().topMargin(20);

    _adButton->setOpacity(0);
    // The beat begins only when the fade-in is over.
    _adButton->runAction(sequence(fadeIn(kFadeSeconds), call([this] { _adButton->runBeatAnim(1.5f, kForever); })));
}

void GiftSlider::makePlainButton(const std::string& icon) {
    _plainButton = make<FlatButton>(this, icon);
    _plainButton->configure([this] {
        _plainButton->setContentSize(kPlainButtonSize);
        _plainButton->setText(format("+%d", _amount), 48);
        _plainButton->enableBold();
        _plainButton->setTextAlign(FlatButton::kTextAlign::kHorizontal);
        _plainButton->setLabelOffset({5, 0});
        _plainButton->setIconOffset({-5, 0});
    });
    _plainButton->setCallBack([this] {
        pauseAnimation();
        // This is a multiplier, not a number of items; 1 stands for the plain amount.
        claim(1);
    });
    // A white strip 2 high, as wide as the button, serves as an underline.
    make<LayerColor>(_plainButton, kWhite, Size(kPlainButtonSize.width, 2))->setPositionY(3);
    Align(_plainButton).center({0, -366});

    _plainButton->setOpacity(0);
    _plainButton->setVisible(false);
    // Held back half a second, so the video button is seen first.
    _plainButton->runAction(sequence(delay(0.5f), showSelf(), fadeIn(kFadeSeconds)));
}

void GiftSlider::onRateChanged() {
    // For an amount of 25 at a rate of 3, the button reads "+75" and the label above it "CLAIM x
    // 3".
    _adButton->setText(format("+%d", multiplied(_amount, _rate)));
    _rateLabel->setString(L_FMT("CLAIM x %d", _rate));
}

void GiftSlider::pauseAnimation() {
    // A time scale of 0 holds the marker where it is, and `resumeAnimation` lets it go on from
    // there.
    _slider->getSkeleton()->setTimeScale(0);
    enableButtons(false);
}

void GiftSlider::resumeAnimation() {
    _slider->getSkeleton()->setTimeScale(1);
    enableButtons(true);
}

void GiftSlider::enableButtons(bool enable) {
    _adButton->setEnabled(enable);
    _plainButton->setEnabled(enable);
}

void GiftSlider::dismiss() {
    if (std::exchange(_dismissed, true)) return;
    enableCascadeOpacityRecursively(this);
    runAction(sequence(fadeOut(kFadeSeconds), removeSelf()));
}

void GiftSlider::onRewardReceived(int placementId) {
    // Rewards for other placements are ignored. The marker stays stopped after the claim.
    if (placementId == _placement) claim(_rate);
}

void GiftSlider::onRewardFailed(int placementId) {
    // Both buttons work again, so the player can retry the video or take the plain claim.
    if (placementId == _placement) resumeAnimation();
}

}  // namespace voui
