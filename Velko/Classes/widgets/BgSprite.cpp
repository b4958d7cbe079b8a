/*
 * Loads a background, cuts off what the screen cannot show and caches the result under the file's
 * full path. BgSprite::create() resolves the path, loadCropped() reuses or renews the texture, and
 * BgImage does the cutting.
 */
#include "Velko/Classes/widgets/BgSprite.h"

#include <map>

#include "Velko/Classes/util/Screen.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace orrin {
namespace {

/// Design pixels by which a picture may exceed the screen before cropping is worth the copy.
constexpr float kCropTolerance = 10;

Texture* loadCropped(const std::string& path) {
    // A picture cut for one screen size would leave bars on the next.
    static std::map<std::string, Size> croppedFor;
    auto& cache = TextureCache::get();
    // Compares with the size of the last request and records the present one in the same step, so
    // a texture is dropped once per change of size.
    if (std::exchange(croppedFor[path], getVisibleSize()) != getVisibleSize()) cache.removeTextureForKey(path);
    if (Texture* cached = cache.getTextureForKey(path)) return cached;

    BgImage image;
    return image.initWithImageFile(path) ? cache.addImage(std::move(image), path) : nullptr;
}

}  // namespace

bool BgImage::initWithImageFile(const std::string& path) {
    if (!Image::initWithImageFile(path)) return false;

    const int width = static_cast<int>(std::ceil(getVisibleSize().width * getDensity()));
    const int height = static_cast<int>(std::ceil(getVisibleSize().height * getDensity()));
    const int spareWidth = getWidth() - width;
    const int spareHeight = getHeight() - height;
    // The picture must cover the screen both ways, but excess in one direction is enough. For 1000
    // x 2000 pixels at density 1, 1200 x 2000 loses 100 on each side, while 1005 x 2005 and 1200 x
    // 1990 stay whole.
    if (std::min(spareWidth, spareHeight) >= 0 && std::max(spareWidth, spareHeight) > kCropTolerance * getDensity()) {
        crop({spareWidth / 2, spareHeight / 2, width, height});
    }
    return true;
}

BgSprite* BgSprite::create(const std::string& file) {
    const std::string path = files::fullPath(file);
    if (path.empty()) reportMissing(file);
    Texture* texture = path.empty() ? nullptr : loadCropped(path);
    return texture ? engine::create<BgSprite>(texture) : nullptr;
}

}  // namespace orrin
