#include "game/app/LoadingLayer.h"

#include <algorithm>
#include <array>

#include "Velko/Classes/scenes/TransitionCustom.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/PicturesAhead.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/app/Sounds.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr float kIrisSeconds = 0.5f;
constexpr float kIndicatorSeconds = 0.2f;
constexpr float kSecondsBeforeLeaving = 0.8f;
/// The open iris's radius, as a share of the screen's diagonal: a little more than is needed to clear the corners.
constexpr float kIrisReach = 0.6f;
/// The hole's radius as a share of the mask picture's half width: its disc, of radius 255 in a square of 512, reaches
/// to within a pixel of the edge.
constexpr float kHoleShare = 255.f / 256;
/// Half the side of a square about the hole's centre that lies wholly inside it, as a share of its radius: a little
/// less than the inscribed square's 1 / sqrt(2), for the rim is blurred, the more so in the mask's smaller copies.
constexpr float kSolidShare = 0.66f;
constexpr const char* kCityIcon = "res/icon_city_loading.png";
constexpr const char* kMask = "img_mask.png";
constexpr const char* kAnimation = "spine/loading.json";
constexpr const char* kCityAnimation = "spine/splash_loading.json";
constexpr const char* kCityAnimationPicture = "spine/splash_loading.png";
/// How long the cover may stay up for the new scene's pictures, beyond when it was told to open, and how often it
/// looks.
constexpr float kMostSecondsForPictures = 2;
constexpr float kPictureCheckSeconds = 1 / 60.f;
constexpr const char* kUncoverTimer = "uncover";

WeakPtr<LoadingLayer> gCurrent;

/// Calls `step` once a frame, after `wait` seconds, until it answers that it is done. The timer dies with the node.
void stepEachFrame(Node& node, const std::function<bool()>& step, float wait) {
    node.scheduleOnce(
        [&node, step] {
            if (!step()) stepEachFrame(node, step, 0);
        },
        wait, "prepareScene");
}

}  // namespace

LoadingLayer* LoadingLayer::show(bool withIndicator, bool cityStyle) {
    if (gCurrent) return gCurrent;
    auto* layer = orrin::show<LoadingLayer>(withIndicator, cityStyle);
    if (layer) layer->setLocalZOrder(orrin::kLoadingZOrder);
    return gCurrent = layer;
}

void LoadingLayer::leaveScene(Node& scene, std::function<Scene*()> makeScene, bool cityStyle, std::string transition,
                              std::function<bool()> prepare) {
    show(true, cityStyle);
    if (prepare) stepEachFrame(scene, prepare, kSecondsBeforeLeaving / 2);
    const auto replace = [makeScene = std::move(makeScene), transition = std::move(transition)] {
        if (Scene* next = makeScene()) {
            Director::get().replaceScene(orrin::TransitionCustom::create(next, transition));
        } else {
            disappear();
        }
    };
    // A timer, unlike an action, survives a cancelled win; and of two requests only the later builds a scene.
    scene.scheduleOnce(replace, kSecondsBeforeLeaving, "replaceScene");
}

void LoadingLayer::disappear() {
    LoadingLayer* layer = std::exchange(gCurrent, nullptr);
    if (!layer) return;
    // What the new scene has made since it was built, down to the pressed faces of its buttons, comes soon after.
    if (Scene* scene = Director::get().getRunningScene()) decodeAhead(*scene, Reach::kAnyMoment);
    layer->openWhenPicturesAreReady(kMostSecondsForPictures);
}

void LoadingLayer::openWhenPicturesAreReady(float secondsLeft) {
    // Pictures that a slow processor has yet to decode would show up one by one: the cover hides that.
    Scene* scene = Director::get().getRunningScene();
    if (secondsLeft > 0 && scene && !arePicturesReady(*scene)) {
        scheduleOnce([this, secondsLeft] { openWhenPicturesAreReady(secondsLeft - kPictureCheckSeconds); },
                     kPictureCheckSeconds, "openWhenPicturesAreReady");
        return;
    }
    dismiss();
    Sounds::playEffect(Sounds::EffectType::kBoardOpen);
}

void LoadingLayer::askForPictures(bool cityStyle) {
    if (cityStyle) return orrin::askForPictures({kMask, kCityAnimation, kCityIcon});
    orrin::askForPictures({kMask, kAnimation});
}

void LoadingLayer::releaseCityPictures() {
    for (const char* picture : {kCityAnimationPicture, kCityIcon}) TextureCache::get().removeUnusedTexture(picture);
}

LoadingLayer* LoadingLayer::getCurrent() {
    return gCurrent;
}

