"""What can be told about a level without playing it."""

from collections import defaultdict

import numpy as np
from shapely.geometry import LineString, MultiLineString, Point, box
from shapely.ops import unary_union

from machine import BOMB_RADIUS, PIN_RADIUS, SCREEN, covered
from walls import RADIUS, basis

HEAD_RADIUS = 22
FINGER = 42  # A touch on a pin's head must be this far from any other control.
TRUCK = (-110, 230)  # From its place to its two ends, with a margin.
MOST_USES = 4
LEAST_APART = 11
# A long level starts and ends with its foot in view, on a screen 1334 high, where these rows lie under the title and
# the buttons. Walls and balls may pass through them; nothing that a player touches, nor a bomb, may stand there.
UNDER_THE_TITLE = (SCREEN[1] - 150, SCREEN[1])


def wall_lines(source):
    t = basis(np.linspace(0, 1, 10))
    curves = [np.array(curve["pts"]) for curve in source["c"]]
    return MultiLineString(
        [(t @ points[i : i + 4]).tolist() for points in curves for i in range(0, len(points) - 3, 3)]
    )


def faults_of_level(source, entries=True):
    walls = wall_lines(source)
    pins = [*source.get("p", []), *(pin["p"] for pin in source.get("prsp", []))]
    rods = [LineString([pin["h"], pin["t"]]) for pin in pins]
    bars = [LineString([magnet["p"]["h"], magnet["p"]["t"]]) for magnet in source.get("mag", [])]
    heads = [rod.interpolate(HEAD_RADIUS if i < len(source.get("p", [])) else 0) for i, rod in enumerate(rods)]

    drawn = [walls.buffer(RADIUS), *(head.buffer(HEAD_RADIUS) for head in heads), *(bar.buffer(RADIUS) for bar in bars)]
    hidden = unary_union(drawn).intersection(covered(source["sz"][1], entries))
    if not hidden.is_empty:
        yield f"something is hidden at {[round(side) for side in hidden.bounds]}"

    if not all(0 <= source["bp"][0] + end <= source["sz"][0] for end in TRUCK):
        yield "the truck is partly off the screen"

    is_closed = [True] * len(source.get("p", [])) + [pin["o"] for pin in source.get("prsp", [])]
    for head, own, closed in zip(heads, rods, is_closed):
        place = [round(head.x), round(head.y)]
        if any(rod is not own and rod.distance(head) < FINGER for rod in rods + bars):
            yield f"the head at {place} is too near another control"
        tail = Point(own.coords[1])
        if closed and min(other.distance(tail) for other in [walls, *rods] if other is not own) > RADIUS + 2:
            yield f"the pin with its head at {place} ends in the air"
        if walls.distance(head) < HEAD_RADIUS + RADIUS - 6:
            yield f"the head at {place} is under a wall"

    if source["sz"][1] > SCREEN[1]:
        controls = [*(head.buffer(HEAD_RADIUS) for head in heads), *(bar.buffer(RADIUS) for bar in bars)]
        controls += [rod.buffer(PIN_RADIUS) for rod in rods[len(source.get("p", [])) :]]
        controls += [Point(bomb).buffer(BOMB_RADIUS) for bomb in source.get("bomb", [])]
        low, high = UNDER_THE_TITLE
        under = unary_union(controls).intersection(box(0, low, source["sz"][0], high))
        if not under.is_empty:
            yield f"a control or bomb starts under the title, at {[round(side) for side in under.bounds]}"

    solid = unary_union(
        [walls.buffer(RADIUS), *(rod.buffer(PIN_RADIUS) for rod, closed in zip(rods, is_closed) if closed)]
    )
    starts = [(Point(bomb), BOMB_RADIUS) for bomb in source.get("bomb", [])]
    for group in source["b"]:
        (x, y), jitter = group["p"], 20 if group["n"] > 1 else 0.1
        starts.append((box(x - jitter, y - jitter, x + jitter, y + jitter), group["max"]))
    for start, radius in starts:
        if solid.distance(start) < radius - 1:
            yield f"what starts at {start.centroid.coords[0]} is inside a wall or pin"


def faults_of_order(sources):
    uses = defaultdict(list)
    for label, source in sources.items():
        if label.startswith("classic/"):
            uses[source["machine"]].append(int(label[-3:]))
    for machine, numbers in uses.items():
        if len(numbers) > MOST_USES or any(np.diff(numbers) < LEAST_APART):
            yield f"classic: the {machine} comes too often, in {numbers}"


def faults(sources):
    for label, source in sources.items():
        for fault in faults_of_level(source, entries=label.startswith(("classic/", "stage/"))):
            yield f"{label} ({source['name']}, {source['machine']}): {fault}"
    yield from faults_of_order(sources)
