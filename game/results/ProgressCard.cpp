/*
 * Builds a prize card for the result dialog and plays its animations. Both `init` methods go
 * through `build`, which works out the bar's old and new percentages, lays out the card with its
 * bar and hands back the panel that `showOn` puts the picture on. `popIn`, `advance` and
 * `flipOpen` work on the nodes made there, so an `init` must have run before them. `flipOpen`
 * belongs at the end, as it takes the bar off the card.
 */
#include "game/results/ProgressCard.h"

#include <algorithm>

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Percent.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/OrrinProgressTimer.h"
#include "Velko/Classes/widgets/ScoreController.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/results/ResultStyle.h"
#include "game/results/SkinPicture.h"

using namespace engine;
using namespace results;
using orrin::Align;

namespace {

constexpr Size kCardSize{326, 386};
constexpr float kPictureScale = 0.55f;

Node* makePicturePanel(Node* parent) {
    return makePanel(parent, "done/img_card_bg.png", {21, 35, 1, 1}, {266, 232});
}

// Step 3 of 8 gives 37.5. A negative step gives 0 and one past the span gives 100; a span of zero
// or less gives 0 without dividing.
float percentOf(int step, int span) {
    return span > 0 ? std::clamp(100.0f * static_cast<float>(step) / static_cast<float>(span), 0.0f, 100.0f) : 0;
}

void showOn(Node* panel, Node* picture, float scale) {
    if (!picture) return;
    panel->addChild(picture);
    picture->setScale(scale);
    Align(picture).center();
}

}  // namespace

bool ProgressCard::init(int step, int span) {
    showOn(build(step, span, {94, 182, 255}), Sprite::create("voui/coin/4.png"), kPictureScale);
    return true;
}

bool ProgressCard::init(int step, int span, kSkinType skinKind, int skinId) {
    Node* panel = build(step, span, {94, 211, 240});
    if (skinKind == kSkinType::kBg) {
        // The window has the same picture and size as the panel on the card, so the skin is cut to
        // the panel's outline. It is already scaled inside the clip, hence the 1.
        showOn(panel, makeClippedSkin(skinKind, skinId, makePicturePanel(nullptr)), 1);
    } else {
        showOn(panel, makeSkinPrize(skinKind, skinId), skinKind == kSkinType::kBall ? 0.5f : kPictureScale);
    }
    return true;
}

Node* ProgressCard::build(int step, int span, Color3B panelColor) {
    // `makeBar` reads both figures, so they are set before it runs. Step 3 of 4 takes the bar from
    // 50 to 75.
    _fromPercent = percentOf(step - 1, span);
    _toPercent = percentOf(step, span);

    Scale9Sprite::init("done/img_done_card.png", {52, 50, 1, 1});
    setContentSize(kCardSize);
    setScale(0.5f);
    setOpacity(0);
    makeBar();

    // The panel is seen through a window in the card, whose smooth edge hides that of a clipped picture.
    Node* panel = makePicturePanel(this);
    panel->setLocalZOrder(-1);
    panel->setColor(panelColor);
    Align(panel).center({0, 54});
    Align(orrin::makeSprite(panel, "done/card_halo.png")).center();
    return panel;
}

void ProgressCard::makeBar() {
    _barBackground = makePanel(this, "done/card_progress_bg.png", {22, 35, 2, 2}, {270, 74});
    Align(_barBackground).center({0, -112});

    Sprite* filling = Sprite::create();
    filling->setSpriteFrame("done/card_progress.png");
    _bar = orrin::OrrinProgressTimer::create(filling);
    _bar->setHorizontalBar();
    _bar->setPercentage(_fromPercent);
    _barBackground->addChild(_bar);
    Align(_bar).center();

    _percentLabel = orrin::makeBoldLabel(_barBackground, "", 48, kBlack);
    _percentLabel->setLocalZOrder(1);
    _percentLabel->setOpacity(0);
    Align(_percentLabel).center();

    // The speed is the inverse of the step: 25 points give 100 / 25 / 5 = 0.8. When both ends are
    // equal, as with a step beyond the span, it is left alone, which avoids a division by zero.
    _counter = orrin::ScoreController::create(_percentLabel);
    _counter->setFormatter([](int percent) { return orrin::formatPercent(percent); });
    _counter->setScore(static_cast<int>(_fromPercent));
    // However large the step, the count takes a third of a second.
    if (_toPercent > _fromPercent) _counter->setSpeed(100 / (_toPercent - _fromPercent) / 5);
}

void ProgressCard::popIn() {
    orrin::enableCascadeOpacityRecursively(this);
    runAction(spawn(eased(scaleTo(0.2f, 1), ease::backOut), fadeIn(0.2f)));
    // The figure has its own opacity, 0 until now, and starts to fade in once the card's 0.2
    // seconds are over.
    _percentLabel->runAction(sequence(delay(0.2f), fadeIn(0.1f)));
}

void ProgressCard::advance() {
    _bar->runAction(
        tweenValue(0.3f, _fromPercent, _toPercent, [this](float percent) { _bar->setPercentage(percent); }));
    // The counter takes whole percents: for 1 of 3 it stops at 33 while the bar goes on to 33.3.
    _counter->increaseTo(static_cast<int>(_toPercent));
}

void ProgressCard::flipOpen(float lift, std::function<void()> onOpen) {
    // Under the card's parent the bar no longer follows the card's moves and scaling while it
    // fades. The card must therefore have a parent by now.
    orrin::resetParent(_barBackground, getParent());
    _barBackground->runAction(fadeOut(0.14f));

    Node* back = makePanel(this, "done/card_back.png", {95, 90, 2, 2}, kCardSize);
    // Order -10 lies behind the picture panel at -1, so the back starts out covered by the front.
    back->setLocalZOrder(-10);
    Align(orrin::makeSprite(back, "done/card_back_star.png")).center({0, 20});
    const auto putBack = [back](int z) { return call([back, z] { back->setLocalZOrder(z); }); };

    // The turn is faked by squeezing the width to 0. At each of the two moments when the card has
    // no width, the back changes its order unseen: to 1, over the front, and then to -10 again.
    Action* flip = sequence(scaleTo(0.14f, 0.66f), scaleTo(0.14f, 0, 1.2f), putBack(1), scaleTo(0.07f, 2),
                            scaleTo(0.07f, 0, 2.2f), putBack(-10), scaleTo(0.1f, 2));
    // The flip adds up to 0.52 seconds and outlasts the 0.5 of the rise, so `onOpen` comes 0.1 +
    // 0.14 + 0.52 = 0.76 seconds after the start. Afterwards the card shrinks and is hidden, but
    // stays in its parent.
    runAction(sequence(delay(0.1f), moveTo(0.14f, orrin::getCenter(nullptr) + Vec2(0, 50)),
                       call([] { Sounds::playEffect(Sounds::EffectType::kDoneHit); }),
                       spawn(moveBy(0.5f, {0, lift}), flip), call(std::move(onOpen)), scaleTo(0.15f, 0.2f),
                       delay(0.05f), hideSelf()));
}
