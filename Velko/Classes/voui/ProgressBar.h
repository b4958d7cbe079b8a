#pragma once

#include <string>

#include "engine/io/JsonFwd.h"
#include "engine/render/Scale9Sprite.h"

namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

namespace orrin {
class OrrinProgressTimer;
}

namespace voui {

/// A track with a bar that fills from the left, a text, and perhaps sparks at the bar's end. It starts at the size of
/// the fill's picture; another size stretches only the track.
class ProgressBar : public engine::Scale9Sprite {
public:
    enum class TextFormat { kNumber, kPercent };

    ~ProgressBar() override;
    /// From a layout element; see docs/widget-library.md.
    bool init(const engine::Json& element);
    /// `track` must be a sprite frame. False when either picture is missing.
    bool init(const std::string& fill, const std::string& track, const engine::Rect& capInsets);

    /// 0 of 10 until set. Without a `max` above 0 the bar stays empty.
    void setValue(int current, int max);
    void setMaxValue(int max) { setValue(_current, max); }
    void setCurValue(int current) { setValue(current, _max); }
    /// The text changes at once, and the bar follows after `delay` seconds.
    void progressTo(int current, float delay);

    void setTextFormat(TextFormat format);
    void setTextSize(float size);
    void setTextColor(engine::Color4B color);
    void setTextOutline(engine::Color4B color, int width);
    /// A particle file, in place of any earlier one.
    void setParticle(const std::string& file);

    void setContentSize(engine::Size size) override;

private:
    float getPercent() const;
    engine::Vec2 getEdgeAt(float percent) const;
    void updateText();
    void updateParticlePosition();
    void releaseParticle();

    // Children.
    orrin::OrrinProgressTimer* _bar = nullptr;
    engine::Label* _text = nullptr;
    engine::ParticleSystem* _particle = nullptr;  ///< Borrowed from the pool; may be null.

    float _particleDuration = 0;  ///< What the pool's next user expects.
    int _max = 10;
    int _current = 0;
    TextFormat _format = TextFormat::kNumber;
};

}  // namespace voui
