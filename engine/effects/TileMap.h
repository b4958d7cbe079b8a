#pragma once

#include <string>
#include <vector>

#include "engine/effects/TileLayer.h"

namespace engine {

/// An orthogonal or isometric TMX map (docs/effects.md). Its content size is that of the whole grid, and each tile
/// layer is a child named as in the file, with its place in the file (0, 1, ...) as its z.
class TileMap : public Node {
public:
    /// Null when the file or one of its pictures cannot be read. `engine::create<TileMap>()` makes an empty map.
    static TileMap* create(const std::string& file);

    using Node::init;
    bool init(const std::string& file);

    /// In tiles.
    Size getMapSize() const { return Size(_grid.columns, _grid.rows); }
    Size getTileSize() const { return _grid.tileSize; }
    /// The middle of a cell in the map's space. Cell (0, 0) is the top left one, or the top one of an isometric map.
    Vec2 getCellCenter(int column, int row) const { return _grid.getCellBox(column, row).center(); }

    /// Null when there is none of that name.
    TileLayer* getLayer(std::string_view name) const { return getChildByName<TileLayer>(name); }
    std::vector<TileLayer*> getLayers() const;
    /// The texture cache's keys of its tile sets' pictures, in the file's order: for letting go of them.
    const std::vector<std::string>& getPictures() const { return _pictures; }

private:
    TileGrid _grid;
    std::vector<std::string> _pictures;
};

}  // namespace engine
