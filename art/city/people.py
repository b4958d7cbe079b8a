"""The townsfolk: ten peg dolls, each seen from four sides."""

from art.kit import *

FAIR, TAN, BROWN, DARK = "#FFD9B8", "#F0B98A", "#C98E62", "#96603F"
SIDES = ("back", "front", "left", "right")


def _cap(colour):
    return path("M-2.1-7.6A2.1 2.1 0 0 1 2.1-7.6Z", colour) + line("M-2.2-7.6H3", darken(colour), 0.5)


def _sun_hat(band):
    return ellipse(0, -8.1, 3.2, 0.9, "#F2C55C") + rect(-1.6, -9.8, 3.2, 1.8, "#FFDD80", 0.8) + rect(-1.6, -8.6, 3.2, 0.6, band)


def _turban(colour):
    return ellipse(0, -8.6, 2.4, 1.4, colour) + line("M-1.8-8.2Q0-8.4 1.4-9.5", darken(colour), 0.3) + circle(0, -8.4, 0.4, GOLD)


# Skin, hair, whether it is long, shirt, trousers (none with a dress), and what is on the head.
FOLK = (
    (FAIR, "#7A4330", False, BLUE, SLATE, _cap(RED)),
    (BROWN, INK, True, GOLD, None, circle(1.6, -8.6, 0.7, RED)),
    (TAN, "#D5DEF0", False, PURPLE, INK, None),
    (TAN, "#F2C55C", False, TEAL, ORANGE, _sun_hat(RED)),
    (DARK, INK, True, PINK, None, circle(-1.6, -8.4, 0.9, WHITE) + circle(-1.6, -8.4, 0.35, GOLD)),
    (BROWN, INK, False, "#4472DD", None, _turban(WHITE)),
    (TAN, "#22C3CB", True, "#E5485F", None, line("M-1.9-8Q0-8.9 1.9-8", GOLD, 0.45)),
    (FAIR, INK, False, RED, INK, _sun_hat(SLATE)),
    (FAIR, "#D9683A", True, GREEN, None, None),
    (TAN, "#7A4330", False, WHITE, SLATE,
     join(rect(-1.4, -9.8, 2.8, 1.7, WHITE), [circle(x, -10, 1, WHITE) for x in (-1.1, 0, 1.1)])),
)


def person(m, index, side):
    skin, hair, long_hair, shirt, trousers, hat = FOLK[index]
    look = 0.7 if side in ("left", "right") else 0
    legs = line(f"M{-0.7 - look * 0.3} -.3L-.6-2.4M{0.7 + look * 0.5} -.3L.6-2.4", trousers or skin, 1)
    body = polygon([(-1.3, -5.4), (1.3, -5.4), (2, -1.2), (-2, -1.2)] if trousers is None
                   else [(-1.5, -5.4), (1.5, -5.4), (1.5, -2), (-1.5, -2)], lit(shirt, 0.15), r=0.8)
    arms = line("M0-4.6L-.5-2.9" if look else "M-1.6-4.7L-2.1-3M1.6-4.7L2.1-3", skin, 0.8)
    mane = long_hair and rect(-2.2, -8.4, 4.4 - look * 2, 4.2, hair, 1.4)
    face = side != "back" and join(ellipse(look * 0.6, -6.6, 1.7 - look * 0.3, 1.45, skin),
                                   [circle(look * 1.1 + x, -6.7, 0.24, INK) for x in (-0.6, 0.6)])
    head = [circle(0, -7.1, 2.05, hair), face]
    m.figure(0, 0, 2.2, 11,
             group(legs, side != "back" and mane, body, arms, side == "back" and mane, head, hat,
                   scale=(-1 if side == "left" else 1, 1)), scale=1.05)
