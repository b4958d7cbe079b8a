#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine
class Bowl;
class Skin;

/// The road, and the lift on which the truck waits. The lift shows how full the truck is, and sinks as it fills until
/// it is level with the road.
class BowlStand {
public:
    void build(engine::Node& field, engine::Vec2 bowlPosition, bool bonus, Skin* car);
    void setCarSkin(Skin* car);
    /// `number` is the background skin's "road".
    void setRoad(int number);

    Bowl* getBowl() const { return _bowl; }
    /// In the field's space: the lowest that the truck and its figures reach, once the lift has sunk into the road.
    float getLowestPoint() const;
    engine::Label* getPercentLabel() const { return _percent; }

    void showProgress(int percent, bool animated);
    void sinkToRoad(std::function<void()> done);
    /// The lift melts into the road, and leaves the truck in `container` and the percentage in `scene`.
    void releaseBowl(engine::Node& container, engine::Node& scene);
    void removeBowlWall(float delay);

private:
    void addLiftShadows();
    void placeBowl(const Skin& car);
    void runColletBallAnimation(float y, std::function<void()> done);

    engine::Scale9Sprite* _road = nullptr;
    engine::Scale9Sprite* _lift = nullptr;
    engine::RefPtr<Bowl> _bowl;
    engine::RefPtr<engine::Label> _percent;
    engine::Node* _bowlWall = nullptr;
    float _liftRestY = 0;
};
