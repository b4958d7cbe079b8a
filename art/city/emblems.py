"""The signs that tell the trades apart. Each fills a box of about 90 around the origin."""

from art.kit import *

BUN = "#F4A646"
STEEL = "#D5DEF0"


def _burger():
    return join(rect(-42, 22, 84, 20, darken(BUN, 0.08), 10), rect(-45, 8, 90, 17, "#7A4330", 8),
                polygon([(-44, 3), (44, 3), (44, 10), (22, 10), (8, 22), (-6, 10), (-44, 10)], GOLD, r=3),
                rect(-42, -4, 84, 9, RED, 4), line("M-45-5q7 7 15 0t15 0t15 0t15 0t15 0t15 0", "#5CCB5F", 8),
                path("M-44-8C-44-52 44-52 44-8Z", lit(BUN)),
                [ellipse(x, y, 3.6, 2, CREAM, x) for x, y in ((-22, -22), (-6, -31), (12, -29), (26, -19), (2, -19))])


def _cup():
    return join(ellipse(0, 38, 46, 8, STEEL), ring(33, 8, 13, WHITE, 8),
                path("M-35-12H33C33 50-35 50-35-12Z", linear(WHITE, WHITE, LIP, end=(1, 0))),
                path("M-33 6H31L27 17H-29Z", "#2FA97C"), ellipse(-1, -12, 34, 9, WHITE), ellipse(-1, -11, 29, 6.5, "#7A4330"),
                line("M-12-24q-8-7 0-13t0-11M10-24q-8-7 0-13t0-11", WHITE, 5))


def _cupcake():
    return join(polygon([(-34, 6), (34, 6), (25, 45), (-25, 45)], TEAL, r=5),
                line("M-18 12l4 29M0 12v29M18 12l-4 29", WHITE, 4, opacity=0.6),
                rect(-41, -10, 82, 23, PINK, 12), rect(-31, -24, 62, 21, lighten(PINK, 0.35), 11),
                rect(-18, -35, 36, 18, lighten(PINK, 0.65), 9),
                sphere(0, -39, 9, "#F0344F"), [circle(x, y, 2.6, WHITE) for x, y in ((-26, 2), (-6, 5), (14, 3), (29, 1))])


def _juice():
    return join(line("M4-10L12-44H30", RED, 7), polygon([(-27, -18), (27, -18), (20, 45), (-20, 45)], lit(ORANGE), r=5),
                rect(-31, -25, 62, 11, WHITE, 5), circle(0, 14, 14, CREAM),
                group(around(6, polygon([(0, -2), (-5, -11), (5, -11)], ORANGE, r=2)), y=14))


def _cocktail():
    return join(line("M0 5V40M-20 42H20", WHITE, 7), line("M6-20L24-48", TEAL, 5),
                polygon([(-42, -32), (42, -32), (0, 16)], WHITE, r=6),
                polygon([(-29, -24), (29, -24), (0, 8)], lit(RED), r=3), circle(-34, -34, 13, "#7BD854"),
                circle(-34, -34, 8, "#DFF7A8"))


def _bread():
    def loaf(length, girth, colour):
        slashes = [line([x - 4, girth * 0.15, x + 4, -girth * 0.6], CREAM, 5) for x in (-length * 0.48, 0, length * 0.48)]
        return join(rect(-length, -girth, 2 * length, 2 * girth, linear(lighten(colour, 0.25), colour, darken(colour, 0.2)),
                         girth), slashes)

    return group(loaf(46, 11, "#E8923C"), x=6, y=-6, rotate=-52) + group(loaf(42, 21, BUN), y=23)


def _book():
    page = path("M0-22Q18-36 41-28V26Q18 20 0 33Z", WHITE) + line("M9-12Q20-19 33-16M9 0Q20-7 33-4M9 12Q20 5 33 8", LIP, 3.5)
    return join(rect(-47, -24, 94, 62, RED, 7), mirrored(page), line("M0-22V33", LIP, 2.5))


def _popcorn():
    return join([circle(x, y, 13, lit("#FFE69A", 0.6))
                 for x, y in ((-12, -33), (10, -35), (-26, -19), (26, -19), (-7, -18), (10, -17))],
                polygon([(-34, -14), (34, -14), (25, 45), (-25, 45)], WHITE),
                [polygon([(x - 7, -14), (x + 7, -14), ((x + 7) * 0.74, 45), ((x - 7) * 0.74, 45)], RED) for x in (-27, 0, 27)],
                star(0, 14, 17))


def _fish(colour=BLUE):
    return join(polygon([(18, 0), (47, -24), (40, 0), (47, 24)], darken(colour), r=4),
                polygon([(-16, -20), (6, -36), (12, -12)], darken(colour), r=4),
                ellipse(-8, 0, 38, 25, lit(colour, 0.4)), line("M-14-14q10 14 0 28M2-12q8 12 0 24", WHITE, 4, opacity=0.7),
                circle(-29, -5, 6, WHITE), circle(-30, -5, 3.2, INK))


