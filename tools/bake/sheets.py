"""Packs frames into one texture and describes them in a property list."""

import io
import json
import plistlib
from pathlib import PurePosixPath
from typing import NamedTuple

import numpy as np
from PIL import Image

from . import pictures
from .cache import code_digest, digest
from .errors import BakeError

BORDER = 4  # Texels of a frame's edge repeated around it: enough for linear filtering on two mipmap levels.
MAX_SIDE = 4096
MESH_CELL = 6  # Design pixels.


class Frame(NamedTuple):
    name: str
    key: str  # Of its PNG in the cache.
    density: float
    trim: bool
    mesh: bool


class Placement(NamedTuple):
    """Where a picture lies in its texture. All in texels, from the top left."""

    rect: tuple  # x, y, width, height of the trimmed picture.
    source_size: tuple  # Width and height before trimming.
    trim: tuple  # What was cut from the left and from the top.
    solid: list  # Boxes (left, top, right, bottom) that cover the untrimmed picture's opaque area; for meshes only.


def solid_boxes(image, cell):
    """Runs of mostly opaque grid cells, merged downwards while they keep their ends. Soft shadows stay outside."""
    cells = np.asarray(image.getchannel("A").point(lambda alpha: 255 * (alpha > 127)).reduce(cell)) > 63
    boxes, growing = [], {}
    for y, row in enumerate([*cells, cells[0] & False]):
        edges = np.flatnonzero(np.diff(row, prepend=False, append=False)).tolist()
        runs = list(zip(edges[::2], edges[1::2]))
        for (left, right), top in growing.items():
            if (left, right) not in runs:
                boxes.append((left * cell, top * cell, min(right * cell, image.width), min(y * cell, image.height)))
        growing = {run: growing.get(run, y) for run in runs}
    return boxes


def place_on_skyline(sizes, width):
    """The corner of each box and the height used: each goes to the lowest place where it fits."""
    skyline = np.zeros(width, int)
    corners = []
    for w, h in sizes:
        starts = [0, *(np.flatnonzero(np.diff(skyline[:width - w + 1])) + 1).tolist()]
        y, x = min((int(skyline[x:x + w].max()), x) for x in starts)
        skyline[x:x + w] = y + h
        corners.append((x, y))
    return corners, int(skyline.max())


def arrange(sizes):
    """The corners and the texture size with the least area, among a few widths near that of a square."""
    square, widest = sum(w * h for w, h in sizes) ** 0.5, max(w for w, _ in sizes)
    layouts = []
    for width in sorted({min(max(round_up(int(square * factor)), widest), MAX_SIDE) for factor in (1, 1.1, 1.25, 1.5)}):
        if width >= widest:
            corners, height = place_on_skyline(sizes, width)
            if height <= MAX_SIDE:
                layouts.append((width * height, corners, (width, height)))
    if not layouts:
        raise BakeError(f"the frames do not fit into {MAX_SIDE} x {MAX_SIDE} texels")
    return min(layouts)[1:]


def round_up(texels):
    """Frames start on multiples of four, so that no texel of a mipmap mixes two of them."""
    return (texels + 3) // 4 * 4


def draw_texture(cache, frames):
    images = {frame: Image.open(io.BytesIO(cache.read(frame.key))) for frame in frames}
    crops = {frame: (frame.trim and image.getchannel("A").getbbox()) or (0, 0, *image.size)
             for frame, image in images.items()}
    tiles = {(frame.key, crops[frame]): np.pad(np.asarray(images[frame].crop(crops[frame])),
                                               ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), "edge")
             for frame in frames}
    order = sorted(tiles, key=lambda tile: tiles[tile].shape, reverse=True)
    corners, (width, height) = arrange([(round_up(tiles[t].shape[1]), round_up(tiles[t].shape[0])) for t in order])
    corners = dict(zip(order, corners))

    texture = np.zeros((height, width, 4), np.uint8)
    for tile, (x, y) in corners.items():
        texture[y:y + tiles[tile].shape[0], x:x + tiles[tile].shape[1]] = tiles[tile]
    placements = {}
    for frame, image in images.items():
        left, top, right, bottom = crops[frame]
        x, y = corners[frame.key, crops[frame]]
        solid = solid_boxes(image, round(MESH_CELL * frame.density)) if frame.mesh else []
        placements[frame.name] = (x + BORDER, y + BORDER, right - left, bottom - top), image.size, (left, top), solid
    return Image.fromarray(texture), placements


def pack(cache, frames):
    """The cache key of the frames' texture, and name -> Placement. Equal pictures share their texels."""
    frames = sorted(frames)
    if len({frame.density for frame in frames}) != 1:
        raise BakeError("a sheet needs frames, and all of one density")
    texture_key = digest(code_digest(__file__), code_digest(pictures.__file__), frames)
    index_key = digest(texture_key, "index")
    if not (cache.has(texture_key) and cache.has(index_key)):
        texture, placements = draw_texture(cache, frames)
        cache.write(texture_key, pictures.encode(texture, ".png", frames[0].density))
        cache.write(index_key, json.dumps(placements).encode())
    return texture_key, {name: Placement(*fields) for name, fields in json.loads(cache.read(index_key)).items()}


def describe(placement):
    entry = {"rect": placement.rect, "sourceSize": placement.source_size, "trim": placement.trim}
    if placement.solid:
        entry["vertices"] = [n for l, t, r, b in placement.solid for n in (l, t, r, t, r, b, l, b)]
        entry["triangles"] = [4 * box + corner for box in range(len(placement.solid)) for corner in (0, 1, 2, 0, 2, 3)]
    return {key: " ".join(map(str, numbers)) for key, numbers in entry.items()}


def bake_sheet(cache, path, frames):
    """path -> cache key of the sheet's two files."""
    texture_key, placements = pack(cache, frames)
    plist = {"texture": f"{PurePosixPath(path).name}.png",
             "frames": {name: describe(placement) for name, placement in placements.items()}}
    return {f"{path}.png": texture_key, f"{path}.plist": cache.store(plistlib.dumps(plist))}
