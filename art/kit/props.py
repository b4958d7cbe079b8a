"""Things that turn up all over the game."""

from .icons import *
from .shading import *

_COIN_EDGE = "#DE8C12"


def coin(x, y, r, turn=0):
    """The game's coin, `turn` degrees about its upright axis."""
    face = join(circle(0, 0, 47, linear("#FFE27A", "#FFB525", start=(0.3, 0), end=(0.7, 1))),
                ring(0.6, 1.4, 35, "#FFE9A0", 4),
                circle(0, 0, 35, linear("#FFC233", "#FFD558"), stroke="#E8991A", stroke_width=4),
                icon("star", 49, "#E8991A", 1, 1.5), icon("star", 49, "#FFF7CF", 0, -1.5),
                line("M-38-17A41.5 41.5 0 0 1-15-39", WHITE, 3.6, opacity=0.75))
    squeeze, side = max(abs(math.cos(math.radians(turn))), 0.02), 7 * math.sin(math.radians(turn))
    side *= 1 if math.cos(math.radians(turn)) >= 0 else -1
    edge = [ellipse(side * step / 4, 0, max(47 * squeeze, 2), 50) for step in range(-4, 5)]
    return group(paint(_COIN_EDGE, edge), group(face, x=side, y=-3, scale=(squeeze, 1)), x=x, y=y, scale=r / 50)


def coin_stack(x, y, r, count):
    """Coins lying flat on one another; (x, y) is the middle of the lowest."""
    edge = linear("#FFC93C", "#F2A51E", "#D9830F", end=(1, 0))
    flat = join(path("M-50 0V13A50 20 0 0 0 50 13V0Z", edge),
                line("M-38 16v7M-21 21v7M0 23v7M21 21v7M38 16v7", "#C9770C", 2.4, opacity=0.5),
                ellipse(0, 0, 50, 20, linear("#FFEB9A", "#FFD04A")),
                ellipse(0, 0, 36, 13.5, "#FFCB3F", stroke="#EDA31F", stroke_width=3),
                group(icon("star", 46, "#FFF7CF"), scale=(1, 0.42)))
    return group((group(flat, x=(0, 3, -2, 2, -3)[i % 5], y=-15 * i) for i in range(count)), x=x, y=y, scale=r / 50)


def coin_pile(x, y, width, size=3):
    """A heap of coins centred on (x, y), from `size` 1 (a few) to 3 (a fortune)."""
    stacks, coins = {
        1: ([(30, 50, 4)], [(-36, 28, 54, -12)]),
        2: ([(-50, 36, 4), (40, 26, 6)], [(4, 46, 54, 10)]),
        3: ([(0, 38, 9), (-78, 38, 5), (78, 42, 4), (-42, 80, 2)], [(34, 54, 56, 10)]),
    }[size]
    return group((coin_stack(sx, sy, 50, count) for sx, sy, count in stacks),
                 (group(shadowed(coin(0, 0, r), colour="#8A4B00", opacity=0.35), x=cx, y=cy, rotate=tilt)
                  for cx, cy, r, tilt in coins), sparkle(-62 - 10 * size, -20 - 14 * size, 15),
                 sparkle(70 + 9 * size, -16 * size, 11), x=x, y=y, scale=width / 270)


def star(x, y, r, colour=GOLD):
    """A plump, faceted star."""
    facets = around(5, polygon([(0, 0), polar(60, 0), polar(30, 36)], darken(colour, 0.3), opacity=0.16))
    return group(toy(polygon(star_points(55, 29), r=10), colour, glow(-8, -12, 44, WHITE, 0.5), facets, depth=4),
                 glint(-11, -15, 7), x=x, y=y + r * 0.08, scale=r / 50)


def heart(x, y, r, colour=RED):
    return group(toy(path(HEART), colour), glint(-25, -22, 10), x=x, y=y, scale=r / 48)


def gift_box(x, y, size, colour=RED, band=GOLD):
    loop = toy(path("M0-24C-8-54-40-54-36-35C-34-24-14-22 0-24Z"), band, ellipse(-21, -35, 8, 4.5, darken(band, 0.3),
                                                                                 30), depth=3)
    return group(
        toy(rect(-38, -8, 76, 56, r=8), colour, rect(-9, -8, 18, 56, band), rect(-38, -8, 76, 11, INK, opacity=0.18),
            depth=4), mirrored(loop),
        toy(rect(-45, -25, 90, 23, r=7), lighten(colour, 0.12), rect(-10, -25, 20, 23, band), depth=3),
        toy(rect(-9, -35, 18, 14, r=6), band, depth=2), x=x, y=y, scale=size / 100)


def cloud(x, y, width, colour=WHITE, **more):
    """A flat-bottomed cloud standing on (x, y)."""
    puffs = [rect(-50, -24, 100, 24, r=12), circle(-22, -25, 17), circle(5, -29, 21), circle(29, -20, 13)]
    return paint(colour, puffs, x=x, y=y, scale=width / 100, **more)


def tree(x, y, height, colour="#5CC48C"):
    """A round tree standing on (x, y)."""
    return group(ellipse(3, 0, 26, 6, INK, opacity=0.1), rect(-4.5, -40, 9, 41, "#A26B47", 4),
                 toy(circle(0, -66, 34), colour, circle(-12, -79, 10, WHITE, opacity=0.22), depth=7, shade=0.12), x=x,
                 y=y, scale=height / 100)
