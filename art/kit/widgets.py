"""The surfaces of the interface. Each fills the box that it is given, its lower lip included."""

from .icons import *
from .shading import *


def card(x, y, width, height, colour=WHITE, r=28, lip=8):
    """A white card, or a panel of another colour."""
    edge = LIP if colour == WHITE else darken(colour)
    return rect(x, y + lip, width, height - lip, edge, r) + rect(x, y, width, height - lip, colour, r)


def well(x, y, width, height, colour=MIST, r=18):
    """A hollow in a card, for a picture or a bar to lie in."""
    return clip(rect(x, y, width, height, r=r), rect(x, y, width, height, darken(colour, 0.07)),
                rect(x, y + 3, width, height, colour, r))


def button(x, y, width, height, colour=GO, r=None, lip=None, pressed=False):
    """A glossy button. Pressed, its face sinks into the lip."""
    lip = lip or max(4, min(12, round(height * 0.1)))
    r = r or min(34, height * 0.32)
    sink, face = (lip * 0.6 if pressed else 0), height - lip
    inset = max(r * 0.42, 5)
    return join(
        rect(x, y + lip, width, face, darken(colour, 0.28), r),
        rect(x, y + sink, width, face, lit(darken(colour, 0.07) if pressed else colour, 0.12), r),
        rect(x + inset, y + sink + face * 0.08, width - 2 * inset, min(face * 0.24, 26), WHITE, r, opacity=0.24))


def icon_button(name, size=88, colour=WHITE, pressed=False):
    """A whole picture: a glyph on a rounded square."""
    lip, r = round(size * 0.07), size * 0.3
    sink, face = (lip * 0.7 if pressed else 0), size - lip
    if colour == WHITE:
        base = rect(0, lip, size, face, LIP, r) + rect(0, sink, size, face, "#EEF3FC" if pressed else WHITE, r)
    else:
        base = button(0, 0, size, size, colour, r, lip, pressed)
    return svg(size, size, base, icon(name, size * 0.54, SLATE if colour == WHITE else WHITE, size / 2,
                                      face / 2 + sink))


def add_icon_button(sheet, base, name, size=88, colour=WHITE):
    """Adds the frames `base`_nor.png and `base`_click.png."""
    sheet.add(f"{base}_nor.png", icon_button(name, size, colour))
    sheet.add(f"{base}_click.png", icon_button(name, size, colour, pressed=True))


def bar(x, y, width, height, colour=GOLD):
    """The filling of a progress bar; its track is a `well` with `r` of half its height."""
    return (rect(x, y, width, height, linear(lighten(colour, 0.35), colour, darken(colour, 0.1)), height / 2) +
            rect(x + height * 0.3, y + height * 0.14, width - height * 0.6, height * 0.2, WHITE, height, opacity=0.4))


def ribbon(x, y, width, height, colour=RED):
    """A title banner with folded tails. Its text belongs 0.4 of the way down."""
    half, band, tail = width / 2, height * 0.8, height * 0.6
    inner = half - tail
    end = join(
        polygon([(half, height - band), (inner - tail * 0.5, height - band), (inner - tail * 0.5, height),
                 (half, height), (half - tail * 0.42, height - band / 2)], darken(colour, 0.17), r=5),
        polygon([(inner, band - 4), (inner - tail * 0.5, band - 4), (inner - tail * 0.5, height)], darken(colour,
                                                                                                          0.42)))
    return group(mirrored(end), card(-inner, 0, 2 * inner, band, colour, height * 0.12, height * 0.06),
                 rect(-inner + 12, height * 0.07, 2 * inner - 24, height * 0.13, WHITE, height, opacity=0.24),
                 x=x + half, y=y)


def bubble(x, y, width, height, colour=WHITE, r=24, tip=14, tip_x=None):
    """A speech bubble whose tip points down."""
    middle, base = x + (width / 2 if tip_x is None else tip_x), y + height - tip - 4
    shape = rect(x, y, width, height - tip - 4, r=r) + polygon([(middle - tip * 1.5, base - 6),
                                                                (middle + tip * 1.5, base - 6),
                                                                (middle, base + tip + 1)], r=4)
    return paint(LIP if colour == WHITE else darken(colour), shape, y=4) + paint(colour, shape)


def badge(x, y, r, colour, *content):
    """A round token with a white rim. Its content is centred on the origin."""
    return group(circle(0, r * 0.08, r, INK, opacity=0.16), circle(0, 0, r, WHITE), circle(0, 0, r * 0.85, lit(colour)),
                 content, x=x, y=y)
