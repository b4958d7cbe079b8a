"""A machine is walls, pins and empty rooms. A level is a machine with something in the rooms, and a way to win."""

import re
from dataclasses import dataclass
from functools import cached_property

import numpy as np
from shapely.geometry import LineString, Point, box
from shapely.ops import nearest_points, unary_union

import walls
from shapes import BORE, spout

ORIGIN = (375, 350)  # Of a machine, in its level.
BOWL_Y = 216
SCREEN = (750, 1334)
HEADROOM = 820  # What fits between the spout and the level's title.

HEADS = (80, 72, 64, 90, 100, 112)  # How far a pin's head may stand out of its wall, the best looking first.
RING = 25  # Its radius.
PIN_RADIUS = 8
HEADINGS = {">": (1, 0), "<": (-1, 0), "^": (0, 1), "v": (0, -1)}

SMALL = (9.5, 12.5)
SHOWER = (8, 10)
BIG = (52, 52)  # Too wide for the spout.
BOMB_RADIUS = 36
SCATTER = 29  # The game drops each ball of a group up to this far from the group's place.
BALL_ROOM = 880  # Square pixels of a room for each ball that it gets, unless the level gives a number.
FEWEST_BALLS, MOST_BALLS = 10, 42

LEVELS = {}


def covered(height, entries=True):
    """In a level's coordinates: the screen's edges, the title along the top, and the event entries down both sides."""
    width = SCREEN[0]
    frame = box(-200, -200, width + 200, height + 200).difference(box(8, 0, width - 8, height - 150))
    return unary_union([frame, box(0, 915, 112, height), box(width - 112, 880, width, height)]) if entries else frame


@dataclass
class Bar:
    """A magnet. Its field is as wide as it is long, and reaches 300 the way it faces: one of < > ^ v."""

    x: float
    y: float
    facing: str
    length: float

    def ends(self):
        dx, dy = HEADINGS[self.facing]
        along = np.array([dy, -dx]) * self.length / 2
        return np.array([self.x, self.y]) - along, np.array([self.x, self.y]) + along


class Machine:
    """Among `parts`, a capital names a room by a point in it, and a small letter a magnet or a pin:

    "0,400>"           from wall to wall through that point, with its head to the right (or < ^ v);
    "-90,400>90,470"   from tail to head, each end drawn to a wall that is near;
    "-90,400_>90,470"  a ramp: its tail rests on top of a wall, so that nothing catches on the way off.
    """

    def __init__(self, name, *hollows, partitions=(), truck=0, top=HEADROOM, bore=BORE, **parts):
        self.name, self.truck, self.top, self.parts = name, truck, top, parts
        self._hollows = [spout(truck, bore), *hollows]
        self._partitions = partitions

    @cached_property
    def _blown(self):
        area, lines = walls.blow(self._hollows)
        for path in self._partitions:
            # First in the list is first drawn, which tucks its ends under the walls that it meets.
            lines.insert(0, walls.partition(path, lines))
        return area, lines

    @property
    def area(self):
        return self._blown[0]

    @cached_property
    def walls(self):
        return unary_union(self._blown[1])

    @cached_property
    def curves(self):
        return [walls.to_bezier(wall) for wall in self._blown[1]]

    def ends(self, name):
        """Head and tail."""
        part = self.parts[name]
        if isinstance(part, Bar):
            return part.ends()
        numbers = np.array(re.findall(r"-?\d+", part), dtype=float).reshape(-1, 2)
        if len(numbers) == 1:
            heading = np.array(HEADINGS[part[-1]])
            tail, exit = (walls.crossing(self.walls, numbers[0], way, 0, 700) for way in (-heading, heading))
            if tail is None or exit is None:
                raise ValueError(f"{self.name}: pin {name} meets no wall")
            return self._head(exit, heading), tail

        tail, exit = numbers
        if "_" in part:
            lip = self.walls.intersection(Point(tail).buffer(40))
            crest = [np.array(point) for piece in walls.lines_of(lip) for point in piece.coords]
            tail = max(crest, key=lambda point: (point[1] - exit[1]) / abs(point[0] - exit[0])) + (0, 8)
        heading = (exit - tail) / np.linalg.norm(exit - tail)
        if "_" not in part:
            tail = self._snap(tail, heading)
        return self._head(self._snap(exit, heading), heading), tail

    def _head(self, exit, heading):
        def awkwardness(head):
            ring = Point(head - heading * RING + ORIGIN).buffer(RING)
            hidden = ring.intersects(covered(SCREEN[1] + self.top - HEADROOM))
            return hidden, max(0, RING + walls.RADIUS + 1 - self.walls.distance(Point(head - heading * RING)))

        return min((exit + heading * reach for reach in HEADS), key=awkwardness)

    def _snap(self, point, heading):
        met = walls.crossing(self.walls, point, heading, -40, 40)
        return point if met is None else met

    def level(self, title, cast, win, **options):
        if title in LEVELS:
            raise ValueError(f"two levels are called {title}")
        LEVELS[title] = Level(self, title, cast, win, **options)


