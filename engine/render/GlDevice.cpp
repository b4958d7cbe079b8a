#include "engine/render/GlDevice.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_error.h>

#include <array>
#include <cstddef>
#include <limits>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlStates.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Stopwatch.h"

namespace engine {
namespace {

constexpr size_t kLargeTextureBytes = 1 << 20;
/// A slice of a picture's upload: small enough that the budget is kept to within a fraction of a millisecond.
constexpr size_t kSliceBytes = 256 << 10;
/// The row of a level whose upload has yet to give it storage.
constexpr int kNoStorage = -1;
/// Storage from which a picture's largest level waits for the time between frames, when the program offers it: what
/// software GL takes 3 ms to clear.
constexpr size_t kLargeStorageBytes = 4 << 20;
/// Pictures decoded again at a time for a larger screen: each holds its pixels beside what the GPU has of it until its
/// upload ends, so a maximised window is sharp in a second or two and takes little more memory meanwhile.
constexpr size_t kSharpenedAtOnce = 2;

std::shared_ptr<GlDevice>& currentDevice() {
    static Immortal<std::shared_ptr<GlDevice>> device;
    return *device;
}

/// Those that have yet to be whole on the GPU. A picture takes twice its size while its upload lasts, so the largest
/// comes first, before the others have added to the peak.
std::vector<Texture*> findNewTextures(const DrawList& list) {
    std::vector<Texture*> textures;
    for (const Batch& batch : list.batches) {
        if (batch.texture && !batch.texture->isDrawable()) textures.push_back(batch.texture);
    }
    std::ranges::sort(textures);
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    std::ranges::stable_sort(textures, std::greater(), &Texture::getByteSize);
    return textures;
}

template <class T>
void fillBuffer(GLenum kind, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// Target textures are drawn upside down, which gives them their top row first like every other picture.
void place(decltype(glViewport)* setter, const PixelRect& rect, const Texture* target) {
    setter(rect.x, target ? target->getPixelsHigh() - rect.y - rect.height : rect.y, rect.width, rect.height);
}

/// The parts of `area` below, above, left of and right of `hole`, which lies within it; some may be empty.
std::array<PixelRect, 4> bandsAround(const PixelRect& area, const PixelRect& hole) {
    const int top = hole.y + hole.height;
    const int right = hole.x + hole.width;
    return {PixelRect{area.x, area.y, area.width, hole.y - area.y},
            PixelRect{area.x, top, area.width, area.y + area.height - top},
            PixelRect{area.x, hole.y, hole.x - area.x, hole.height},
            PixelRect{right, hole.y, area.x + area.width - right, hole.height}};
}

void clear(Color4B background, int stencil) {
    const Color4F color = premultiply(background);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClearStencil(stencil);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

constexpr size_t kNoBatch = size_t(-1);

/// Whether the batch is one upright quad that covers all of `area`.
bool covers(const DrawList& list, const Batch& batch, const PixelRect& area) {
    const Vertex* corner = batch.indexCount == 6 ? findUprightQuad(list, batch, 0) : nullptr;
    if (!corner) return false;
    const float toPixelsX = list.viewport.width / list.worldSize.width;
    const float toPixelsY = list.viewport.height / list.worldSize.height;
    const Vec2 min = corner[0].position, max = corner[3].position;
    return list.viewport.x + std::min(min.x, max.x) * toPixelsX <= area.x &&
           list.viewport.y + std::min(min.y, max.y) * toPixelsY <= area.y &&
           list.viewport.x + std::max(min.x, max.x) * toPixelsX >= area.x + area.width &&
           list.viewport.y + std::max(min.y, max.y) * toPixelsY >= area.y + area.height;
}

/// The first batch that meets the stencil, if it raises it to one over all that the list can draw on: the clear can
/// do that for it, where software GL fills a quad. No batch is `kNoBatch`.
size_t findRaiseToClear(const DrawList& list) {
    for (size_t index = 0; index < list.batches.size(); ++index) {
        const Batch& batch = list.batches[index];
        if (batch.clip.stencilMode == StencilMode::kTest && batch.clip.depth == 0) continue;
        const bool raisesAll = batch.clip.stencilMode == StencilMode::kRaise && batch.clip.depth == 0 &&
                               batch.clip.alphaThreshold < 0 && batch.clip.scissor == list.viewport &&
                               covers(list, batch, list.viewport);
        return raisesAll ? index : kNoBatch;
    }
    return kNoBatch;
}

/// Whether the batch paints one opaque colour over all of `whole`, replacing whatever lies under it, as the clear
/// can: no stencil or threshold, no hole and no scissor narrower than the viewport, and the viewport all of `whole`,
/// for the clear fills the bars around a smaller one too. The blend is one that an opaque source replaces through.
bool paintsWhole(const DrawList& list, const Batch& batch, const PixelRect& whole) {
    const ClipState& clip = batch.clip;
    const bool plain = clip.stencilMode == StencilMode::kTest && clip.depth == 0 && clip.alphaThreshold < 0 &&
                       clip.hole.isEmpty() && clip.scissor == list.viewport && list.viewport == whole;
    const bool sourceWhole = batch.blend.src == BlendFactor::kOne || batch.blend.src == BlendFactor::kSrcAlpha;
    const bool underGone = batch.blend.dst == BlendFactor::kZero || batch.blend.dst == BlendFactor::kOneMinusSrcAlpha;
    if (!plain || !sourceWhole || !underGone || batch.texture || !covers(list, batch, whole)) return false;
    const Vertex* corner = findUprightQuad(list, batch, 0);
    return corner[0].color.a == 255 &&
           std::all_of(corner, corner + 4, [&](const Vertex& vertex) { return vertex.color == corner[0].color; });
}

/// The first batch that `play` draws, if it paints the whole target in one opaque colour (`paintsWhole`): the clear
/// can take that colour, where software GL fills a quad. No batch is `kNoBatch`.
template <class LeftOut>
size_t findPaintToClear(const DrawList& list, const PixelRect& whole, const LeftOut& leftOut) {
    for (size_t index = 0; index < list.batches.size(); ++index) {
        if (leftOut(index)) continue;
        return paintsWhole(list, list.batches[index], whole) ? index : kNoBatch;
    }
    return kNoBatch;
}

/// The batches from this one on change the stencil with no batch left to read it. None is the count of batches.
size_t findUnreadStencil(const DrawList& list) {
    const auto reads = [](const Batch& batch) {
        return batch.clip.stencilMode == StencilMode::kTest && batch.clip.depth > 0;
    };
    size_t index = list.batches.size();
    while (index > 0 && !reads(list.batches[index - 1])) --index;
    return index;
}

}  // namespace

GlDevice* GlDevice::open() {
    if (currentDevice()) return getIfOpen();
    if (!glGetString(GL_VERSION)) {
        static Immortal<std::unique_ptr<GlContext>> hidden;
        *hidden = GlContext::createOffscreen();
        if (!*hidden) {
            log::error("Cannot draw: %s", SDL_GetError());
            return nullptr;
        }
    }
    currentDevice() = std::make_shared<GlDevice>();
    return getIfOpen();
}

GlDevice* GlDevice::getIfOpen() {
    return currentDevice().get();
}

void GlDevice::close() {
    currentDevice().reset();
}

GlDevice::GlDevice() : _plain(gl::linkProgram(false)), _canMipmap(gl::canMipmap()) {
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_stencilBuffer);

    Image white(1, 1);
    white.setPixel(0, 0, kWhite);
    _white = Texture::fromImage(std::move(white));
    _white->decode();
}

GlDevice::~GlDevice() {
    glDeleteProgram(_plain.name);
    glDeleteProgram(_alphaTest.name);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_stencilBuffer);
}

void GlDevice::uploadPictures(const DrawList& list, double uploadMs) {
    const Stopwatch stopwatch;
    const bool all = uploadMs == kUploadAll;
    const double untilMs = all ? std::numeric_limits<double>::infinity() : uploadMs;
    bool sliced = false;
    const auto slice = [&](Texture& texture) {
        if (sliced && stopwatch.getMilliseconds() >= untilMs) return false;
        uploadSlices(texture, stopwatch, untilMs);
        sliced = true;
        return true;
    };

    for (Texture* texture : findNewTextures(list)) {
        if (texture->_kind != Texture::Kind::kPicture) continue;  // Quick, and done by `bind`.
        if (all) {
            const Stopwatch waiting;
            texture->waitUntilDecoded();
            _decodeMs += waiting.getMilliseconds();
        } else if (!texture->isDecoded()) {
            texture->decodeAhead();
            continue;
        }
        if (!slice(*texture)) return;
    }

    // Those that are wanted now are enough for a frame that waits.
    if (all) return;
    std::vector<WeakPtr<Texture>>& ahead = Texture::decodedAhead();
    std::erase_if(ahead, [](const WeakPtr<Texture>& texture) { return !texture || texture->isDrawable(); });
    std::vector<Texture*> ready;
    for (Texture* texture : ahead) {
        if (texture->isDecoded()) ready.push_back(texture);
    }
    std::ranges::sort(ready, std::greater(), &Texture::getByteSize);
    for (Texture* texture : ready) {
        if (!slice(*texture)) return;
    }
}

void GlDevice::play(const DrawList& list, Texture* target, Color4B background, double uploadMs) {
    glDeleteTextures(GLsizei(_discarded.size()), _discarded.data());
    _discarded.clear();
    // All uploads come first: one in the middle of a frame makes the driver finish what it has queued.
    if (!_white->isDrawable()) uploadSlices(*_white, Stopwatch(), kUploadAll);
    sharpen(list, uploadMs == kUploadAll);
    uploadPictures(list, uploadMs);
    const auto drawn = [this](const Batch& batch) -> Texture* {
        Texture* texture = batch.texture ? batch.texture.get() : _white.get();
        return texture->_kind != Texture::Kind::kPicture || texture->isDrawable() ? texture : nullptr;
    };
    for (const Batch& batch : list.batches) {
        if (Texture* texture = drawn(batch)) bind(*texture);
    }
    countLeftOut(list);

    const GLuint before = target ? bindTarget(*target) : 0;
    const size_t raiseToClear = findRaiseToClear(list);
    const size_t unread = findUnreadStencil(list);
    // The clear's doing, or changing the stencil for no batch to read.
    const auto leftToClearOrUnread = [&](size_t index) {
        const bool writesStencil = list.batches[index].clip.stencilMode != StencilMode::kTest;
        return index == raiseToClear || (writesStencil && index >= unread);
    };
    const auto leftOut = [&](size_t index) {
        const Batch& batch = list.batches[index];
        return leftToClearOrUnread(index) || !drawn(batch) || batch.clip.scissor.isEmpty();
    };
    const PixelRect whole = target ? PixelRect{0, 0, target->getPixelsWide(), target->getPixelsHigh()} : _surface;
    const size_t paintToClear = findPaintToClear(list, whole, leftOut);
    // Opaque, so the same straight or premultiplied.
    const Color4B clearColor =
        paintToClear == kNoBatch ? background : findUprightQuad(list, list.batches[paintToClear], 0)->color;
    clear(clearColor, raiseToClear == kNoBatch ? 0 : 1);
    place(glViewport, list.viewport, target);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    fillBuffer(GL_ARRAY_BUFFER, _vertexBuffer, list.vertices);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, list.indices);
    gl::enableVertexAttributes();

