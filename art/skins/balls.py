"""Ball skins. Each is drawn around the origin for a radius of 48, and boldly: most show at a quarter of that.

A ball that is not round collides as its row in the game's table of outlines; a test keeps the two in step.
"""

from typing import Callable, NamedTuple

from art.kit import *

SIDE = 100
SOUND_VARIANTS = 4
LEAF = "#3FB866"
DISC = circle(0, 0, 48)


class Ball(NamedTuple):
    draw: Callable  # From a colour to the picture.
    voice: str  # What it sounds like: a key of art.sound.balls.VOICES.
    colours: tuple = BALL_COLOURS


def plump(outline, colour, *decoration, shine=(-18, -22, 10)):
    """A rounded body, shaded like a sphere over its decoration."""
    shade = radial((0, WHITE, 0.42), (0.42, WHITE, 0), (0.6, darken(colour, 0.5), 0), (1, darken(colour, 0.5), 0.5),
                   centre=(-14, -18), r=74, absolute=True)
    return clip(outline, rect(-50, -50, 100, 100, colour), decoration, rect(-50, -50, 100, 100,
                                                                            shade)) + (glint(*shine) if shine else "")


def eyes(y, apart=15, r=5.5):
    return join([circle(x, y, r, INK), circle(x - r * 0.3, y - r * 0.35, r * 0.36, WHITE)] for x in (-apart, apart))


def leaf(x, y, turn, size=1):
    return group(toy(path("M0 0C4-14 20-16 30-12C28 0 14 8 0 0Z"), LEAF, depth=2), x=x, y=y, rotate=turn, scale=size)


def classic(colour):
    return sphere(0, 0, 48, colour)


def rim(colour):
    """Keeps a ball with white patches round against a pale sky."""
    return ring(0, 0, 46, darken(colour, 0.12), 4)


def beach_ball(colour):
    panel = path("M0 0Q-20-34 0-72L60-40Q16-34 0 0Z", WHITE)
    return plump(DISC, colour, group(around(3, panel), circle(0, 0, 10, darken(colour)), x=-7, y=-8),
                 shine=(-24, -24, 8)) + rim(colour)


def love_heart(colour):
    return plump(group(path(HEART), scale=(1.04, 1.1)), colour, shine=(-27, -24, 10))


def apple(colour):
    body = path("M0-30C16-44 47-36 47-2C47 24 30 47 14 47Q6 47 0 44Q-6 47-14 47C-30 47-47 24-47-2C-47-36-16-44 0-30Z")
    return line("M0-26Q0-38-6-44", "#7A4B2C", 7) + plump(body, colour, shine=(-26, -14, 10)) + leaf(1, -33, -6)


def flower(colour):
    petals = around(8, circle(0, -31, 17)) + circle(0, 0, 32)
    return plump(petals, colour, around(8, line("M0-20V-36", darken(colour, 0.14), 3), start=22.5),
                 shine=None) + sphere(0, 0, 19, CREAM)


def berry(colour):
    body = path("M0-36C26-44 47-32 45-8C43 18 18 48 0 48C-18 48-43 18-45-8C-47-32-26-44 0-36Z")
    seeds = [
        ellipse(x, y, 3, 4.6, CREAM)
        for x, y in ((-28, -6), (-9, -3), (11, -4), (29, -7), (-19, 14), (1, 15), (20, 13), (-8, 31), (9, 31))
    ]
    return plump(body, colour, seeds, shine=None) + group(toy(polygon(star_points(32, 13, 6), r=4), LEAF, depth=2),
                                                          y=-32, scale=(1, 0.52))


def chick(colour):
    body = circle(0, 3, 45) + ellipse(-5, -39, 6, 10, rotate=-20) + ellipse(6, -39, 6, 9, rotate=25)
    return plump(body, colour, ellipse(0, 38, 30, 20, lighten(colour, 0.6)),
                 mirrored(ellipse(42, 16, 11, 18, darken(colour, 0.16), 20)), eyes(-6, 17, 6.5),
                 polygon([(-12, 5), (0, -2), (12, 5), (0, 18)], "#FFE27A", r=4), shine=(-22, -24, 7))


