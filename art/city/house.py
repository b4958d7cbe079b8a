"""Boxes with walls to furnish and roofs to choose from: what every building is put together of."""

from .emblems import *
from .fittings import *
from .iso import *

STOREY = 9


def _slope(corners, colour, covering):
    """A roof face; its corners are the eave's two and then the ridge's two. The covering is "slates", "pantiles" or "thatch"."""
    a, b, c, d = corners
    tone = sunlit(colour, corners)
    if covering == "slates":
        count = max(round(math.dist(a, d) / 3), 2)
        marks = [wire([between(a, d, i / count), between(b, c, i / count)], darken(tone, 0.1), 1.3) for i in range(1, count)]
    elif covering == "pantiles":
        marks = [wire([between(a, b, t), between(d, c, t)], darken(tone, 0.11), 1.6)
                 for t in spread(0, 1, round(math.dist(a, b) / 2.2))]
    elif covering == "thatch":
        marks = [wire([between(between(a, b, t), between(d, c, t), s) for s in (start - 0.05, start + 0.2)],
                      darken(tone, 0.13) if i % 2 else lighten(tone, 0.3), 2.2)
                 for start in (0, 0.32, 0.62) for i, t in enumerate(spread(0, 1, round(math.dist(a, b) * (1 - start) / 1.5)))]
    else:
        marks = None
    return join(facet(corners, tone), marks)


class Wall:
    """One of a box's two visible walls. `u` runs along it from left to right on screen, and heights from its foot."""

    def __init__(self, box, side):
        self.box, self.side, self.model = box, side, box.model
        self.length, self.depth = (box.width, box.depth) if side == "left" else (box.depth, box.width)
        self.colour = box.colour if side == "left" else darken(box.colour, 0.12)
        self.parts = []
        self._taken = []  # (from u, to u, from height, to height), which windows keep clear of.

    def point(self, u, out, height):
        b = self.box
        if self.side == "left":
            return b.x + u, b.y + b.depth + out, b.z + height
        return b.x + b.width + out, b.y + b.depth - u, b.z + height

    def draw(self, *parts, out=0):
        return standing(self.point(0, out, 0), self.side, *parts)

    def put(self, u, height, fitting, size=None):
        """`size` keeps that square clear of windows."""
        self.parts.append(group(fitting, x=u, y=-height))
        if size:
            self._taken.append((u - size / 2, u + size / 2, height - size / 2, height + size / 2))
        return self

    def door(self, fitting=None, u=None, width=4):
        u = self.length / 2 if u is None else u
        self._taken.append((u - width / 2, u + width / 2, 0, 6.5))
        return self.put(u, 0, fitting or door())

    def shopfront(self, goods, start=1.5, end=None, frame=WHITE):
        end = end or self.length - 1.5
        self._taken.append((start, end, 0, 6.5))
        return self.put((start + end) / 2, 4, shop_window(end - start - 1, goods, frame))

    def sign(self, name, size, colour, u=None, height=None):
        return self.put(self.length / 2 if u is None else u, height or self.box.height - size / 2 - 1,
                        roundel(name, size, colour), size)

    def windows(self, fitting, pitch=7, first=0):
        for floor in range(first, max(int(self.box.height / STOREY), 1)):
            height = floor * STOREY + 4.8
            for u in spread(0.5, self.length - 0.5, max(int(self.length / pitch), 1)):
                if not any(left - 2.3 < u < right + 2.3 and low - 2 < height < high + 2
                           for left, right, low, high in self._taken):
                    self.put(u, height, fitting)
        return self

    def awning(self, *colours, start=0.5, end=None, height=8.6, reach=4):
        end = end or self.length - 0.5
        count = round((end - start) / 2.6) | 1
        width, low = (end - start) / count, height - reach * 0.5
        parts = []
        for i in range(count):
            u, colour = start + i * width, colours[i % len(colours)]
            corners = [self.point(u, reach, low), self.point(u + width, reach, low), self.point(u + width, 0, height),
                       self.point(u, 0, height)]
            parts += [facet(corners, sunlit(colour, corners)),
                      self.draw(path(["M", u, -low, "v.5a", width / 2, 1, 0, 0, 0, width, 0, "v-.5Z"],
                                     darken(colour, 0.08 if self.side == "left" else 0.2)), out=reach)]
        self.parts.append(rect(start, -height, end - start, 3.6, SHADOW, opacity=0.14))
        self.model.add([self.point(u, *edge) for u in (start, end) for edge in ((0, height), (reach, low))], parts)
        return self

    def annex(self, start, end, reach, height, colour, base=0, **more):
        """A box built against this wall."""
        (x0, y0, z), (x1, y1, _) = self.point(start, 0, base), self.point(end, reach, base)
        return Box(self.model, min(x0, x1), min(y0, y1), abs(x1 - x0), abs(y1 - y0), height, colour, z, **more)

    def balcony(self, start, end, floor, colour=WHITE, reach=2.6):
        self.annex(start, end, reach, 0.8, WHITE, floor * STOREY - 0.2).railing(colour, 2.6)
        return self

    def colonnade(self, count, reach, height, colour=WHITE, start=1, end=None, radius=0.9):
        end = end or self.length - 1
        for i in range(count):
            x, y, z = self.point(start + (end - start) * i / (count - 1), reach, 0)
            self.model.turned(x, y, [(radius * 1.4, 0), (radius * 1.4, 0.7), (radius, 0.8), (radius * 0.9, height)], colour, z=z)
        return self