    // A hole is the stencil's doing: where a batch that draws the stencil around it is left out, so are the holes.
    bool holesHold = true;
    const Batch* previous = nullptr;
    for (size_t index = 0; index < list.batches.size(); ++index) {
        const Batch& batch = list.batches[index];
        const bool writesStencil = batch.clip.stencilMode != StencilMode::kTest;
        if (index == paintToClear || leftToClearOrUnread(index)) continue;
        if (!drawn(batch)) {
            holesHold &= !(writesStencil && !batch.clip.hole.isEmpty());
            continue;
        }
        if (batch.clip.scissor.isEmpty()) continue;
        if (!previous || batch.clip != previous->clip) applyClip(batch.clip, list, target);
        if (!previous || batch.blend != previous->blend) gl::setBlend(batch.blend);
        const Texture& texture = batch.texture ? *batch.texture : *_white;
        glBindTexture(GL_TEXTURE_2D, texture._name);
        if (_recordsDrawStates) {
            noteDrawState({.alphaTest = batch.clip.alphaThreshold >= 0,
                           .stencil = gl::toStencil(batch.clip),
                           .texture = textureStateOf(texture),
                           .blend = batch.blend});
        }
        gl::pointAtVertex(batch.firstVertex);
        const auto draw = [&] {
            glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_SHORT,
                           gl::bufferOffset(batch.firstIndex * sizeof(uint16_t)));
        };
        const PixelRect hole = holesHold ? batch.clip.hole.intersection(batch.clip.scissor) : PixelRect();
        if (hole.isEmpty()) {
            draw();
        } else {
            for (const PixelRect& band : bandsAround(batch.clip.scissor, hole)) {
                if (band.isEmpty()) continue;
                place(glScissor, band, target);
                draw();
            }
            place(glScissor, batch.clip.scissor, target);
        }
        previous = &batch;
    }
    if (target) glBindFramebuffer(GL_FRAMEBUFFER, before);
}

