#pragma once

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace orrin {

/// A picture that keeps only its screen-sized middle when it is clearly larger than the screen both ways.
class BgImage : public engine::Image {
public:
    bool initWithImageFile(const std::string& path) override;
};

/// A full-screen background whose texture holds no more than can be seen. Sprites of one file share the texture.
class BgSprite : public engine::Sprite {
public:
    /// Null when the file cannot be read.
    static BgSprite* create(const std::string& file);
};

}  // namespace orrin