class Box:
    def __init__(self, model, x, y, width, depth, height, colour, z=0, top=None, shadow=True):
        self.model, self.colour = model, colour
        self.x, self.y, self.z, self.width, self.depth, self.height = x, y, z, width, depth, height
        self.peak = z + height  # Where the next thing stands; a flat roof raises it.
        self.middle = x + width / 2, y + depth / 2
        self.left, self.right = self.walls = Wall(self, "left"), Wall(self, "right")
        self._top = []
        self._roof_height = lambda x, y: self.peak
        lid = self._corners(z + height)
        faces = [self._face(wall) for wall in self.walls]
        gleam = wire(lid[1:], WHITE, 1.2, opacity=0.35)
        model.add(self._corners(z) + lid, faces, facet(lid, top or lighten(colour, 0.25)), self._top, gleam, shadow=shadow)

    def _corners(self, z, grow=0, grow_y=None):
        grow_y = grow if grow_y is None else grow_y
        x0, y0, x1, y1 = self.x - grow, self.y - grow_y, self.x + self.width + grow, self.y + self.depth + grow_y
        return [(x0, y0, z), (x1, y0, z), (x1, y1, z), (x0, y1, z)]

    def _face(self, wall):
        """The wall's parts are still to come, so they go in as a list between the two halves of their group."""
        opening, closing = wall.draw("|").split("|")
        veil = wall.side == "right" and rect(0, -self.height, wall.length, self.height, SHADOW, opacity=0.1)
        corners = [wall.point(u, 0, h) for u, h in ((0, 0), (wall.length, 0), (wall.length, self.height), (0, self.height))]
        return [facet(corners, wall.colour), opening, wall.parts, veil, closing]

    def on_top(self, *parts):
        """Flat art on the lid, from its far corner."""
        self._top.append(lying((self.x, self.y, self.z + self.height), *parts))
        return self

    def windows(self, fitting=None, **more):
        for wall in self.walls:
            wall.windows(fitting or window(), **more)
        return self

    def band(self, height, thickness, colour, **more):
        for wall in self.walls:
            wall.parts.append(rect(0, -height - thickness, wall.length, thickness, colour, **more))
        return self

    def courses(self, colour=WHITE):
        """A line between the storeys."""
        for floor in range(1, int(self.height / STOREY)):
            self.band(floor * STOREY - 0.3, 0.7, colour, opacity=0.8)
        return self

    def planks(self):
        for i in range(1, int(self.height / 1.8) + 1):
            self.band(i * 1.8 - 0.3, 0.28, darken(self.colour, 0.35), opacity=0.35)
        return self

    def masonry(self, colour=None):
        """A few stones that show through the plaster."""
        for wall in self.walls:
            for i in range(int(wall.length * self.height / 34)):
                u, height = 0.6 + (i * 0.618 % 1) * (wall.length - 3.6), 1.5 + (i * 0.37 % 1) * (self.height - 2.5)
                wall.parts.append(rect(u, -height, 2.4, 1, colour or darken(wall.colour, 0.1), 0.3, opacity=0.75))
        return self

    def quoins(self, colour=WHITE):
        for wall in self.walls:
            for i in range(int(self.height / 1.8)):
                width = 1.7 if i % 2 else 1
                wall.parts += [rect(u, -(i + 1) * 1.8, width, 1.55, colour, opacity=0.85) for u in (0, wall.length - width)]
        return self

    def glazing(self, colour=GLASS, frame=WHITE, start=0):
        """A curtain wall from the height `start` up."""
        for wall in self.walls:
            height, columns = self.height - start - 1, max(round(wall.length / 4), 1)
            wall.put(wall.length / 2, start + height / 2,
                     pane(wall.length - 1.6, height, linear(lighten(colour, 0.3), darken(colour, 0.08))))
            wall.parts += [line([0.8 + (wall.length - 1.6) * i / columns, -start, "v", -height], frame, 0.3)
                           for i in range(1, columns)]
            wall.parts += [line([0.5, -level, "h", wall.length - 1], frame, 0.7)
                           for level in range(int(start) + STOREY, int(self.height), STOREY)]
        return self

    def railing(self, colour=WHITE, height=3):
        z, front = self.z + self.height, self.y + self.depth
        self.model.panel(self.x, front, self.width, height, "left", railing(self.width, colour, height), z=z)
        self.model.panel(self.x + self.width, front, self.depth, height, "right",
                         railing(self.depth, darken(colour, 0.08), height), z=z)
        return self

    def above(self, height, colour=None, inset=0, **more):
        """A box standing on this one."""
        return Box(self.model, self.x + inset, self.y + inset, self.width - 2 * inset, self.depth - 2 * inset, height,
                   colour or self.colour, self.peak, **more)

    def _under_eaves(self, depth=1.6):
        return self.band(self.height - depth, depth, SHADOW, opacity=0.13)

    def flat(self, colour=WHITE, floor=None, overhang=0.7, thickness=1.5):
        """A cornice around a sunken roof."""
        self._under_eaves(0.9)
        slab = self.above(thickness, colour, -overhang)
        floor, width, depth = floor or darken(colour, 0.1), slab.width - 3, slab.depth - 3
        slab.on_top(rect(1.5, 1.5, width, depth, darken(floor, 0.16)), rect(2.5, 2.5, width - 1, depth - 1, floor))
        self.peak += thickness
        return self

    def battlements(self, colour=None):
        """A flat roof with little merlons along its two front edges."""
        colour = colour or lighten(self.colour, 0.3)
        self.flat(colour, darken(self.colour, 0.04), 0.4, 1.2)
        for wall, tone in zip(self.walls, (colour, darken(colour, 0.14))):
            teeth = [polygon([(u - 1.2, 0.1), (u - 1.2, -0.9), (u, -2), (u + 1.2, -0.9), (u + 1.2, 0.1)], tone)
                     for u in spread(0, wall.length, round(wall.length / 3.2))]
            self.model.panel(*wall.point(0, 0.4, 0)[:2], wall.length, 2, wall.side, teeth, z=self.peak)
        return self

    def gable(self, colour, rise=8, facing="right", covering="slates", ornament=None, overhang=1.6):
        self._under_eaves()
        wall = getattr(self, facing)
        base, half = self.peak - self.z, wall.length / 2
        front, back = overhang * 0.8, -wall.depth - overhang * 0.8
        eaves = [-overhang, wall.length + overhang][::1 if facing == "left" else -1]
        far, near = ([wall.point(u, back, base), wall.point(u, front, base), wall.point(half, front, base + rise),
                      wall.point(half, back, base + rise)] for u in eaves)
        end = wall.draw(polygon([(0, 0.2 - base), (0, -base - 1), (half, -base - rise), (wall.length, -base - 1),
                                 (wall.length, 0.2 - base)],
                                wall.colour if facing == "left" else mix(wall.colour, SHADOW, 0.1)),
                        ornament and group(ornament, x=half, y=-base - rise * 0.3))
        self.model.add(far + near, _slope(far, colour, covering), end, _slope(near, colour, covering),
                       wire([near[0], near[1]], darken(colour, 0.22), 3.5),
                       wire([far[1], near[2], near[1]], darken(colour, 0.14), 4),
                       wire(near[2:], lighten(colour, 0.3), 3))
        across = 0 if facing == "left" else 1
        self._roof_height = lambda *place: self.peak + rise * (1 - abs(place[across] - self.middle[across]) / (half + overhang))
        return self

    def hip(self, colour, rise=7, covering="slates", overhang=1.6, inset=None):
        """Slopes on all four sides. With an `inset` they stop there and leave a flat top to build on."""
        self._under_eaves()
        run = inset or min(self.width, self.depth) / 2
        low, high = self._corners(self.peak, overhang), self._corners(self.peak + rise, -run)
        slopes = [_slope([low[i - 1], low[i], high[i], high[i - 1]], colour, covering) for i in (0, 1, 2, 3)]
        self.model.add(low + high, slopes, inset and facet(high, lighten(colour, 0.22)), wire(low[1:], darken(colour, 0.22), 3.5),
                       wire([low[2], high[2]], lighten(colour, 0.3), 2.2), wire(high[1:], lighten(colour, 0.3), 2.5))
        eaves = self.peak
        self._roof_height = lambda x, y: eaves + rise * min(1, (min(x - self.x, self.x + self.width - x, y - self.y,
                                                                    self.y + self.depth - y) + overhang) / (run + overhang))
        self.peak += rise
        return self

    def chimney(self, dx, dy, colour=CREAM, height=5, size=3):
        """On a slope that faces the viewer, (dx, dy) from the box's far corner."""
        x, y = self.x + dx, self.y + dy
        feet = [(*place, self._roof_height(*place)) for place in ((x, y + size), (x + size, y + size), (x + size, y))]
        top = max(foot[2] for foot in feet) + height * 0.6
        heads = [(*foot[:2], top) for foot in feet]
        self.model.add(feet + heads, facet([*feet[:2], heads[1], heads[0]], colour),
                       facet([*feet[1:], heads[2], heads[1]], darken(colour, 0.2)))
        cap = Box(self.model, x - 0.4, y - 0.4, size + 0.8, size + 0.8, 0.9, colour, top)
        cap.on_top(rect(1, 1, size - 1.2, size - 1.2, DEEP))
        return self

    def skylight(self, dx, dy, width=4, depth=3.5, colour=GLASS):
        corners = [(x, y, self._roof_height(x, y) + 0.2)
                   for x, y in ((self.x + dx + a, self.y + dy + b) for a, b in ((0, 0), (width, 0), (width, depth), (0, depth)))]
        self.model.add(corners, facet(corners, colour), wire(corners + corners[:1], WHITE, 2), shadow=False)
        return self

    def mascot(self, name, size, dx=0, dy=0):
        """A giant emblem on the roof."""
        x, y = self.middle[0] + dx, self.middle[1] + dy
        self.model.figure(x, y, size / 2, size, ellipse(size * 0.08, -0.2, size * 0.42, size * 0.13, SHADOW, opacity=0.16),
                          group(emblem(name, size), y=-size * 0.47), z=self._roof_height(x, y))
        return self

    def signboard(self, art, width, height, colour, inset=3):
        """A board on legs along the roof's left front."""
        board = join(line([width * 0.2, 0, "v-2M", width * 0.8, 0, "v-2"], SLATE, 0.7),
                     rect(0.5, -height - 1.9, width, height, darken(colour, 0.3), 1.6),
                     rect(0, -height - 1.5, width, height, colour, 1.6), group(art, x=width / 2, y=-height / 2 - 1.5))
        self.model.panel(self.middle[0] - width / 2, self.y + self.depth - inset, width, height + 2, "left", board, z=self.peak)
        return self