void GlDevice::sharpen(const DrawList& list, bool waits) {
    size_t underway = 0;
    bool wanted = false;
    std::erase_if(_coarse, [&](const WeakPtr<Texture>& each) {
        Texture* texture = each.get();
        if (!texture || takeFinerLevels(*texture)) return true;
        underway += texture->_finer != nullptr;
        wanted |= texture->wantsFinerLevels();
        return false;
    });
    if (!wanted && !(waits && underway)) return;

    // What is on screen first, the largest first, and then those that the next screens may share a sheet with.
    const auto bySize = [](std::vector<Texture*>& textures) {
        std::ranges::sort(textures);
        textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
        std::ranges::stable_sort(textures, std::greater(), &Texture::getByteSize);
    };
    std::vector<Texture*> shown;
    for (const Batch& batch : list.batches) {
        Texture* texture = batch.texture;
        if (texture && (texture->wantsFinerLevels() || (waits && texture->_finer))) shown.push_back(texture);
    }
    bySize(shown);
    if (waits) {
        for (Texture* texture : shown) {
            if (!texture->_finer) texture->decodeFinerLevels();
            Texture& finer = *texture->_finer;
            const Stopwatch waiting;
            finer.waitUntilDecoded();
            _decodeMs += waiting.getMilliseconds();
            uploadSlices(finer, Stopwatch(), kUploadAll);
            takeFinerLevels(*texture);
        }
        return;
    }
    std::vector<Texture*> rest;
    for (Texture* texture : _coarse) {
        if (texture->wantsFinerLevels()) rest.push_back(texture);
    }
    bySize(rest);
    for (const std::vector<Texture*>* textures : {&shown, &rest}) {
        for (Texture* texture : *textures) {
            if (underway >= kSharpenedAtOnce) return;
            if (!texture->wantsFinerLevels()) continue;
            texture->decodeFinerLevels();
            ++underway;
        }
    }
}

