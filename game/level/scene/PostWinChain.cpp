/*
 * Leads from a won level to its result through a chain of reward steps: hours rush, champion,
 * travel, first win. Each step receives `next` and hands control on through it, so a step that
 * drops it would keep the result from showing. The falling petals are shared state: scattered
 * beforehand, lent to the travel reward and finally moved into the result dialog.
 */
#include "game/level/scene/PostWinChain.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "game/events/champion/ChampionEntry.h"
#include "game/events/hours/HoursRushEntry.h"
#include "game/events/travel/TravelEntry.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/Level.h"
#include "game/results/DialogFirstWin.h"
#include "game/results/DoneDialog.h"

using namespace engine;

void PostWinChain::scatterFlowers() {
    // A second call keeps the petals that are already falling.
    if (_flowers || !(_level.endsOrdinaryLevel() || _level.isBoss())) return;
    const Size screen = orrin::getVisibleSize();
    _flowers = playParticles(&_level.scene, "particle/done_flower.plist", {screen.width / 2, screen.height + 30}, -100);
}

void PostWinChain::run(bool firstFinish) {
    runSteps(&_level.scene, this,
             {
                 &PostWinChain::checkToShowWinDialogs,
                 &PostWinChain::checkToShowChampionReward,
                 &PostWinChain::checkToShowTravelReward,
                 &PostWinChain::checkToShowFirstWin,
             },
             [this, firstFinish] { showResult(firstFinish); });
}

void PostWinChain::checkToShowWinDialogs(const NextStep& next) {
    HoursRushEntry* entry = _level.entries.getHoursRushEntry();
    // Without an entry there is nothing to collect, so the chain moves on at once.
    entry ? entry->checkToCollectReward(next) : next();
}

void PostWinChain::checkToShowChampionReward(const NextStep& next) {
    ChampionEntry* entry = _level.entries.getChampionEntry();
    entry ? entry->checkToCollectReward(next) : next();
}

void PostWinChain::checkToShowTravelReward(const NextStep& next) {
    TravelEntry* entry = _level.entries.getTravelEntry();
    entry ? entry->checkToCollectReward(_flowers, next) : next();
}

void PostWinChain::checkToShowFirstWin(const NextStep& next) {
    DialogFirstWin::showIfAny(next);
}

void PostWinChain::showResult(bool firstFinish) {
    if (_level.isChallenge()) return _level.scene.showChallengeList(LevelFlow::kChallengeWon, firstFinish);
    // The index counts from 0, so index 11 is shown as level 12.
    auto* result = orrin::show<DoneDialog>(_level.puzzle->index + 1, DoneDialog::Type::kWon, _level.isBoss());
    if (!result || !_flowers) return;
    // The lambda holds its own reference to the petals until the delay is over. They started at
    // order -100, and are raised to 0 as they change parent.
    result->runAction(sequence(delay(0.1f), call([result, flowers = _flowers] {
                                   flowers->setLocalZOrder(0);
                                   orrin::resetParent(flowers, result);
                               })));
}
