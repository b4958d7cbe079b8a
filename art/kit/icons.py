"""One-colour glyphs, each drawn in a box from -50 to 50."""

from .palette import *
from .shapes import *

HEART = "M0 42C-22 27-46 8-46-15C-46-31-34-40-23-40C-12-40-4-34 0-25C4-34 12-40 23-40C34-40 46-31 46-15C46 8 22 27 0 42Z"
_CHEVRON = line("M14-34L-20 0L14 34", width=18)
_SPEAKER = polygon([(-46, -17), (-24, -17), (6, -44), (6, 44), (-24, 17), (-46, 17)], r=7)
_PLAY = polygon([(-30, -46), (48, 0), (-30, 46)], r=15)

ICONS = {
    "home": cut(rect(-10, 12, 20, 44, r=7), polygon([(0, -48), (54, 4), (-54, 4)], r=9), rect(-35, -6, 70, 49, r=8)),
    "restart": line("M34 15A36 36 0 1 1 22-26", width=16) + polygon([(46, -50), (47, -3), (1, -7)], r=7),
    "close": line("M-29-29L29 29M29-29L-29 29", width=18),
    "back": _CHEVRON,
    "next": group(_CHEVRON, scale=(-1, 1)),
    "check": line("M-35 3L-11 27L36-25", width=18),
    "plus": line("M0-34V34M-34 0H34", width=19),
    "up": polygon([(0, -50), (46, 4), (19, 4), (19, 44), (-19, 44), (-19, 4), (-46, 4)], r=8),
    "play": _PLAY,
    "skip": polygon([(-42, -42), (24, 0), (-42, 42)], r=13) + rect(24, -37, 17, 74, r=8),
    "menu": line("M-34-28H34M-34 0H34M-34 28H34", width=15),
    "gear": cut(circle(0, 0, 15), circle(0, 0, 35), around(8, rect(-10, -47, 20, 22, r=6))),
    "video": cut(group(_PLAY, scale=0.42), rect(-47, -35, 94, 70, r=18)),
    "lock": cut([circle(0, 12, 8), rect(-4, 12, 8, 20, r=4)], rect(-37, -12, 74, 58, r=13))
            + line("M-21-8V-20A21 21 0 0 1 21-20V-8", width=13),
    "gift": cut(rect(-5, -19, 10, 70), rect(-44, -19, 88, 22, r=7), rect(-37, 8, 74, 38, r=8))
            + mirrored(line("M0-22C-6-46-30-46-28-32C-27-24-12-22 0-22", width=9)),
    "shirt": path("M-17-40Q0-22 17-40Q24-40 29-36L47-19Q50-16 47-12L37 0Q34 3 30 0L27-2V35Q27 42 20 42H-20Q-27 42-27 35V-2"
                  "L-30 0Q-34 3-37 0L-47-12Q-50-16-47-19L-29-36Q-24-40-17-40Z"),
    "trophy": join(path("M-23-44H23Q28-44 28-39V-14A28 28 0 0 1-28-14V-39Q-28-44-23-44Z"), rect(-7, 8, 14, 26),
                   rect(-25, 30, 50, 15, r=6), mirrored(line("M27-31H42V-22Q42-4 23-2", width=9))),
    "medal": mirrored(polygon([(-36, -46), (-12, -46), (-2, -24), (-20, -15)], r=4))
             + cut(group(polygon(star_points(21, 10), r=3), y=16), circle(0, 15, 32)),
    "crown": polygon([(-47, -32), (-21, -6), (0, -44), (21, -6), (47, -32), (37, 24), (-37, 24)], r=6)
             + rect(-37, 29, 74, 12, r=6),
    "star": group(polygon(star_points(54, 27), r=9), y=4),
    "heart": path(HEART),
    "flag": line("M-32-40V42", width=12) + path("M-30-38Q-12-48 4-38T42-38V8Q22 18 4 8T-30 8Z"),
    "bolt": polygon([(14, -52), (-36, 10), (-5, 10), (-14, 52), (36, -12), (5, -12)], r=5),
    "clock": cut(line("M0-25V2L18 14", width=11), circle(0, 0, 46)),
    "calendar": cut([rect(-50, -17, 100, 6), [rect(x, y, 14, 12, r=3) for x in (-28, -7, 14) for y in (-1, 19)]],
                    rect(-42, -37, 84, 80, r=13)) + line("M-21-43V-32M21-43V-32", width=11),
    "city": cut([rect(x, y, 10, 11, r=3) for x in (-31, -14) for y in (-32, -13, 6)]
                + [rect(21, y, 11, 11, r=3) for y in (-1, 18)],
                rect(-42, -45, 49, 89, r=8), rect(11, -14, 32, 58, r=8)),
    "map": join(polygon([(-45, -30), (-18, -42), (-18, 30), (-45, 42)], r=4),
                polygon([(-12, -42), (12, -30), (12, 42), (-12, 30)], r=4),
                polygon([(18, -30), (45, -42), (45, 30), (18, 42)], r=4)),
    "puzzle": cut([circle(-32, 10, 12), circle(-8, 36, 12)], rect(-42, -24, 68, 68, r=9), circle(-8, -32, 14),
                  circle(34, 10, 14)),
    "picture": cut([circle(21, -15, 9), polygon([(-36, 28), (-14, -10), (4, 14), (16, 4), (36, 28)], r=4)],
                   rect(-46, -39, 92, 78, r=14)),
    "sound": _SPEAKER + line("M20-15Q29 0 20 15M32-31Q53 0 32 31", width=9),
    "mute": _SPEAKER + line("M22-12L45 12M45-12L22 12", width=9),
    "music": join(ellipse(-26, 30, 17, 14), ellipse(25, 20, 17, 14), line("M-14 28V-28L37-39V18", width=10),
                  polygon([(-14, -30), (37, -41), (37, -19), (-14, -8)])),
    "vibrate": cut(rect(-13, -31, 26, 54, r=4), rect(-23, -44, 46, 88, r=11))
               + mirrored(line("M36-22L44-11L36 0L44 11L36 22", width=7)),
    "globe": join(ring(0, 0, 41, width=9),
                  line("M0-41C-26-20-26 20 0 41C26 20 26-20 0-41M-38-14H38M-38 14H38", width=7)),
    "mail": cut(line("M-33-20L0 6L33-20", width=9), rect(-46, -35, 92, 70, r=13)),
    "chat": cut([circle(x, -7, 6.5) for x in (-22, 0, 22)], rect(-46, -41, 92, 67, r=20),
                polygon([(-26, 16), (8, 20), (-28, 50)], r=5)),
    "info": cut([circle(0, -22, 7.5), rect(-6.5, -7, 13, 36, r=6)], circle(0, 0, 46)),
    "help": cut([circle(0, 26, 7), line("M-15-14C-14-33 16-32 16-14C16-2 0-4 0 9", width=11)], circle(0, 0, 46)),
    "user": circle(0, -23, 22) + path("M-39 36Q-39 6 0 6T39 36Q39 44 31 44H-31Q-39 44-39 36Z"),
    "cloud": join(circle(-25, 10, 22), circle(1, -8, 28), circle(27, 12, 20), rect(-25, 6, 52, 26)),
    "bell": path("M0-44C20-44 30-28 30-10C30 10 41 14 41 21Q41 27 35 27H-35Q-41 27-41 21C-41 14-30 10-30-10C-30-28-20-44 0-44ZM-14 33A14 14 0 0 0 14 33Z"),
    "shield": cut(line("M-16-2L-4 11L18-14", width=10),
                  path("M0-47Q18-35 39-34V-2Q39 32 0 48Q-39 32-39-2V-34Q-18-35 0-47Z")),
    "trash": cut(line("M-11-2V28M11-2V28", width=8), polygon([(-34, -18), (34, -18), (28, 46), (-28, 46)], r=9))
             + line("M-35-30H35M-10-40H10", width=12),
    "exit": line("M-2-38H-28Q-38-38-38-28V28Q-38 38-28 38H-2M-8 0H40M22-20L42 0L22 20", width=12),
    "download": line("M0-40V14M-22-6L0 16L22-6M-37 24V38H37V24", width=13),
    "share": line("M26-30L-26 0L26 30", width=9) + join(circle(x, y, 16) for x, y in ((26, -30), (-26, 0), (26, 30))),
}


def icon(name, size, colour=SLATE, x=0, y=0):
    """The glyph `size` pixels across, centred on (x, y). With `colour` None it is an outline for `toy` or `clip`."""
    return group(ICONS[name], x=x, y=y, scale=size / 100, fill=colour, color=colour)
