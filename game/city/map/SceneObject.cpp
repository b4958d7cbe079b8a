/*
 * Builds a piece of scenery from its JSON entry and writes its placement back out. init reads the
 * fields before it calls the virtual makeContent, which picks the picture and animation from them.
 */
#include "game/city/map/SceneObject.h"

#include "Velko/Classes/util/Make.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "game/city/BuildingManager.h"

using namespace engine;

namespace {

constexpr int kDefaultZ = 999;

// Dividing in double keeps a float's stray digits out of the file: 12.346 is written as 12.35.
double toHundredths(float value) {
    return std::round(value * 100.0) / 100;
}

}  // namespace

bool SceneObject::init(const Json& json) {
    from_json(json, *this);
    makeContent();
    return true;
}

void SceneObject::makeContent() {
    const auto type = static_cast<ObjectType>(_type);
    showSurface(_picture.empty() ? BuildingManager::getObjectSurface(type) : _picture);
    // The animation goes by the type even when _picture replaces the frame.
    runAction(BuildingManager::getObjectAnimation(type));
}

void SceneObject::showSurface(const std::string& picture) {
    // The sprite is made once; later calls swap its frame and refit the size.
    if (!_surface) _surface = orrin::make<Sprite>(this);
    _surface->setSpriteFrame(picture);
    _surface->setScale(kSurfaceScale);
    // Scaling leaves the sprite's own content size as it was, so the factor is applied here too: a
    // 50 by 40 picture makes a 100 by 80 object.
    setContentSize(_surface->getContentSize() * kSurfaceScale);
    _surface->setPosition(getContentSize().center());
}

void SceneObject::readPlacement(const Json& json) {
    setPosition(opt<int>(json, "x"), opt<int>(json, "y"));
    setLocalZOrder(opt(json, "z", kDefaultZ));
    setRotationSkewX(opt<float>(json, "rotateX"));
    setRotationSkewY(opt<float>(json, "rotateY"));
    readField(json, "type", _type);
}

void from_json(const Json& json, SceneObject& object) {
    object.readPlacement(json);
    object.setAnchorPoint({opt(json, "ax", 0.5f), opt(json, "ay", 0.5f)});
    readField(json, "id", object._id);
    readField(json, "picture", object._picture);
}

void to_json(Json& json, const SceneObject& object) {
    json = {{"x", toHundredths(object.getPositionX())},
            {"y", toHundredths(object.getPositionY())},
            {"z", object.getLocalZOrder()},
            {"type", object._type},
            {"rotateX", object.getRotationSkewX()},
            {"rotateY", object.getRotationSkewY()}};
    if (!object._picture.empty()) json["picture"] = object._picture;
}