def cupcake(colour):
    cup = toy(polygon([(-41, 4), (41, 4), (29, 46), (-29, 46)], r=10), "#F3D2A0",
              line("M-22 8L-17 46M0 8V46M22 8L17 46", "#D9A86A", 4), depth=3)
    icing = rect(-47, -14, 94, 30, r=15) + rect(-35, -32, 70, 30, r=15) + circle(0, -28, 16)
    return cup + plump(icing, colour, line("M-33-11Q0-2 33-13", darken(colour, 0.15), 4), shine=(-19, -23, 7)) + sphere(
        0, -38, 10, CREAM)


def twinkle(colour):
    tips = [(0, -54), (55, -11), (34, 49), (-34, 50), (-55, -10)]
    dents = [(20, -24), (32, 13), (0, 35), (-32, 13), (-20, -24)]
    return plump(polygon([point for pair in zip(tips, dents) for point in pair], r=14), colour, eyes(0, 12, 4.5),
                 line("M-6 11Q0 17 6 11", INK, 3.5), shine=(-9, -22, 6))


def football(colour):
    patch = polygon([polar(18, 72 * i) for i in range(5)], WHITE, r=3)
    return plump(DISC, colour, around(5, line("M0-16V-34", WHITE, 3.5), group(patch, y=-48, rotate=180)), patch,
                 shine=None) + rim(colour)


def faceted(corners, colour, table=0.54):
    """A cut stone whose facets are lit by how they face the light."""
    inner = [(x * table - 2, y * table - 2) for x, y in corners]
    facets = []
    for i, (a, b) in enumerate(zip(corners, corners[1:] + corners[:1])):
        light = -((a[0] + b[0]) * 0.6 + (a[1] + b[1]) * 0.8) / 90
        tone = lighten(colour, light * 0.6) if light > 0 else darken(colour, -light * 0.3)
        facets.append(polygon([a, b, inner[(i + 1) % len(inner)], inner[i]], tone))
    return clip(polygon(corners, r=4), rect(-50, -50, 100, 100, colour), facets, polygon(inner, lit(
        colour, 0.35))) + sparkle(-14, -15, 14)


def crystal(colour):
    return faceted([(-41, 14), (-28, 39), (19, 41), (40, 25), (41, -10), (26, -32), (2, -37), (-31, -18)], colour, 0.46)


def egg(colour):
    zigzag = [(x, -2 + 9 * (i % 2)) for i, x in enumerate(range(-48, 49, 12))]
    return plump(path("M0-48C24-48 42-14 42 10C42 34 23 48 0 48C-23 48-42 34-42 10C-42-14-24-48 0-48Z"), colour,
                 line(zigzag, WHITE, 10),
                 [circle(x, y, 5, CREAM) for x, y in ((-20, 27), (0, 31), (20, 27), (12, -24))], shine=(-13, -27, 8))


def acorn(colour):
    cap = toy(
        path("M-46-8C-46-32-22-41 0-41S46-32 46-8Q46 0 36 0H-36Q-46 0-46-8Z") + rect(-5, -48, 10, 12, r=4), "#A86C42",
        line("M-34-18q8 9 16 0q9 9 18 0q9 9 18 0q8 9 16 0", "#7F4D2B", 3.5), depth=3)
    return plump(path("M-40-10H40C42 24 22 40 5 46Q0 50-5 46C-22 40-42 24-40-10Z"), colour, shine=(-22, 12, 7)) + cap


def kitten(colour):
    head = ellipse(0, 7, 47, 40) + mirrored(polygon([(8, -28), (38, -48), (44, -4)], r=9))
    return plump(head, colour, mirrored(polygon([(21, -26), (34, -35), (36, -16)], lighten(colour, 0.65), r=3)),
                 ellipse(0, 24, 21, 15, WHITE), eyes(3, 20, 6.5), polygon([(-7, 13), (7, 13), (0, 22)], INK, r=3),
                 line("M-9-31V-21M0-32V-18M9-31V-21", darken(colour), 4), shine=None)


