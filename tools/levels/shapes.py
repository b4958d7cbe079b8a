"""The pieces that machines are blown from, like glass: whatever overlaps becomes one hollow.

Lengths are design pixels and run to the middle of a wall, which is 24 thick. x is from the middle of the screen, and y
from just above the end of the spout. A path is text: "0,0 100,0~30 100,200" turns its corner with a radius of 30.
"""

import math
from dataclasses import dataclass

import numpy as np
from shapely import affinity
from shapely.geometry import CAP_STYLE, LineString, Point, Polygon
from shapely.geometry import box as rectangle

CORNER = 45
BORE = 120  # Of a tube. A bomb passes through, a big ball does not.
SMOOTH = 32  # Points to a quarter circle.


@dataclass
class Hollow:
    area: Polygon
    mouth: Polygon = None  # No wall is built in here, which leaves the hollow open.
    solid: bool = False  # An island, taken out of the others.


def parse(path):
    corners = []
    for word in path.split():
        place, _, radius = word.partition("~")
        corners.append((np.array([float(number) for number in place.split(",")]), float(radius or CORNER)))
    return corners


def rounded(corners, closed=False):
    """The points of a path with an arc in each corner. Arcs that would overlap shrink until they just meet."""
    count = len(corners)
    places = [place for place, _ in corners]
    ahead = [places[(i + 1) % count] - places[i] for i in range(count)]
    lengths = [np.linalg.norm(step) for step in ahead]
    headings = [math.atan2(step[1], step[0]) for step in ahead]
    turns = [(headings[i] - headings[i - 1] + math.pi) % math.tau - math.pi for i in range(count)]
    if not closed:
        turns[0] = turns[-1] = 0
    wanted = [radius * math.tan(abs(turn) / 2) for (_, radius), turn in zip(corners, turns)]
    shares = [min(1, lengths[i] / max(wanted[i] + wanted[(i + 1) % count], 1e-9)) for i in range(count)]

    points = []
    for i, turn in enumerate(turns):
        if abs(turn) < 1e-3:
            points.append(places[i])
            continue
        cut = wanted[i] * min(shares[i - 1], shares[i])
        radius = cut / math.tan(turn / 2)
        start = places[i] - cut * direction(headings[i - 1])
        centre = start + radius * direction(headings[i - 1] + math.pi / 2)
        for part in np.linspace(0, turn, 2 + int(abs(turn) / (math.pi / 2) * SMOOTH)):
            points.append(centre + radius * direction(headings[i - 1] + part - math.pi / 2))
    return points


def direction(radians):
    return np.array([math.cos(radians), math.sin(radians)])


def line(path):
    return LineString(rounded(parse(path)))


def poly(path):
    return Hollow(Polygon(rounded(parse(path), closed=True)).buffer(0))


def vase(profile, x=0):
    """A symmetric hollow from its right half, bottom to top. One that starts low and narrow joins the spout."""
    right = parse(profile)
    if right[0][0][1] <= 200 and 0 < right[0][0][0] <= 75:
        right.insert(0, (np.array([right[0][0][0], 20.0]), 1))
    left = [(place * (-1, 1), radius) for place, radius in reversed(right) if place[0] != 0]
    return Hollow(affinity.translate(Polygon(rounded(right + left, closed=True)).buffer(0), x))


def disc(x, y, radius):
    return Hollow(Point(x, y).buffer(radius, SMOOTH))


def oval(x, y, half_width, half_height, tilt=0):
    return Hollow(affinity.rotate(affinity.scale(disc(x, y, 100).area, half_width / 100, half_height / 100), tilt))


def box(left, bottom, right, top, radius=CORNER):
    return poly(" ".join(f"{x},{y}~{radius}" for x, y in ((left, bottom), (right, bottom), (right, top), (left, top))))


def tube(path, bore=BORE):
    """With round ends. Bends are wide enough for the inner wall unless the path gives a radius."""
    path = " ".join(word if "~" in word else f"{word}~{bore / 2 + 30}" for word in path.split())
    return Hollow(line(path).buffer(bore / 2, SMOOTH))


def slide(floor, height=140):
    """A sloping passage, given by its floor."""
    points = [place for place, _ in parse(floor)]
    return Hollow(Polygon(points + [place + (0, height) for place in reversed(points)]).buffer(0))


def pod(floor, height=140, radius=65):
    """A dead end beside a shaft, given by its floor: from inside the shaft up to the far end."""
    ((x0, y0), _), ((x1, y1), _) = parse(floor)
    return poly(f"{x0},{y0}~1 {x1},{y1}~{radius} {x1},{y1 + height + 20}~{radius} {x0},{y0 + height}~1")


def drain(floor, height=140):
    """A slide whose far end opens into the air: the way out for a bomb, and the end of any ball."""
    (start, _), (end, _) = parse(floor)
    along = (end - start) / np.linalg.norm(end - start)
    up = np.array([-along[1], along[0]]) * np.sign(along[0])
    across = up * height * up[1]
    beyond = end + along * 60
    area = Polygon([start, beyond, beyond + across, start + (0, height)])
    return Hollow(
        area,
        Polygon([end - up * 5, end + across + up * 5, *(beyond + along * 5 + k for k in (across + up * 5, -up * 5))]),
    )


def nozzle(path, bore=BORE):
    """A tube whose far end is open, whichever way it points."""
    *_, (before, _), (end, _) = parse(path)
    beyond = end + (end - before) / np.linalg.norm(end - before) * 20
    mouth = LineString([end, beyond + (beyond - end) * 6]).buffer(bore / 2 + 5, cap_style=CAP_STYLE.flat)
    return Hollow(tube(f"{path} {beyond[0]},{beyond[1]}", bore).area, mouth)


def pit(x, y, bore=BORE):
    """An upright tube, 150 high, that is open at its lower end."""
    left, right = x - bore / 2, x + bore / 2
    return Hollow(rectangle(left, y - 60, right, y + 150), rectangle(left - 5, y - 65, right + 5, y))


def spout(x, bore):
    """It flares out so close over the truck that not even a ball that has shrunk into the load can bounce out."""
    return Hollow(vase(f"115,-71 {bore / 2},12~50 {bore / 2},150", x).area, rectangle(x - 130, -90, x + 130, -16))


def opened(hollow, mouth):
    """Without the walls that lie inside this outline."""
    return Hollow(hollow.area, Polygon([place for place, _ in parse(mouth)]))


def hopper(x, neck, top=818, half_bore=60):
    """A flat-topped funnel, to head a shaft with. It begins to widen at `neck`."""
    return vase(f"{half_bore},{neck - 40}~1 {half_bore},{neck}~60 {half_bore + (top - neck) * 0.6},{top}~25", x)


def island(hollow):
    return Hollow(hollow.area, solid=True)


def mirrored(hollow):
    def flip(shape):
        return shape and affinity.scale(shape, -1, 1, origin=(0, 0))

    return Hollow(flip(hollow.area), flip(hollow.mouth), hollow.solid)


def pair(hollow):
    return hollow, mirrored(hollow)