bool GlDevice::takeFinerLevels(Texture& texture) {
    if (RefPtr<Texture>& finer = texture._finer) {
        if (finer->isFinerCopyBlank()) {
            texture._file.clear();  // What is on the GPU stays, and the file is not read again.
            finer.reset();
        } else if (finer->isDrawable()) {
            // The screen may have shrunk again while they were decoded.
            if (finer->_leftOutOnGpu < texture._leftOutOnGpu) {
                std::swap(texture._name, finer->_name);
                std::swap(texture._bytesOnGpu, finer->_bytesOnGpu);
                std::swap(texture._leftOutOnGpu, finer->_leftOutOnGpu);
                std::swap(texture._widthOnGpu, finer->_widthOnGpu);
                std::swap(texture._heightOnGpu, finer->_heightOnGpu);
                std::swap(texture._levelsOnGpu, finer->_levelsOnGpu);
                texture._wrapChanged = true;
            }
            finer.reset();  // With the coarse levels, whose name goes with the next list.
        }
    }
    return !texture._finer && (texture._file.empty() || texture._leftOutOnGpu == 0);
}

void GlDevice::countLeftOut(const DrawList& list) {
    std::vector<const Texture*> missing;
    for (size_t index = list.coveredBatches; index < list.batches.size(); ++index) {
        const Texture* texture = list.batches[index].texture.get();
        if (texture && texture->isPicture() && !texture->isDrawable()) missing.push_back(texture);
    }
    std::ranges::sort(missing);
    _picturesLeftOut += size_t(std::unique(missing.begin(), missing.end()) - missing.begin());
}