def mushroom(colour):
    spots = [circle(x, y, r, WHITE) for x, y, r in ((-24, -16, 11), (9, -31, 9), (28, -5, 10), (-1, 0, 7))]
    return toy(rect(-25, 0, 50, 47, r=19), "#FFEBC7", depth=4) + plump(
        path("M-48 4C-48-28-26-46 0-46S48-28 48 4C48 20 24 21 0 21S-48 20-48 4Z"), colour, spots, shine=None)


def doughnut(colour):
    icing = around(9, circle(0, -29, 13)) + circle(0, 0, 36)
    sprinkles = around(7, line("M-4-32L4-27", WHITE, 5))
    return cut(circle(0, 0, 12),
               plump(DISC, "#EDB877", paint(colour, icing), sprinkles, ring(0, 0, 14, darken(colour), 7), shine=None))


def puffer(colour):
    spines = paint(darken(colour, 0.14), polygon(star_points(52, 36, 15), r=4))
    return spines + plump(circle(0, 0, 41), colour, ellipse(0, 34, 40, 24, lighten(colour, 0.7)),
                          mirrored(circle(17, -8, 12, WHITE)), eyes(-7, 16, 6.5),
                          ring(0, 14, 5, darken(colour, 0.35), 4.5), shine=None)


def macaron(colour):
    shell = toy(path("M-47-8C-49-34-24-43 0-43S49-34 47-8Q47-4 40-4H-40Q-47-4-47-8Z"), colour, depth=4)
    frill = paint(darken(colour, 0.13), [circle(x, 0, 6) for x in range(-42, 43, 12)])
    return join(group(shell, scale=(1, -1)), group(frill, y=11), rect(-46, -9, 92, 18, CREAM, 9), shell,
                group(frill, y=-10), glint(-21, -29, 9, rotate=-20))


def cog(colour):
    wheel = circle(0, 0, 38) + around(10, polygon([(-10, -34), (-7, -48), (7, -48), (10, -34)], r=3))
    return cut(
        circle(0, 0, 10),
        plump(wheel, colour, ring(0, 0, 25, darken(colour, 0.18), 5), circle(0, 0, 17, lighten(colour, 0.6)),
              shine=None))


def ladybird(colour):
    spots = mirrored([circle(x, y, r, INK) for x, y, r in ((18, -2, 8), (33, 15, 6.5), (15, 28, 8))])
    return circle(0, -25, 23, INK) + mirrored(circle(9, -37, 5, WHITE)) + plump(ellipse(
        0, 9, 46, 39), colour, spots, line("M0-30V48", INK, 3.5), shine=(-26, -14, 7))


def seashell(colour):
    angles = (-72, -48, -24, 0, 24, 48, 72)
    fan = [
        group(path("M-3 0L-12-46A12.5 12.5 0 1 1 12-46L3 0Z"), y=24, rotate=a, scale=1.16 - abs(a) / 215)
        for a in angles
    ]
    ribs = [group(line("M0 0V-70", darken(colour, 0.2), 3), y=34, rotate=a) for a in (-50, -29, -10, 10, 29, 50)]
    return toy(rect(-24, 24, 48, 22, r=9), darken(colour, 0.12), depth=3) + plump(
        [fan, polygon([(-44, 10), (-26, -24), (26, -24), (44, 10), (0, 42)], r=6)], colour, ribs, shine=(-19, -22, 7))


def jelly(colour):
    body = path(
        "M-44 0C-44-28-26-47 0-47S44-28 44 0V24Q42 42 28 38Q22 35 18 41Q10 50 0 43Q-10 50-18 41Q-22 35-28 38Q-42 42-44 24Z"
    )
    return plump(body, colour, circle(0, -8, 19, WHITE), circle(2, -7, 10, INK), circle(-1, -11, 3.5, WHITE),
                 line("M-13 21Q0 30 13 21", INK, 4.5), shine=(-27, -24, 7))


def swirl(colour):
    return plump(DISC, colour, around(4, path("M0 0C16-6 20-34-6-50L14-52C38-30 24 2 0 0Z", WHITE)),
                 shine=(-22, -24, 8)) + rim(colour)


