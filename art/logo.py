"""The Trundle logo: a pin under the name, and balls bouncing in from above."""

from art.kit import *

# The letters are strokes of our own, so that the logo needs no font. Each is (path, left edge, colour, tilt).
LETTERS = (
    ("M0-104H72M36-104V0", 0, RED, -5),
    ("M0 0V-64M0-34Q6-66 38-64", 94, ORANGE, 2),
    ("M0-64V-27A26 27 0 0 0 52-27M52-64V0", 166, GREEN, -2),
    ("M0 0V-64M0-37A26 27 0 0 1 52-37V0", 260, BLUE, 2),
    ("M60-104V0M60-32A31 32 0 1 0 60-31.9", 353, PURPLE, -2),
    ("M0-104V-18Q0 0 14 0", 455, RED, 2),
    ("M3-31H62C62-76 0-74 0-32C0 0 34 6 56-5", 501, ORANGE, -4),
)


def logo():
    """Centred on the origin, about 630 x 300."""
    name = [
        group(toy(line(d, width=22 if i == 6 else 28), colour, depth=5), x=x, rotate=tilt)
        for i, (d, x, colour, tilt) in enumerate(LETTERS)
    ]
    sticker = outlined(INK, 11, group(circle(382, -32, 20, INK), name, x=-281, y=34))
    rod = ring(-252, 0, 23, width=14) + rect(-230, -8, 490, 16, r=8)
    pin = group(outlined(darken(GOLD, 0.35), 2.5, toy(rod, GOLD, depth=4)), y=106, rotate=-1.5)
    balls = [
        sphere(x, y, r, colour) for x, y, r, colour in ((-104, -70, 24, BLUE), (-48, -104, 19, RED),
                                                        (2, -72, 22, GREEN), (44, -118, 14, ORANGE))
    ]
    return shadowed(pin, balls, silhouette(INK, sticker, y=7), sticker, dy=6, softness=4, opacity=0.18)


def app_icon():
    """Three balls on a pin, in a box from -64 to 64."""
    pin = group(
        outlined(darken(GOLD, 0.35), 1.5, toy(ring(-38, 0, 12, width=8) + rect(-26, -5, 80, 10, r=5), GOLD, depth=2.5)),
        y=32)
    balls = [sphere(x, y, 19, colour) for x, y, colour in ((-6, 7, RED), (33, 7, GREEN), (13.5, -26, ORANGE))]
    return [
        card(-62, -62, 124, 124, BLUE, 30, 5),
        glow(0, -8, 54, WHITE, 0.6),
        shadowed(pin, balls, dy=3, softness=2, opacity=0.3)
    ]


def bake(out):
    out.picture("res/app_icon.png", svg(128, 128, app_icon(), centred=True))
    # The splash shows it in the first frame.
    out.picture("res/logo.png", svg(600, 300, group(logo(), scale=0.92), centred=True), levels=True)
