"""Wall skins: a tile that repeats along the curve, and a cap for its ends.

A wall may run in any direction, so its shading is the same on both sides of its middle line, y = 0.
"""

from typing import NamedTuple

from art.kit import *

LENGTH, HEIGHT = 64, 32  # Powers of two, as the strip demands.
RADIUS = 12  # That of the wall's body.


class Wall(NamedTuple):
    colour: str
    pattern: str = ""  # One tile's decoration, under the shading.
    trim: str = ""  # The same, over it; it may stand out from the tube.
    gloss: float = 0.5
    halo: str = None  # A glow in place of the shadow.


def every(step, *parts):
    return join(group(parts, x=x) for x in range(0, LENGTH, step))


WALLS = {
    0: Wall("#657EC9"),
    1: Wall(RED, every(32, polygon([(1, 12), (17, -12), (31, -12), (15, 12)], WHITE)), gloss=0.35),
    2: Wall("#7CC653", line("M4-5H22M40 5H58", "#5CA53A", 1.5),
            toy(rect(28, -14, 8, 28, r=4), "#C4DE7A", line("M32-14V14", "#5C9435", 1.5), depth=1), 0.35),
    3: Wall("#E2B271",
            every(16, line("M-2 13C8 10 8-10 18-13", "#A8733A", 2.5), line("M8 9C15 6 16-6 22-9", "#F7DCA8", 2.5)),
            gloss=0.1),
    4: Wall("#E2775A", line("M0 0H64M16-12V0M48-12V0M0 0V12M32 0V12", "#FFE3CC", 2.2), gloss=0),
    5: Wall(
        "#8FD8F7",
        join(polygon([(6, 12), (18, -12), (28, -12), (16, 12)], WHITE, opacity=0.55),
             line("M36 12L46-12", WHITE, 2, opacity=0.7)), sparkle(55, 2, 6), 0.6),
    6: Wall("#F04FD0", trim=rect(0, -3, LENGTH, 6, WHITE, opacity=0.9), gloss=0.8, halo="#FF6FE0"),
    7: Wall(
        "#8C9AB8", trim=join(toy(rect(24, -14, 16, 28, r=3), "#D98A4E", depth=1.5),
                             [circle(32, y, 2.2, "#FFE3C2") for y in (-8, 0, 8)])),
    9999: Wall("#F5B021", line("M0-7H64M0 7H64", "#C77A0E", 1.5),
               polygon([(23, 0), (32, -7), (41, 0), (32, 7)], lit(RED, 0.5), r=2, stroke="#FFF1BF", stroke_width=1.5),
               0.6),
}


def profile(wall):
    """The shading from the middle line to the edge, as gradient stops."""
    edge = darken(wall.colour, 0.48)
    return [(0, WHITE, wall.gloss), (0.14, WHITE, wall.gloss * 0.8), (0.34, WHITE, wall.gloss * 0.14), (0.55, WHITE, 0),
            (0.56, edge, 0), (0.8, edge, 0.28), (0.88, edge, 0.66), (1, edge, 0.8)]


def across(stops):
    """A fill that runs through the stops from the middle line to both edges."""
    return linear(*[(0.5 - at / 2, *rest) for at, *rest in reversed(stops)],
                  *[(0.5 + at / 2, *rest) for at, *rest in stops])


def tube(wall, tiles=1):

    def tiled(part):
        return [group(part, x=LENGTH * i) for i in range(-1, tiles + 1)]

    length = LENGTH * tiles
    body = clip(rect(-1, -RADIUS, length + 2, 2 * RADIUS), rect(-2, -HEIGHT, length + 4, 2 * HEIGHT, wall.colour),
                tiled(wall.pattern), rect(-2, -RADIUS, length + 4, 2 * RADIUS, across(profile(wall))))
    return body + clip(rect(-1, -HEIGHT, length + 2, 2 * HEIGHT), tiled(wall.trim))


def cap(wall):
    return circle(0, 0, RADIUS, wall.colour) + circle(0, 0, RADIUS, radial(*profile(wall)))


def pictures(wall):
    """By the ending of their names: the tile and the cap, and the same of the layer behind them."""
    back = [(0, wall.halo, 0.8), (0.6, wall.halo, 0.45), (1, wall.halo, 0)] if wall.halo else [(0, INK, 0.17),
                                                                                               (0.68, INK, 0.17),
                                                                                               (0.92, INK, 0)]
    half = HEIGHT / 2
    return {
        ".png": svg(LENGTH, HEIGHT, group(tube(wall), y=half)),
        "End.png": svg(HEIGHT, half, group(cap(wall), x=half)),
        "_2.png": svg(LENGTH, HEIGHT, rect(0, 0, LENGTH, HEIGHT, across(back))),
        "End_2.png": svg(HEIGHT, half, circle(half, 0, half, radial(*back)))
    }


def showcase(wall):
    piece = [cap(wall), group(cap(wall), x=2 * LENGTH), tube(wall, 2)]
    return shadowed([
        group(group(piece, x=-LENGTH), x=x, y=y, rotate=turn, scale=1.9)
        for x, y, turn in ((-26, -66, 12), (26, 56, -12))
    ], dy=9, softness=5)


def settings(_):
    return {"noBg": 0}


def bake(out):
    sheet = out.sheet("res/main")
    for number, wall in WALLS.items():
        for ending, picture in pictures(wall).items():
            if ending.startswith("End"):
                sheet.add(f"pipe/pipe_{number}/pipe{ending}", picture)
            else:
                out.picture(f"res/pipe/pipe_{number}/pipe{ending}", picture)
