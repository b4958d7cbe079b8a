/*
 * Asks the player to join the race and passes the answer on: the buttons set up in `makeContent`
 * go through `choose`, and the callback from `invite` starts or postpones the race before it calls
 * `next`.
 */
#include "game/events/champion/ChampionWelcome.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/events/EventDisplay.h"
#include "game/events/champion/ChampionManager.h"
#include "platform/bridge/Velko.h"

using namespace engine;

void ChampionWelcome::invite(std::function<void()> next) {
    auto* dialog = orrin::show<ChampionWelcome>();
    // With no dialog to show, the flow goes on and the race keeps its state.
    if (!dialog) return next();
    dialog->setCallback([next = std::move(next)](int choice) {
        ChampionManager* race = ChampionManager::shared();
        // Anything but `kPlay` counts as later. The new state is stored before `next` runs, so
        // what follows sees the player's choice.
        choice == kPlay ? race->startEvent() : race->startEventLater();
        next();
    });
}

ChampionWelcome::ChampionWelcome()
    : EventDialog(205, {"res/bubblecup/img_bubble_cup.png", "res/bubblecup/img_title_2.png",
                        "res/bubblecup/img_light_c.png", "res/bubblecup/img_podium.png"}) {}

void ChampionWelcome::makeContent() {
    Sounds::playEffect(Sounds::EffectType::kEventPopUp);
    const ChampionManager* race = ChampionManager::shared();
    _content = orrin::makeNodeWithXml(nullptr, "layout/champion/dialog_champion_welcome.xml");
    if (!_content) return;
    orrin::onClick(_content, "btn_ok", [this] { choose(kPlay); });
    orrin::onClick(_content, "btn_later", [this] { choose(kLater); });
    if (velko::getIntConfig("Champion_start_button") == 1) dropLaterButton();
    runCountDown(orrin::findChildById<Label>(_content, "label_time"), race->getEndTime(), kRacePillTimeWidth);
}

void ChampionWelcome::choose(Choice choice) {
    answer(choice);
    Stats::onEvent("Champion_page_click", {{"click", choice == kPlay ? "play" : "later"}});
}

/// The panel gets shorter at its foot; all that is in "content" stays where it was on the screen.
void ChampionWelcome::dropLaterButton() {
    const auto raise = [](Node* node, float by) {
        if (node) node->setPositionY(node->getPositionY() + by);
    };
    if (Node* later = orrin::findChildById(_content, "btn_later")) later->setVisible(false);
    // For a panel held by its middle, taking 40 off the height and moving it up by 20 lifts the
    // foot by 40 and leaves the top alone. Children are placed from the foot, so "content" goes
    // down by the same 40.
    _content->setContentSize({_content->getContentSize().width, _content->getContentSize().height - 40});
    raise(_content, 20);
    raise(orrin::findChildById(_content, "btn_ok"), -10);
    raise(orrin::findChildById(_content, "content"), -40);
}
