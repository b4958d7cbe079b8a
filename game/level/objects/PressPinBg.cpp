/*
 * Lays dashes from the tail back towards the head, in a node that stands at the head and turns
 * with the rod.
 */
#include "game/level/objects/PressPinBg.h"

#include "Velko/Classes/util/NodeUtils.h"
#include "engine/render/Sprite.h"
#include "game/level/objects/Rod.h"

using namespace engine;

namespace {

constexpr float kDashLength = 24;
constexpr float kDashSpacing = 40;

}  // namespace

bool PressPinBg::init(Vec2 head, Vec2 tail) {
    const Rod rod{head, tail};
    setContentSize({rod.length(), 0});
    setPosition(head);
    setRotation(rod.rotation());
    // A rod of 100 gets dashes ending at 100 and 60; one ending at 20 would stick out past the
    // head.
    for (float x = rod.length(); x > kDashLength; x -= kDashSpacing) {
        Sprite* dash = orrin::makeSprite(this, "pin/img_pin_line.png");
        if (!dash) break;
        dash->setAnchorPoint({1, 0.5f});
        dash->setPosition(x, 0);
    }
    return true;
}
