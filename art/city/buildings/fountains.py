"""The two fountains, which any city may have, and the jet that plays on them.

The game puts the jet a fixed way above the middle of the picture, so these pictures have a fixed height and each level
has its spout at a fixed one.
"""

from ..props import *

PICTURE_HEIGHT = 260
JET_ABOVE_MIDDLE = (30, 30, 50)  # By level.
JET_SHIFT, JET_SCALE = -36, 0.6  # How the game places the jet's picture.
JET_FRAMES = 3


def _spout_height(m, level):
    m.height = PICTURE_HEIGHT
    return (PICTURE_HEIGHT / 2 + JET_ABOVE_MIDDLE[level] - m.foot()) / RISE


def _water(x, y, z, radius):
    return lying((x, y, z), circle(0, 0, radius, darken(WATER, 0.14)), circle(0.4, 0.4, radius - 0.6, WATER),
                 ring(0, 0, radius * 0.65, WHITE, 0.45, stroke_dasharray="3 2", opacity=0.7))


def _bowl(m, radius, foot, z, colour):
    bowl = m.turned(25, 25, [(2.4, foot), (1.3, foot + 1), (1.3, z - 2.4), (radius * 0.8, z - 1.2), (radius, z)], colour)
    bowl.append(_water(25, 25, z, radius - 0.7))


def round_fountain(m, level):
    m.ground(LAWN, WHITE)
    spout, radius = _spout_height(m, level), 11 + 2.5 * level
    m.floor(circle(25, 25, radius + 4, STONE), rect(21, 1.2, 8, 47.6, STONE), rect(1.2, 21, 47.6, 8, STONE))
    basin = m.turned(25, 25, [(radius, 0), (radius, 2), (radius + 0.6, 2.1), (radius + 0.6, 3)], "#DCE4F7", cap=WHITE)
    basin.append(_water(25, 25, 3, radius - 1.2))
    foot = 3
    for bowl_radius, z in ((), ((7.5, 8),), ((9.5, 8), (6, 13.5)))[level]:
        _bowl(m, bowl_radius, foot, z, "#DCE4F7")
        foot = z
    _bowl(m, 3.4, foot, spout, GOLD if level == 2 else "#DCE4F7")
    for x, y in ((3, 38), (38, 3), (38, 38))[:3 * bool(level)]:
        flower_bed(m, x + 1, y + 1, 8, 8)
    if level == 2:
        for x, y in ((5, 33), (33, 5)):
            lamp(m, x, y, arms=(-2, 2))


def tiled_fountain(m, level):
    m.ground("#FBEBD5", WHITE, joints=5)
    spout, half = _spout_height(m, level), 10 + 3 * level
    basin = m.box(25 - half, 25 - half, 2 * half, 2 * half, 3, TEAL, top=WHITE).band(1.1, 0.8, WHITE)
    basin.on_top(rect(1.4, 1.4, 2 * half - 2.8, 2 * half - 2.8, darken(WATER, 0.14), 1),
                 rect(2.2, 2.2, 2 * half - 3.6, 2 * half - 3.6, WATER, 1),
                 ring(half, half, half * 0.68, WHITE, 0.45, stroke_dasharray="3 2", opacity=0.7))
    foot = basin.peak
    if level:
        plinth = m.box(19, 19, 12, 12, 3.5, "#4472DD", z=foot, top=WHITE).band(1.3, 0.8, WHITE)
        foot = plinth.on_top(rect(1, 1, 10, 10, WATER, 1)).peak
    if level == 2:
        _bowl(m, 6.5, foot, 12.5, GOLD)
        foot = 12.5
        for dx, dy in ((-1, 1), (1, -1), (1, 1)):
            m.figure(25 + 11.5 * dx, 25 + 11.5 * dy, 3, 8, group(emblem("fish", 8), y=-3.6, rotate=70), z=basin.peak,
                     shadow=False)
    _bowl(m, 3.4, foot, spout, GOLD)
    for x, y in ((5, 45), (45, 5), (45, 45))[:2 + level]:
        pot(m, x, y, 1.4, "#4472DD", PINK)


def jet(frame):
    """Drawn to the right of the picture's middle, by as much as the game moves it to the left."""
    def arc(reach):
        points = [(reach * t, -250 * t + (300 - abs(reach) * 0.2) * t * t) for t in (i / 14 for i in range(15))]
        return join(line(points, "#9FE6FF", 8, opacity=0.75),
                    line(points, WHITE, 5, stroke_dasharray="9 15", stroke_dashoffset=-8 * frame))

    plume = line([0, 0, 0, -72 - 5 * (frame % 2)], "#C9F2FF", 12) + circle((-7, 8, 0)[frame], -88 - 4 * frame, 5, WHITE)
    return svg(320, 220, group([arc(reach) for reach in (-82, -44, 44, 82)], plume, x=-JET_SHIFT / JET_SCALE), centred=True)


BUILDINGS = {"build_fountain": round_fountain, "build_fountain_2": tiled_fountain}
