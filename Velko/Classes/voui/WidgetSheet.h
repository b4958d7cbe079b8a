#pragma once

#include "engine/render/SpriteFrameCache.h"

namespace voui {

/// Adds the frames "voui/widget/...". They have a sheet of their own so that a game without bubbles, bars or hearts
/// never pays for it; each widget that may need them asks for it.
inline void loadWidgetSheet() {
    engine::SpriteFrameCache::get().addSpriteFramesWithFile("voui/widget.plist");
}

}  // namespace voui
