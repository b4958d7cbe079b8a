"""A picture's mip levels, premultiplied, as the game's picture threads make them, so that the game can read them
rather than decode the picture: for those of the first frame, whose decoding would hold it up where the game has one
processor. The engine's `BakedLevels` reads them, and falls back on the picture where they do not fit it."""

import io
import struct

import numpy as np
from PIL import Image

from .cache import code_digest

SUFFIX = ".levels"
MAGIC = b"PMLEVELS"
# The game takes three levels below the one that it draws, and leaves out at most three of the finest.
LEVELS = 1 + 3 + 3


def premultiply(texels):
    """Each colour times alpha / 255, rounded to the nearest."""
    alpha = texels[..., 3:].astype(np.uint32)
    product = texels[..., :3].astype(np.uint32) * alpha + 128
    return np.concatenate([((product + (product >> 8)) >> 8).astype(np.uint8), texels[..., 3:]], axis=-1)


def _sources(half, length):
    """The first of the two texels that each texel of a halved axis averages. An odd length drops its middle texel."""
    index = np.arange(half)
    return 2 * index + ((length % 2 == 1) & (length > 1) & (4 * index + 1 >= length))


def halve(texels):
    """The next level: the rounded mean of each two by two texels."""
    height, width = texels.shape[:2]
    rows, columns = _sources(max(height // 2, 1), height), _sources(max(width // 2, 1), width)
    below, right = int(height > 1), int(width > 1)
    wide = texels.astype(np.uint32)
    total = (wide[rows][:, columns] + wide[rows][:, columns + right] + wide[rows + below][:, columns] +
             wide[rows + below][:, columns + right] + 2)
    return (total >> 2).astype(np.uint8)


def encode(png):
    """The levels file for the bytes of a PNG, whose text gives its density."""
    picture = Image.open(io.BytesIO(png))
    density = float(picture.info.get("density", 1))
    levels = [premultiply(np.asarray(picture.convert("RGBA")))]
    while len(levels) < LEVELS and levels[-1].shape[:2] != (1, 1):
        levels.append(halve(levels[-1]))
    height, width = levels[0].shape[:2]
    return b"".join([MAGIC, struct.pack("<IIIf", width, height, len(levels), density),
                     *(level.tobytes() for level in levels)])


def bake_levels(cache, png_key):
    """The cache key of the levels file for the PNG of that key."""
    return cache.memo([code_digest(__file__), png_key], lambda: encode(cache.read(png_key)))
