"""A town among fields: suburbs by the river, and towers by the railway."""

from ..landmarks import *
from ..plan import *

MEADOW, WOODS, GARDEN, PAVEMENT = "#B4E9A8", "#9FDF9E", "#A3E39B", "#E6EBF8"


def _countryside(city):
    woods = [blob(*on_screen(*place), radius, i) for i, (*place, radius) in enumerate((
        (-26, -44, 11), (-31, 1, 8), (33, 20, 8), (-25, 50, 10), (28, -48, 9), (24, 52, 8), (-2, -52, 7), (35, -20, 6)))]
    river = winding((-46, 22), (-28, 28), (-16, 38), (2, 44), (22, 41), (46, 46))
    city.paint(grown(woods, 0, WOODS), grown(river, 2.9, "#F3EBC4"), grown(river, 2.3, "#8FDFFA"), grown(river, 1.6, WATER))
    for (across, down), size, soil, crop in (((17, -26), (7, 5), "#F7D774", "#FFE793"), ((25, -22), (6, 5), "#C99A6B", "#6FD07F"),
                                             ((-4, 35.5), (6, 3), "#8FD68A", "#FF8FA8"),
                                             ((-12, 30.5), (6, 4), "#F7D774", "#FFE793"),
                                             ((31, -5), (7, 6), "#C99A6B", "#FFA94D"),
                                             ((-31, -15), (6, 5), "#8FD68A", "#C9A4FF")):
        field(city.ground, *on_screen(across, down), *size, soil, crop, dotted=soil != "#F7D774")
    barn(city.ground, *on_screen(9, -30))
    windmill(city.ground, *on_screen(-19, 29))

    track = -43
    city.paint(rect(-90, track - 0.9, 140, 1.8, "#DDD3C6"),
               line([-90, track, "h140"], BARK, 1.3, stroke_dasharray="0.22 0.28", stroke_linecap="butt"),
               [line([-90, track + dv, "h140"], "#7C8BB5", 0.13) for dv in (-0.35, 0.35)])
    train(city.ground, -37, track)


def _streets(city, blocks):
    first, last = blocks[0], blocks[4]
    highways = [rect(first.u - 4, first.v, 3, 90), rect(last.u - 70, last.v + BLOCK + 1, 70, 3),
                rect(blocks[1].u + BLOCK, blocks[1].v - 4, 70, 3)]
    outlines = surrounds(blocks, 4, 3.4) + highways
    city.paint(grown(outlines, 0.7, darken(PAVEMENT, 0.08), x=0.1, y=0.1), grown(outlines, 0.7, PAVEMENT),
               grown(outlines, 0, ASPHALT))
    dashes = dict(stroke_dasharray="0.9 1.1", stroke_linecap="butt")
    city.paint(line([first.u - 2.5, first.v + BLOCK + 5, "v80M", last.u - 5, last.v + BLOCK + 2.5, "h-70M",
                     blocks[1].u + BLOCK + 5, blocks[1].v - 2.5, "h70"], WHITE, 0.16, **dashes))
    for block in blocks:
        for side, (u, v) in enumerate(block.around(2.5, 0)):
            zebra = [rect(at, across - 0.17, 1.1, 0.34, WHITE) for at in (0, BLOCK - 1.1) for across in spread(-1.4, 1.4, 5)]
            city.paint(group(line([2.55, 0, "h9"], WHITE, 0.16, **dashes), zebra, x=u, y=v, rotate=0 if side % 2 else 90))
        city.paint(group(block.square(1, 1.2, darken(PAVEMENT, 0.14)), x=0.14, y=0.14), block.square(1, 1.2, PAVEMENT),
                   block.square(0.08, 0.5, GARDEN))
    for i, block in enumerate(blocks):
        (u, v), (x, y) = block.around(2.9, 3 + i * 3 % 7)[2:]
        car(city.ground, u * CELL, v * CELL, BALL_COLOURS[i % 5], "y", WHITE if i == 2 else None)
        car(city.ground, (x + 1) * CELL, y * CELL - 13 * (i % 2), BALL_COLOURS[(i + 2) % 5], "x", CREAM if i == 4 else None)
        city.put("light_2", block.u - 0.5, block.v + BLOCK - 1.6)


