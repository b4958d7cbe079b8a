"""Isometric models as SVG.

x runs down to the right, y down to the left and z up. A cell of the map is 10 units and a storey 9. The sun stands at
the top left: left walls are lit, right walls are shaded, and shadows fall to the right.
"""

import math

from art.kit import *

CELL = 10
RUN = 3.6  # Pixels sideways for a unit along x or y.
RISE = 4.4  # Pixels upwards for a unit along z.
SHADOW = "#27386B"
TOUCHING = 0.01


def project(x, y, z=0):
    return (x - y) * RUN, (x + y) * RUN / 2 - z * RISE


def hull(points):
    """The convex outline of flat points."""
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1 and ((chain[-1][0] - chain[-2][0]) * (y - chain[-2][1])
                                      <= (chain[-1][1] - chain[-2][1]) * (x - chain[-2][0])):
                chain.pop()
            chain.append((x, y))
        return chain[:-1]
    points = sorted(points)
    return half(points) + half(points[::-1])


def between(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def spread(start, end, count):
    """The middles of `count` equal parts."""
    return [start + (end - start) * (i + 0.5) / count for i in range(count)]


def rim(x, y, z, r, count=28):
    return [(x + r * math.cos(math.tau * i / count), y + r * math.sin(math.tau * i / count), z) for i in range(count)]


def facet(points, colour, **more):
    """A flat polygon in space. Its own outline hides the hairlines between neighbours."""
    return polygon([project(*point) for point in points], colour, stroke=colour, stroke_width=1, stroke_linejoin="round", **more)


def wire(points, colour, width=2, **more):
    """A line through points in space; its width is in pixels."""
    return line([project(*point) for point in points], colour, width, **more)


def sunlit(colour, points):
    """The tone of a slope through the first three points."""
    a, b = ([q - p for p, q in zip(points[0], other)] for other in points[1:3])
    normal = [a[(i + 1) % 3] * b[(i + 2) % 3] - a[(i + 2) % 3] * b[(i + 1) % 3] for i in range(3)]
    x, y, z = (part / math.copysign(math.hypot(*normal), normal[2]) for part in normal)
    light = 0.12 * z - 0.24 * x + 0.24 * min(y, 0)
    return lighten(colour, light) if light > 0 else darken(colour, -light)


def rounded_fill(colour):
    return linear((0, lighten(colour, 0.1)), (0.25, lighten(colour, 0.22)), (0.48, colour), (1, darken(colour, 0.27)), end=(1, 0))


def ball_fill(colour):
    return radial((0, lighten(colour, 0.38)), (0.5, colour), (1, darken(colour, 0.22)), centre=(0.34, 0.28), r=0.8)


def _plane(origin, across, down, parts):
    return element("g", parts, transform=f"matrix({' '.join(f'{n:.3f}' for n in (*across, *down, *project(*origin)))})")


def lying(origin, *parts):
    """Flat art on a level plane; its own axes become x and y."""
    return _plane(origin, project(1, 0), project(0, 1), parts)


def standing(origin, side, *parts):
    """Flat art on a plane that faces "left" or "right". Its origin is the lower left corner, so up is negative."""
    return _plane(origin, project(1, 0) if side == "left" else project(0, -1), (0, RISE), parts)


class Solid:
    """One piece of a model: what it looks like, and the points that span it."""

    def __init__(self, points, parts, casts_shadow):
        self.points, self.parts, self.casts_shadow = points, parts, casts_shadow
        self.low = [min(axis) for axis in zip(*points)]
        self.high = [max(axis) for axis in zip(*points)]

    def covers_same_pixels(self, other):
        """Whether the hexagons that the two boxes make on screen overlap."""
        scale = (1, 1, RISE / RUN)
        return all(a.low[i] * scale[i] - a.high[j] * scale[j] < b.high[i] * scale[i] - b.low[j] * scale[j]
                   for a, b in ((self, other), (other, self)) for i, j in ((0, 1), (0, 2), (1, 2)))

    def is_behind(self, other):
        return any(high <= low + TOUCHING for high, low in zip(self.high, other.low))


class Model:
    """Solids on a floor. They sort themselves from back to front; of two that cut into each other the later one wins."""

    def __init__(self):
        self.solids = []
        self.decals = []

    def add(self, points, *parts, shadow=True):
        """`parts` may be lists that are filled later."""
        self.solids.append(Solid(points, parts, shadow))

    def floor(self, *parts):
        self.decals.append(lying((0, 0, 0), *parts))

    def figure(self, x, y, radius, height, *parts, z=0, scale=1, shadow=True):
        """Flat art that faces the viewer, standing on its origin. It is drawn in units."""
        radius, height = radius * scale, height * scale
        left, top = project(x, y, z)
        points = rim(x, y, z, radius * 0.3, 8) + rim(x, y, z + height * 0.6, radius * 0.8, 12) + [(x, y, z + height)]
        self.add(points, group(*parts, x=left, y=top, scale=RISE * scale), shadow=shadow)

    def panel(self, x, y, length, height, side, *parts, z=0, shadow=False):
        """Flat art standing from (x, y) to the right on screen, facing "left" or "right"."""
        end = (x + length, y) if side == "left" else (x, y - length)
        self.add([(*foot, level) for foot in ((x, y), end) for level in (z, z + height)],
                 standing((x, y, z), side, *parts), shadow=shadow)

    def rod(self, start, end, colour, width=2.5):
        self.add([start, end], wire([start, end], colour, width), shadow=False)

    def turned(self, x, y, profile, *colours, z=0, cap=None, smooth=False):
        """A shape from the lathe: `profile` is (radius, height) from the bottom up, and its bands take the colours in turn."""
        rims = [rim(x, y, z + height, radius) for radius, height in profile]
        bands = [sum(rims, [])] if smooth else [lower + upper for lower, upper in zip(rims, rims[1:])]
        parts = [polygon(hull(project(*point) for point in band),
                         (ball_fill if smooth else rounded_fill)(colours[i % len(colours)]))
                 for i, band in enumerate(bands)]
        if profile[-1][0] > 0.1 and not smooth:
            parts.append(polygon([project(*point) for point in rims[-1]], cap or lighten(colours[0], 0.28)))
        self.add(sum(rims, []), parts)
        return parts

    def cylinder(self, x, y, radius, height, colour, z=0, cap=None):
        return self.turned(x, y, [(radius, 0), (radius, height)], colour, z=z, cap=cap)

    def dome(self, x, y, radius, colour, z=0, height=None, finial=GOLD):
        height = height or radius
        profile = [(radius * math.cos(i * math.pi / 16), height * math.sin(i * math.pi / 16)) for i in range(9)]
        parts = self.turned(x, y, profile, colour, z=z, smooth=True)
        for degrees in (-15, 25, 65, 105):
            dx, dy = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
            parts.append(wire([(x + r * dx, y + r * dy, z + h) for r, h in profile], WHITE, 1.4, opacity=0.35))
        if finial:
            self.figure(x, y, 1, 4.5, line("M0 0V-4.2", finial, 0.5), circle(0, -1.4, 1.1, ball_fill(finial)), z=z + height,
                        shadow=False)

    def cone(self, x, y, radius, height, *colours, z=0, sides=12):
        """A faceted cone, such as a parasol; the facets take the colours in turn."""
        edge, tip = rim(x, y, z, radius, sides), (x, y, z + height)
        facets = sorted(((edge[i - 1], edge[i], tip, colours[i % len(colours)]) for i in range(sides)),
                        key=lambda f: f[0][0] + f[0][1] + f[1][0] + f[1][1])
        self.add([*edge, tip], [facet(corners, sunlit(colour, corners)) for *corners, colour in facets])

    def _back_to_front(self):
        ordered, seen = [], set()

        def visit(index):
            seen.add(index)
            solid = self.solids[index]
            for i, other in enumerate(self.solids):
                if (i not in seen and solid.covers_same_pixels(other) and not solid.is_behind(other)
                        and (other.is_behind(solid) or i < index)):
                    visit(i)
            ordered.append(solid)

        for index in range(len(self.solids)):
            if index not in seen:
                visit(index)
        return ordered

    def shadows(self, **more):
        outlines = (hull(project(x + 0.4 * z, y - 0.06 * z) for x, y, z in solid.points)
                    for solid in self.solids if solid.casts_shadow)
        return group([polygon(outline) for outline in outlines if len(outline) > 2], fill=SHADOW, stroke=SHADOW,
                     stroke_width=3, stroke_linejoin="round", opacity=0.16, **more)

    def drawing(self, **shadow_style):
        return join(self.decals, self.shadows(**shadow_style), [solid.parts for solid in self._back_to_front()])

    def top(self):
        """The highest pixel row that a solid reaches, which is negative above the origin."""
        return min((project(*point)[1] for solid in self.solids for point in solid.points), default=0)
