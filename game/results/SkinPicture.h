#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/player/skins/SkinKind.h"

namespace results {

/// The file that shows a skin, as the shop does.
std::string skinPictureFile(kSkinType kind, int id);

/// A skin's picture, scaled to cover `window` and cut to its shape. It takes the window's size and a centred anchor.
engine::Node* makeClippedSkin(kSkinType kind, int id, engine::Node* window);

/// The white frame that a background is shown in. `parent` may be null.
engine::Node* makeSkinFrame(engine::Node* parent, engine::Size size);

/// A skin as a prize, not yet added: a background in a frame, any other kind as it is. A gift box stands in for a
/// picture that is missing.
engine::Node* makeSkinPrize(kSkinType kind, int id);

/// Owns the skin from now on, and wears it.
void giveSkin(kSkinType kind, int id);

}  // namespace results
