/*
 * Draws the Director's scene in two steps: a Renderer visits the nodes and writes a draw list,
 * then the GlDevice plays it, either into the bound framebuffer or into an offscreen texture kept
 * between calls. The visit alone also serves as a survey, from which preparing, decoding ahead and
 * the question of readiness learn which textures a tree uses. One global flag governs decoding
 * ahead, and while it is off pictures count as ready. Without a view nothing is drawn.
 */
#include "engine/render/Frame.h"

#include <algorithm>
#include <map>
#include <thread>

#include "engine/core/Immortal.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stopwatch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

PixelRect toPixels(const Rect& rect) {
    // Position and size are rounded separately, so a width does not depend on where the rectangle
    // lies: x = 0.6 with width 10.4 gives 1 and 10.
    const auto round = [](float value) { return int(std::lround(value)); };
    return {round(rect.minX()), round(rect.minY()), round(rect.size.width), round(rect.size.height)};
}

bool gDecodingAhead = false;

// `drawFrameOffscreen` passes this value on to `GlDevice::play`, which tests it for equality; a
// different number would be taken for a budget in milliseconds.
static_assert(kWaitForPictures == GlDevice::kUploadAll);

/// What the node and its visible descendants draw, each once.
std::vector<Texture*> findTextures(Node& node, const View& view, Reach reach) {
    // A renderer of its own leaves the one that `draw` keeps untouched.
    Renderer renderer;
    renderer.begin(view.getDesignSize(), toPixels(view.getViewport()));
    renderer.setSurveying(reach == Reach::kAnyMoment);
    // `visit` takes the parent's transform, so a node inside a tree is surveyed where it really
    // stands.
    node.visit(renderer, node.getParent() ? node.getParent()->getNodeToWorldTransform() : Affine());
    std::vector<Texture*> textures;
    for (const Batch& batch : renderer.getDrawList().batches) {
        if (batch.texture && std::ranges::find(textures, batch.texture.get()) == textures.end()) {
            textures.push_back(batch.texture);
        }
    }
    // The list's references go with `renderer` on return, so these plain pointers last only as
    // long as another owner keeps the textures.
    return textures;
}

FrameStats draw(GlDevice& device, const View& view, Texture* target, double uploadMs) {
    static Immortal<Renderer> renderer;
    const Stopwatch whole;
    Texture::setScreenScale(view.getScale());
    renderer->begin(view.getDesignSize(), toPixels(view.getViewport()));
    Director::get().draw(*renderer);
    const DrawList& list = renderer->getDrawList();

    const Stopwatch playing;
    const double decodedBefore = device.getDecodeMs();
    device.play(list, target, kBlack, uploadMs);
    // GL may return before its work is done; waiting here makes the offscreen time include it.
    if (target) device.finish();
    // Waiting for decoders happens inside `play` but counts as our own work. With 20 ms in all, 12
    // of them in `play` and 5 of those decoding, GL gets 7 and submitting 13.
    const double glMs = playing.getMilliseconds() - (device.getDecodeMs() - decodedBefore);

    const FrameStats stats{int(list.batches.size()), int(list.vertices.size()), whole.getMilliseconds() - glMs, glMs};
    // `list` refers into the renderer, so its counts are taken before this.
    renderer->clear();
    return stats;
}

/// Kept from frame to frame, for as long as the surface keeps its size.
Texture& offscreenTarget(const View& view) {
    static Immortal<RefPtr<Texture>> kept;
    RefPtr<Texture>& target = *kept;
    const PixelRect size = toPixels({{}, view.getSurfaceSize()});
    if (!target || target->getPixelsWide() != size.width || target->getPixelsHigh() != size.height) {
        target = Texture::makeTarget(size.width, size.height, 1);
    }
    return *target;
}

}  // namespace

FrameStats drawFrame(double uploadMs) {
    const View* view = Director::get().getView();
    // With no view the device is not opened, so no hidden context is made for nothing.
    GlDevice* device = view ? GlDevice::open() : nullptr;
    if (!device) return {};
    // The program that draws to a window gives the view its surface's size before each frame.
    const PixelRect surface = toPixels({{}, view->getSurfaceSize()});
    // Without a target texture, this is how the device knows the whole area, which it compares
    // with the viewport to see whether a clear can stand in for a full-screen quad.
    device->setSurfaceSize(surface.width, surface.height);
    return draw(*device, *view, nullptr, uploadMs);
}

void allocateBetweenFrames() {
    if (GlDevice* device = GlDevice::getIfOpen()) device->allocateBetweenFrames();
}

void prepareFrame() {
    const View* view = Director::get().getView();
    if (!view) return;
    Renderer renderer;
    renderer.begin(view->getDesignSize(), toPixels(view->getViewport()));
    Director::get().draw(renderer);
    // Leaving the function joins these threads, so it returns only once they have finished. Being
    // declared after `renderer`, the map is destroyed first, while the list still holds the
    // textures.
    std::map<Texture*, std::jthread> decoders;
    for (const Batch& batch : renderer.getDrawList().batches) {
        if (Texture* texture = batch.texture) {
            // Starts no second thread for a texture that several batches share.
            decoders.try_emplace(texture, [texture] {
                texture->decode();
                endDecodingThread();
            });
        }
    }
}

void decodeAhead(Node& node, Reach reach) {
    const View* view = Director::get().getView();
    if (!gDecodingAhead || !view) return;
    for (Texture* texture : findTextures(node, *view, reach)) texture->decodeAhead();
}

void decodeAhead(Texture* texture) {
    if (gDecodingAhead && texture) texture->decodeAhead();
}

bool arePicturesReady(Node& node, Reach reach) {
    const View* view = Director::get().getView();
    // While decoding ahead is off, no picture is fetched before a frame needs it, so a caller
    // waiting for a true answer could wait forever.
    if (!gDecodingAhead || !view) return true;
    const std::vector<Texture*> textures = findTextures(node, *view, reach);
    // Textures of other kinds need no wait, for `play` uploads them itself before it draws.
    return std::ranges::all_of(textures, [](const Texture* each) { return !each->isPicture() || each->isDrawable(); });
}

bool isPictureReady(const Texture* texture) {
    return !gDecodingAhead || !texture || !texture->isPicture() || texture->isDrawable();
}

void setDecodingAhead(bool allowed) {
    gDecodingAhead = allowed;
}

bool isDecodingAhead() {
    return gDecodingAhead;
}

std::optional<FrameStats> drawFrameOffscreen(double uploadMs) {
    const View* view = Director::get().getView();
    GlDevice* device = view ? GlDevice::open() : nullptr;
    if (!device) return {};
    return draw(*device, *view, &offscreenTarget(*view), uploadMs);
}

Image captureFrame() {
    if (!drawFrameOffscreen()) return {};
    return readLastFrame();
}

Image readLastFrame() {
    const View* view = Director::get().getView();
    // Asking for the last frame opens no device, since a new one would have drawn nothing.
    GlDevice* device = GlDevice::getIfOpen();
    return view && device ? device->read(offscreenTarget(*view)) : Image();
}

size_t getPicturesLeftOut() {
    const GlDevice* device = GlDevice::getIfOpen();
    return device ? device->getPicturesLeftOut() : 0;
}

void releaseGraphics() {
    GlDevice::close();
}

}  // namespace engine
