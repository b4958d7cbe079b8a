"""How sharp a frame is: the root mean square of the Laplacian of its lightness, in levels of 0 to 255.

A softer edge spreads the same step over more pixels, which lowers the Laplacian's peaks more than their count rises, so
the figure falls as pictures lose their finest levels, while a mean gradient would hardly change. Two frames of the same
screen at the same size compare by their ratio; a flat frame gives 0.

    /usr/bin/python3 tests/measure/sharpness.py SHOT.png [REFERENCE.png] [--box X Y W H]

prints the figure of each, and with a reference the ratio of the first to it. A box, in pixels from the top left, takes
that part of both alone."""

import argparse
import sys

import numpy
from PIL import Image


def lightness(pixels):
    """Rec. 601 luma of RGB rows, as floats."""
    rgb = numpy.asarray(pixels, dtype=numpy.float64)[..., :3]
    return rgb @ numpy.array([0.299, 0.587, 0.114])


def figure(pixels):
    """Of an array of RGB rows, or of anything that PIL opens."""
    luma = lightness(pixels if isinstance(pixels, numpy.ndarray) else Image.open(pixels).convert("RGB"))
    if luma.shape[0] < 3 or luma.shape[1] < 3:
        return 0.0
    laplacian = (4 * luma[1:-1, 1:-1] - luma[:-2, 1:-1] - luma[2:, 1:-1] - luma[1:-1, :-2] - luma[1:-1, 2:])
    return float(numpy.sqrt(numpy.mean(laplacian ** 2)))


def crop(path, box):
    pixels = numpy.asarray(Image.open(path).convert("RGB"))
    if not box:
        return pixels
    x, y, width, height = box
    return pixels[y:y + height, x:x + width]


def main():
    parser = argparse.ArgumentParser(prog="sharpness.py", description=__doc__.splitlines()[0])
    parser.add_argument("shot")
    parser.add_argument("reference", nargs="?")
    parser.add_argument("--box", type=int, nargs=4, metavar=("X", "Y", "W", "H"))
    options = parser.parse_args()
    ours = figure(crop(options.shot, options.box))
    if not options.reference:
        print(f"{ours:.3f}")
        return 0
    theirs = figure(crop(options.reference, options.box))
    print(f"{ours:.3f} / {theirs:.3f} = {ours / theirs if theirs else float('nan'):.4f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
