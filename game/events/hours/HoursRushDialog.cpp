/*
 * Lays out the hours rush on one bar: the time left, the levels done out of the total, and a
 * marker for each stage at the count that completes it. `makeContent` loads the layout, then
 * `showStages` fills in the bar from the manager's stages and count.
 */
#include "game/events/hours/HoursRushDialog.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Fonts.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/events/EventDisplay.h"
#include "game/events/hours/HoursRushManager.h"
#include "game/events/hours/StageLook.h"

using namespace engine;
using orrin::Align;

namespace {

/// A prize standing on the count that earns it. The caller places it along the bar.
Node* makeReward(Node* bar, const std::string& picture, int levels, float margin) {
    Label* label = orrin::makeBoldLabel(bar, format("LV %d", levels), 26);
    label->enableOutline(kBlack, 3);
    if (!shouldUseTTF()) label->enableShadow(kBlack, {2, -2});
    Align(label).bottomMargin(-24);
    if (Sprite* prize = orrin::makeSprite(label, picture)) {
        // Behind its parent's text, so that the picture doesn't cover the count.
        prize->setLocalZOrder(-1);
        prize->setAnchorPoint({0.5f, 0});
        Align(prize).centerX().topMargin(margin);
    }
    return label;
}

}  // namespace

HoursRushDialog::HoursRushDialog()
    : EventDialog(
          205, {"res/hoursrush/img_hours_rush.png", "res/hoursrush/img_title.png", "res/hoursrush/img_light_c.png"}) {}

void HoursRushDialog::makeContent() {
    Sounds::playEffect(Sounds::EffectType::kEventPopUp);
    _content = orrin::makeNodeWithXml(nullptr, "layout/hours_rush/dialog_hours_rush.xml");
    orrin::onClick(_content, "btn_ok", [this] { answer(0); });
    runCountDown(orrin::findChildById<Label>(_content, "label_time"), HoursRushManager::shared()->getEndTime());
    showStages();
}

void HoursRushDialog::showStages() {
    const std::vector<HoursRushManager::Stage> stages = HoursRushManager::shared()->getStages();
    Node* bar = orrin::findChildById(_content, "progress_bg");
    // Without stages there is no last one to read the total from; the dialog then goes without
    // markers.
    if (stages.empty() || !bar) return;
    const int done = HoursRushManager::shared()->getFinishCount();
    // Levels are counted on from stage to stage, so the last one's end is the total.
    const int total = stages.back().getLevelsAtEnd();
    showProgress(_content, done, total, format("LV %d/LV %d", done, total), "label_level");

    const int count = static_cast<int>(stages.size());
    for (int i = 0; i < count; ++i) {
        const StageLook& look = StageLook::of(i, count);
        const int levels = stages[i].getLevelsAtEnd();
        Node* marker = makeReward(bar, look.small, levels, look.markerMargin);
        if (i + 1 < count) {
            // With 10 of 40 levels on a bar 400 wide, the marker stands at 400 * 25 / 100 = 100.
            marker->setPositionX(orrin::getScaledSize(bar).width * percentOf(levels, total) / 100);
        } else {
            // The last marker is aligned to the bar's end instead, and hangs 24 over it.
            Align(marker).right(-24);
        }
    }
}
