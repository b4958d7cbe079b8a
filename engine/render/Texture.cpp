#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/GlDevice.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/PixelOps.h"

namespace engine {

RefPtr<Texture> Texture::make(Kind kind, int width, int height, float density) {
    RefPtr<Texture> texture = makeRef<Texture>();
    texture->_kind = kind;
    texture->_width = width;
    texture->_height = height;
    texture->_density = density;
    return texture;
}

RefPtr<Texture> Texture::fromImage(Image image) {
    if (image.isEmpty()) return nullptr;
    RefPtr<Texture> texture = make(Kind::kPicture, image.getWidth(), image.getHeight(), image.getDensity());
    texture->_image = std::move(image);
    return texture;
}

RefPtr<Texture> Texture::fromEncoded(std::string encoded) {
    const auto header = ImageHeader::read(encoded);
    if (!header) return nullptr;
    RefPtr<Texture> texture = make(Kind::kPicture, header->width, header->height, header->density);
    texture->_encoded = std::move(encoded);
    return texture;
}

RefPtr<Texture> Texture::makeMask(int width, int height) {
    return make(Kind::kMask, width, height, 1);
}

RefPtr<Texture> Texture::makeTarget(int width, int height, float density) {
    return make(Kind::kTarget, std::max(width, 1), std::max(height, 1), density);
}

Texture::~Texture() {
    if (const auto device = _device.lock()) device->discard(*this);
}

Rect Texture::toUv(const Rect& rect) const {
    const Size size = getContentSize();
    return {rect.minX() / size.width, rect.minY() / size.height, rect.size.width / size.width,
            rect.size.height / size.height};
}

size_t Texture::getByteSize() const {
    const size_t texels = size_t(_width) * _height;
    if (_kind == Kind::kMask) return texels * 2;
    size_t bytes = texels * Image::kBytesPerPixel;
    for (int level = 1; _kind == Kind::kPicture && level <= GlDevice::kMipLevels; ++level) {
        bytes += (texels >> 2 * level) * Image::kBytesPerPixel;
    }
    return bytes;
}

void Texture::setWrap(TextureWrap u, TextureWrap v) {
    _wrapChanged |= u != _wrapU || v != _wrapV;
    _wrapU = u;
    _wrapV = v;
}

void Texture::setCoverage(const PixelRect& area, const uint8_t* coverage) {
    // White premultiplied by the coverage, so that masks are drawn by the same shader as pictures.
    Patch patch{area, std::vector<uint8_t>(size_t(area.width) * area.height * 2)};
    for (size_t i = 0; i < patch.luminanceAlpha.size(); ++i) patch.luminanceAlpha[i] = coverage[i / 2];
    _patches.push_back(std::move(patch));
}

void Texture::decode() {
    if (_encoded.empty() && _image.isEmpty()) return;
    Image& full = _levels.emplace_back(std::exchange(_image, {}));
    if (full.isEmpty() && !full.initWithImageData(_encoded)) {
        log::error("A picture of %d x %d pixels is damaged and is left blank", _width, _height);
        full = Image(1, 1);
    }
    std::string().swap(_encoded);
    premultiplyAlpha(full);

    const auto isSinglePixel = [](const Image& image) { return image.getData().size() == Image::kBytesPerPixel; };
    for (int i = 0; i < GlDevice::kMipLevels && !isSinglePixel(_levels.back()); ++i) {
        _levels.push_back(halve(_levels.back()));
    }
}

}  // namespace engine
