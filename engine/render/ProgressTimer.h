#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture, as a bar or as a sweep of a clock's hand. It has the sprite's size and is
/// anchored at its centre. The sprite is no child: only its picture, flips, blend, colour and opacity are used.
class ProgressTimer : public Node {
public:
    enum class Type { kRadial, kBar };

    /// Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);

    using Node::init;
    bool init(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite.get(); }

    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }

    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }

    /// Where the bar grows from or the hand turns, as shares of the size: (0, 0.5) fills a bar from the left.
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return _midpoint; }

    /// How much each axis of a bar follows the percentage: (1, 0) is a horizontal bar of full height.
    void setBarChangeRate(Vec2 rate) { _barChangeRate = rate; }
    Vec2 getBarChangeRate() const { return _barChangeRate; }

    /// The sweep starts at the top and runs clockwise, unless reversed.
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// Convex pieces of the unit square that are shown.
    std::vector<std::vector<Vec2>> getShownPieces() const;

    RefPtr<Sprite> _sprite;
    Type _type = Type::kRadial;
    float _percentage = 0;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    bool _reverse = false;
};

}  // namespace engine
