#include "game/level/scene/LevelEntries.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "game/events/travel/TravelDiaryDialog.h"
#include "game/events/travel/TravelEntry.h"
#include "game/level/objects/Effects.h"
#include "game/level/objects/StageEntry.h"
#include "game/level/scene/Level.h"

using namespace engine;

void LevelEntries::makeClassicEntry(Node* buttonGroup, Label* /*levelLabel*/) {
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
    if (_travel && _travel->isVisible()) _travel->runCollectAnimation(0);
    _level.hud.fadeOutButtons();
    fadeOutTree(_stageColumn);
}

void LevelEntries::stopCollecting() {
    if (_travel) _travel->stopCollectAnimtion();
}

void LevelEntries::finishStage() {
    if (_stageColumn) _stageColumn->finishStage();
}
