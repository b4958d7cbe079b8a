/*
 * Covers a postcard with puzzle pieces, using five pictures that are turned or mirrored to fit
 * their cells. The order of a layout table is the numbering of its pieces: fill lays the first
 * ones, and getCellOffset looks up a cell by the same number.
 */
#include "game/events/travel/PieceOverlay.h"

#include <algorithm>
#include <span>

#include "Velko/Classes/util/NodeUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace piece_overlay {
namespace {

// Each is drawn for one place, and turned or mirrored for the others.
constexpr const char* kQuarter = "res/travel/img_puzzle_piece.png";   // Bottom left.
constexpr const char* kCorner = "res/travel/img_puzzle_piece_1.png";  // Bottom left.
constexpr const char* kTop = "res/travel/img_puzzle_piece_2.png";
constexpr const char* kLeft = "res/travel/img_puzzle_piece_3.png";
constexpr const char* kCentre = "res/travel/img_puzzle_piece_4.png";

struct Piece {
    const char* picture;
    /// -1, 0 or 1 on each axis.
    Vec2 cell;
    // In degrees, clockwise: the bottom left quarter turned by 90 covers the top left.
    float rotation = 0;
    bool mirrored = false;
};

// clang-format off
constexpr Piece kNinePieces[] = {
    {kCorner, {1, -1}, 0, true}, {kTop, {0, -1}, 180}, {kCorner, {-1, -1}},
    {kLeft, {1, 0}, 180},        {kCentre, {0, 0}},    {kLeft, {-1, 0}},
    {kCorner, {1, 1}, 180},      {kTop, {0, 1}},       {kCorner, {-1, 1}, 180, true},
};
constexpr Piece kFourPieces[] = {
    {kQuarter, {1, -1}, -90}, {kQuarter, {-1, -1}},
    {kQuarter, {1, 1}, 180},  {kQuarter, {-1, 1}, 90},
};
// clang-format on

std::span<const Piece> piecesOf(int total) {
    if (total == 9) return kNinePieces;
    return kFourPieces;
}

}  // namespace

std::vector<Node*> fill(Node* node, int total, int count, bool wide) {
    node->setAnchorPoint({0.5f, 0.5f});
    node->setContentSize({kSide, kSide});
    // How far the outer pieces' edges lie from the centre: 252 + 2 = 254 for a narrow 3 x 3 grid,
    // otherwise 255.
    const float reach = kSide / 2 + (total == 9 && !wide ? 2.f : 3.f);

    const auto layout = piecesOf(total);
    std::vector<Node*> pieces;
    // first() must not be asked for more than the table holds, so 12 of 4 pieces lays 4 and -1
    // lays none.
    for (const Piece& piece : layout.first(std::clamp(count, 0, static_cast<int>(layout.size())))) {
        Sprite* sprite = orrin::makeSprite(node, piece.picture);
        pieces.push_back(sprite);
        // The null stays in the list, so that an index still equals the piece's number.
        if (!sprite) continue;
        sprite->setFlippedX(piece.mirrored);
        sprite->setRotation(piece.rotation);
        // Measured after the rotation, since a quarter turn swaps width and height.
        const Vec2 half = sprite->getBoundingBox().size.center();
        sprite->setPosition(kSide / 2 + piece.cell.x * (reach - half.x), kSide / 2 + piece.cell.y * (reach - half.y));
    }
    return pieces;
}

Vec2 getCellOffset(int total, int piece) {
    // `piece` must be below 9 for the large grid and below 4 for the small one. Piece 0 of 9 gives
    // {167, -167}.
    return piecesOf(total)[piece].cell * (total == 9 ? 167.f : 125.f);
}

void releaseTextures() {
    for (const char* picture : {kQuarter, kCorner, kTop, kLeft, kCentre})
        TextureCache::get().removeTextureForKey(picture);
}

}  // namespace piece_overlay
