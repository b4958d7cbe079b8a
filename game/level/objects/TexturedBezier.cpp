/*
 * Turns a sampled curve into a textured triangle strip, with a cap at each end unless it is a
 * loop. init() sets the texture first, because its height gives the tube's width and its width the
 * length of a tile. buildGeometry() fills `_vertices` with a left and a right vertex per sample,
 * thinOut() copies the needed pairs to `_drawnVertices`, and draw() uses just those.
 */
#include "game/level/objects/TexturedBezier.h"

#include <bit>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

/// A curve whose ends are nearer than this, in pixels, is a loop.
constexpr float kLoopGap = 3;
// What the eye does not see of a curve drawn in straight pieces: pixels, and radians from one piece to the next.
constexpr float kMostStray = 0.2f;
constexpr float kMostTurn = 0.15f;

bool isPowerOfTwo(int size) {
    // Zero has no bit set and so is refused.
    return std::has_single_bit(static_cast<unsigned>(size));
}

Vec2 normalOfStep(Vec2 from, Vec2 to) {
    return (to - from).perpendicular().normalized();
}

}  // namespace

TexturedBezier* TexturedBezier::create(const std::vector<Vec2>& points, int samples, const std::string& textureFile,
                                       const std::string& capFile) {
    return engine::create<TexturedBezier>(points, samples, textureFile, capFile);
}

bool TexturedBezier::init(const std::vector<Vec2>& points, int samples, const std::string& textureFile,
                          const std::string& capFile) {
    Texture* texture = TextureCache::get().addImage(textureFile);
    if (!texture || !isPowerOfTwo(texture->getPixelsWide()) || !isPowerOfTwo(texture->getPixelsHigh())) return false;
    setTexture(texture);
    setCascadeOpacityEnabled(true);
    return buildGeometry({points}, samples, capFile);
}

void TexturedBezier::setTexture(Texture* texture) {
    _texture = texture;
    if (!texture) return;
    // Along the curve u goes past 1 and has to repeat; across it v stays between 0 and 1.
    texture->setWrap(TextureWrap::kRepeat, TextureWrap::kClamp);
    texture->keepEveryLevel();  // Stretched across the width of the tube.
}

std::vector<Vec2> TexturedBezier::getInterpolatedPoints(const BezierCurve& curve, int samples) {
    std::vector<Vec2> line;
    for (int segment = 0; segment < curve.getSegmentCount(); ++segment) {
        for (int i = 0; i <= samples; ++i) {
            // Both ends of a segment are included, so 2 segments of 10 samples give 22 points and
            // a joint appears twice. `samples` must not be 0.
            line.push_back(curve.evaluate(segment, static_cast<float>(i) / static_cast<float>(samples)));
        }
    }
    return line;
}

Vec2 TexturedBezier::getNormalVec(size_t index, const std::vector<Vec2>& line, bool closed) {
    const size_t count = line.size();
    // With two points there is just one step, and both ends use it.
    if (!closed && (index == 0 || count == 2)) return normalOfStep(line[0], line[1]);
    if (!closed && index == count - 1) return normalOfStep(line[count - 3], line[count - 2]);
    // Adding `count` first keeps index 0 from going below zero; on a loop it wraps round to the
    // last point.
    const Vec2 before = line[(index + count - 1) % count];
    const Vec2 after = line[(index + 1) % count];
    // At a doubled joint one of the two steps is zero and adds nothing, so the other sets the
    // normal.
    return (normalOfStep(before, line[index]) + normalOfStep(line[index], after)).normalized();
}

