#pragma once

#include "engine/io/Files.h"
#include "engine/render/RenderTexture.h"

namespace test {

constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kClear{0, 0, 0, 0};

/// Writes into the writable folder, and answers the path.
inline std::string writeFile(const std::string& name, std::string_view text) {
    const std::string path = engine::files::getWritablePath() + name;
    engine::files::write(path, text);
    return path;
}

/// "halves.png": 32 x 16, a red square and a blue one.
inline void writeHalves() {
    engine::Image image(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) image.setPixel(x, y, x < 16 ? kRed : kBlue);
    }
    writeFile("halves.png", image.encodePng());
}

/// What the node draws at a point of its parent's space, between (0, 0) and (200, 200).
inline engine::Color4B colorAt(engine::Node& node, int x, int y) {
    engine::RenderTexture target({200, 200});
    target.render(node);
    return target.toImage().getPixel(x, 199 - y);
}

}  // namespace test
