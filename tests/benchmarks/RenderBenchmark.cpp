/*
 * Measures two costs of drawing: a frame of many sprites that share a texture, and a change of a
 * label's text. The sprites are put in a scene that the director runs, drawn once off screen
 * before the timing starts, and then turned and drawn in each iteration. The figures of those
 * frames are summed and reported as averages.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kSpriteCount = 1000;
constexpr int kSheetSide = 512;
constexpr int kFrameSide = 32;

/// A frame of turning sprites from one sheet. `submitMs` is our share of it and `glMs` the driver's.
void ThousandSprites(benchmark::State& state) {
    Image sheet(kSheetSide, kSheetSide);
    std::ranges::fill(sheet.getData(), 200);
    const RefPtr<Texture> texture = Texture::fromImage(std::move(sheet));

    Director& director = Director::get();
    director.setView(View({750, 1334}));
    Scene* scene = create<Scene>();
    for (int i = 0; i < kSpriteCount; ++i) {
        // The sheet is 512 / 32 = 16 frames wide and the remainder wraps along its top row: sprite
        // 17 starts at 544 % 512 = 32.
        Sprite* sprite =
            Sprite::createWithTexture(texture, Rect(i * kFrameSide % kSheetSide, 0, kFrameSide, kFrameSide));
        // A grid of 25 columns and 40 rows that stays within the view: the last sprite, 999, is at
        // (735, 1307).
        sprite->setPosition(Vec2(15 + i % 25 * 30, 20 + i / 25 * 33));
        scene->addChild(sprite);
    }
    director.replaceScene(scene);
    director.tick(0);
    // Besides finding out whether there is a context, this keeps the work of the first draw out of
    // the timed loop.
    if (!drawFrameOffscreen()) return state.SkipWithError("no GL context");

    FrameStats total;
    for (auto _ : state) {
        for (Node* sprite : scene->getChildren()) sprite->setRotation(sprite->getRotation() + 1);
        const FrameStats frame = *drawFrameOffscreen();
        total.drawCalls += frame.drawCalls;
        total.submitMs += frame.submitMs;
        total.glMs += frame.glMs;
    }
    // The library divides the sum by the number of iterations: 300 over 100 iterations is reported
    // as 3.
    const auto perFrame = [](double sum) { return benchmark::Counter(sum, benchmark::Counter::kAvgIterations); };
    state.counters = {{"drawCalls", perFrame(total.drawCalls)},
                      {"submitMs", perFrame(total.submitMs)},
                      {"glMs", perFrame(total.glMs)}};
    director.end();
}
BENCHMARK(ThousandSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A counter that changes every frame.
void LabelSetString(benchmark::State& state) {
    const RefPtr<Label> label = Label::createWithTTF("", "fonts/Nunito-Black.ttf", 40);
    int coins = 10000;
    // Counts up before each call, from "10001", so that no text equals the one before it.
    for (auto _ : state) label->setString(std::to_string(++coins));
}
BENCHMARK(LabelSetString)->Unit(benchmark::kMicrosecond);

}  // namespace