def _park(city, park):
    u, v = park.middle
    pond = blob(u, v, 3.3, 2, wobble=0.12)
    city.paint(ring(u, v, 5.2, STONE, 0.9),
               line([u + 5.2, v, "h1.8M", u, v + 5.2, "v1.8M", u - 5.2, v, "h-1.8M", u, v - 5.2, "v-1.8"], STONE, 0.9,
                    stroke_linecap="butt"),
               grown(pond, 0.35, "#F3EBC4"), grown(pond, 0, WATER))
    boat(city.ground, u * CELL, v * CELL, RED, 12)
    for name, du, dv in (("chair", -2, -5.6), ("trolley_0", 4.6, 4.6), ("men_1_left", 5.2, 1.2), ("men_2_right", 1, 5.2),
                         ("tree_3", -5.6, -5.6), ("tree_3", 5.8, -5.4), ("tree_4", -5.6, 5.6)):
        city.put(name, u + du, v + dv)


def plan():
    city = Plan(sheet=0, colour=MEADOW, apron="#7FD083", sky=SKY, landmarks=("office", "residential_orange", "house_red"),
                base_price=20)
    city.block(-9.5, 17, ("house_red", 5, 10), ("house_blue", 0, 10), ("shop", 10, 10),
               ("house_yellow", 10, 5), ("house_cyan", 0, 5), ("hamburg", 10, 0), ("community_red", 5, 0))
    city.block(9.5, 7.5, ("gas", 10, 10), ("community_blue", 5.5, 10), ("gym", 10, 5),
               ("villa", 0, 9), ("residential_green", 10, 0), ("residential_orange", 0, 0), ("build_fountain", 4.5, 4))
    city.block(-9.5, -2, ("house_yellow", 10, 5), ("community_yellow", 10, 10), ("residential_red", 10, 0),
               ("residential_blue", 0, 3), ("apartment", 4.5, 0), ("supermarket", 1, 8))
    city.block(9.5, -11.5, ("hamburg", 0, 10), ("community_red", 10, 0), ("residential_blue", 5, 0),
               ("apartment_2", 0, 4.5), ("football", 7.5, 8))
    city.block(-9.5, -21, ("shop", 6.5, 10), ("office", 10, 0), ("hotel", 0, 8), ("office", 5, 0), ("tower", 0, 0),
               ("build_fountain_2", 6.5, 4.5))
    park = city.block(9.5, 26.5)

    _countryside(city)
    _streets(city, [*city.blocks, park])
    _park(city, park)
    city.yards((circle(0, 0, 1.5, "#8FD98C"), ("tree_2", -0.9, -0.7), ("tree_3", 1, -0.3), ("plant_1", -0.3, 1)),
               (circle(0, 0, 1.8, STONE) + circle(0, 0, 0.7, LAWN), ("tree_4", 0, 0), ("chair", -0.2, 1.3), ("trash", 1.3, 0.4)),
               (rect(-1.7, -1.7, 3.4, 3.4, "#F7E3B4", 0.6), ("img_tube", -0.4, -0.3), ("men_1_front", 0.8, 0.9),
                ("tree_6", -1.6, 1.5)),
               (grown(blob(0, 0.3, 1.2), 0.2, STONE) + grown(blob(0, 0.3, 1.2), 0, WATER), ("tree_5", -1.4, -1.3),
                ("img_stone_1", 1.2, -1), ("plant_1", -1.5, 1.4)))
    city.furnish_streets("light_1", "tree_6", "billboard_0", "mail_0", "trash", "billboard_1", "tree_6", "plant_1", "ashcan_0",
                         "tree_6", "billboard_2", "plant_1", "chair")
    city.populate((1, 2, 3), ("plant_1", "vending_0", "trash", "plant_1", "vending_1", "mail_0"))
    city.scatter("tree_6 plant_1 tree_5 plant_1", [GARDEN], 26, clearance=0.45)
    city.scatter("tree_7 tree_8 tree_2 tree_7 tree_1", [WOODS], 230, 1.7)
    city.scatter("tree_1 tree_5 plant_1 tree_4 tree_2 img_stone_1 tree_3 tree_6", [MEADOW], 130, 2.6, 1.3)
    city.texture(MEADOW, 0.3, line("M-6 4l-3-7M0 4v-9M6 4l3-7", "#8FD68A", 3),
                 [circle(x, y, 3, WHITE) for x, y in ((-14, 3), (2, -5), (14, 5))],
                 [circle(x, y, 3, "#FFE27A") for x, y in ((-10, -4), (8, 4))])
    city.clouds((20, -38), (-20, -37), (-30, 36), (33, 8), (6, 50), (-4, -49))
    return city
