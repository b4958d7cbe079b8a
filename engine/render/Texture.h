#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class GlDevice;

enum class TextureWrap { kClamp, kRepeat };

/// Where a large picture is wholly transparent, as a grid of square cells over it, rows from the top: drawing it there
/// changes no pixel, but costs software GL as much as anywhere. A cell counts as clear only if no texel that its
/// smaller copies or their filtering blur into it is seen, so it holds for every level that was decoded with it
/// (finer ones that a larger screen takes later could add texels too faint to have shown in an average).
struct ClearCells {
    /// Texels of the picture along each side of a cell; those of the last row and column may be fewer.
    static constexpr int kCellTexels = 32;
    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
    std::vector<bool> clear;

    bool isClear(int column, int row) const { return clear[size_t(row * columns + column)]; }
    /// Of the edges between cells, as texture coordinates: `count` is the columns or the rows.
    static float edge(int index, int count, int texels) {
        return index >= count ? 1 : float(index * kCellTexels) / float(texels);
    }
    /// Null where no cell is clear or the picture is too small to be worth it. `blurs` is how many times it may be
    /// halved for its smaller copies.
    static std::shared_ptr<const ClearCells> find(const Image& picture, int blurs);
};

/// A picture to draw with. Making one is cheap and needs no GL context: its pixels are decoded on the picture threads,
/// ahead of need when `decodeAhead` is called and else when it is first drawn, and then uploaded a few at a time
/// between frames. Pictures from files come from the TextureCache.
class Texture : public Ref {
public:
    /// Null for an empty image. `file`, where it was read from, if it was, is read again when a larger screen wants
    /// levels that the upload left out.
    static RefPtr<Texture> fromImage(Image image, std::string file = {});
    /// From the bytes of a PNG, JPEG or WebP file; null when they are none of these. `file`, where they came from, is
    /// read again when a larger screen wants levels that the upload left out.
    static RefPtr<Texture> fromEncoded(std::string encoded, std::string file = {});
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
    /// Whether the upload has begun. A large picture may take a few frames to be whole on the GPU.
    bool isUploaded() const { return !_device.expired(); }
    /// Of a file or an image, rather than a mask or a target, which are uploaded whole when they are first drawn.
    bool isPicture() const { return _kind == Kind::kPicture; }
    /// Whether it can be drawn: all of it is on the GPU.
    bool isDrawable() const { return isUploaded() && _uploading.empty(); }

    /// Decodes now, on the calling thread, unless another thread has begun already, in which case it waits for that
    /// one. Any thread, for as long as the texture lives. Needs no GL context.
    void decode();
    /// Has the picture threads decode it, and the next frames upload it, before it is first drawn. Main thread.
    void decodeAhead();
    /// Whether the pixels are ready for the upload, or already on their way to the GPU. Any thread.
    bool isDecoded() const;
    /// Blocks until the picture threads have decoded it. Main thread.
    void waitUntilDecoded();

    void setWrap(TextureWrap u, TextureWrap v);

    /// Masks only: one byte a pixel, rows from the top, `area.width` bytes each.
    void setCoverage(const PixelRect& area, const uint8_t* coverage);

    /// Surface pixels per design pixel of the screen that is drawn, set with each frame; any thread. A picture is
    /// decoded and uploaded without its finer levels where the next one still gives that screen a texel for each pixel
    /// of the picture at its own size (a picture of density 2 on a screen of scale 1 keeps half its width and height):
    /// they would be sampled only where it is drawn at more than 1.4 times that, and would take three quarters of its
    /// memory. A picture uploaded for a smaller scale gets the levels that it left out back from its file, over the
    /// next frames, and is drawn as it was meanwhile. Until a frame is drawn, every level is kept.
    static void setScreenScale(float pixelsPerDesignPixel);
    /// How many of the finest levels a picture of that density leaves out on that screen.
    static int levelsToLeaveOut(float density);
    /// For a picture that is drawn larger than its own size, as bones and particles often are: it keeps all of its
    /// levels, whatever the screen. Called before it is first decoded.
    void keepEveryLevel();

