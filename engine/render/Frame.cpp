#include "engine/render/Frame.h"

#include <map>
#include <thread>

#include "engine/core/Immortal.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stopwatch.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

PixelRect toPixels(const Rect& rect) {
    const auto round = [](float value) { return int(std::lround(value)); };
    return {round(rect.minX()), round(rect.minY()), round(rect.size.width), round(rect.size.height)};
}

FrameStats draw(GlDevice& device, const View& view, Texture* target) {
    static Immortal<Renderer> renderer;
    const Stopwatch whole;
    renderer->begin(view.getDesignSize(), toPixels(view.getViewport()));
    Director::get().draw(*renderer);
    const DrawList& list = renderer->getDrawList();

    const Stopwatch playing;
    const double decodedBefore = device.getDecodeMs();
    device.play(list, target, kBlack);
    if (target) device.finish();
    const double glMs = playing.getMilliseconds() - (device.getDecodeMs() - decodedBefore);

    const FrameStats stats{int(list.batches.size()), int(list.vertices.size()), whole.getMilliseconds() - glMs, glMs};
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

FrameStats drawFrame() {
    const View* view = Director::get().getView();
    GlDevice* device = view ? GlDevice::open() : nullptr;
    return device ? draw(*device, *view, nullptr) : FrameStats();
}

void prepareFrame() {
    const View* view = Director::get().getView();
    if (!view) return;
    Renderer renderer;
    renderer.begin(view->getDesignSize(), toPixels(view->getViewport()));
    Director::get().draw(renderer);
    std::map<Texture*, std::jthread> decoders;
    for (const Batch& batch : renderer.getDrawList().batches) {
        if (Texture* texture = batch.texture) decoders.try_emplace(texture, &Texture::decode, texture);
    }
}

std::optional<FrameStats> drawFrameOffscreen() {
    const View* view = Director::get().getView();
    GlDevice* device = view ? GlDevice::open() : nullptr;
    if (!device) return {};
    return draw(*device, *view, &offscreenTarget(*view));
}

Image captureFrame() {
    if (!drawFrameOffscreen()) return {};
    return GlDevice::getIfOpen()->read(offscreenTarget(*Director::get().getView()));
}

void releaseGraphics() {
    GlDevice::close();
}

}  // namespace engine
