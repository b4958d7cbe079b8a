"""Cuts pictures into tiles, keeps one of each, and writes the tile map that puts them together again."""

import math

import numpy as np
from PIL import Image

WIDTH, HEIGHT = 72, 36  # Of a tile, in texels.
COLUMNS, ROWS = 40, 110  # Enough to fill the largest screen at the widest zoom, with room to pan.
MAP_SCALE = 2  # Map pixels for each texel; the game shows buildings at the same scale.
BORDER = 4  # Texels of its neighbours that a tile brings along, so that filtering shows no seam.


class TileSet:
    def __init__(self):
        self._numbers = {}
        self._tiles = []
        self._layers = []

    def cut(self, image):
        """The tile numbers of a picture whose size is a whole number of tiles, row by row. 0 is a clear tile."""
        texels = np.pad(np.asarray(image), ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), "edge")
        return [[self._number(texels[y:y + HEIGHT + 2 * BORDER, x:x + WIDTH + 2 * BORDER]) for x in range(0, image.width, WIDTH)]
                for y in range(0, image.height, HEIGHT)]

    def _number(self, tile):
        if not tile[..., 3].any():
            return 0
        key = tile.tobytes()
        if key not in self._numbers:
            self._tiles.append(tile)
            self._numbers[key] = len(self._tiles)
        return self._numbers[key]

    def add_layer(self, name, numbers, left=0, top=0):
        """Places what `cut` answered with its corner that many texels from the map's top left one."""
        rows = [row + [0] * (COLUMNS - len(row)) for row in numbers] + [[0] * COLUMNS] * (ROWS - len(numbers))
        cells = ",\n".join(",".join(map(str, row)) for row in rows)
        self._layers.append(f'<layer name="{name}" width="{COLUMNS}" height="{ROWS}" offsetx="{left * MAP_SCALE:g}" '
                            f'offsety="{top * MAP_SCALE:g}"><data encoding="csv">\n{cells}\n</data></layer>')

    def bake(self, out, folder):
        across = math.ceil(math.sqrt(len(self._tiles) / 2))
        tiles = self._tiles + [np.zeros_like(self._tiles[0])] * (-len(self._tiles) % across)
        picture = Image.fromarray(np.vstack([np.hstack(tiles[i:i + across]) for i in range(0, len(tiles), across)]))
        out.picture(f"{folder}map.png", picture, density=1)
        size = f'tilewidth="{WIDTH * MAP_SCALE}" tileheight="{HEIGHT * MAP_SCALE}"'
        out.text(f"{folder}map.tmx", "\n".join([
            f'<map orientation="orthogonal" width="{COLUMNS}" height="{ROWS}" {size}>',
            f'<tileset firstgid="1" {size} margin="{BORDER * MAP_SCALE}" spacing="{2 * BORDER * MAP_SCALE}">',
            f'<image source="map.png" width="{picture.width * MAP_SCALE}" height="{picture.height * MAP_SCALE}"/></tileset>',
            *self._layers, "</map>"]))