class Plot(Model):
    """A model on a square slab, `size` units a side, whose far corner is the origin."""

    THICKNESS = 1.3
    MARGIN = 10  # Pixels.

    def __init__(self, cells):
        super().__init__()
        self.size = cells * CELL
        self.height = None  # Of the picture, when it must not follow the model's.
        self._outline = rect(0, 0, self.size, self.size, r=2.5)

    def box(self, *measures, **more):
        return Box(self, *measures, **more)

    def house(self, x, y, width, depth, floors, colour, **more):
        return Box(self, x, y, width, depth, floors * STOREY + 1, colour, **more)

    def ground(self, colour, kerb, joints=None):
        """`joints` is the size of paving slabs."""
        self.decals += [lying((0, 0, -self.THICKNESS * share), paint(darken(kerb, 0.18), self._outline)) for share in (1, 0.5)]
        self.floor(paint(kerb, self._outline), rect(1.2, 1.2, self.size - 2.4, self.size - 2.4, colour, 1.6))
        if joints:
            grid = "".join(f"M{at} 1.2V{self.size - 1.2}M1.2 {at}H{self.size - 1.2}" for at in range(joints, self.size, joints))
            self.floor(line(grid, darken(colour, 0.07), 0.3))

    def drawing(self):
        corners = [project(x, y) for x, y in ((0, 0), (self.size, 0), (self.size, self.size), (0, self.size))]
        return super().drawing(clip_path=define("clipPath", polygon(corners, r=10)))

    def foot(self):
        """Pixels from the plot's middle down to the picture's lower edge."""
        return self.size * RUN / 2 + self.MARGIN

    def picture(self):
        """Centred sideways, with the near corner at the bottom, so that every level of a building stands on one spot."""
        bottom = self.size * RUN + self.MARGIN
        width = round(2 * (self.size * RUN + self.MARGIN))
        height = self.height or math.ceil(bottom - min(self.top(), 0) + self.MARGIN)
        return svg(width, height, group(self.drawing(), x=width / 2, y=height - bottom))
