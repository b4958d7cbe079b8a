#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

/// Where the cells of a tile map lie.
struct TileGrid {
    int columns = 0;
    int rows = 0;
    Size tileSize;
    bool isometric = false;

    Size getExtent() const;
    /// The upright box around a cell.
    Rect getCellBox(int column, int row) const;
};

/// One layer of a TileMap. Only the tiles in sight are drawn, and neighbours of one tile set in one batch.
class TileLayer : public Node {
public:
    /// Tiles are drawn in the order in which they were added.
    void addTile(Texture* texture, const Quad& quad);
    size_t getTileCount() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Run {
        RefPtr<Texture> texture;
        std::vector<Quad> quads;
    };

    std::vector<Run> _runs;
    std::vector<Quad> _inSight;  ///< Scratch, kept for its memory.
};

}  // namespace engine