@dataclass
class Level:
    """`cast` fills rooms: "A:c B:g12 C:bomb D:big E:biggrey S:spike", with c for coloured balls and g for grey ones.
    `win` and the options are strings of part names. Magnets that are given no colour are left out.
    """

    machine: Machine
    title: str
    cast: str
    win: str
    omit: str = ""
    shut: str = ""  # Press pins that start out closed,
    ajar: str = ""  # and open.
    red: str = ""
    blue: str = ""
    steps: int = 0
    mirror: bool = False
    radii: tuple = SMALL
    most_balls: int = MOST_BALLS  # In a room that is given no number.

    def __post_init__(self):
        parts = self.machine.parts
        # In the order of the winning play, which is the one that the tutorial's finger follows.
        names = [name for name in dict.fromkeys([*self.win.split(), *parts]) if name.islower()]
        self.magnets = [name for name in names if name in self.red + self.blue]
        self.press_pins = [name for name in names if name in self.shut + self.ajar]
        self.pins = [
            name for name in names if isinstance(parts[name], str) and name not in self.omit + self.shut + self.ajar
        ]

    def rod(self, name):
        return LineString(self.machine.ends(name))

    @cached_property
    def rooms(self):
        """The free spaces between walls and closed pins."""
        closed = [self.rod(name).buffer(PIN_RADIUS) for name in [*self.pins, *self.shut]]
        return walls.lines_of(
            self.machine.area.difference(unary_union([self.machine.walls.buffer(walls.RADIUS), *closed]))
        )

    def place(self, name, clearance):
        """The point of a room that is nearest to its name's and this clear of everything, and the room's area."""
        point = Point(self.machine.parts[name])
        room = min(self.rooms, key=point.distance)
        inner = room.buffer(-clearance - 1)
        if inner.is_empty:
            raise ValueError(f"{self.title}: room {name} is too small")
        return np.array(nearest_points(inner, point)[0].coords[0]), room.area

    def to_level(self, point, decimals=0):
        x, y = point
        numbers = [round(float(number), decimals) for number in np.add(ORIGIN, (-x if self.mirror else x, y))]
        return [int(number) if number.is_integer() else number for number in numbers]

    def move(self, name):
        for verb, names in (("pull", self.pins), ("press", self.press_pins), ("flip", self.magnets)):
            if name in names:
                return f"{verb} {names.index(name)}"
        raise ValueError(f"{self.title}: no part {name}")

    def _pin_map(self, name):
        head, tail = self.machine.ends(name)
        if self.mirror and name in self.magnets:
            head, tail = tail, head
        if name in self.press_pins:
            head = head + (tail - head) / np.linalg.norm(tail - head) * RING  # A button is centred on its end.
        return {"h": self.to_level(head), "t": self.to_level(tail)}

    def _contents(self):
        contents = {"b": [], "bomb": [], "stab": []}
        for entry in self.cast.split():
            room, what, count = re.fullmatch(r"(\w+):([a-z]+)(\d*)", entry).groups()
            if what == "spike":
                contents["stab"].append(self.to_level(self.machine.parts[room]))
            elif what == "bomb":
                contents["bomb"].append(self.to_level(self.place(room, BOMB_RADIUS)[0]))
            else:
                big = what.startswith("big")
                low, high = BIG if big else self.radii
                place, area = self.place(room, high + (0 if big else SCATTER))
                count = int(count or (1 if big else np.clip(area // BALL_ROOM, FEWEST_BALLS, self.most_balls)))
                coloured = {"c": True, "big": True, "g": False, "biggrey": False}[what]
                contents["b"].append(
                    {"p": self.to_level(place), "n": count, "color": coloured, "min": low, "max": high}
                )
        return contents

    def to_source(self):
        machine = self.machine
        source = {
            "name": self.title,
            "machine": machine.name,
            "sz": [SCREEN[0], SCREEN[1] + machine.top - HEADROOM],
            "bp": [self.to_level((machine.truck, 0))[0], BOWL_Y],
            "stp": self.steps,
            "c": [{"pts": [self.to_level(point, 1) for point in curve]} for curve in machine.curves],
            "p": [self._pin_map(name) for name in self.pins],
            "prsp": [{"p": self._pin_map(name), "o": name in self.shut} for name in self.press_pins],
            "mag": [{"p": self._pin_map(name), "r": name in self.red} for name in self.magnets],
            **self._contents(),
            "win": [self.move(name) for name in self.win.split()],
        }
        return {key: value for key, value in source.items() if value}
