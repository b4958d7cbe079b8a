"""Cuts pictures into tiles, keeps one of each, and writes the tile map that puts them together again."""

import itertools
import math

import numpy as np
from PIL import Image

WIDTH, HEIGHT = 72, 36  # Of a tile, in texels.
COLUMNS, ROWS = 40, 110  # Enough to fill the largest screen at the widest zoom, with room to pan.
MAP_SCALE = 2  # Map pixels for each texel; the game shows buildings at the same scale.
BORDER = 4  # Texels of its neighbours that a tile brings along, so that filtering shows no seam.
# Of one tile set's picture. Software GL clears a picture's storage in one call, mipmaps included, at a few
# microseconds for each new 4 KB page of memory, and a larger one would hold up the frame that first shows the city.
MOST_TEXELS = 2_900_000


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
        """Places what `cut` answered with its corner that many texels from the map's top left one. The first layer is
        the ground; the others lie on it."""
        rows = [row + [0] * (COLUMNS - len(row)) for row in numbers] + [[0] * COLUMNS] * (ROWS - len(numbers))
        self._layers.append((name, rows, left, top))

    def _parts(self):
        """The tiles of each picture, and for each row of the ground the picture that it takes its tiles from.

        A layer draws its tiles row by row and breaks its batch wherever the picture changes, so a map whose tiles
        would pass MOST_TEXELS is cut across into bands of the ground's rows, of about equal tiles: each band takes all
        its tiles from one picture, and a tile that bands share is kept in each. The layers on the ground take theirs
        from the band at the front, which is drawn last."""
        most = MOST_TEXELS // ((WIDTH + 2 * BORDER) * (HEIGHT + 2 * BORDER))
        (_, ground, _, _), *details = self._layers
        front = {number for _, rows, _, _ in details for row in rows for number in row} - {0}
        everything = front.union(*map(set, ground)) - {0}
        if len(front) > most:
            raise ValueError("the layers on the ground need more tiles than one picture holds")
        for count in itertools.count(max(math.ceil(len(everything) / most), 1)):
            for share in range(math.ceil(len(everything) / count), most + 1):
                bands, used = _bands(ground, front, share)
                if len(bands) <= count:
                    band_of = {index: number for number, band in enumerate(bands) for index in band}
                    return [sorted(tiles) for tiles in used], band_of

    def bake(self, out, folder):
        parts, band_of = self._parts()
        size = f'tilewidth="{WIDTH * MAP_SCALE}" tileheight="{HEIGHT * MAP_SCALE}"'
        tile_sets, renumber, first = [], [], 1
        for number, part in enumerate(parts):
            name = "map.png" if len(parts) == 1 else f"map_{number + 1}.png"
            tiles = [self._tiles[tile - 1] for tile in part]
            across = math.ceil(math.sqrt(len(tiles) / 2))
            tiles += [np.zeros_like(self._tiles[0])] * (-len(tiles) % across)
            picture = Image.fromarray(np.vstack([np.hstack(tiles[i:i + across]) for i in range(0, len(tiles), across)]))
            out.picture(folder + name, picture, density=1)
            tile_sets.append(f'<tileset firstgid="{first}" {size} margin="{BORDER * MAP_SCALE}" '
                             f'spacing="{2 * BORDER * MAP_SCALE}"><image source="{name}" '
                             f'width="{picture.width * MAP_SCALE}" height="{picture.height * MAP_SCALE}"/></tileset>')
            renumber.append({tile: first + i for i, tile in enumerate(part)} | {0: 0})
            first += len(tiles)
        layers = []
        for name, rows, left, top in self._layers:
            ground = not layers
            cells = ",\n".join(",".join(str(renumber[band_of[index] if ground else -1][number]) for number in row)
                               for index, row in enumerate(rows))
            layers.append(f'<layer name="{name}" width="{COLUMNS}" height="{ROWS}" offsetx="{left * MAP_SCALE:g}" '
                          f'offsety="{top * MAP_SCALE:g}"><data encoding="csv">\n{cells}\n</data></layer>')
        out.text(f"{folder}map.tmx", "\n".join([f'<map orientation="orthogonal" width="{COLUMNS}" height="{ROWS}" {size}>',
                                                *tile_sets, *layers, "</map>"]))


def _bands(ground, front, share):
    """Bands of the ground's rows from the back to the front, each of which uses at most `share` tiles, and the tiles
    of each. They are filled from the front, whose band starts with the tiles of `front`."""
    bands, used = [[]], [set(front)]
    for index in reversed(range(len(ground))):
        row = set(ground[index]) - {0}
        if bands[-1] and len(used[-1] | row) > share:
            bands.append([])
            used.append(set())
        bands[-1].insert(0, index)
        used[-1] |= row
    return bands[::-1], used[::-1]
