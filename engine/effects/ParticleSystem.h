#pragma once

#include "engine/effects/ParticleConfig.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;
struct Quad;

/// An emitter and its particles, drawn in one batch. It starts when it enters the scene. Particles live in the
/// node's space, so they follow its scale and rotation, and they take its opacity. They draw on a random generator
/// of their own: showing an effect never changes the game's luck.
class ParticleSystem : public Node {
public:
    static constexpr float kEndless = ParticleConfig::kEndless;

    /// Null when the ".plist" file or its texture cannot be loaded.
    static ParticleSystem* create(const std::string& file);

    bool init(const std::string& file);

    /// Drops every particle at once and plays again from the start.
    void resetSystem();
    /// Ends the emission; the particles in the air live out their time.
    void stopSystem() { _active = false; }
    /// Whether it still emits.
    bool isActive() const { return _active; }
    int getParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Removes the node once the emission has ended and the last particle has died.
    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemove; }

    /// Seconds of emission, or kEndless.
    void setDuration(float seconds) { _config.duration = seconds; }
    float getDuration() const { return _config.duration; }
    /// The colours of particles born from now on, at their birth and at their death.
    void setStartColor(Color4F color) { _config.startColor = color; }
    Color4F getStartColor() const { return _config.startColor; }
    void setEndColor(Color4F color) { _config.endColor = color; }
    Color4F getEndColor() const { return _config.endColor; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 worldOrigin;  ///< Where the emitter was at the birth.
        Color4F startColor;
        Color4F endColor;
        float age = 0;
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float flutter = 0;
        float phase = 0;  ///< Radians; keeps neighbours from swaying in step.
        int frame = 0;
    };

    Particle makeParticle() const;
    void emit(int count);
    void runEmitter(float seconds);
    void moveParticles(float seconds);
    Quad makeQuad(const Particle& particle, Vec2 center) const;

    ParticleConfig _config;
    RefPtr<Texture> _texture;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _owed = 0;  ///< The fraction of a particle that the rate has earned so far.
    bool _burstDone = false;
    bool _active = true;
    bool _autoRemove = false;
};

}  // namespace engine