def _teapot():
    return join(line("M-24 16Q-40 12-43-12", GOLD, 9), ring(28, 6, 15, darken(GOLD), 6), rect(-18, 34, 36, 9, darken(GOLD), 4),
                circle(0, 10, 29, sphere_fill(GOLD)), path("M-16-14Q-12-32 0-35Q12-32 16-14Z", TEAL), sphere(0, -38, 6, GOLD),
                line("M-26 12Q0 24 26 12", TEAL, 5))


def _vase(colour="#E2764A"):
    return join(mirrored(line("M12-30C44-34 38-6 24 0", darken(colour), 6)),
                path("M-17-43H17L11-24C46-6 30 30 14 45H-14C-30 30-46-6-11-24Z", sphere_fill(colour)),
                line("M-28 6l9 9l10-9l9 9l9-9l10 9l9-9", CREAM, 4))


def _football():
    patch = [polar(14, 72 * i) for i in range(5)]
    return join(circle(0, 0, 43, sphere_fill("#F4F7FF")), polygon(patch, INK),
                around(5, line("M0-12V-28", INK, 2.5), path("M0-27L13-40Q0-45-13-40Z", INK)))


def _clock():
    return join(circle(0, 0, 46, GOLD), circle(0, 0, 38, WHITE), around(12, line("M0-33V-28", SLATE, 3.5)),
                line("M0-23V0L16 10", INK, 6))


def _lifebuoy():
    return ring(0, 0, 32, WHITE, 22) + ring(0, 0, 32, RED, 22, stroke_dasharray="25.13")


EMBLEMS = {
    "burger": _burger, "cup": _cup, "cupcake": _cupcake, "juice": _juice, "cocktail": _cocktail, "bread": _bread,
    "book": _book, "popcorn": _popcorn, "fish": _fish, "teapot": _teapot, "vase": _vase, "football": _football,
    "clock": _clock, "lifebuoy": _lifebuoy,
    "gift": lambda: gift_box(0, 0, 95),
    "coin": lambda: coin(0, 0, 44),
    "star": lambda: star(0, 0, 46),
    "heart": lambda: heart(0, 0, 42),
    "letter": lambda: icon("mail", 80, WHITE),
    "cross": lambda: rect(-13, -38, 26, 76, "#22B573", 6) + rect(-38, -13, 76, 26, "#22B573", 6),
    "fuel": lambda: path("M0-44C12-22 31-6 31 13A31 31 0 0 1-31 13C-31-6-12-22 0-44Z", lit(RED)) + line("M-17 13Q-16 27-3 30",
                                                                                                        WHITE, 6),
    "dumbbell": lambda: rect(-48, -5, 96, 10, SLATE, 5) + mirrored(rect(16, -29, 15, 58, lit(RED), 6),
                                                                   rect(31, -19, 11, 38, darken(RED), 5)),
    "cart": lambda: join(circle(-4, -24, 11, RED), circle(17, -26, 12, ORANGE), line("M-43-32H-30L-17 21H29", SLATE, 7),
                         polygon([(-27, -18), (41, -18), (32, 10), (-20, 10)], "#22B573", r=4), circle(-11, 35, 7, SLATE),
                         circle(23, 35, 7, SLATE)),
    "apple": lambda: join(line("M0-20L3-40", WOOD, 6), ellipse(17, -34, 14, 7, "#5CCB5F", -25),
                          path("M0-20C44-42 54 30 14 41Q0 36-14 41C-54 30-44-42 0-20Z", sphere_fill("#F0344F")),
                          glint(-19, -6, 8)),
    "scissors": lambda: mirrored(polygon([(-13, 16), (-3, -12), (26, -46), (7, 0)], "#93A3C8", r=3),
                                 ring(-20, 28, 13, RED, 7)) + circle(0, -4, 4.5, GOLD),
    "cone": lambda: join(polygon([(-20, -4), (20, -4), (0, 47)], BUN, r=4), sphere(-11, -12, 16, PINK),
                         sphere(11, -12, 16, "#8FE3B5"), sphere(0, -31, 16, CREAM)),
    "sun": lambda: around(10, polygon([(-9, -27), (0, -47), (9, -27)], ORANGE, r=3)) + circle(0, 0, 27, sphere_fill(GOLD)),
    "shell": lambda: join(rect(-16, 24, 32, 14, darken(PINK, 0.1), 5),
                          [group(ellipse(0, -33, 13, 34, lighten(PINK, 0.35), stroke=PINK, stroke_width=3), y=30, rotate=turn)
                           for turn in (-44, 44, -22, 22, 0)]),
}


def emblem(name, size):
    return group(EMBLEMS[name](), scale=size / 92)


def roundel(name, size, colour, ground=WHITE):
    """An emblem on a round sign."""
    return circle(0, 0, size / 2, colour) + circle(0, 0, size * 0.43, ground) + emblem(name, size * 0.66)
