/*
 * Dims the scene with a translucent black layer and shows a turning spinner above a text whose
 * dots change once a second.
 */
#include "game/level/scene/WaitingScreen.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

std::string nextWaitingText() {
    // The count outlives the screen, so a later one goes on from it. Counts 0, 1 and 2 give one,
    // two and three dots, and 3 gives one again.
    static size_t updates = 0;
    return orrin::L_STR("Downloading") + std::string(updates++ % 3 + 1, '.');
}

}  // namespace

bool WaitingScreen::init() {
    if (!LayerColor::init({0, 0, 0, 204})) return false;
    orrin::make<orrin::ShallowTouches>(this);
    if (Sprite* spinner = orrin::makeSprite(this, "loading.png")) {
        orrin::Align(spinner).center({0, 130});
        spinner->runAction(repeatForever(rotateBy(2, 360)));
    }
    Label* label = orrin::makeBoldLabel(this, nextWaitingText(), 36);
    orrin::Align(label).center({0, 30});
    schedule([label](float) { label->setString(nextWaitingText()); }, 1, "dots");
    return true;
}
