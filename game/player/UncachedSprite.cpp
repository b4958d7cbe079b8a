#include "game/player/UncachedSprite.h"

#include "Velko/Classes/util/NodeUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

Sprite* makeUncachedSprite(Node* parent, const std::string& name) {
    Sprite* sprite = orrin::makeSprite(parent, name);
    // By name, so that a sheet stays cached when the picture is one of its frames.
    if (sprite) sprite->setOnExitCallback([name] { TextureCache::get().removeTextureForKey(name); });
    return sprite;
}