    /// Of a picture whose upload has begun, drawn with its edges clamped; else null.
    const ClearCells* getClearCells() const {
        return _wrapU == TextureWrap::kClamp && _wrapV == TextureWrap::kClamp ? _clearCells.get() : nullptr;
    }

    /// What its texels are: four bytes a pixel from an image, or luminance and alpha that glyphs fill in, or drawn
    /// into.
    enum class Kind { kPicture, kMask, kTarget };

private:
    friend class GlDevice;

    static RefPtr<Texture> make(Kind kind, int width, int height, float density);
    /// Of this picture's finest levels, how many the screen does without.
    int levelsLeftOut() const { return _keepsEveryLevel ? 0 : levelsToLeaveOut(_density); }
    /// Those that `decodeAhead` was called for, for the device to upload before they are drawn. Main thread.
    static std::vector<WeakPtr<Texture>>& decodedAhead();
    /// Whether a larger screen than the upload's wants levels that it left out, and the file can give them. Only once
    /// the upload is whole, whose slices would otherwise go on into the finer levels' place.
    bool wantsFinerLevels() const {
        return !_finer && !_file.empty() && isDrawable() && _leftOutOnGpu > levelsLeftOut();
    }
    /// Begins to decode the picture again from its file, as a texture of its own that the device uploads ahead and
    /// that then takes this one's place on the GPU. Main thread.
    void decodeFinerLevels();
    /// Whether the copy has found that the file no longer gives this picture.
    bool isFinerCopyBlank() const;

    Kind _kind = Kind::kPicture;
    int _width = 0;
    int _height = 0;
    float _density = 1;
    bool _keepsEveryLevel = false;
    TextureWrap _wrapU = TextureWrap::kClamp;
    TextureWrap _wrapV = TextureWrap::kClamp;
    bool _wrapChanged = true;

    /// The pixels on their way to the GPU. The picture threads share these, never the texture, whose count is the
    /// main thread's alone.
    struct Pixels {
        enum class State { kEncoded, kQueued, kDecoding, kDecoded };

        void decode(int width, int height);
        /// Hands the levels over to the upload, and wakes whoever waits for them.
        void finish(std::vector<Image> made, int dropped);

        std::mutex mutex;
        std::condition_variable decoded;
        State state = State::kEncoded;
        // Keeping the file's bytes rather than its name lets the file be deleted or replaced meanwhile.
        std::string encoded;
        Image image;
        std::vector<Image> levels;  ///< Once decoded: premultiplied pixels, at full size and then at each half.
        int leftOut = 0;            ///< Of the finest levels, how many `levels` lacks.
        std::shared_ptr<const ClearCells> clearCells;
        float density = 1;
        bool keepsEveryLevel = false;
        /// Of a copy that takes the finer levels from the file again, which a picture thread reads. When that fails or
        /// gives another size, `levels` stays empty and the picture keeps what it has.
        std::string rereadFile;
        /// Where the levels may have been baked beside the file, which spares the decoding when they were.
        std::string bakedFile;
    };

    struct Patch {
        PixelRect area;
        std::vector<uint8_t> luminanceAlpha;
    };

    /// Pictures only, until the upload takes its levels.
    std::shared_ptr<Pixels> _pixels;
    /// The levels whose upload has begun and is not finished, the largest first; the device's alone.
    std::vector<Image> _uploading;
    int _uploadLevel = 0;
    int _uploadRow = 0;
    std::vector<Patch> _patches;

    std::weak_ptr<GlDevice> _device;
    unsigned _name = 0;
    size_t _bytesOnGpu = 0;
    /// Of the finest levels of the picture, how many the GPU lacks.
    int _leftOutOnGpu = 0;
    /// What the GPU has: the size of its largest level, in pixels, and how many levels.
    int _widthOnGpu = 0;
    int _heightOnGpu = 0;
    int _levelsOnGpu = 1;

    /// The picture's file, for as long as it may give finer levels than those on the GPU; empty for an image.
    std::string _file;
    /// Those levels on their way, for as long as their decoding and upload last.
    RefPtr<Texture> _finer;
    /// From the decoding, once the upload has begun.
    std::shared_ptr<const ClearCells> _clearCells;
};

}  // namespace engine
