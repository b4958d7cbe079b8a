#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace engine {
class Node;
}

/// Pans and zooms a map under the player's fingers, so that its navigable part always covers the screen, and tells
/// taps from drags.
class MapNavigator {
public:
    static constexpr float kMinScale = 0.23f;
    static constexpr float kMaxScale = 1;

    /// `extent` is the navigable part, around the map's middle and in its own pixels. The map must outlive this.
    MapNavigator(engine::Node& map, engine::Size extent) : _map(map), _extent(extent) {}

    /// While frozen, nothing here moves the map. Taps still count.
    void setFrozen(bool frozen) { _frozen = frozen; }
    void move(engine::Vec2 delta);
    void scale(float scale);
    /// The position of the map, at that scale, that brings one of its points as near to the screen's middle as it gets.
    engine::Vec2 getPositionCentering(engine::Vec2 point, float scale) const;

    void press(const engine::Touch& touch);
    void drag(const engine::Touch& touch);
    /// True when the touch was a tap.
    bool release(const engine::Touch& touch);
    /// Two fingers report one after the other, so they are followed together, once a frame.
    void followPinch();

private:
    struct Finger {
        int id;
        engine::Vec2 location;
        /// Where it was when the map last followed it.
        engine::Vec2 followed;
    };

    engine::Vec2 clamp(engine::Vec2 position, float scale) const;

    engine::Node& _map;
    engine::Size _extent;
    /// In the order of their landing.
    std::vector<Finger> _fingers;
    bool _dragging = false;
    bool _frozen = false;
};
