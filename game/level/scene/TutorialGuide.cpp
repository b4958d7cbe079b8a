/*
 * Shows a lesson text in a box beside a face and marks the pin to pull next. The start of a
 * tutorial level brings the text and, half a second later, the mark on the front pin; each pull
 * then moves the mark and may swap or remove the text. `_box` doubles as the sign that a text is
 * up, while `_emoji` is kept from one text to the next.
 */
#include "game/level/scene/TutorialGuide.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "game/level/objects/Effects.h"
#include "game/level/objects/Pin.h"
#include "game/level/scene/Level.h"

using namespace engine;

namespace {

constexpr int kPullLesson = 0;
constexpr int kColorLesson = 1;

constexpr Size kLeastBoxSize{510, 144};
constexpr Size kTextPadding{80, 50};

}  // namespace

void TutorialGuide::checkToShowTutorialDesc() {
    if (!_level.isTutorial()) return;
    const int lesson = _level.puzzle->index;
    if (lesson == kPullLesson) showTutorialLabel(orrin::L_STR("TUTORIAL_DESC"), kFadeSeconds);
    if (lesson == kColorLesson) showTutorialLabel(orrin::L_STR("TUTORIAL_DESC_2"), kFadeSeconds);
    // A tutorial level whose index is neither of these two gets the finger without a text.
    _level.scene.scheduleOnce([this] { pointAtFirstPin(); }, 0.5f, "tutorialFinger");
}

void TutorialGuide::pointAtFirstPin() {
    if (!_level.field) return;
    const auto& pins = _level.field->getPins();
    for (Pin* pin : pins) {
        // The other pins are switched off explicitly. Running this again after a pull moves the
        // mark to the new front pin.
        pin->setTutorialStep(pin == pins.front());
        pin->setForceTutorialCurrentStep(_level.puzzle->index <= kColorLesson);
    }
}

void TutorialGuide::onPinPulled() {
    if (!_level.isTutorial()) return;
    pointAtFirstPin();
    if (_level.field->getPins().empty()) {
        removeTutorialLabel();
        fadeAway(_emoji);
    } else if (_level.puzzle->index == kColorLesson) {
        // The old box has to go first, because showTutorialLabel returns at once while `_box` is
        // set.
        removeTutorialLabel();
        showTutorialLabel(orrin::L_STR("TUTORIAL_DESC"), kFadeSeconds);
    }
}

void TutorialGuide::showTutorialLabel(const std::string& text, float delay) {
    if (_box) return;
    // The gap between the top of the screen and the safe area, plus 114: a height of 1280 and a
    // safe area up to 1200 give 194.
    const float topMargin = orrin::getVisibleSize().height - orrin::getSafeAreaRect().maxY() + 114;
    if (!_emoji && (_emoji = orrin::makeSprite(&_level.scene, "res/img_tutorial_emoji.png"))) {
        orrin::Align(_emoji).centerX(-262).topMargin(topMargin);
        _emoji->setOpacity(0);
        _emoji->runAction(fadeIn(0.1f));
    }

    _box = orrin::makeScale9Sprite(&_level.scene, "tutorial/img_dialog_box.png", {55, 105, 1, 1});
    if (!_box) return;
    Label* label = orrin::makeBoldLabel(_box, text, 36, kBlack);
    label->setMaxLineWidth(kLeastBoxSize.width - kTextPadding.width);
    label->setHorizontalAlignment(TextHAlignment::kLeft);
    // The box grows with its text but keeps a least height: a label 90 high gives max(144, 140) =
    // 144, and one 120 high gives 170.
    const float height = std::max(kLeastBoxSize.height, label->getContentSize().height + kTextPadding.height);
    _box->setContentSize({kLeastBoxSize.width, height});
    orrin::Align(label).center({10, 0});
    orrin::Align(_box).centerX(64).topMargin(topMargin);

    // Without this the label would stay visible while its box is still transparent.
    _box->setCascadeOpacityEnabled(true);
    _box->setOpacity(0);
    _box->runAction(sequence(engine::delay(delay), fadeIn(kFadeSeconds)));
}

void TutorialGuide::removeTutorialLabel() {
    // A text that is still waiting to fade in must not flash up on its way out.
    if (_box) _box->stopAllActions();
    fadeAway(_box);
}
