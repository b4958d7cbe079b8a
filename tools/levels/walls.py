"""From hollows to wall lines, and from lines to as few Bezier segments as will follow them."""

import numpy as np
from shapely.geometry import LineString, Point
from shapely.ops import linemerge, nearest_points, unary_union

from shapes import SMOOTH, line

RADIUS = 12  # Half a wall's thickness.
SHARPEST = 18  # A pipe that bends more tightly folds over itself.
SNAP = 30
SPACING = 3  # Between the points that a curve is fitted to.
TOLERANCE = 0.3
MOST_TURN = np.radians(100)  # In one segment, whose body is only nine straight links.


def lines_of(geometry):
    return list(getattr(geometry, "geoms", [geometry]))


def blow(hollows):
    """The union of the hollows with every corner rounded, and the lines of its walls."""
    area = unary_union([hollow.area for hollow in hollows if not hollow.solid])
    area = area.difference(unary_union([hollow.area for hollow in hollows if hollow.solid]))
    area = area.buffer(SHARPEST, SMOOTH).buffer(-SHARPEST - 30, SMOOTH).buffer(30, SMOOTH)
    mouths = unary_union([hollow.mouth for hollow in hollows if hollow.mouth])
    return area.difference(mouths), lines_of(linemerge(lines_of(area.boundary.difference(mouths))))


def partition(path, others):
    """A free wall. An end that comes near another wall is carried on to its middle."""
    points = list(line(path).coords)
    walls = unary_union(others)
    for end, inner in ((0, 1), (-1, -2)):
        if walls.distance(Point(points[end])) < SNAP:
            outwards = np.subtract(points[end], points[inner])
            met = crossing(walls, np.array(points[end]), outwards / np.linalg.norm(outwards), -2 * SNAP, 2 * SNAP)
            points[end] = tuple(met if met is not None else nearest_points(walls, Point(points[end]))[0].coords[0])
    return LineString(points)


def crossing(walls, start, heading, back, ahead):
    """Where the line through `start` meets a wall, as near to `start` as can be within these distances; or None."""
    hits = walls.intersection(LineString([start + heading * back, start + heading * ahead]))
    return None if hits.is_empty else np.array(nearest_points(hits, Point(start))[0].coords[0])


def basis(t):
    return np.stack([(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t**2 * (1 - t), t**3], axis=1)


def fit_segment(points, leaving, arriving):
    """The cubic with these end tangents that is nearest to the points, and how far it strays."""
    t = np.linspace(0, 1, len(points))
    reach = len(points) * SPACING
    for _ in range(6):
        b = basis(t)
        rest = points - np.outer(b[:, 0] + b[:, 1], points[0]) - np.outer(b[:, 2] + b[:, 3], points[-1])
        pulls = np.stack([np.outer(b[:, 1], leaving).ravel(), np.outer(b[:, 2], -arriving).ravel()], axis=1)
        handles = np.clip(np.linalg.lstsq(pulls, rest.ravel(), rcond=None)[0], reach * 0.15, reach * 0.6)
        cubic = np.array([points[0], points[0] + leaving * handles[0], points[-1] - arriving * handles[1], points[-1]])
        miss = b @ cubic - points
        speed = 3 * np.stack([(1 - t) ** 2, 2 * t * (1 - t), t**2], axis=1) @ np.diff(cubic, axis=0)
        t = np.clip(t - (miss * speed).sum(axis=1) / (speed * speed).sum(axis=1), 0, 1)
    return cubic, np.linalg.norm(basis(t) @ cubic - points, axis=1).max()


def to_bezier(wall):
    """The 3k + 1 points of a smooth curve along the line."""
    count = max(4, round(wall.length / SPACING))
    points = np.array([wall.interpolate(i / count, normalized=True).coords[0] for i in range(count + 1)])
    tangents = np.gradient(points, axis=0)
    if wall.is_ring:
        tangents[0] = tangents[-1] = points[1] - points[-2]
    tangents /= np.linalg.norm(tangents, axis=1)[:, None]
    turned = np.concatenate([[0], np.cumsum(np.arccos(np.clip((tangents[1:] * tangents[:-1]).sum(axis=1), -1, 1)))])

    def segment(start, end):
        return fit_segment(points[start : end + 1], tangents[start], tangents[end])

    curve, start = [points[0]], 0
    while start < count:
        good, bad = min(start + 3, count), count + 1
        while bad - good > 1:
            end = count if bad > count else (good + bad) // 2
            fits = turned[end] - turned[start] < MOST_TURN and segment(start, end)[1] < TOLERANCE
            good, bad = (end, bad) if fits else (good, end)
        if 0 < count - good < 4:
            good = count if count - start < 8 else count - 4
        curve += list(segment(start, good)[0][1:])
        start = good
    return curve
