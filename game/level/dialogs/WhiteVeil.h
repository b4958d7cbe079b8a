#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "game/level/objects/Effects.h"

/// The entrance of a dialog that hides the level: after `delay` seconds its content fades in on a white backdrop.
inline void drawWhiteVeil(orrin::DialogBase& dialog, float delay) {
    constexpr uint8_t kNearlyOpaque = 251;
    const auto fadeInTo = [delay](engine::Node* node, uint8_t opacity) {
        node->setOpacity(0);
        node->runAction(sequence(engine::delay(delay), engine::fadeTo(kFadeSeconds, opacity)));
    };
    dialog.setColor(engine::kWhite);
    orrin::enableCascadeOpacityRecursively(dialog.getContent());
    fadeInTo(&dialog, kNearlyOpaque);
    fadeInTo(dialog.getContent(), 255);
}