bool LoadingLayer::init(bool withIndicator, bool cityStyle, float wait) {
    _withIndicator = withIndicator;
    _cityStyle = cityStyle;
    _bgOpacity = 0;
    if (!DialogBase::init(wait)) return false;

    setKeepDuringTransition();
    if (withIndicator) {
        runAction(sequence(delay(wait + 0.2f), call([] { Sounds::playEffect(Sounds::EffectType::kBoardClose); })));
    }
    return true;
}

void LoadingLayer::makeContent() {
    _content = Node::create();

    // Without its picture the iris is no hole at all, and the cover comes and goes in one step.
    _mask = Sprite::create(kMask);
    _hasHole = _mask != nullptr;
    if (!_mask) _mask = Node::create();
    const float diameter = 2 * kIrisReach * orrin::getVisibleSize().toVec2().length();
    _mask->setContentSize({diameter, diameter});
    Align(_mask).center();

    auto* clip = orrin::make<ClippingNode>(_content, _mask);
    clip->setAlphaThreshold(0.5f);
    clip->setInverted(true);
    if (_hasHole) {
        // The cover is drawn only around the square that the hole surely clears, not over all of the scene it opens on.
        const float half = diameter / 2 * kHoleShare * kSolidShare;
        const Vec2 centre = _mask->getContentSize().center();
        clip->setSolidArea(Rect::between(centre - Vec2(half, half), centre + Vec2(half, half)));
    }
    _background = orrin::make<LayerColor>(clip, kWhite);
    if (_withIndicator) makeIndicator();
}

void LoadingLayer::makeIndicator() {
    _label = orrin::makeBoldLabel(_background, orrin::L_STR("Loading..."), _cityStyle ? 29 : 43, kBlack);
    _animation = orrin::make<orrin::SpineAnimation>(_background, _cityStyle ? kCityAnimation : kAnimation);
    Align(_label).center();
    Align(_animation).center({0, 72});
    if (!_cityStyle) return;

    _cityIcon = orrin::makeSprite(_background, kCityIcon);
    Align(_cityIcon).center({0, 170});
    Align(_animation).belowCenter(_cityIcon, 72);
    Align(_label).belowCenter(_cityIcon, 98);
}

void LoadingLayer::showEnterAnimation(float wait) {
    if (!_withIndicator) {
        _mask->setScale(0);
        return;
    }
    _mask->runAction(sequence(delay(wait), eased(scaleTo(kIrisSeconds, 0), ease::cubicIn)));

    const auto growOnceClosed = [wait](Node* part, Action* then = nullptr) {
        if (!part) return;
        part->setScale(0);
        part->runAction(sequence(delay(wait + kIrisSeconds), scaleTo(kIndicatorSeconds, 1), then));
    };
    growOnceClosed(_cityIcon);
    growOnceClosed(_label);
    growOnceClosed(_animation, call([this] { _animation->setAnimation(1, "loading", true); }));
}

void LoadingLayer::showExitAnimation() {
    _mask->stopAllActions();
    _mask->runAction(eased(scaleTo(kIrisSeconds, 1), ease::cubicIn));
    stopAllActions();
    runAction(sequence(delay(kIrisSeconds + 0.2f), removeSelf()));
    // The hole clears the screen's corners before the iris is fully open, and the layer stays a little longer still:
    // all that while the scene shows whole, and takes the touches. Timers run after the actions, so each look sees
    // the iris as the frame will draw it.
    schedule(
        [this](float) {
            if (!isScreenClear()) return;
            unschedule(kUncoverTimer);
            releaseInput();
        },
        0, kUncoverTimer);
}

bool LoadingLayer::isScreenClear() const {
    if (!_hasHole) return false;
    const Rect mask = _mask->getWorldBoundingBox();
    const float radius = mask.size.width / 2 * kHoleShare;
    const Vec2 centre = mask.center();
    const Size screen = orrin::getVisibleSize();
    const std::array corners{Vec2(0, 0), Vec2(screen.width, 0), Vec2(0, screen.height), screen.toVec2()};
    return std::ranges::all_of(corners, [&](Vec2 corner) { return corner.distance(centre) <= radius; });
}

void LoadingLayer::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Closed, the white sheet hides all that was drawn before it.
    if (isDrawnBy(renderer) && _mask->getScale() == 0) renderer.markCovered();
    DialogBase::visit(renderer, parentToWorld);
}

void LoadingLayer::onEnter() {
    DialogBase::onEnter();
    // A move to a new scene takes a dialog off the keep list, but this one goes along until it is dismissed.
    if (!isDismissed()) setKeepDuringTransition();
}

void LoadingLayer::onExit() {
    DialogBase::onExit();
    if (!_cityStyle) return;
    for (const char* picture : {kCityAnimationPicture, kCityIcon}) TextureCache::get().removeTextureForKey(picture);
}

void LoadingLayer::cleanup() {
    DialogBase::cleanup();
    // Its scene has been replaced outright. The new one may ask for a cover before this one has been freed.
    if (gCurrent == this) gCurrent.reset();
}
