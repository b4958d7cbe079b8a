"""What the pictures of the races, the challenges and the mini event are put together from."""

import random

from art.kit import *

SILVER = "#C5D0E6"
BRONZE = "#E8A06A"
SUNBEAM = "#FFE585"


def sunburst(size):
    """The light that turns behind a prize. It is soft, so bake it at density 1."""
    return svg(size, size, rays(0, 0, size / 2 - 2, SUNBEAM, opacity=1), centred=True)


def banner(colour, width=720, height=136):
    """A title ribbon with a twinkle on each tail."""
    twinkles = mirrored(sparkle(width / 2 - 56, height * 0.6, 11, opacity=0.75))
    return svg(width, height + 12, shadowed(ribbon(0, 0, width, height, colour), dy=3), group(twinkles, x=width / 2))


def trophy(x, y, size, emblem=True, inside=None):
    """A gold cup centred on (x, y). What is `inside` heaps up out of it."""
    metal = linear("#FFE27A", "#FFD04A", "#FFB525", end=(1, 0))
    handle = toy(line("M26-32H41Q51-32 49-20Q46 0 20 6", width=8), "#FFB92E", depth=2)
    bowl = toy(path("M-35-42H35V-20C35 4 18 17 0 17C-18 17-35 4-35-20Z"), GOLD, rect(-36, -44, 72, 64, metal),
               rect(-36, -44, 72, 11, "#C9770C", opacity=0.28), line("M-26-27Q-27-7-16 3", WHITE, 4, opacity=0.6),
               depth=3)
    return group(inside, mirrored(handle), toy(path("M-7 12H7Q6 27 17 33H-17Q-6 27-7 12Z"), "#FFB92E", depth=2), bowl,
                 toy(rect(-40, -46, 80, 10, r=5), "#FFD95E", depth=2),
                 toy(rect(-27, 31, 54, 17, r=5), SLATE, rect(-12, 36, 24, 6, GOLD, 2.5), depth=2), emblem
                 and [icon("star", 32, "#E8991A", 0.8, -10.5),
                      icon("star", 32, "#FFF7CF", 0, -12)], x=x, y=y, scale=size / 100)


def medal(x, y, size, colour=GOLD, bands=(RED, BLUE)):
    """A star medal below its two ribbons, centred on (x, y)."""
    strap = [(-36, -50), (-11, -50), (13, -10), (-12, -10)]
    left, right = (toy(polygon(strap, r=4), band, line("M-26-54L3-6", WHITE, 6, opacity=0.85), depth=2)
                   for band in bands)
    scallops = [circle(0, 0, 33), around(14, circle(0, -31, 6.5))]
    disc = [
        toy(scallops, colour, depth=3),
        circle(0, 0, 25.5, linear(darken(colour, 0.05), lighten(colour, 0.25)), stroke=darken(colour, 0.2),
               stroke_width=2.6),
        icon("star", 36, darken(colour, 0.25), 0.8, 1),
        icon("star", 36, lighten(colour, 0.8), 0, -1),
    ]
    return group(group(right, scale=(-1, 1)), left, shadowed(group(disc, y=11), dy=1.5, softness=1), x=x, y=y,
                 scale=size / 100)


def gift_bag(x, y, size, colour=BLUE):
    """A plump sack, tied with gold."""
    sack = path("M-13-22C-36-8-48 14-44 30C-41 44-26 48 0 48C26 48 41 44 44 30C48 14 36-8 13-22Z")
    frill = path("M-13-20C-22-30-30-42-22-45C-15-48-11-42-7-44C-2-50 4-50 8-44C12-41 17-48 23-44C30-40 22-30 13-20Z")
    return group(toy(frill, lighten(colour, 0.15), line("M-7-24L-10-37M6-24L9-37", darken(colour, 0.15), 2.4), depth=3),
                 toy(sack, colour, glow(-16, 2, 30, WHITE, 0.35), depth=4), star(0, 15, 21),
                 toy(rect(-18, -25, 36, 10, r=5), GOLD, depth=2), line("M12-19Q24-18 27-7", darken(GOLD, 0.08), 3.4),
                 sphere(28, -4, 4.5, GOLD), x=x, y=y, scale=size / 100)


