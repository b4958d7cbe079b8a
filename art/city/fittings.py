"""What is drawn on walls, in units. Windows are centred on the origin; doors stand on it."""

from art.kit import *

GLASS = "#74C4F7"
DEEP = "#41568C"  # An opening with no glass in it.
TIMBER = "#9A6340"


def arch(width, height, fill, y=0):
    """A round-headed shape standing on (0, y)."""
    r = width / 2
    return path(["M", -r, y, "V", y - height + r, "A", r, r, 0, 0, 1, r, y - height + r, "V", y, "Z"], fill)


def pointed(width, height, fill, y=0):
    r, spring = width / 2, y - height + width * 0.75
    return path(["M", -r, y, "V", spring, "Q", -r, spring - r * 0.9, 0, y - height, "Q", r, spring - r * 0.9, r, spring, "V", y,
                 "Z"], fill)


def pane(width, height, colour=GLASS):
    x, y, gleam = -width / 2, -height / 2, min(width, height) * 0.75
    return join(rect(x, y, width, height, colour, 0.25), rect(x, y, width, 0.6, DEEP, opacity=0.25),
                polygon([(x, y + gleam * 0.55), (x + gleam * 0.55, y), (x + gleam, y), (x, y + gleam)], WHITE, opacity=0.45))


def window(width=3.4, height=4, frame=WHITE, bars=True):
    return join(rect(-width / 2 - 0.5, -height / 2 - 0.5, width + 1, height + 1, frame, 0.5), pane(width, height),
                bars and line(f"M0 {-height / 2}V{height / 2}M{-width / 2} 0H{width / 2}", frame, 0.35),
                rect(-width / 2 - 0.5, height / 2 + 0.5, width + 1, 0.5, INK, opacity=0.14))


def flower_box(colour=RED):
    return join(rect(-2.2, 1.9, 4.4, 1.2, "#F2A477", 0.3), rect(-2.3, 1.1, 4.6, 1.2, "#4DB66E", 0.6),
                [circle(x, 1.2, 0.55, colour) for x in (-1.4, 0, 1.4)])


def shuttered(colour, flowers=False):
    leaf = rect(1.6, -2.3, 1.4, 4.6, colour, 0.25) + line("M1.9-1.1h.8M1.9 0h.8M1.9 1.1h.8", darken(colour, 0.25), 0.25)
    return join(window(2.4, 3.8), mirrored(leaf), flowers and flower_box())


def arched(frame=WHITE, glass=GLASS, width=3):
    return arch(width + 1, 5.8, frame, 2.8) + arch(width, 4.8, glass, 2.3) + line(f"M0-2.4V2.3M{-width / 2}-.6h{width}", frame,
                                                                                  0.3)


def keyhole(frame, glass=DEEP):
    return pointed(3.6, 5.8, frame, 2.7) + pointed(2.4, 4.5, glass, 2.1)


def porthole(r=1.6, frame=WHITE):
    return circle(0, 0, r + 0.55, frame) + circle(0, 0, r, GLASS) + line(f"M{-r} 0H{r}M0 {-r}V{r}", frame, 0.3)


def door(colour=TIMBER, frame=WHITE, shape=None, width=3.8, height=6.4):
    shape = shape or (lambda w, h, fill: rect(-w / 2, -h, w, h, fill, 0.3))
    return join(shape(width + 1.2, height + 0.6, frame), shape(width, height, colour),
                rect(-width * 0.25, -height * 0.72, width * 0.5, height * 0.26, lighten(colour, 0.35), 0.3),
                circle(width * 0.3, -height * 0.36, 0.32, GOLD))


def glass_door(frame=WHITE, width=5.6):
    return join(rect(-width / 2 - 0.5, -6.8, width + 1, 6.8, frame, 0.3), group(pane(width, 6, "#6DBDF2"), y=-3.2),
                line("M0-6.3V0M-.8-3.6v1.2M.8-3.6v1.2", frame, 0.4))


def shop_window(width, goods, frame=WHITE):
    """A wide pane with wares of the given colours on its sill."""
    count = max(int(width / 2), 1)
    wares = [rect((i + 0.5) * width / count - width / 2 - 0.7, 0.6 - i % 2 * 0.6, 1.4, 1.6 + i % 2 * 0.6, goods[i % len(goods)],
                  0.6)
             for i in range(count)] if goods else None
    return join(window(width, 4.4, frame, bars=False), wares)


def railing(length, colour=WHITE, height=3, pitch=1.5, width=0.4):
    """Stands on the origin and runs to the right."""
    count = max(round(length / pitch), 1)
    return line(f"M0 {-height}H{length}" + "".join(f"M{length * i / count:.2f} 0V{-height}" for i in range(count + 1)), colour,
                width)


def pickets(length, colour=WHITE):
    count = round(length / 2)
    return join(rect(0, -2.2, length, 0.6, darken(colour, 0.08)),
                [polygon([(x - 0.55, 0), (x - 0.55, -2.8), (x, -3.5), (x + 0.55, -2.8), (x + 0.55, 0)], colour)
                 for x in (length * i / count for i in range(count + 1))])


def lettering(content, size, colour=WHITE):
    """Set large and scaled down, since tiny type is hinted out of shape."""
    return group(text(0, 0, content, 100, colour), scale=size / 100)
