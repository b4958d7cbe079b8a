/*
 * Loads small tile maps from text and checks their size, cell positions, drawn pixels and the
 * number of tiles sent to the renderer. One helper writes the picture and the map file, with the
 * orientation and the ground cells left open. The pixels sampled tell the tiles apart by colour.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/effects/TileMap.h"
#include "engine/render/Renderer.h"
#include "tests/engine/effects/EffectFiles.h"

namespace engine {
namespace {

/// Three columns and two rows of 40 x 20 cells. Tile 1 is red and tile 2 blue; tile 3 is the whole picture.
TileMap* load(const char* orientation, const char* cells) {
    test::writeHalves();
    // The map gives the picture as 80 or 40 wide though it has 32 pixels, so tiles must be cut by
    // proportion to the stated size.
    return TileMap::create(test::writeFile("map.tmx", format(R"(
        <map orientation="%s" width="3" height="2" tilewidth="40" tileheight="20">
          <tileset firstgid="1" tilewidth="40" tileheight="20"><image source="halves.png" width="80" height="20"/></tileset>
          <tileset firstgid="3" tilewidth="40" tileheight="20"><image source="halves.png" width="40" height="20"/></tileset>
          <layer name="ground"><data encoding="csv">%s</data></layer>
          <layer name="roof" visible="0"><data encoding="csv">2,2,2,2,2,2</data></layer>
        </map>)",
                                                             orientation, cells)));
}

TEST(TileMap, OrthogonalRowsRunFromTheTopAndTilesFlip) {
    // 2147483651 is 3 with the top bit set, which in this format mirrors the tile left to right.
    // So at x = 50, ten into its cell, the blue half shows instead of the red.
    TileMap* map = load("orthogonal", "1,0,2,\n3,2147483651,0");
    EXPECT_EQ(map->getContentSize(), Size(120, 40));
    EXPECT_EQ(test::colorAt(*map, 20, 30), test::kRed);
    EXPECT_EQ(test::colorAt(*map, 60, 30), test::kClear);
    EXPECT_EQ(test::colorAt(*map, 10, 10), test::kRed);
    EXPECT_EQ(test::colorAt(*map, 50, 10), test::kBlue);
    map->getLayer("roof")->setVisible(true);
    EXPECT_EQ(test::colorAt(*map, 20, 30), test::kBlue);
}

TEST(TileMap, IsometricDiamondTouchesAllFourEdges) {
    TileMap* map = load("isometric", "0,0,0,0,0,1");
    // Half a cell for each column and row: (3 + 2) x 20 = 100 wide and (3 + 2) x 10 = 50 high.
    EXPECT_EQ(map->getContentSize(), Size(100, 50));
    EXPECT_EQ(map->getCellCenter(0, 0), Vec2(40, 40));
    // Columns lead right and down, rows left and down: x = (2 - 0 + 2) x 20 = 80 and y = 50 - (2 +
    // 0 + 1) x 10 = 20.
    EXPECT_EQ(map->getCellCenter(2, 0), Vec2(80, 20));
    EXPECT_EQ(map->getCellCenter(0, 1), Vec2(20, 30));
    EXPECT_EQ(test::colorAt(*map, 60, 10), test::kRed);
}

TEST(TileMap, DrawsOnlyTheTilesInSight) {
    TileMap* map = load("orthogonal", "1,2,1,2,1,2");
    // The columns now start at -85, -45 and -5, so only the last reaches into view: one tile in
    // each of two rows, four corners each. The hidden roof adds none.
    map->setPositionX(-85);
    Renderer renderer;
    renderer.begin({200, 200}, {0, 0, 200, 200});
    map->visit(renderer, {});
    EXPECT_EQ(renderer.getDrawList().vertices.size(), 2 * 4u);
}

TEST(TileMap, DamagedFilesMakeNoMap) {
    EXPECT_EQ(load("hexagonal", "1,1,1,1,1,1"), nullptr);
    EXPECT_EQ(load("orthogonal", "1,1,1"), nullptr);
    EXPECT_EQ(load("orthogonal", "1,1,1,1,1,x"), nullptr);
    EXPECT_EQ(TileMap::create("absent.tmx"), nullptr);
}

}  // namespace
}  // namespace engine