bool TexturedBezier::buildGeometry(const BezierCurve& curve, int samples, const std::string& capFile) {
    // Also keeps front() and back() from being called on an empty line.
    if (curve.getSegmentCount() == 0 || samples <= 0) return false;
    const std::vector<Vec2> line = getInterpolatedPoints(curve, samples);
    const bool closed = line.front().distance(line.back()) < kLoopGap;
    const Size tile = _texture->getContentSize();

    // For now, u is the distance along the left edge in pixels.
    float length = 0;
    float lastStep = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const Vec2 toLeft = getNormalVec(i, line, closed) * (tile.height / 2);
        if (i > 0) lastStep = _vertices[2 * i - 2].position.distance(line[i] + toLeft);
        length += lastStep;
        _vertices.push_back({line[i] + toLeft, kWhite, {length, 0}});
        _vertices.push_back({line[i] - toLeft, kWhite, {length, 1}});
    }
    // This form catches NaN too; `length` is a divisor below.
    if (!(length > 0)) return false;

    const size_t last = _vertices.size() - 1;
    if (closed) {
        _vertices.push_back({_vertices[0].position, kWhite, {lastStep, 0}});
        _vertices.push_back({_vertices[last].position, kWhite, {lastStep, 1}});
    } else {
        addCap(capFile, _vertices[0].position, _vertices[1].position, false);
        // The corners are swapped against the first cap, which turns this one by a further half
        // circle to face outwards.
        addCap(capFile, _vertices[last].position, _vertices[last - 1].position, true);
    }

    // A whole number of tiles, at least one: 330 pixels with a 64-pixel tile give 5, each
    // stretched to 66.
    const float repeats = std::max(std::round(length / tile.width), 1.0f);
    for (Vertex& vertex : _vertices) vertex.uv.x *= repeats / length;
    // Copies vertices, so u must be final by now; updateColor() comes after it to reach both
    // strips.
    thinOut();
    updateColor();
    return true;
}

void TexturedBezier::thinOut() {
    const auto across = [this](size_t left) {
        // The distance between two such unit vectors is close to the angle between them in
        // radians, as long as it is small.
        return (_vertices[left].position - _vertices[left + 1].position).normalized();
    };
    size_t kept = 0;
    for (size_t left = 0; left < _vertices.size(); left += 2) {
        // The first and the last pair are never dropped, so the strip keeps its full length.
        if (const size_t next = left + 2; left > 0 && next < _vertices.size()) {
            // No more than this would the edge stray if it ran straight on to the next sample.
            const float turn = across(kept).distance(across(next));
            // Over 20 pixels a turn of 0.03 gives 0.15 and the sample goes; 0.05 gives 0.25 and it
            // stays.
            const float stray = turn * _vertices[kept].position.distance(_vertices[next].position) / 4;
            if (stray < kMostStray && turn < kMostTurn) continue;
        }
        _drawnVertices.insert(_drawnVertices.end(), {_vertices[left], _vertices[left + 1]});
        kept = left;
    }
}

void TexturedBezier::addCap(const std::string& file, Vec2 cornerA, Vec2 cornerB, bool mirrored) {
    Sprite* cap = Sprite::create(file);
    if (!cap) return;
    const Vec2 across = cornerA - cornerB;
    cap->setAnchorPoint({0.5f, 1});
    cap->setFlippedX(mirrored);
    cap->setPosition((cornerA + cornerB) / 2);
    // Where the curve sets out to the right, `across` points up and atan2 gives 0. The cap is then
    // turned by 90 degrees and extends to the left, away from the tube.
    cap->setRotation(toDegrees(std::atan2(across.x, across.y)) + 90);
    addChild(cap, -1);
}

void TexturedBezier::updateColor() {
    const uint8_t opacity = getDisplayedOpacity();
    for (auto* strip : {&_vertices, &_drawnVertices}) {
        // White with the opacity multiplied in: an opacity of 128 gives 128 in all four channels.
        for (Vertex& vertex : *strip) vertex.color = {opacity, opacity, opacity, opacity};
    }
}

void TexturedBezier::draw(Renderer& renderer, const Affine& toWorld) {
    if (_texture) renderer.drawTriangleStrip({_texture, kWhite, _blend}, _drawnVertices, toWorld);
}