void GlDevice::applyClip(const ClipState& clip, const DrawList& list, const Texture* target) {
    const bool testsAlpha = clip.alphaThreshold >= 0;
    if (testsAlpha && !_alphaTest.name) _alphaTest = gl::linkProgram(true);
    const gl::Program& program = testsAlpha ? _alphaTest : _plain;
    const float up = target ? -1 : 1;
    glUseProgram(program.name);
    glUniform4f(program.projection, 2 / list.worldSize.width, up * 2 / list.worldSize.height, -1, -up);
    glUniform1f(program.threshold, clip.alphaThreshold);
    place(glScissor, clip.scissor, target);
    gl::setStencil(clip);
}

gl::TextureState GlDevice::textureStateOf(const Texture& texture) {
    const auto isPowerOfTwo = [](int size) { return size > 0 && (size & (size - 1)) == 0; };
    return {.kind = texture._kind,
            .powerOfTwoWidth = isPowerOfTwo(texture._widthOnGpu),
            .powerOfTwoHeight = isPowerOfTwo(texture._heightOnGpu),
            .levels = texture._levelsOnGpu,
            .wrapU = texture._wrapU,
            .wrapV = texture._wrapV};
}

void GlDevice::noteDrawState(const gl::DrawState& state) {
    const auto at = std::ranges::lower_bound(_drawStates, state);
    if (at == _drawStates.end() || *at != state) _drawStates.insert(at, state);
}

void GlDevice::finish() {
    glFinish();
}

Image GlDevice::read(Texture& target) {
    Image image(target._width, target._height, target._density);
    const GLuint before = bindTarget(target);
    glReadPixels(0, 0, target._width, target._height, GL_RGBA, GL_UNSIGNED_BYTE, image.getData().data());
    glBindFramebuffer(GL_FRAMEBUFFER, before);
    unpremultiplyAlpha(image);
    return image;
}

unsigned GlDevice::bindTarget(Texture& target) {
    GLint before = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);
    bind(target);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target._name, 0);

    const PixelRect size{0, 0, target._width, target._height};
    if (size != _stencilSize) {
        _stencilSize = size;
        glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
    }
    return GLuint(before);
}

void GlDevice::bind(Texture& texture) {
    if (!texture.isUploaded()) upload(texture);
    glBindTexture(GL_TEXTURE_2D, texture._name);

    if (std::exchange(texture._wrapChanged, false)) gl::setWrap(texture._wrapU, texture._wrapV);
    for (const auto& [area, bytes] : std::exchange(texture._patches, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                        bytes.data());
    }
}

