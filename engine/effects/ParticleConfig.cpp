/*
 * Turns a particle file into a ParticleConfig. load() insists only on a texture name; other keys
 * are laid over the struct's defaults, and the frame count, the particle limit and the rate are
 * clamped so that the emitter can rely on them.
 */
#include "engine/effects/ParticleConfig.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Plist.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10000;

/// A Range or a Vec2, from an array of two numbers or from one number that stands for both.
template <class Pair>
void readPair(const Json& json, std::string_view key, Pair& pair) {
    if (const auto both = tryGet<float>(json, key)) pair = {*both, *both};
    // An array [3, 7] gives {3, 7}; one of any other length leaves the pair as it was, so the
    // default stays.
    if (const auto numbers = opt<std::vector<float>>(json, key); numbers.size() == 2) pair = {numbers[0], numbers[1]};
}

// Anything but exactly four channels gives a default-made Color4F, which load() then assigns over
// the struct's own colour.
Color4F readColor(const Json& json) {
    const auto channels = tryGet<std::vector<float>>(json).value_or(std::vector<float>());
    return channels.size() == 4 ? Color4F(channels[0], channels[1], channels[2], channels[3]) : Color4F();
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::load(const std::string& file) {
    const Json json = readPlist(file);
    ParticleConfig config;
    if (!readField(json, "texture", config.texture)) {
        log::error("Cannot load the particle file %s", file.c_str());
        return std::nullopt;
    }
    // The file names its picture relative to its own folder.
    config.texture = files::directory(file) + config.texture;
    // At least one frame, because makeQuad() divides by the count and pick() would answer -1 for
    // none.
    config.frames = std::max(opt(json, "frames", config.frames), 1);
    config.maxParticles = std::clamp(opt(json, "maxParticles", config.maxParticles), 0, kMostParticles);
    config.rate = std::clamp(opt(json, "rate", config.rate), 0.0f, 1.0f * kMostParticles);

    readField(json, "additive", config.additive);
    readField(json, "trail", config.trail);
    readField(json, "burst", config.burst);
    readField(json, "duration", config.duration);
    readPair(json, "life", config.life);

    readPair(json, "area", config.area);
    readPair(json, "radius", config.radius);
    readPair(json, "angle", config.angle);
    readPair(json, "speed", config.speed);
    readPair(json, "gravity", config.gravity);
    readField(json, "drag", config.drag);
    readField(json, "sway", config.sway);

    readPair(json, "size", config.size);
    readField(json, "endScale", config.endScale);
    readPair(json, "rotation", config.rotation);
    readPair(json, "spin", config.spin);
    readPair(json, "flutter", config.flutter);
    readField(json, "alignToMotion", config.alignToMotion);

    config.startColor = readColor(member(json, "startColor"));
    config.endColor = readColor(member(json, "endColor"));
    // A malformed entry still adds a default-made colour, so the palette keeps the file's number
    // of entries.
    for (const Json& color : optArray(json, "palette")) config.palette.push_back(readColor(color));
    readField(json, "fadeIn", config.fadeIn);
    readField(json, "fadeOut", config.fadeOut);
    return config;
}

}  // namespace engine
