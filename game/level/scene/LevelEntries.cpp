#include "game/level/scene/LevelEntries.h"

#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "game/level/objects/Effects.h"
#include "game/level/objects/StageEntry.h"
#include "game/level/scene/Level.h"

using namespace engine;

void LevelEntries::makeClassicEntry(Node* buttonGroup, Label* /*levelLabel*/) {
    if (_level.isKind(PuzzleType::kStage)) {
        _stageColumn = orrin::make<StageEntry>(buttonGroup, _level.puzzle->stageIndex, _level.puzzle->stageCount);
        orrin::Align(_stageColumn).rightMargin(0).topMargin(128);
    }
}

void LevelEntries::checkIfCollect() {
    if (!_level.endsOrdinaryLevel()) return;
    _level.hud.fadeOutButtons();
    fadeOutTree(_stageColumn);
}

void LevelEntries::finishStage() {
    if (_stageColumn) _stageColumn->finishStage();
}
