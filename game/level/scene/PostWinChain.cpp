#include "game/level/scene/PostWinChain.h"

#include "Velko/Classes/util/Screen.h"
#include "engine/effects/ParticleSystem.h"
#include "game/events/travel/TravelEntry.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/Level.h"

using namespace engine;

void PostWinChain::scatterFlowers() {
    if (_flowers || !(_level.endsOrdinaryLevel() || _level.isBoss())) return;
    const Size screen = orrin::getVisibleSize();
    _flowers = playParticles(&_level.scene, "particle/done_flower.plist", {screen.width / 2, screen.height + 30}, -100);
}

void PostWinChain::run(bool firstFinish) {
    runSteps(&_level.scene, this, {&PostWinChain::checkToShowTravelReward},
             [this, firstFinish] { showResult(firstFinish); });
}

void PostWinChain::checkToShowTravelReward(const NextStep& next) {
    TravelEntry* entry = _level.entries.getTravelEntry();
    entry ? entry->checkToCollectReward(_flowers, next) : next();
}

void PostWinChain::showResult(bool firstFinish) {
    if (_level.isChallenge()) return _level.scene.showChallengeList(LevelFlow::kChallengeWon, firstFinish);
    _level.scene.switch2NextGame(false);
}
