"""Light and shadow. The light always comes from the top left."""

from .palette import *
from .shapes import *


def silhouette(colour, *parts, **more):
    """The parts in one flat colour, whatever colours they have."""
    r, g, b = rgb(colour)
    return effect(element("feColorMatrix", values=(0, 0, 0, 0, r, 0, 0, 0, 0, g, 0, 0, 0, 0, b, 0, 0, 0, 1, 0)), *parts,
                  **more)


def shadowed(*parts, dy=4, softness=3, opacity=0.22, colour=INK):
    """The parts over their soft shadow, which needs about dy + 2 * softness of room."""
    body = join(*parts)
    return blur(softness, silhouette(colour, body), x=dy * 0.3, y=dy, opacity=opacity) + body


def outlined(colour, width, *parts):
    """The parts with an even border around them all, like a sticker."""
    body = join(*parts)
    swell = [
        element("feGaussianBlur", stdDeviation=width * 0.8),
        element("feComponentTransfer",
                element("feFuncA", type="linear", slope=max(8, width * 4), intercept=0.5 - 0.1 * max(8, width * 4)))
    ]
    return silhouette(colour, effect(swell, body)) + body


def ground_shadow(x, y, rx, ry=None, opacity=0.2):
    return ellipse(x, y, rx, ry or rx * 0.22, radial((0.5, INK, opacity), (1, INK, 0)))


def lit(colour, amount=0.25):
    """The fill of a face that is lighter at its top."""
    return linear(lighten(colour, amount), colour)


def toy(outline, colour, *decoration, depth=5, shade=0.2):
    """Moulded plastic: a colourless outline gets a lit upper edge and a shaded lower one. Decoration stays inside."""
    outline = join(outline)
    field = rect(-3000, -3000, 6000, 6000)
    return clip(outline, paint(colour, field), decoration,
                cut(group(outline, x=-depth * 0.5, y=-depth), paint(darken(colour, shade * 2), field, opacity=0.5)),
                cut(group(outline, x=depth * 0.3, y=depth * 0.6), paint(WHITE, field, opacity=0.36)))


def glint(x, y, r, opacity=0.85, rotate=-35):
    return ellipse(x, y, r, r * 0.62, WHITE, rotate, opacity=opacity)


def sphere_fill(colour):
    return radial((0, lighten(colour, 0.5)), (0.45, colour), (1, darken(colour, 0.24)), centre=(0.36, 0.3), r=0.78)


def sphere(x, y, r, colour):
    """A glossy ball."""
    return circle(x, y, r, sphere_fill(colour)) + glint(x - r * 0.36, y - r * 0.44, r * 0.24)


def glow(x, y, r, colour=WHITE, opacity=1):
    return circle(
        x, y, r,
        radial((0, colour, opacity), (0.35, colour, opacity * 0.55), (0.7, colour, opacity * 0.14), (1, colour, 0)))


def rays(x, y, r, colour=CREAM, count=12, opacity=0.9):
    """A sunburst that fades outwards, made to be turned behind a prize."""
    fade = radial((0, colour, opacity), (0.45, colour, opacity * 0.55), (1, colour, 0), centre=(0, 0), r=r,
                  absolute=True)
    beam = polygon([(0, 0), polar(r, -90 / count), polar(r, 90 / count)], fade)
    return group(around(count, beam), glow(0, 0, r * 0.7, colour, opacity), x=x, y=y)


def sparkle(x, y, r, colour=WHITE, **more):
    """A four-pointed twinkle."""
    return group(path("M0-10Q1.4-1.4 10 0Q1.4 1.4 0 10Q-1.4 1.4-10 0Q-1.4-1.4 0-10Z", colour), x=x, y=y, scale=r / 10,
                 **more)
