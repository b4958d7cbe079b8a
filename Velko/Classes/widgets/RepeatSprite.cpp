/*
 * Lays copies of one frame in rows from the top left until the requested size is covered, after
 * checking that the tile has a size and that the count stays bounded.
 */
#include "Velko/Classes/widgets/RepeatSprite.h"

#include "Velko/Classes/util/Make.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace orrin {
namespace {

/// Each is a node, and the size may come from a file.
constexpr float kMostTiles = 10'000;

}  // namespace

bool RepeatSprite::init(const std::string& frameName, Size size) {
    const RefPtr<SpriteFrame> frame = SpriteFrameCache::get().getFrameOrFile(frameName);
    const Size tile = frame ? frame->getOriginalSize() : Size();
    // This also keeps the division below from meeting zero.
    if (tile.width <= 0 || tile.height <= 0) return false;

    const Size whole(std::max(size.width, tile.width), std::max(size.height, tile.height));
    // Checked before a child is made, so a refused size leaves no tiles behind.
    if (whole.width / tile.width * whole.height / tile.height > kMostTiles) return false;
    setContentSize(whole);
    setAnchorPoint(kAnchorMiddle);
    for (int row = 0; row * tile.height < whole.height; ++row) {
        for (int column = 0; column * tile.width < whole.width; ++column) {
            // With a height of 50 and tiles 32 high, rows 0 and 1 have their middles at y 34 and
            // 2, so the lower row reaches 14 below the node.
            const Vec2 middle((column + 0.5f) * tile.width, whole.height - (row + 0.5f) * tile.height);
            make<Sprite>(this, frame.get())->setPosition(middle);
        }
    }
    return true;
}

}  // namespace orrin
