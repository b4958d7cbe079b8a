#pragma once

#include <string>

#include "engine/io/JsonFwd.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

/// A piece of scenery on a city's map, made from an entry of "objects" in its "map.json".
class SceneObject : public engine::ui::Widget {
public:
    /// Map pixels for each pixel of a picture.
    static constexpr float kSurfaceScale = 2;

    bool init(const engine::Json& json);

    /// What buildings call it by; -1 when none does.
    int getId() const { return _id; }
    engine::Sprite* getSurface() const { return _surface; }

    friend void from_json(const engine::Json& json, SceneObject& object);
    /// For placement tools.
    friend void to_json(engine::Json& json, const SceneObject& object);

protected:
    virtual void makeContent();
    /// Position, draw order, skew and type: what scenery and buildings share.
    void readPlacement(const engine::Json& json);
    /// Takes the picture's size, and puts the surface's anchor in the middle.
    void showSurface(const std::string& picture);

    /// An `ObjectType`, or the `BuildingType` of a building.
    int _type = 0;
    engine::Sprite* _surface = nullptr;

private:
    int _id = -1;
    /// The frame that it shows in place of its type's: a copy on another sheet, which keeps the batch of what stands
    /// around it whole.
    std::string _picture;
};
