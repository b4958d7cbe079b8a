#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class GlDevice;

enum class TextureWrap { kClamp, kRepeat };

/// A picture to draw with. It is decoded and uploaded when it is first drawn, so making one is cheap and needs no GL
/// context. Pictures from files come from the TextureCache.
class Texture : public Ref {
public:
    /// Null for an empty image.
    static RefPtr<Texture> fromImage(Image image);
    /// From the bytes of a PNG, JPEG or WebP file; null when they are none of these.
    static RefPtr<Texture> fromEncoded(std::string encoded);
    /// White, with an alpha that `setCoverage` fills in piece by piece. Half the memory of a picture.
    static RefPtr<Texture> makeMask(int width, int height);
    /// Without pixels of its own, to be drawn into.
    static RefPtr<Texture> makeTarget(int width, int height, float density);

    ~Texture() override;

    /// In design pixels.
    Size getContentSize() const { return {_width / _density, _height / _density}; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    float getDensity() const { return _density; }
    /// Texture coordinates of a rectangle in design pixels, counted from the picture's top left corner.
    Rect toUv(const Rect& rect) const;

    /// What the texture takes on the GPU once it has been drawn.
    size_t getByteSize() const;
    bool isUploaded() const { return !_device.expired(); }

    /// Does now what a picture's first draw would have to do before the upload. Needs no GL context.
    void decode();

    void setWrap(TextureWrap u, TextureWrap v);

    /// Masks only: one byte a pixel, rows from the top, `area.width` bytes each.
    void setCoverage(const PixelRect& area, const uint8_t* coverage);

private:
    friend class GlDevice;

    enum class Kind { kPicture, kMask, kTarget };

    static RefPtr<Texture> make(Kind kind, int width, int height, float density);

    Kind _kind = Kind::kPicture;
    int _width = 0;
    int _height = 0;
    float _density = 1;
    TextureWrap _wrapU = TextureWrap::kClamp;
    TextureWrap _wrapV = TextureWrap::kClamp;
    bool _wrapChanged = true;

    struct Patch {
        PixelRect area;
        std::vector<uint8_t> luminanceAlpha;
    };

    // What waits for the next upload, and is dropped by it. Keeping the file's bytes rather than its name lets the
    // file be deleted or replaced meanwhile.
    std::string _encoded;
    Image _image;
    std::vector<Image> _levels;  ///< Once decoded: premultiplied pixels, at full size and then at each half.
    std::vector<Patch> _patches;

    std::weak_ptr<GlDevice> _device;
    unsigned _name = 0;
};

}  // namespace engine
