/*
 * Works out where the cells of a grid lie, and draws a layer's tiles in runs that share a texture,
 * leaving out those beyond the visible rectangle.
 */
#include "engine/effects/TileLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

Size TileGrid::getExtent() const {
    if (isometric) return tileSize * ((columns + rows) / 2.0f);
    return {tileSize.width * columns, tileSize.height * rows};
}

Rect TileGrid::getCellBox(int column, int row) const {
    // Rows count down from the top but y grows upwards. In an isometric grid of 2 by 2, cell (0,
    // 0) lies at (0.5, 1) tiles and cell (1, 1) at (0.5, 0).
    const Vec2 cells =
        isometric ? Vec2(rows + column - row - 1, columns + rows - column - row - 2) / 2 : Vec2(column, rows - row - 1);
    return {{cells.x * tileSize.width, cells.y * tileSize.height}, tileSize};
}

void TileLayer::addTile(Texture* texture, const Quad& quad) {
    // Only the last run is compared, which keeps the order of adding: textures A, B, A make three
    // runs.
    if (_runs.empty() || _runs.back().texture != texture) _runs.push_back({texture, {}});
    _runs.back().quads.push_back(quad);
}

size_t TileLayer::getTileCount() const {
    size_t count = 0;
    for (const Run& run : _runs) count += run.quads.size();
    return count;
}

void TileLayer::draw(Renderer& renderer, const Affine& toWorld) {
    // The view is brought into the layer's space once, instead of each tile into the world's.
    const Rect window = toWorld.inverse().apply(renderer.getVisibleRect());
    for (const Run& run : _runs) {
        _inSight.clear();
        std::ranges::copy_if(run.quads, std::back_inserter(_inSight), [&](const Quad& tile) {
            return window.intersects(Rect::between(tile.bottomLeft.position, tile.topRight.position));
        });
        renderer.drawQuads(Paint::of(*this, run.texture), _inSight, toWorld);
    }
}

}  // namespace engine
