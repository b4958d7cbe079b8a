"""The plan of one city: its ground, its blocks of plots, and where the scenery stands.

Places are cells (u, v) along the isometric axes, from the middle of the map. Each block is a square of 14 cells.
"""

import itertools
import random
from typing import NamedTuple

from PIL import ImageColor

from . import catalogue, tiles
from .props import *

BLOCK = 14
SLOTS = list(itertools.product((0, 5, 10), repeat=2))  # Where a small plot or a yard fits.
MAP_WIDTH, MAP_HEIGHT = tiles.COLUMNS * tiles.WIDTH, tiles.ROWS * tiles.HEIGHT
HALF_ACROSS, HALF_DOWN = MAP_WIDTH / 2 / (CELL * RUN), MAP_HEIGHT / 2 / (CELL * RUN)

# Draw orders on the map. Its layers lie below all of them, and the game's tips and fireworks above.
FLAT_Z, STANDING_Z, SKY_Z = 100, 500, 1500


def on_screen(across, down):
    """The cell that far to the right of the middle and below it; the map reaches 40 across and 55 down."""
    return down + across / 2, down - across / 2


def to_pixels(u, v):
    return project(u * CELL, v * CELL)


def blob(u, v, radius, seed=0, squareness=2, wobble=0.07):
    """The outline of an island, a pond or a meadow."""
    points = []
    for angle in (math.tau * i / 40 for i in range(40)):
        r = radius / (abs(math.cos(angle)) ** squareness + abs(math.sin(angle)) ** squareness) ** (1 / squareness)
        r *= 1 + wobble * (math.sin(3 * angle + seed * 2.1) + 0.6 * math.sin(5 * angle + seed * 4.3))
        points.append((u + r * math.cos(angle), v + r * math.sin(angle)))
    return polygon(points, r=99)


def grown(outlines, margin, colour, **more):
    """Colourless outlines, painted and made larger all round."""
    return group(outlines, fill=colour, stroke=colour, stroke_width=2 * margin, stroke_linejoin="round", **more)


def winding(*places):
    """Path data for a smooth line past places given as (across, down)."""
    points = [on_screen(*place) for place in places]
    bends = [["Q", point, between(point, after, 0.5)] for point, after in zip(points[1:], points[2:])]
    return element("path", d=["M", points[0], bends, "L", points[-1]], fill="none", stroke_linecap="round")


class Site(NamedTuple):
    name: str
    u: float
    v: float
    cells: int

    def is_near(self, u, v, margin):
        return all(low - margin < at < low + self.cells + margin for low, at in ((self.u, u), (self.v, v)))


class Thing(NamedTuple):
    name: str
    u: float
    v: float
    z: int
    owner: Site  # The building that it comes with, or None.


class Block(NamedTuple):
    u: float
    v: float
    sites: list

    @property
    def middle(self):
        return self.u + BLOCK / 2, self.v + BLOCK / 2

    def square(self, margin=0, r=0, fill=None):
        return rect(self.u - margin, self.v - margin, BLOCK + 2 * margin, BLOCK + 2 * margin, fill, r)

    def around(self, margin, along):
        """A place on each side, `margin` outside and `along` from its far end: far left, far right, near right, near left."""
        far, near = -margin, BLOCK + margin
        return [(self.u + u, self.v + v) for u, v in ((far, along), (along, far), (near, along), (along, near))]


def surrounds(blocks, margin, r):
    """The outlines of what runs around the blocks. Neighbours share one, so that no notch is left between them."""
    return [rect(min(a.u, b.u) - margin, min(a.v, b.v) - margin, abs(a.u - b.u) + BLOCK + 2 * margin,
                 abs(a.v - b.v) + BLOCK + 2 * margin, r=r)
            for a, b in itertools.combinations(blocks, 2) if math.dist(a.middle, b.middle) <= BLOCK + 2 * margin]


