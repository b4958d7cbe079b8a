/*
 * Emits particles, moves them and draws them as quads in a single call. Each update() lets the
 * emitter add what the burst and the rate owe, then ages and moves the particles and drops the
 * dead. Random values are rolled once, at birth, and draw() derives the look from those and the
 * age, so drawing changes no particle.
 */
#include "engine/effects/ParticleSystem.h"

#include <random>

#include "engine/core/Random.h"
#include "engine/effects/EffectColor.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float kSwayRadiansPerSecond = 2.6f;

float roll(float low, float high) {
    static std::mt19937 generator(random::freshSeed());
    return mix(low, high, std::uniform_real_distribution<float>()(generator));
}

float roll(ParticleConfig::Range range) {
    return roll(range.min, range.max);
}

int pick(int count) {
    // Truncation gives each index an equal share: with a count of 4, a roll of 2.7 gives 2. The
    // min catches a roll that rounds up to the count itself, which would index past the end.
    return std::min(static_cast<int>(roll(0, count)), count - 1);
}

Color4F tinted(Color4F color, Color4F tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

/// Rises from 0 to 1 while `progress` goes from 0 to `span`.
float ramp(float progress, float span) {
    // Progress 0.05 of a span of 0.2 gives 0.25. A span of 0 never reaches the division, as
    // progress is not negative, and so means no fade.
    return progress < span ? progress / span : 1;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return engine::create<ParticleSystem>(file);
}

bool ParticleSystem::init(const std::string& file) {
    std::optional<ParticleConfig> config = ParticleConfig::load(file);
    if (!config) return false;
    _config = std::move(*config);
    _texture = TextureCache::get().addImage(_config.texture);
    if (_texture) _texture->keepEveryLevel();  // Bones and particles are often drawn larger than their pictures.
    return _texture != nullptr;
}

void ParticleSystem::resetSystem() {
    _particles.clear();
    _elapsed = 0;
    _owed = 0;
    // The next update() fires the burst again.
    _burstDone = false;
    _active = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    if (_active) runEmitter(seconds);
    moveParticles(seconds);
    // Comes last, as leaving the parent may be the end of this node.
    if (_autoRemove && !_active && _particles.empty()) removeFromParent();
}

void ParticleSystem::runEmitter(float seconds) {
    // The exchange sets the flag and answers its old value, so the burst comes on the first run
    // only. It comes even with a duration of 0, which ends the emission further down in the same
    // call.
    if (!std::exchange(_burstDone, true)) emit(_config.burst);

    const bool endless = _config.duration < 0;
    // Only the part of the frame that lies within the duration earns particles: at 0.95 of 1
    // second, a frame of 0.1 counts as 0.05.
    _owed += _config.rate * (endless ? seconds : std::min(std::max(_config.duration - _elapsed, 0.0f), seconds));
    // At 100 per second, a frame of 1/60 earns 1.67: one is emitted and 0.67 stays owed, so the
    // next frame reaches 2.33 and emits two.
    const int due = static_cast<int>(_owed);
    _owed -= due;
    emit(due);

    _elapsed += seconds;
    if (!endless && _elapsed >= _config.duration) stopSystem();
}

void ParticleSystem::emit(int count) {
    // What does not fit is forgotten, not owed: with 95 of 100 alive, a call for 20 adds 5. A
    // count below 1 adds nothing.
    for (; count > 0 && getParticleCount() < _config.maxParticles; --count) _particles.push_back(makeParticle());
}

ParticleSystem::Particle ParticleSystem::makeParticle() const {
    // The start offset and the velocity share this heading, so a particle born at a radius flies
    // straight outward.
    const Vec2 heading = Vec2::fromAngle(toRadians(roll(_config.angle)));
    const Vec2 spot{roll(-0.5f, 0.5f) * _config.area.x, roll(-0.5f, 0.5f) * _config.area.y};
    // One tint goes into both the start and the end colour, so a particle keeps it for life.
    const Color4F tint = _config.palette.empty() ? Color4F() : _config.palette[pick(std::ssize(_config.palette))];
    return {.position = spot + heading * roll(_config.radius),
            .velocity = heading * roll(_config.speed),
            .worldOrigin = _config.trail ? convertToWorldSpace({}) : Vec2(),
            .startColor = tinted(_config.startColor, tint),
            .endColor = tinted(_config.endColor, tint),
            .life = roll(_config.life),
            .size = roll(_config.size),
            .rotation = roll(_config.rotation),
            .spin = roll(_config.spin),
            .flutter = roll(_config.flutter),
            .phase = roll(0, 2 * kPi),
            .frame = pick(_config.frames)};
}

void ParticleSystem::moveParticles(float seconds) {
    // Exponential decay does not depend on the frame rate: with a drag of 2, two frames of 0.1
    // seconds keep exp(-0.2) twice, the same as exp(-0.4) for one of 0.2.
    const float speedKept = std::exp(-_config.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + _config.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // A particle with no life to live goes in the frame of its birth, before makeQuad() could
    // divide by it; for the rest, progress stays below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

Quad ParticleSystem::makeQuad(const Particle& particle, Vec2 center) const {
    const float progress = particle.age / particle.life;
    const Color4F &from = particle.startColor, &to = particle.endColor;
    const Color4F color(
        mix(from.r, to.r, progress), mix(from.g, to.g, progress), mix(from.b, to.b, progress),
        mix(from.a, to.a, progress) * ramp(progress, _config.fadeIn) * ramp(1 - progress, _config.fadeOut));

    // Height over width of one cell: a picture of 256 by 64 with 4 frames gives 64 * 4 / 256 = 1.
    const float aspect = 1.0f * _texture->getPixelsHigh() * _config.frames / _texture->getPixelsWide();
    // The cosine squeezes the height and, below 0, turns the picture over, like a card seen
    // tumbling. Without flutter it is skipped, or the phase alone would leave the picture
    // squashed.
    const float tumble =
        particle.flutter == 0 ? 1 : std::cos(particle.phase + 2 * kPi * particle.flutter * particle.age);
    const float heading = _config.alignToMotion ? particle.velocity.angle() : 0;
    // Rotation and spin count clockwise and fromAngle() anticlockwise, hence the minus.
    const Vec2 turn = Vec2::fromAngle(heading - toRadians(particle.rotation + particle.spin * particle.age));
    // Half the width, as the corners lie on both sides of the center: size 16 with an endScale of
    // 0.5 is 12 wide at mid-life, so this is 6 long.
    const Vec2 right = turn * (particle.size * mix(1.0f, _config.endScale, progress) / 2);
    const Vec2 up = right.perpendicular() * (aspect * tumble);

    const float cell = 1.0f / _config.frames;
    Quad quad = Quad::make({}, {particle.frame * cell, 0, cell, 1}, toVertexColor(color, _config.additive));
    quad.bottomLeft.position = center - right - up;
    quad.bottomRight.position = center + right - up;
    quad.topLeft.position = center - right + up;
    quad.topRight.position = center + right + up;
    return quad;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.mayDraw(_texture);
    // With a trail, each birthplace is kept in world space and brought back through the node's
    // present transform, so it stands still while the node moves.
    const Affine worldToNode = _config.trail ? getNodeToWorldTransform().inverse() : Affine();
    std::vector<Quad> quads;
    quads.reserve(_particles.size());
    for (const Particle& particle : _particles) {
        // Taking off the sine at birth starts the swing at 0, so a particle appears where it was
        // born and not off to one side.
        const float swing = std::sin(particle.phase + kSwayRadiansPerSecond * particle.age) - std::sin(particle.phase);
        const Vec2 center = worldToNode.apply(particle.worldOrigin) + particle.position + Vec2(_config.sway * swing, 0);
        quads.push_back(makeQuad(particle, center));
    }
    renderer.drawQuads(Paint::of(*this, _texture), quads, toWorld);
}

}  // namespace engine
