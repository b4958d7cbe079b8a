/*
 * Puts event times and progress into labels and bars that the caller has already built.
 */
#include "game/events/EventDisplay.h"

#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/TimeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/Label.h"

using namespace engine;

void runCountDown(Label* label, std::time_t end, float width) {
    if (!label) return;
    const auto refresh = [label, end, width] {
        updateLabelTime(label, clock::now(), end);
        if (width > 0) orrin::shrinkToWidth(label, width);
    };
    refresh();
    // An earlier countdown on this label would otherwise go on beside the new one and overwrite
    // its text. The label itself runs the action, so the captured pointer is used while the label
    // lives.
    label->stopAllActions();
    label->runAction(repeatForever(sequence(call(refresh), delay(1))));
}

float percentOf(int done, int total) {
    // 3 of 12 gives 25.
    return total > 0 ? 100.f * static_cast<float>(done) / static_cast<float>(total) : 0;
}

void showProgress(const Node* root, int done, int total, const std::string& text, const char* labelId) {
    if (auto* bar = orrin::findChildById<ProgressTimer>(root, "progress_timer")) {
        bar->setPercentage(percentOf(done, total));
    }
    if (auto* label = orrin::findChildById<Label>(root, labelId)) label->setString(text);
}
