#pragma once

#include "game/player/skins/SkinKind.h"

/// How far the player is from the next coin gift and the next free skin: the two bars of the result dialog.
struct LevelMessage {
    int classicIndex = 0;
    /// Position in the current group of levels, from 1 to groupSize; 0 or less before the first group.
    int groupPos = 0;
    int groupSize = 20;
    /// Levels passed, and levels needed, since the span of the next skin began.
    int skinStep = 0;
    int skinSpan = 0;
    kSkinType skinKind = kSkinType::kBall;
    /// -1 when no skin lies ahead.
    int skinId = -1;
};