class Plan:
    def __init__(self, *, sheet, colour, apron, sky, landmarks, base_price):
        self.sheet = sheet  # Of the buildings and scenery; one sheet a city keeps the draw calls few.
        self.colour, self.apron = colour, apron
        self.sky, self.landmarks = sky, landmarks  # For the card in the city list.
        self.base_price = base_price
        self.ground = Model()
        self.blocks, self.things = [], []
        self.chance = random.Random(base_price)
        self._scatters, self._textures = [], []

    def paint(self, *parts):
        """On the ground, in cells."""
        self.ground.floor(group(*parts, scale=CELL))

    def block(self, across, down, *buildings):
        """Around that place on screen. Each building is its name and its plot's corner in the block; they open in this order."""
        u, v = (at - BLOCK / 2 for at in on_screen(across, down))
        block = Block(u, v, [Site(name, u + du, v + dv, catalogue.plot_cells(name)) for name, du, dv in buildings])
        for a, b in itertools.combinations(block.sites, 2):
            if a.is_near(b.u + b.cells / 2, b.v + b.cells / 2, b.cells / 2):
                raise ValueError(f"the plots of {a.name} and {b.name} overlap")
        if buildings:
            self.blocks.append(block)
        return block

    @property
    def sites(self):
        return [site for block in self.blocks for site in block.sites]

    def is_in_block(self, u, v):
        return any(0 < u - block.u < BLOCK and 0 < v - block.v < BLOCK for block in self.blocks)

    def put(self, name, u, v, z=None, owner=None):
        self.things.append(Thing(name, u, v, z or depth_order(u, v), owner))

    def _is_free(self, u, v, room, margin):
        return (not any(site.is_near(u, v, margin) for site in self.sites)
                and all(math.dist((u, v), (thing.u, thing.v)) >= room
                        for thing in self.things if thing.z == depth_order(thing.u, thing.v)))

    def yards(self, *designs):
        """Fills the blocks' free slots with the designs in turn: flat art and (name, u, v)s, both from the slot's middle."""
        turn = itertools.cycle(designs)
        for block, (du, dv) in itertools.product(self.blocks, SLOTS):
            u, v = block.u + du + 2, block.v + dv + 2
            if not any(site.is_near(u, v, 1.4) for site in block.sites):
                art, *things = next(turn)
                self.paint(group(art, x=u, y=v))
                for name, x, y in things:
                    self.put(name, u + x, v + y)

    def furnish_streets(self, lamp_name, *furniture):
        """Lamps at the blocks' corners, and the furniture in turn along their sides."""
        turn = itertools.cycle(furniture)
        for block in self.blocks:
            for u, v in block.around(0.5, -0.4)[2:] + block.around(0.5, BLOCK + 0.4)[2:3]:
                self.put(lamp_name, u, v)
            for along in (4.5, 9.5):
                for u, v in block.around(0.55, along):
                    self.put(next(turn), u, v)

    def populate(self, folk, extras):
        """The people and things that arrive with each building."""
        people = itertools.cycle(f"men_{number}_{side}" for side in ("front", "left", "right", "back") for number in folk)
        extra = itertools.cycle(extras)
        for site in self.sites:
            edge = site.cells + 0.45
            for names, (du, dv) in ((people, (1.2, edge)), (people, (edge, site.cells - 1.1)), (extra, (edge, 1))):
                if self._is_free(site.u + du, site.v + dv, 0.7, 0.2):
                    self.put(next(names), site.u + du, site.v + dv, owner=site)

    def scatter(self, names, colours, count, room=1.6, clearance=0.7, where=None):
        """Puts up to `count` objects where the ground has one of the colours for `clearance` cells around."""
        self._scatters.append((names.split(), {ImageColor.getrgb(colour) for colour in colours}, count, room, clearance, where))

    def texture(self, colour, share, *marks):
        """Draws one of the marks on that share of the tiles that are plain `colour`; they cost a tile each."""
        self._textures.append((ImageColor.getrgb(colour), share, marks))

    def clouds(self, *places):
        for i, place in enumerate(places):
            u, v = on_screen(*place)
            self.put(f"cloud_{i % 3}", u, v, SKY_Z)
            self.put(f"shadow_{i % 3}", u + 6.5, v + 4.5, FLAT_Z)

    def finish(self, out):
        """Renders the ground, scatters the scenery over it, and answers the picture."""
        image = out.render(svg(MAP_WIDTH, MAP_HEIGHT, rect(-MAP_WIDTH, -MAP_HEIGHT, 2 * MAP_WIDTH, 2 * MAP_HEIGHT, self.colour),
                               self.ground.drawing(), centred=True))
        for scatter in self._scatters:
            self._scatter(image, *scatter)
        for colour, share, marks in self._textures:
            stamps = [out.render(svg(tiles.WIDTH, tiles.HEIGHT, mark, centred=True)) for mark in marks]
            for x, y in itertools.product(range(0, MAP_WIDTH, tiles.WIDTH), range(0, MAP_HEIGHT, tiles.HEIGHT)):
                tile = image.crop((x - tiles.BORDER, y - tiles.BORDER, x + tiles.WIDTH + tiles.BORDER,
                                   y + tiles.HEIGHT + tiles.BORDER))
                if self.chance.random() < share and tile.getcolors(1) and tile.getpixel((0, 0))[:3] == colour:
                    image.alpha_composite(self.chance.choice(stamps), (x, y))
        return image

    def _scatter(self, image, names, colours, count, room, clearance, where):
        def colour_at(u, v):
            x, y = to_pixels(u, v)
            return image.getpixel((min(max(x + MAP_WIDTH / 2, 0), MAP_WIDTH - 1),
                                   min(max(y + MAP_HEIGHT / 2, 0), MAP_HEIGHT - 1)))[:3]

        turn, goal = itertools.cycle(names), len(self.things) + count
        probes = [(0, 0), *((u, v) for u, v, _ in rim(0, 0, 0, clearance, 8))]
        for _ in range(count * 400):
            across, down = self.chance.uniform(-HALF_ACROSS, HALF_ACROSS), self.chance.uniform(-HALF_DOWN, HALF_DOWN + 2)
            u, v = on_screen(across, down)
            if ((not where or where(across, down)) and all(colour_at(u + du, v + dv) in colours for du, dv in probes)
                    and self._is_free(u, v, room, 0.5)):
                self.put(next(turn), u, v)
                if len(self.things) == goal:
                    return


def depth_order(u, v):
    """What stands nearer is drawn later. For a square plot, its middle decides."""
    return STANDING_Z + math.floor(2 * (u + v))