void GlDevice::upload(Texture& texture) {
    if (texture.isUploaded()) return;
    const bool isPicture = texture._kind == Texture::Kind::kPicture;
    const bool mipmapped = isPicture && _canMipmap;
    std::vector<Image> levels;
    if (isPicture) {
        const std::lock_guard lock(texture._pixels->mutex);
        // A blank copy of finer levels is never uploaded: its picture keeps the levels that it has.
        if (texture._pixels->state != Texture::Pixels::State::kDecoded || texture._pixels->levels.empty()) return;
        levels = std::move(texture._pixels->levels);
        // Decoded before the screen was known, or before it shrank, it still has levels that it never samples.
        const int more = std::min(texture.levelsLeftOut() - texture._pixels->leftOut, int(levels.size()) - 1);
        if (more > 0) levels.erase(levels.begin(), levels.begin() + more);
        texture._leftOutOnGpu = texture._pixels->leftOut + std::max(more, 0);
        if (texture._pixels->clearCells) texture._clearCells = std::move(texture._pixels->clearCells);
        levels.resize(mipmapped ? std::min(levels.size(), size_t(kMipLevels) + 1) : 1);
        if (texture._leftOutOnGpu > 0 && !texture._file.empty()) _coarse.emplace_back(&texture);
    }
    // What a picture's levels hold; a mask or a target takes what its size says.
    texture._bytesOnGpu = isPicture ? 0 : texture.getByteSize();
    for (const Image& level : levels) texture._bytesOnGpu += level.getData().size();
    if (texture._kind != Texture::Kind::kTarget) _textureBytes += texture._bytesOnGpu;
    texture._widthOnGpu = levels.empty() ? texture._width : levels.front().getWidth();
    texture._heightOnGpu = levels.empty() ? texture._height : levels.front().getHeight();
    texture._levelsOnGpu = std::max(int(levels.size()), 1);
    texture._pixels.reset();
    texture._device = weak_from_this();
    texture._wrapChanged = true;

    glGenTextures(1, &texture._name);
    glBindTexture(GL_TEXTURE_2D, texture._name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // Also for the patches of masks, whose rows are two bytes a pixel.
    gl::setSampling(mipmapped, int(levels.size()));

    if (!isPicture) {
        const GLenum format = texture._kind == Texture::Kind::kMask ? GL_LUMINANCE_ALPHA : GL_RGBA;
        glTexImage2D(GL_TEXTURE_2D, 0, format, texture._width, texture._height, 0, format, GL_UNSIGNED_BYTE, nullptr);
        return;
    }
    texture._uploading = std::move(levels);
    texture._uploadLevel = 0;
    texture._uploadRow = kNoStorage;
}

bool GlDevice::uploadSlices(Texture& texture, const Stopwatch& stopwatch, double untilMs) {
    upload(texture);
    if (!texture.isUploaded()) return false;
    if (texture.isDrawable()) return true;
    glBindTexture(GL_TEXTURE_2D, texture._name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<Image>& levels = texture._uploading;
    while (texture._uploadLevel < int(levels.size())) {
        Image& image = levels[size_t(texture._uploadLevel)];
        if (texture._uploadRow == kNoStorage) {
            const bool waitedFor = untilMs == kUploadAll || untilMs == std::numeric_limits<double>::infinity();
            if (!waitedFor && _allocatesBetweenFrames && texture._uploadLevel == 0 &&
                size_t(image.getWidth()) * size_t(image.getHeight()) * Image::kBytesPerPixel >= kLargeStorageBytes) {
                const auto isThis = [&](const WeakPtr<Texture>& waiting) { return waiting.get() == &texture; };
                if (std::ranges::none_of(_awaitingStorage, isThis)) _awaitingStorage.emplace_back(&texture);
                return false;
            }
            // A step of its own: a driver may clear the storage, which for a large sheet takes longer than the budget.
            allocateStorage(texture);
            if (untilMs != kUploadAll && stopwatch.getMilliseconds() >= untilMs) break;
        }
        const size_t rowBytes = size_t(image.getWidth()) * Image::kBytesPerPixel;
        const int rows =
            std::min(image.getHeight() - texture._uploadRow, int(std::max<size_t>(1, kSliceBytes / rowBytes)));
        glTexSubImage2D(GL_TEXTURE_2D, texture._uploadLevel, 0, texture._uploadRow, image.getWidth(), rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.getData().data() + rowBytes * size_t(texture._uploadRow));
        texture._uploadRow += rows;
        if (texture._uploadRow >= image.getHeight()) {
            image = {};
            ++texture._uploadLevel;
            texture._uploadRow = kNoStorage;
        }
        if (untilMs != kUploadAll && stopwatch.getMilliseconds() >= untilMs) break;
    }
    if (texture._uploadLevel < int(levels.size())) return false;
    levels.clear();
    levels.shrink_to_fit();
    // Large pictures come with a new screen, when the last one has just left its nodes' memory free.
    if (texture.getByteSize() > kLargeTextureBytes) gl::returnFreedMemory();
    return true;
}

void GlDevice::allocateStorage(Texture& texture) {
    const Image& image = texture._uploading[size_t(texture._uploadLevel)];
    glTexImage2D(GL_TEXTURE_2D, texture._uploadLevel, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    texture._uploadRow = 0;
}

void GlDevice::allocateBetweenFrames() {
    _allocatesBetweenFrames = true;
    std::erase_if(_awaitingStorage, [](const WeakPtr<Texture>& texture) {
        return !texture || texture->isDrawable() || texture->_uploadRow != kNoStorage;
    });
    if (_awaitingStorage.empty()) return;
    Texture& texture = *_awaitingStorage.front();
    glBindTexture(GL_TEXTURE_2D, texture._name);
    allocateStorage(texture);
    _awaitingStorage.erase(_awaitingStorage.begin());
}

void GlDevice::discard(const Texture& texture) {
    _discarded.push_back(texture._name);
    if (texture._kind != Texture::Kind::kTarget) _textureBytes -= texture.getByteSize();
}

}  // namespace engine
