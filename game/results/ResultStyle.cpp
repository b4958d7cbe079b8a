/*
 * Holds the fades, buttons, panels and effects that result screens are put together from. The
 * functions keep no state: they set up the node they are given, or make one, and leave timing to
 * actions that run on that node. `appear` and `appearAfter` bring a node in, `startBeating` can
 * serve as the closing step of the former, and `retire` undoes them by stopping whatever is still
 * running.
 */
#include "game/results/ResultStyle.h"

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/level/objects/Effects.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/PrizeShowcase.h"

using namespace engine;
using orrin::Align;

namespace results {

void drawVeil(orrin::DialogBase& dialog, float wait) {
    dialog.setColor(kWhite);
    dialog.setOpacity(0);
    dialog.runAction(sequence(delay(wait), fadeTo(kFadeSeconds, kVeilOpacity)));
}

// Order 100 places the layer over any content added with a lower order, so content that must stay
// below it has to keep under 100.
void shield(orrin::DialogBase& dialog) {
    dialog.addChild(create<orrin::ShallowTouches>(), 100);
}

// With a null node `then` is not run either, so do not put a step there that has to happen.
void appear(Node* node, Action* then) {
    if (!node) return;
    orrin::enableCascadeOpacityRecursively(node);
    node->setOpacity(0);
    node->runAction(sequence(fadeIn(kFadeSeconds), then));
}

void appearAfter(Node* node, float wait) {
    if (!node) return;
    orrin::enableCascadeOpacityRecursively(node);
    node->setVisible(false);
    node->setOpacity(0);
    // The node is made visible before the fade, which would otherwise run unseen.
    node->runAction(sequence(delay(wait), showSelf(), fadeIn(kFadeSeconds)));
}

void retire(orrin::FlatButton* button) {
    if (!button) return;
    button->setEnabled(false);
    // Stopping comes before the fade, or it would stop that too. It also cancels a pending
    // `appearAfter`, so a button still waiting its turn stays hidden.
    button->stopAllActions();
    button->runAction(fadeOut(kFadeSeconds));
}

Action* startBeating(float wait) {
    // The button is whichever node runs the action, so the action can be made without knowing it
    // and handed to `appear` as `then`.
    return callWithNode([wait](Node* button) { runBeatAnim(button, wait, 3, 2, orrin::kForever); });
}

ClaimButton* makeMainButton(Node* parent, const std::string& textKey, float titleWidth, float y) {
    auto* button = orrin::make<ClaimButton>(parent);
    button->setStyle(ClaimButton::kGreen);
    // The title is looked up by key here, whereas `styleAsLink` shows the text it is passed as it
    // stands.
    button->setText(orrin::L_STR(textKey));
    button->enableAutoScale(titleWidth);
    Align(button).center({0, y});
    return button;
}

void addVideoTag(ClaimButton& button) {
    button.setIcon2("voui/btn/label_ad", {220, 70});
}

void styleAsLink(orrin::FlatButton& button, const std::string& text, float fontSize) {
    button.configure([&] {
        button.setContentSize({250, 80});
        button.setText(text, fontSize);
        button.enableBold();
        button.setTextColor(kBlack);
        button.setTextAlign(orrin::FlatButton::kTextAlign::kHorizontal);
        button.setClickInnerOffset({0, -6});
    });
    Align(&button).center({0, -354});
}

void addUnderline(orrin::FlatButton& button, float width, float y) {
    auto* line = orrin::make<LayerColor>(&button, Color4B(kBlack));
    line->setContentSize({width, 2});
    // The line is placed by its left end, so half its width is taken off to centre it: a width of
    // 120 runs from -60 to 60.
    Align(line).center({-width / 2, y});
}

Node* makePanel(Node* parent, const std::string& picture, const Rect& capInsets, Size size) {
    // `capInsets` marks the part that stretches: {50, 43, 1, 1} stretches one pixel and keeps the
    // 50 to its left as they are.
    Scale9Sprite* panel = Scale9Sprite::create(picture, capInsets);
    // If the picture cannot be loaded, an empty panel of the same size takes its place, and
    // callers can go on laying out their content in it.
    if (!panel) panel = Scale9Sprite::create();
    panel->setContentSize(size);
    if (parent) parent->addChild(panel);
    Align(panel).center();
    return panel;
}

Node* burst(Node* parent, const std::string& file, Vec2 position) {
    auto* particles = orrin::make<ParticleSystem>(parent, file);
    if (!particles) return nullptr;
    // The node goes away by itself, so callers should not hold on to the returned pointer beyond
    // the effect's end.
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(position);
    return particles;
}

orrin::SpineAnimation* flash(Node* parent, const std::string& skeleton, Vec2 position) {
    auto* animation = orrin::make<orrin::SpineAnimation>(parent, skeleton);
    if (!animation) return nullptr;
    animation->setPosition(position);
    playOnceAndRemove(animation, 1, "animation");
    return animation;
}

void addHalo(Node* prize) {
    PrizeShowcase::addLight(prize, 1.6f);
}

void releaseTextures(std::initializer_list<const char*> pictures) {
    for (const char* picture : pictures) TextureCache::get().removeTextureForKey(picture);
}

}  // namespace results
