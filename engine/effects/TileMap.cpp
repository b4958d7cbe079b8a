/*
 * Loads a TMX file into a node with one `TileLayer` per layer element. The grid is read first,
 * then the tile sets with their textures, and last the layers, whose cell numbers are resolved
 * against both. The helpers report bad input by throwing through `require`, and `init` turns that
 * into a log line and a false result. Vertical offsets change sign on the way in, as y points down
 * in the file and up in the engine.
 */
#include "engine/effects/TileMap.h"

#include <pugixml.hpp>

#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// The top bits of a cell turn its tile; the rest number it.
constexpr uint32_t kFlippedX = 1u << 31;
constexpr uint32_t kFlippedY = 1u << 30;
constexpr uint32_t kTransposed = 1u << 29;
// The 29 bits below the flags, 0x1FFFFFFF. Cell 0x80000005 is tile 5, flipped in x.
constexpr uint32_t kTileNumber = kTransposed - 1;
// Bounds columns times rows at 16,777,216, so that products of the two fit an int.
constexpr int kLongestSide = 4096;  // In tiles.

/// Lengths are the file's own, whatever the density of the picture.
struct TileSet {
    RefPtr<Texture> texture;
    Size pictureSize;
    Size tileSize;
    Vec2 offset;
    float margin = 0;
    float spacing = 0;

    // Tiles are numbered along the rows of the picture from its top left. The last column has no
    // spacing after it, hence the added `spacing`: 102 wide with margin 1, spacing 2 and tiles of
    // 32 gives (102 - 2 + 2) / 34 = 3 columns. Index 4 is then column 1, row 1, at (35, 35) if the
    // tiles are square. The minimum of one column keeps the remainder and the division below from
    // dividing by zero.
    Rect getUv(uint32_t index) const {
        const auto columns = static_cast<uint32_t>(
            std::max((pictureSize.width - 2 * margin + spacing) / (tileSize.width + spacing), 1.0f));
        const Vec2 corner(margin + index % columns * (tileSize.width + spacing),
                          margin + index / columns * (tileSize.height + spacing));
        // Dividing by the size that the file states yields fractions of the picture, which hold
        // for a texture of another resolution.
        return Affine::scaling(1 / pictureSize.width, 1 / pictureSize.height).apply(Rect(corner, tileSize));
    }
};

/// By the number of their first tile.
using TileSets = std::map<uint32_t, TileSet>;

void require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

Size readTileSize(pugi::xml_node element) {
    const Size size(element.attribute("tilewidth").as_float(), element.attribute("tileheight").as_float());
    // A missing attribute reads as 0 and fails here. The lower bound also keeps the divisor in
    // `getUv` above zero.
    require(size.width >= 1 && size.height >= 1, "its tiles have no size");
    return size;
}

TileGrid readGrid(pugi::xml_node map) {
    const std::string_view orientation = map.attribute("orientation").as_string();
    require(orientation == "orthogonal" || orientation == "isometric", "it is no orthogonal or isometric map");
    const TileGrid grid{map.attribute("width").as_int(), map.attribute("height").as_int(), readTileSize(map),
                        orientation == "isometric"};
    require(std::min(grid.columns, grid.rows) > 0 && std::max(grid.columns, grid.rows) <= kLongestSide, "bad size");
    return grid;
}

TileSet readTileSet(pugi::xml_node element, const std::string& folder) {
    const pugi::xml_node image = element.child("image");
    Texture* texture = TextureCache::get().addImage(folder + image.attribute("source").as_string());
    require(texture, "a tile set has no picture");
    const pugi::xml_node offset = element.child("tileoffset");
    // The picture's width and height are optional in the file and fall back to the texture's. A
    // negative margin or spacing counts as 0.
    return {.texture = texture,
            .pictureSize = {image.attribute("width").as_float(texture->getContentSize().width),
                            image.attribute("height").as_float(texture->getContentSize().height)},
            .tileSize = readTileSize(element),
            .offset = {offset.attribute("x").as_float(), -offset.attribute("y").as_float()},
            .margin = std::max(element.attribute("margin").as_float(), 0.0f),
            .spacing = std::max(element.attribute("spacing").as_float(), 0.0f)};
}

std::vector<uint32_t> readCells(pugi::xml_node data) {
    require(std::string_view(data.attribute("encoding").as_string()) == "csv", "a layer is not CSV");
    std::vector<uint32_t> cells;
    std::string_view text = data.text().as_string();
    // Each pass skips separators, parses one number into a new element and cuts off what it has
    // consumed. A run of separators counts as one, and a trailing comma or line break adds no
    // cell. Letters, a minus sign or a value beyond 32 bits make `from_chars` fail.
    for (size_t start = 0; (start = text.find_first_not_of(", \t\r\n")) != std::string_view::npos;) {
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), cells.emplace_back());
        require(error == std::errc(), "a cell is no tile number");
        text.remove_prefix(end - text.data());
    }
    return cells;
}