def gem(colour):
    return faceted([(-20, 47), (20, 47), (47, 20), (47, -20), (20, -47), (-20, -47), (-47, -20), (-47, 20)], colour)


def block(colour):

    def face(matrix, tone, *marks):
        return element("g", rect(-1, -1, 50, 50, tone), paint(WHITE, marks), transform=f"matrix({matrix})")

    return clip(polygon([(0, -51), (48, -24), (48, 21), (0, 49), (-48, 21), (-48, -24)], r=11),
                face("1 .56 0 1 -48 -24", colour, circle(14, 15, 6), circle(34, 32, 6)),
                face("1 -.56 0 1 1 3", darken(colour), circle(11, 11, 5.5), circle(23, 23, 5.5), circle(35, 35, 5.5)),
                face("1 .56 -1 .56 0 -51", lighten(colour, 0.35), circle(24, 24, 9)))


def pumpkin(colour):
    lobes = ellipse(0, 5, 24, 42) + mirrored(ellipse(22, 5, 26, 40))
    return line("M0-30Q-2-42 7-44", LEAF, 10) + plump(
        lobes, colour, mirrored(line("M8-36C24-16 24 26 9 47M30-32C42-12 42 22 30 42", darken(colour, 0.16), 3.5)),
        shine=(-28, -12, 7))


def golden_coin(_):
    return coin(0, 0, 48)


BALLS = {
    0: Ball(classic, "bubble"),
    1: Ball(beach_ball, "rubber"),
    2: Ball(love_heart, "bubble"),
    3: Ball(apple, "wood"),
    4: Ball(flower, "string"),
    5: Ball(berry, "bubble"),
    6: Ball(chick, "chirp"),
    7: Ball(cupcake, "rubber"),
    8: Ball(twinkle, "bell"),
    9: Ball(football, "rubber"),
    10: Ball(crystal, "glass"),
    11: Ball(egg, "wood"),
    12: Ball(acorn, "wood"),
    13: Ball(kitten, "chirp"),
    14: Ball(mushroom, "rubber"),
    15: Ball(doughnut, "bubble"),
    16: Ball(puffer, "bubble"),
    17: Ball(macaron, "string"),
    18: Ball(cog, "bell"),
    19: Ball(ladybird, "string"),
    20: Ball(seashell, "glass"),
    21: Ball(jelly, "chirp"),
    22: Ball(swirl, "glass"),
    23: Ball(gem, "glass"),
    24: Ball(block, "wood"),
    25: Ball(pumpkin, "rubber"),
    9999: Ball(golden_coin, "bell", (GOLD, )),
}


def greyed(ball):
    """Drained of every colour, the trimmings' too, and of some contrast."""
    rows = [(0.21, 0.42, 0.07, 0, lift) for lift in (0.21, 0.24, 0.3)]
    return effect(element("feColorMatrix", values=(*rows, 0, 0, 0, 1, 0)), ball.draw(GREY))


def add_frames(sheet, folder, ball):
    """Frame 0 is the grey ball. A ball is drawn so small that one texel for each pixel is plenty."""
    for number, picture in enumerate([greyed(ball), *map(ball.draw, ball.colours)]):
        sheet.add(f"{folder}/ball_{number}.png", svg(SIDE, SIDE, picture, centred=True))


def showcase(ball):
    places = ((0, -56, 8), (-76, 52, -14), (76, 54, 16))
    colours = [ball.colours[i % len(ball.colours)] for i in (3, 0, 1)]
    return [
        ground_shadow(0, 128, 165),
        [
            group(shadowed(ball.draw(colour), dy=3, softness=2), x=x, y=y, rotate=turn, scale=1.6)
            for colour, (x, y, turn) in zip(colours, places)
        ]
    ]


def settings(ball):
    colours = {f"color_{number}": colour for number, colour in enumerate((GREY, *ball.colours))}
    return {"maxColor": len(ball.colours), "soundCount": SOUND_VARIANTS - 1, **colours}


def bake(out):
    for number, ball in BALLS.items():
        add_frames(out.sheet(f"res/ball/ball_{number}", density=1), f"ball_{number}", ball)
