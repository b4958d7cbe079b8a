#include "game/level/scene/LevelEntries.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "engine/text/Label.h"
#include "game/events/champion/ChampionEntry.h"
#include "game/events/champion/ChampionManager.h"
#include "game/events/champion/ChampionWelcome.h"
#include "game/events/hours/HoursRushDialog.h"
#include "game/events/hours/HoursRushEntry.h"
#include "game/events/hours/HoursRushManager.h"
#include "game/events/travel/TravelDiaryDialog.h"
#include "game/events/travel/TravelEntry.h"
#include "game/level/objects/Effects.h"
#include "game/level/objects/StageEntry.h"
#include "game/level/scene/Level.h"

using namespace engine;

void LevelEntries::makeClassicEntry(Node* buttonGroup, Label* levelLabel) {
    _hours = HoursRushEntry::showIfAny();
    if (_hours) {
        buttonGroup->addChild(_hours);
        orrin::Align(_hours).center({0, 38});
        _hours->setClickCallback([this] { onHoursEntryClicked(); });
        levelLabel->setPositionY(levelLabel->getPositionY() + 20);
        _level.hud.placeStepPanel();
    }
    _champion = ChampionEntry::showIfAny();
    if (_champion) {
        buttonGroup->addChild(_champion);
        orrin::Align(_champion).leftMargin(0).topMargin(230);
        _champion->setCallBack([this] { onChampionEntryClicked(); });
    }
    _travel = TravelEntry::showIfAny();
    if (_travel) {
        buttonGroup->addChild(_travel);
        orrin::Align(_travel).rightMargin(0).topMargin(112);
        _travel->setCallBack([this] { onTravelEntryClicked(); });
        _travel->setVisible(_level.hud.hasButtons());
    }
    if (_level.isKind(PuzzleType::kStage)) {
        _stageColumn = orrin::make<StageEntry>(buttonGroup, _level.puzzle->stageIndex, _level.puzzle->stageCount);
        orrin::Align(_stageColumn).rightMargin(0).topMargin(_travel ? 252 : 128);
    }
}

void LevelEntries::onHoursEntryClicked() {
    auto* dialog = _level.isPlaying() ? orrin::show<HoursRushDialog>() : nullptr;
    if (!dialog) return;
    HoursRushManager::shared()->reportProgress("Hour_button_click");
    _level.scene.pauseGame();
    dialog->setCallback(guarded(&_level.scene, [this](int /*result*/) { _level.scene.resumeGame(); }));
}

void LevelEntries::onChampionEntryClicked() {
    if (!_level.isPlaying() || !_champion) return;
    const ChampionManager* race = ChampionManager::shared();
    race->reportStanding("Champion_button_click");
    _level.scene.pauseGame();
    if (!race->isStarted())
        return ChampionWelcome::invite(guarded(&_level.scene, [this] { _level.scene.resumeGame(); }));
    _champion->showChampionDialog(guarded(&_level.scene, [this, race] {
        if (!race->isPlaying()) removeChampionEntry();
        _level.scene.resumeGame();
    }));
}

void LevelEntries::removeChampionEntry() {
    fadeAway(_champion);
}

void LevelEntries::onTravelEntryClicked() {
    auto* diary = _level.isPlaying() ? orrin::show<TravelDiaryDialog>() : nullptr;
    if (!diary) return;
    _level.scene.pauseGame();
    diary->setCallback(guarded(_travel, [this](int /*result*/) {
        _level.scene.resumeGame();
        _travel->updateState();
    }));
    Stats::onEvent("Travel_entry_click");
}

void LevelEntries::checkIfCollect() {
    if (!_level.endsOrdinaryLevel()) return;
    const bool racing = _champion && ChampionManager::shared()->isPlaying();
    if (_hours) _hours->runCollectAnimation();
    if (racing) _champion->runCollectAnimation(_hours);
    if (_travel && _travel->isVisible()) _travel->runCollectAnimation((_hours ? 1 : 0) + (racing ? 1 : 0));
    _level.hud.fadeOutButtons();
    fadeOutTree(_stageColumn);
}

void LevelEntries::stopCollecting() {
    if (_hours) _hours->stopCollectAnimtion();
    if (_champion) _champion->stopCollectAnimtion();
    if (_travel) _travel->stopCollectAnimtion();
}

void LevelEntries::finishStage() {
    if (_stageColumn) _stageColumn->finishStage();
}
