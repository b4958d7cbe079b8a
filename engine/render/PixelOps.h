#pragma once

#include "engine/render/Image.h"

// The steps between a file's pixels and a texture's. They run over whole sheets while the player waits for a frame, so
// they work on two channels at a time.
namespace engine {

void premultiplyAlpha(Image& image);
void unpremultiplyAlpha(Image& image);

/// The next mip level of a premultiplied image. Software GL drivers take twenty times as long over this.
Image halve(const Image& image);

}  // namespace engine
