"""How sharp a frame is: the root mean square of the Laplacian of its lightness, in levels of 0 to 255.

A softer edge spreads the same step over more pixels, which lowers the Laplacian's peaks more than their count rises, so
the figure falls as pictures lose their finest levels, while a mean gradient would hardly change. Two frames of the same
screen at the same size compare by their ratio; a flat frame gives 0.

    /usr/bin/python3 tests/measure/sharpness.py SHOT.png [REFERENCE.png] [--box X Y W H]

prints the figure of each, and with a reference the ratio of the first to it. A box, in pixels from the top left, takes
that part of both alone."""

import argparse
import pathlib
import shutil
import sys
import tempfile

import numpy
from PIL import Image

import moments

# A small window, and the one that it is stretched to: each picture on the small one leaves out its two finest levels.
SMALL, LARGE = (375, 667), (1125, 2001)
# The screens compared, each with the taps that lead to it from the one before.
SCREENS = (("the level", ()), ("the home menu", ("btn_home",)), ("the skin shop", ("node_tap", "btn_theme")))
# Of the game's time: for the level to come in, for a screen to settle, and for the stretched window's pictures to take
# their finer levels.
ARRIVE_SECONDS, SETTLE_SECONDS, SHARPEN_SECONDS = 6, 3, 3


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


def shot_of(folder, screen):
    return pathlib.Path(folder, screen.replace(" ", "-") + ".png")


def shots(build, save, folder, size, stretch):
    """Of each screen, through the driver as the window draws, on a copy of the save, with a fixed seed and time so that
    two runs show the same frames."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(save, copy, dirs_exist_ok=True)
        words = ("--as-window", "--size", "{}x{}".format(*size), "--seed", "7", "--time", "1799236800")
        with moments.Driver(build, copy, *words) as game:
            game.run(f"wait {ARRIVE_SECONDS}")
            if stretch:
                game.run("resize {} {}".format(*stretch))
                game.run(f"wait {SHARPEN_SECONDS}")
            for screen, taps in SCREENS:
                for target in taps:
                    game.run("tap {} {}".format(*game.point(target)))
                    game.run(f"wait {SETTLE_SECONDS}")
                game.run(f"shot {shot_of(folder, screen)}")


def after_stretch(build, save):
    """Of each screen, the figure of a window launched small and stretched, and of one launched at that size."""
    with tempfile.TemporaryDirectory() as stretched, tempfile.TemporaryDirectory() as fresh:
        shots(build, save, stretched, SMALL, LARGE)
        shots(build, save, fresh, LARGE, None)
        return {screen: (figure(shot_of(stretched, screen)), figure(shot_of(fresh, screen))) for screen, _ in SCREENS}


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
