#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// What a particle file says; docs/effects.md describes the keys. Lengths are design pixels, times seconds and
/// angles degrees.
struct ParticleConfig {
    /// Each particle draws its own value between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    static constexpr float kEndless = -1;

    /// Logs, and answers nothing, when the file is missing or damaged.
    static std::optional<ParticleConfig> load(const std::string& file);

    std::string texture;
    int frames = 1;  ///< The texture is a row of that many equal cells; each particle shows one.
    bool additive = false;
    bool trail = false;  ///< Particles stay behind when the emitter moves.

    int maxParticles = 100;
    int burst = 0;       ///< Emitted at once at the start.
    float rate = 0;      ///< Emitted per second after that.
    float duration = 0;  ///< Of the emission, or kEndless.
    Range life{1, 1};

    Vec2 area;     ///< Width and height of the box around the emitter in which particles are born.
    Range radius;  ///< How far along its direction a particle starts.
    Range angle;   ///< Direction of flight, anticlockwise from the right.
    Range speed;
    Vec2 gravity;
    float drag = 0;  ///< Per second: speed falls to 1/e in 1/drag seconds.
    float sway = 0;  ///< How far particles swing from side to side.

    Range size{16, 16};  ///< Width at birth.
    float endScale = 1;
    Range rotation;  ///< Clockwise.
    Range spin;
    Range flutter;               ///< Tumbles per second, as of a scrap of paper.
    bool alignToMotion = false;  ///< The picture's right side points the way of the flight.

    Color4F startColor{1, 1, 1, 1};
    Color4F endColor{1, 1, 1, 1};
    std::vector<Color4F> palette;  ///< Each particle is also tinted by one of these.
    float fadeIn = 0;              ///< Fractions of the life.
    float fadeOut = 0;
};

}  // namespace engine
