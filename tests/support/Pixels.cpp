/*
 * Turns pictures written as letters into images and back through one shared palette, so that drawn
 * pixels can be compared as readable text. Nodes reach the same form by way of an off-screen
 * render target, while draw calls are read off the renderer's batch list without drawing.
 */
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace test {
namespace {

constexpr std::pair<char, Color4B> kPalette[] = {
    {'R', {255, 0, 0, 255}}, {'G', {0, 255, 0, 255}}, {'B', {0, 0, 255, 255}},
    {'W', kWhite},           {'K', kBlack},           {'.', {0, 0, 0, 0}},
};

char toLetter(Color4B color) {
    constexpr int kTolerance = 12;
    for (const auto& [letter, c] : kPalette) {
        // The channel that is furthest off decides, alpha included: {250, 8, 0, 255} is still R,
        // but {255, 0, 0, 240} is off by 15 and ends as '?'.
        const int distance = std::max({abs(c.r - color.r), abs(c.g - color.g), abs(c.b - color.b), abs(c.a - color.a)});
        if (distance <= kTolerance) return letter;
    }
    return '?';
}

}  // namespace

Image toImage(const Art& art, int cell, float density) {
    Image image(int(art.front().size()) * cell, int(art.size()) * cell, density);
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            for (const auto& [letter, color] : kPalette) {
                if (letter == art[y / cell][x / cell]) image.setPixel(x, y, color);
            }
        }
    }
    return image;
}

Art toArt(const Image& image, int cell) {
    Art art;
    // Sampling from half a cell on keeps clear of blended edges: a cell of 4 is read at 2, 6, 10
    // and so on.
    for (int y = cell / 2; y < image.getHeight(); y += cell) {
        std::string& row = art.emplace_back();
        for (int x = cell / 2; x < image.getWidth(); x += cell) row += toLetter(image.getPixel(x, y));
    }
    return art;
}

Image render(Node* node, Size size, float density) {
    RenderTexture target(size, density);
    EXPECT_TRUE(target.render(*node)) << "no GL context";
    return target.toImage();
}

size_t countDrawCalls(Node* node) {
    Renderer renderer;
    renderer.begin({750, 1334}, {0, 0, 750, 1334});
    node->visit(renderer, {});
    return renderer.getDrawList().batches.size();
}

}  // namespace test
