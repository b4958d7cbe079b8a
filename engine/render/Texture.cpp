#include "engine/render/Texture.h"

#include <atomic>
#include <deque>
#include <functional>
#include <thread>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Processors.h"
#include "engine/io/Files.h"
#include "engine/render/BakedLevels.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Image.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/PixelOps.h"

namespace engine {
namespace {

/// Decode pictures away from the main thread, which never waits for them while it draws. The codecs take turns (see
/// Image.cpp), but premultiplying and halving, which cost as much, do not.
class PictureThreads {
public:
    static constexpr int kThreads = 2;

    static PictureThreads& get() {
        // Not immortal: the threads must have finished before the codecs are torn down at exit.
        static PictureThreads threads;
        return threads;
    }

    PictureThreads() {
        for (int i = 0; i < kThreads; ++i) _threads.emplace_back([this] { run(); });
    }

    /// What is queued at exit is dropped; what is being decoded is finished.
    ~PictureThreads() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
            _jobs.clear();
        }
        _changed.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    void post(std::function<void()> job) {
        {
            const std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _changed.notify_one();
    }

private:
    void run() {
        // A picture waits for its decoding before it is drawn, and the frames before that show what is there.
        if (countProcessorsGiven() <= 1) giveWayToFrames();
        for (std::unique_lock lock(_mutex);;) {
            _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return endDecodingThread();
            const std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

/// None until the first frame has been drawn.
std::atomic<float> gScreenScale = 0;
/// However small the screen, a picture keeps some detail for what is drawn large on it.
constexpr int kMostLevelsLeftOut = 3;

}  // namespace

std::shared_ptr<const ClearCells> ClearCells::find(const Image& picture, int blurs) {
    // Smaller pictures cost software GL too little to be worth the cells' quads.
    constexpr int kLeastTexels = 512 * 512;
    const int width = picture.getWidth(), height = picture.getHeight();
    if (width * height < kLeastTexels) return nullptr;
    auto cells = std::make_shared<ClearCells>();
    cells->width = width;
    cells->height = height;
    cells->columns = (width + kCellTexels - 1) / kCellTexels;
    cells->rows = (height + kCellTexels - 1) / kCellTexels;
    std::vector<bool> seen(size_t(cells->columns * cells->rows));
    const std::span<const uint8_t> texels = picture.getData();
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = texels.data() + size_t(y) * size_t(width) * Image::kBytesPerPixel;
        for (int x = 0; x < width; ++x) {
            if (row[x * Image::kBytesPerPixel + 3] != 0)
                seen[size_t(y / kCellTexels * cells->columns + x / kCellTexels)] = true;
        }
    }
    // The smallest copy's texel spans 2^blurs of these, and filtering reaches a texel further.
    const int reach = ((2 << blurs) + kCellTexels - 1) / kCellTexels;
    cells->clear.assign(seen.size(), true);
    bool anyClear = false;
    for (int row = 0; row < cells->rows; ++row) {
        for (int column = 0; column < cells->columns; ++column) {
            bool clear = true;
            for (int y = std::max(row - reach, 0); clear && y <= std::min(row + reach, cells->rows - 1); ++y) {
                for (int x = std::max(column - reach, 0); clear && x <= std::min(column + reach, cells->columns - 1);
                     ++x) {
                    clear = !seen[size_t(y * cells->columns + x)];
                }
            }
            cells->clear[size_t(row * cells->columns + column)] = clear;
            anyClear |= clear;
        }
    }
    return anyClear ? cells : nullptr;
}

void Texture::setScreenScale(float pixelsPerDesignPixel) {
    gScreenScale.store(pixelsPerDesignPixel, std::memory_order_relaxed);
}

int Texture::levelsToLeaveOut(float density) {
    const float scale = gScreenScale.load(std::memory_order_relaxed);
    // A hair of tolerance, so that a screen of exactly the design's size counts as one.
    constexpr float kTolerance = 1.001f;
    int leftOut = 0;
    while (scale > 0 && leftOut < kMostLevelsLeftOut && density / 2 * kTolerance >= scale) {
        density /= 2;
        ++leftOut;
    }
    return leftOut;
}

std::vector<WeakPtr<Texture>>& Texture::decodedAhead() {
    static Immortal<std::vector<WeakPtr<Texture>>> textures;
    return *textures;
}

RefPtr<Texture> Texture::make(Kind kind, int width, int height, float density) {
    RefPtr<Texture> texture = makeRef<Texture>();
    texture->_kind = kind;
    texture->_width = width;
    texture->_height = height;
    texture->_density = density;
    return texture;
}

RefPtr<Texture> Texture::fromImage(Image image, std::string file) {
    if (image.isEmpty()) return nullptr;
    RefPtr<Texture> texture = make(Kind::kPicture, image.getWidth(), image.getHeight(), image.getDensity());
    texture->_pixels = std::make_shared<Pixels>();
    texture->_pixels->density = texture->_density;
    texture->_pixels->image = std::move(image);
    texture->_file = std::move(file);
    return texture;
}

RefPtr<Texture> Texture::fromEncoded(std::string encoded, std::string file) {
    const auto header = ImageHeader::read(encoded);
    if (!header) return nullptr;
    RefPtr<Texture> texture = make(Kind::kPicture, header->width, header->height, header->density);
    texture->_pixels = std::make_shared<Pixels>();
    texture->_pixels->density = texture->_density;
    texture->_pixels->encoded = std::move(encoded);
    if (!file.empty()) texture->_pixels->bakedFile = file + BakedLevels::kSuffix;
    texture->_file = std::move(file);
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
    if (isUploaded()) return _bytesOnGpu;
    const size_t texels = size_t(_width) * _height;
    if (_kind == Kind::kMask) return texels * 2;
    if (_kind == Kind::kTarget) return texels * Image::kBytesPerPixel;
    size_t bytes = 0;
    const int finest = levelsLeftOut();
    for (int level = finest; level <= finest + GlDevice::kMipLevels; ++level) {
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
    if (_pixels) _pixels->decode(_width, _height);
}

void Texture::keepEveryLevel() {
    _keepsEveryLevel = true;
    if (!_pixels) return;
    const std::lock_guard lock(_pixels->mutex);
    _pixels->keepsEveryLevel = true;
}

void Texture::decodeAhead() {
    if (!_pixels || isUploaded()) return;
    {
        const std::lock_guard lock(_pixels->mutex);
        if (_pixels->state != Pixels::State::kEncoded) return;
        _pixels->state = Pixels::State::kQueued;
    }
    decodedAhead().emplace_back(this);
    PictureThreads::get().post([pixels = std::weak_ptr(_pixels), width = _width, height = _height] {
        if (const auto alive = pixels.lock()) alive->decode(width, height);
    });
}

void Texture::decodeFinerLevels() {
    _finer = make(Kind::kPicture, _width, _height, _density);
    _finer->_keepsEveryLevel = _keepsEveryLevel;
    _finer->_pixels = std::make_shared<Pixels>();
    _finer->_pixels->density = _density;
    _finer->_pixels->keepsEveryLevel = _keepsEveryLevel;
    _finer->_pixels->rereadFile = _file;
    _finer->_pixels->bakedFile = _file + BakedLevels::kSuffix;
    _finer->decodeAhead();
}

bool Texture::isFinerCopyBlank() const {
    if (!_pixels) return false;
    const std::lock_guard lock(_pixels->mutex);
    return _pixels->state == Pixels::State::kDecoded && _pixels->levels.empty();
}

bool Texture::isDecoded() const {
    if (!_pixels) return true;
    const std::lock_guard lock(_pixels->mutex);
    return _pixels->state == Pixels::State::kDecoded;
}

void Texture::waitUntilDecoded() {
    if (!_pixels) return;
    decodeAhead();
    std::unique_lock lock(_pixels->mutex);
    _pixels->decoded.wait(lock, [this] { return _pixels->state == Pixels::State::kDecoded; });
}

void Texture::Pixels::decode(int width, int height) {
    std::unique_lock lock(mutex);
    if (state == State::kDecoding) decoded.wait(lock, [this] { return state == State::kDecoded; });
    if (state == State::kDecoded) return;
    state = State::kDecoding;
    std::vector<Image> made;
    Image& full = made.emplace_back(std::exchange(image, {}));
    const std::string bytes = std::exchange(encoded, {});
    const std::string file = rereadFile;
    const std::string baked = bakedFile;
    const int toLeaveOut = keepsEveryLevel ? 0 : levelsToLeaveOut(density);
    lock.unlock();

    // At least one level more than the GPU takes, so that an upload for a screen that was not known yet can still
    // leave out the finest. Each one left out goes as soon as the next exists.
    const int halvings = GlDevice::kMipLevels + std::max(toLeaveOut, 1);
    if (!baked.empty()) {
        const BakedLevels::Range range = BakedLevels::keep(width, height, toLeaveOut, halvings);
        if (auto read = BakedLevels::read(baked, width, height, density, range))
            return finish(std::move(*read), range.first);
    }
    if (!file.empty()) {
        if (!full.initWithImageData(files::readText(file)) || full.getWidth() != width || full.getHeight() != height) {
            log::error("%s no longer gives its picture of %d x %d pixels, which stays as it is", file.c_str(), width,
                       height);
            return finish({}, 0);
        }
    } else if (full.isEmpty() && !full.initWithImageData(bytes)) {
        // Without the codecs every picture fails, which has been logged once.
        if (ImageLibrary::get()) log::error("A picture of %d x %d pixels is damaged and is left blank", width, height);
        full = Image(1, 1);
    }
    premultiplyAlpha(full);
    const auto isSinglePixel = [](const Image& each) { return each.getData().size() == Image::kBytesPerPixel; };
    int dropped = 0;
    for (int i = 0; i < halvings && !isSinglePixel(made.back()); ++i) {
        made.push_back(halve(made.back()));
        if (dropped < toLeaveOut) {
            made.erase(made.begin());
            ++dropped;
        }
    }
    finish(std::move(made), dropped);
}

void Texture::Pixels::finish(std::vector<Image> made, int dropped) {
    // The last level is the smallest that an upload may keep, and blurs the first the most. A copy for finer levels
    // leaves its picture the cells that it has.
    std::shared_ptr<const ClearCells> clear =
        made.empty() || !rereadFile.empty() ? nullptr : ClearCells::find(made.front(), int(made.size()) - 1);
    {
        const std::lock_guard lock(mutex);
        levels = std::move(made);
        leftOut = dropped;
        clearCells = std::move(clear);
        state = State::kDecoded;
    }
    decoded.notify_all();
}

}  // namespace engine
