/*
 * Shows one section of the bundle's layout, chosen by the event's state when the content is made:
 * the countdown to the start, the progress of the current stage, or the end. `init` refuses a null
 * event because `makeContent` and the sections use it unchecked. The helpers at the top place
 * texts whose size depends on the translation.
 */
#include "game/events/mini/MiniEventDialog.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/events/EventDisplay.h"
#include "game/events/mini/MiniEvent.h"

using namespace engine;
using orrin::Align;
using orrin::findChildById;

namespace {

void shift(Node* node, Vec2 offset) {
    if (node) node->setPosition(node->getPosition() + offset);
}

/// Spreads the time and the texts around it evenly over their box, which is higher for long translations.
void spreadVertically(Node* above, Node* time, Node* below) {
    const float aboveHeight = above->getContentSize().height;
    const float timeHeight = time->getContentSize().height;
    const float total = aboveHeight + timeHeight + below->getContentSize().height;
    // The space left is shared by four equal gaps: above, between and below the three parts.
    // Heights of 40, 30 and 40 make 110, so the gap is 7.5; the parts then start at 7.5, 55 and
    // 92.5, and the last ends at 132.5 of 140.
    const float gap = ((total > 154 ? 170 : 140) - total) / 4;
    Align(above).topMargin(gap);
    Align(time).topMargin(2 * gap + aboveHeight);
    Align(below).belowCenter(above, 2 * gap + timeHeight);
}

void centreAsPair(Node* icon, Node* time) {
    const float iconWidth = icon->getContentSize().width;
    const float timeWidth = time->getContentSize().width;
    // Half the width of the pair with 30 between its parts. An icon of 40 and a time of 100 give
    // 85: the icon spans -90 to -50 and the time -20 to 80, so the pair is centred on -5.
    const float half = (iconWidth + timeWidth + 30) / 2;
    Align(icon).centerX(-5 - half + iconWidth / 2);
    Align(time).centerX(half - 5 - timeWidth / 2);
    icon->setPositionY(time->getPositionY());
}

}  // namespace

MiniEventDialog::MiniEventDialog()
    : EventDialog(204, {"res/img_title_bg_event.png", "res/img_event_picture.png", "res/img_title_event.png"}) {}

bool MiniEventDialog::init(MiniEvent* event, float delay) {
    _event = event;
    return event && DialogBase::init(delay);
}

void MiniEventDialog::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/dialog_mini_event.xml");
    orrin::onClick(_content, "btn_OK", [this] { answer(kClosed); });

    const MiniEvent::State state = _event->getState();
    if (state == MiniEvent::State::kWaiting) {
        // Completion is tested before running, since the entry opens this dialog right after the
        // last stage, when the farewell is due whether or not the state still says running.
        showWaiting();
    } else if (state == MiniEvent::State::kRemoved || _event->isCompleted()) {
        showEnded();
    } else if (state == MiniEvent::State::kRunning) {
        showRunning();
    }
}

void MiniEventDialog::showEnterAnimation(float wait) {
    DialogBase::showEnterAnimation(wait);
    // A parameter called `delay`, as in the header, would hide the action of that name used here.
    runAction(sequence(delay(wait), call([] { Sounds::playEffect(Sounds::EffectType::kMiniEventShow); })));
}

Node* MiniEventDialog::reveal(const char* id) {
    Node* part = findChildById(_content, id);
    if (part) part->setVisible(true);
    return part;
}

void MiniEventDialog::showWaiting() {
    const Node* section = reveal("node_waiting");
    auto* time = findChildById<Label>(section, "label_time");
    runCountDown(time, _event->getStartTime());

    Node* above = findChildById(section, "label_desc1");
    Node* below = findChildById(section, "label_desc2");
    Node* icon = findChildById(section, "icon_time");
    // Both helpers read all their nodes unchecked. `spreadVertically` has to run first, because
    // `centreAsPair` copies the height it gives the time to the icon.
    if (!time || !above || !below || !icon) return;
    spreadVertically(above, time, below);
    centreAsPair(icon, time);
}

void MiniEventDialog::showRunning() {
    reveal("node_ongoing");
    shift(findChildById(_content, "sprite_content"), {0, -6});
    if (auto* button = findChildById<orrin::FlatButton>(_content, "btn_OK")) {
        button->setText(orrin::L_STR("PLAY"));
        shift(button, {0, -10});
    }

    const Node* progress = reveal("node_progress");
    const int balls = _event->getShownBallCount();
    // Completed events have gone to `showEnded`, so this is the count of a real stage and not the
    // default 0.
    const int needed = _event->getCurrentStageBallCount();
    showProgress(progress, balls, needed, format("%d / %d", balls, needed));
    runCountDown(findChildById<Label>(progress, "label_time"), _event->getEndTime());
    if (auto* gift = findChildById<Sprite>(progress, "sprite_gift"); gift && _event->isCurrentStageSpecialReward()) {
        gift->setSpriteFrame("minievent/img_gift_box_event.png");
        shift(gift, {4, 10});
    }
}

void MiniEventDialog::showEnded() {
    reveal("node_ended");
    shift(findChildById(_content, "sprite_content"), {0, -24});
}
