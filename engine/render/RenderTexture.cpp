/*
 * Gathers a node's drawing in a renderer of its own and plays it into the texture at once, apart
 * from any frame that another renderer is gathering.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// Pixels are rounded to the nearest: 15 design pixels at a density of 1.5 make 22.5, so 23.
RenderTexture::RenderTexture(Size size, float density)
    : _size(size),
      _texture(Texture::makeTarget(int(std::lround(size.width * density)), int(std::lround(size.height * density)),
                                   density)) {}

bool RenderTexture::render(Node& node, Color4B background) {
    GlDevice* device = GlDevice::open();
    if (!device) return false;
    Renderer renderer;
    renderer.begin(_size, {0, 0, _texture->getPixelsWide(), _texture->getPixelsHigh()});
    node.visit(renderer, {});
    device->play(renderer.getDrawList(), _texture, background);
    return true;
}

Image RenderTexture::toImage() const {
    return _texture->isUploaded() ? GlDevice::getIfOpen()->read(*_texture) : Image();
}

}  // namespace engine