def small_change(width, height, stacks):
    """A sticker of one coin before one or two stacks."""
    piles = {1: [(13, 7, 22, 4)], 2: [(-17, 8, 20, 4), (16, 6, 21, 6)]}[stacks]
    front = coin(-13, 0, 21) if stacks == 1 else coin(1, 12, 22)
    return sticker(width, height, (coin_stack(*pile) for pile in piles), front, edge=2.5)


def ball_with_face(x, y, r, colour, mood="glad", rotate=0):
    """One of the game's balls, `glad`, `worried` or `crying`."""
    tear = "#C9F1FF"
    eye = [ellipse(0, 0, 5.2, 6.8, INK), circle(-1.5, -2.6, 2, WHITE)]
    cheeks = mirrored(ellipse(30, 12, 7.5, 4.6, PINK, opacity=0.7))
    features = {
        "glad": [
            group(eye, x=-16, y=-4),
            group(eye, x=16, y=-4),
            clip(path("M-12 10H12Q11 26 0 26Q-11 26-12 10Z"), rect(-14, 8, 28, 20, INK),
                 ellipse(0, 26, 8, 7, "#FF7C9C")),
        ],
        "worried": [
            group(eye, x=-16, y=-1),
            group(eye, x=16, y=-1),
            mirrored(line("M10-17Q16-12 24-12", INK, 3)),
            line("M-9 22Q0 13 9 22", INK, 3.4),
            path("M35-30Q43-18 41-14A6 6 0 0 1 29-14Q28-19 35-30Z", tear),
        ],
        "crying": [
            clip(circle(0, 0, 50), mirrored(path("M15 0Q22-3 27 1Q31 24 29 52H17Q20 24 15 0Z", tear, opacity=0.92))),
            mirrored(line("M10-1Q19-8 29-1", INK, 3.6), line("M9-22Q16-15 26-15", INK, 2.8)),
            clip(path("M-12 27Q-12 9 0 9Q12 9 12 27Q12 30 9 30H-9Q-12 30-12 27Z"), rect(-14, 6, 28, 26, INK),
                 ellipse(0, 31, 9, 7, "#FF7C9C")),
        ],
    }[mood]
    return group(circle(0, 0, 50, sphere_fill(colour)), glint(-22, -31, 9), cheeks, features, x=x, y=y, scale=r / 50,
                 rotate=rotate)


def confetti(width, height, count, seed, keep_clear=0):
    """Scattered over a box about the origin, but not within `keep_clear` of its upright axis."""
    chance = random.Random(seed)
    for i in range(count):
        x = (keep_clear + chance.random() * (width / 2 - keep_clear)) * (-1)**i
        y = height * ((i + chance.random()) / count - 0.5)
        colour = (*BALL_COLOURS, GOLD, WHITE)[i % 7]
        piece = rect(-9, -5, 18, 10, colour, 3.5) if i % 3 else circle(0, 0, 5.5, colour)
        yield group(piece, x=x, y=y, rotate=chance.uniform(0, 180))


def backdrop(width, height, top, bottom, *parts, beams=0.3):
    """A rounded picture for a dialog's panel, about its middle, with beams that fan out from low down."""
    box = (-width / 2, -height / 2, width, height)
    return svg(
        width, height,
        clip(rect(*box, r=28), rect(*box, linear(top, bottom)), beams
             and rays(0, height * 0.2, width * 0.7, WHITE, 14, beams), parts), centred=True)


def track(width, height, colour=MIST):
    return svg(width, height, well(0, 0, width, height, colour, height / 2))


def filling(width, height, colour=GOLD):
    return svg(width, height, bar(0, 0, width, height, colour))


def sticker(width, height, *parts, edge=3):
    """A small picture about its middle, with a white border that holds it apart from any ground."""
    return svg(width, height, shadowed(outlined(WHITE, edge, parts), dy=2, softness=1.2, opacity=0.3), centred=True)