/// A tile stands on the lower left corner of its cell's box, so a larger one reaches up and to the right.
Quad makeTile(const TileSet& set, uint32_t index, uint32_t cell, Vec2 corner) {
    Quad tile = Quad::make({corner + set.offset, set.tileSize}, set.getUv(index));
    // Swapping two opposite corners mirrors the tile along its other diagonal. This has to precede
    // the flips, since the flags combine to turns: transposed plus flipped in x is a quarter turn
    // clockwise, and the other order would turn it the other way.
    if (cell & kTransposed) std::swap(tile.bottomLeft.uv, tile.topRight.uv);
    if (cell & kFlippedX) {
        std::swap(tile.bottomLeft.uv, tile.bottomRight.uv);
        std::swap(tile.topLeft.uv, tile.topRight.uv);
    }
    if (cell & kFlippedY) {
        std::swap(tile.bottomLeft.uv, tile.topLeft.uv);
        std::swap(tile.bottomRight.uv, tile.topRight.uv);
    }
    return tile;
}

TileLayer* readLayer(pugi::xml_node element, const TileGrid& grid, const TileSets& sets) {
    auto* layer = engine::create<TileLayer>();
    layer->setName(element.attribute("name").as_string());
    layer->setContentSize(grid.getExtent());
    layer->setPosition(element.attribute("offsetx").as_float(), -element.attribute("offsety").as_float());
    layer->setVisible(element.attribute("visible").as_bool(true));
    layer->setOpacity(Color4F(1, 1, 1, element.attribute("opacity").as_float(1)).toBytes().a);

    const std::vector<uint32_t> cells = readCells(element.child("data"));
    // Must hold before the loop, which derives column and row from the index alone.
    require(std::ssize(cells) == grid.columns * grid.rows, "a layer does not fit the grid");
    for (int index = 0; index < std::ssize(cells); ++index) {
        const uint32_t number = cells[index] & kTileNumber;
        // Number 0 is an empty cell, whatever its flags, as they are masked off first.
        if (number == 0) continue;
        // Finds the first set that starts beyond the number, so the one before it owns the tile.
        // With sets starting at 1 and 101, number 100 is index 99 of the first and 101 is index 0
        // of the second. No set before it means that the number is below them all.
        const auto nextSet = sets.upper_bound(number);
        require(nextSet != sets.begin(), "a tile belongs to no tile set");
        const auto& [firstNumber, set] = *std::prev(nextSet);
        // Cells run row by row from the top: in a grid of 10 columns, index 23 is column 3 of row
        // 2.
        const Vec2 corner = grid.getCellBox(index % grid.columns, index / grid.columns).origin;
        layer->addTile(set.texture, makeTile(set, number - firstNumber, cells[index], corner));
    }
    return layer;
}

}  // namespace

TileMap* TileMap::create(const std::string& file) {
    return engine::create<TileMap>(file);
}

bool TileMap::init(const std::string& file) {
    try {
        pugi::xml_document document;
        require(document.load_string(files::readText(file).c_str()), "it is missing or no XML");
        const pugi::xml_node map = document.child("map");
        _grid = readGrid(map);
        setContentSize(_grid.getExtent());

        // Lives only during loading. The layers' runs hold their own references to the textures
        // they draw.
        TileSets sets;
        for (const pugi::xml_node set : map.children("tileset")) {
            sets[set.attribute("firstgid").as_uint(1)] = readTileSet(set, files::directory(file));
            // Must stay the same path as the one `readTileSet` gives to `addImage`, because
            // callers use it as the key in the texture cache.
            _pictures.push_back(files::directory(file) + set.child("image").attribute("source").as_string());
        }
        int z = 0;
        for (const pugi::xml_node layer : map.children("layer")) addChild(readLayer(layer, _grid, sets), z++);
        return true;
    } catch (const std::runtime_error& fault) {
        log::error("Cannot load the tile map %s: %s", file.c_str(), fault.what());
        return false;
    }
}

std::vector<TileLayer*> TileMap::getLayers() const {
    std::vector<TileLayer*> layers;
    for (Node* child : getChildren()) {
        // Children of other types may have been added to the map, so they are skipped.
        if (auto* layer = dynamic_cast<TileLayer*>(child)) layers.push_back(layer);
    }
    return layers;
}

}  // namespace engine
