"""A town of canals, with vineyards behind it and the lagoon in front."""

from ..landmarks import *
from ..plan import *

HILLS, GROVE, CANAL, QUAY, PIAZZA, GRAVEL = "#C9E69A", "#AEDB8A", "#4FCBDD", "#FFF6E8", "#C4C0DE", "#FBF0D5"


def _countryside(city):
    groves = [blob(*on_screen(*place), radius, i)
              for i, (*place, radius) in enumerate(((-28, -42, 9), (30, -44, 8), (34, -1, 6), (-33, -8, 6), (2, -53, 6)))]
    bends = ((5, -24), (9, -32), (-1, -37), (-13, -39), (-12, -47), (-20, -58))
    city.paint(grown(groves, 0, GROVE), grown(winding(*bends), 0.8, GRAVEL))
    for a, b in zip(bends[1:3], bends[2:]):
        for share in spread(0, 1, 4):
            across, down = between(a, b, share)
            city.put("tree_9", *on_screen(across + 1.6, down - 1.5))
    for (across, down), size, soil, crop in (((19, -30), (7, 6), "#D9B080", "#5DBB63"),
                                             ((26.5, -26), (7, 6), "#B9D98A", "#AE8CF5"),
                                             ((9, -45), (8, 6), "#A5D47F", "#FFD23F"),
                                             ((-25, -33), (6, 6), "#D9B080", "#5DBB63"),
                                             ((-32, 4), (5, 5), "#B9D98A", "#AE8CF5")):
        field(city.ground, *on_screen(across, down), *size, soil, crop, dotted=True)
    farmhouse(city.ground, *on_screen(13, -28))
    aqueduct(city.ground, *on_screen(17, -40), 8)


def _canals(city):
    coast = polygon([on_screen(*place)
                     for place in ((-60, 12), (-36, 17), (-24, 14), (-8, 17), (10, 10), (28, 13), (38, 19), (60, 14), (90, 90),
                                   (-90, 90))], r=99)
    canals = surrounds(city.blocks, 4, 2.5)
    city.paint(grown(canals, 1, QUAY), grown(coast, 1, GRAVEL), grown(canals, 0, "#D99A7C"),
               grown(canals, 0, CANAL, x=0.3, y=0.3), grown(coast, 0, CANAL))
    for block in city.blocks:
        joints = "".join(f"M{block.u + i} {block.v}v{BLOCK}M{block.u} {block.v + i}h{BLOCK}" for i in range(1, BLOCK))
        city.paint(group(block.square(1.15, 0.8, "#B5F0F2"), x=0.5, y=0.5),
                   [group(block.square(1, 0.7, "#DD8F70"), x=drop, y=drop) for drop in (0.4, 0.2)],
                   block.square(1, 0.7, QUAY), block.square(0.1, 0.3, PIAZZA), line(joints, "#B6B2D5", 0.05))
    for i, block in enumerate(city.blocks):
        far_left, far_right, _, near_left = block.around(2.5, 7)
        arched_bridge(city.ground, *far_left, "left")
        arched_bridge(city.ground, *far_right, "right")
        city.put("boat_1", near_left[0] + (4.2 if i % 2 else -4), near_left[1] + 0.3)

    islets = [blob(*on_screen(*place), radius, i)
              for i, (*place, radius) in enumerate(((12, 33, 3.8), (-14, 40, 2.6), (27, 47, 3), (-32, 30, 2.2)))]
    city.paint(grown(islets, 2, "#68D8E4"), grown(islets, 0.8, "#B5F0F2"), grown(islets, 0.4, GRAVEL), grown(islets, 0, GROVE))
    farmhouse(city.ground, *on_screen(11, 31.4))
    first = city.blocks[0]
    pier(city.ground, first.u + 9, first.v + BLOCK + 1, 5)


def plan():
    city = Plan(sheet=2, colour=HILLS, apron="#A9A5CC", sky="#C4E4FF",
                landmarks=("bell_tower", "house_italy_red_middle", "coffee"), base_price=45)
    city.block(-9.5, 19, ("house_italy_yellow", 5.5, 10), ("coffee", 10, 10), ("house_italy_green", 10, 5),
               ("bakery", 0, 9), ("house_italy_purple", 10, 0), ("house_italy_orange_middle", 5, 0))
    city.block(9.5, 9.5, ("spire_room_1", 10, 10), ("gift_shop", 5, 10), ("house_italy_purple", 0, 10),
               ("bookstore", 9, 4.5), ("house_italy_red_middle", 9, 0), ("house_italy_yellow_middle", 0, 2))
    city.block(-9.5, 0, ("house_italy_green", 0, 10), ("coffee", 10, 6.5), ("bank", 5, 10),
               ("house_italy_yellow_middle", 10, 0), ("house_italy_red_middle", 0, 2.5), ("italy_hotel", 5, 0),
               ("build_fountain", 4.5, 4.5))
    city.block(9.5, -9.5, ("spire_room_1", 10, 5), ("house_italy_yellow", 0, 10), ("bakery", 5, 9),
               ("house_italy_orange_middle", 0, 4.5), ("spire_room_2", 10, 0), ("spire_room_2", 4.5, 0))
    city.block(-9.5, -19, ("gift_shop", 0, 10), ("bank", 10, 0), ("house_italy_red_middle", 0, 5),
               ("italy_hotel", 5, 0), ("bell_tower", 0, 0), ("build_fountain", 6.5, 6.5))
    _countryside(city)
    _canals(city)

    rose = circle(0, 0, 1.8, QUAY) + polygon(star_points(1.7, 0.8, 8), "#E08A6C")
    city.yards((rose, ("fountain_1", 0, 0), ("men_9_left", 1.2, 0.6), ("potted_plant_4", -1.5, 1.3)),
               (rect(-1.7, -1.7, 3.4, 3.4, QUAY, 0.4) + rect(-1.5, -1.5, 3, 3, GROVE, 0.3), ("tree_12", -0.7, -0.7),
                ("tree_11", 0.9, 0), ("chair_2", -0.3, 1.1)),
               (circle(0, 0, 1.8, QUAY), ("chair_3", -0.8, 0.6), ("chair_3", 0.7, -0.8), ("men_10_front", 0.8, 0.8)),
               (circle(0, 0, 1.6, GROVE), ("tree_13", -0.8, -0.2), ("tree_9", 0.3, -1), ("trolley_2", 0.7, 0.9)))
    city.furnish_streets("light_5", "tree_9", "billboard_5", "potted_plant_2", "potted_plant_3", "tree_13", "tree_9", "chair_2",
                         "potted_plant_5", "billboard_6", "tree_11", "potted_plant_4")
    city.populate((8, 9, 10), ("potted_plant_2", "potted_plant_3", "vending_3", "potted_plant_5"))
    city.scatter("tree_10 tree_10 tree_11 tree_9", [GROVE], 110, 2, 0.8)
    city.scatter("tree_9 tree_12 tree_10 tree_9 tree_13", [HILLS], 100, 2.6, 1.4)
    city.scatter("boat_1", [CANAL], 8, 12, 2.2)
    city.texture(CANAL, 0.16, line("M-20-2q5 7 11 0q5 7 11 0", "#9BE8F2", 3), line("M-6 2h22", "#9BE8F2", 3))
    city.texture(HILLS, 0.28, line("M-6 4l-3-7M0 4v-9M6 4l3-7", "#A9D47F", 3),
                 [circle(x, y, 3, "#FF6B5E") for x, y in ((-14, 3), (2, -5), (14, 5))])
    city.clouds((18, -49), (-22, -47), (-25, 45), (32, 30), (3, 47), (-35, -22))
    return city
