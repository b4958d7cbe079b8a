/*
 * Builds the bonus announcement from a layout, starts its endless animations and turns its two
 * buttons into answers. The entrance fades the content in on white while the title pops up, and
 * leaving the scene drops the dialog's pictures from the texture cache.
 */
#include "game/level/dialogs/DialogBonusLevel.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/render/TextureCache.h"
#include "game/app/Sounds.h"
#include "game/level/dialogs/WhiteVeil.h"

using namespace engine;

namespace {

Action* wiggleForever() {
    std::vector<Action*> steps;
    // The turns add up to 0, so each round ends upright: the angle runs -6, 6, -6, 6, -6, 0. Any
    // change must keep that sum, or the picture drifts a little further every round.
    for (float degrees : {-6, 12, -12, 12, -12, 6}) steps.push_back(rotateBy(0.18f, degrees));
    steps.push_back(delay(2.5f));
    return sequence(delay(2), repeatForever(sequence(steps)));
}

}  // namespace

void DialogBonusLevel::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/bonus_dialog.xml");
    orrin::onClick(_content, "btn_continue", [this] { answer(kContinue); });
    orrin::onClick(_content, "btn_skip", [this] { answer(kSkip); });

    // 25 degrees a second, a full turn in 14.4 s.
    if (Node* rays = orrin::findChildById(_content, "img_light")) rays->runAction(repeatForever(rotateBy(0.1f, 2.5f)));
    Node* play = orrin::findChildById(_content, "btn_continue");
    runBeatAnim(play, 1, 3, 2, orrin::kForever);
    if (Node* trinket = orrin::findChildById(play, "childNode")) trinket->runAction(wiggleForever());

    Sounds::playEffect(Sounds::EffectType::kBonusTimeDialogShow);
    Stats::onEvent("Bonus_dialog_show");
}

void DialogBonusLevel::showEnterAnimation(float delay) {
    drawWhiteVeil(*this, delay);
    if (Node* skip = orrin::findChildById(_content, "btn_skip")) {
        skip->setOpacity(0);
        skip->runAction(fadeIn(kFadeSeconds));
    }
    if (Node* title = orrin::findChildById(_content, "img_bonus")) {
        title->setScale(0.4f);
        // Qualified because the parameter `delay` hides the function of that name.
        title->runAction(sequence(engine::delay(delay), scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1)));
    }
}

void DialogBonusLevel::showExitAnimation() {
    // An entrance fade still running would work against the fade-out.
    stopAllActions();
    fadeOutAndRemove(this);
}

void DialogBonusLevel::onExit() {
    DialogBase::onExit();
    for (const char* picture : {"res/bonus/img_bonus.png", "res/bonus/img_bonus_light.png"}) {
        TextureCache::get().removeTextureForKey(picture);
    }
}
