"""A caravan town between an oasis and the pyramids."""

from ..landmarks import *
from ..plan import *

SAND, STREET, COURT, OASIS = "#FBD78E", "#FFF0CC", "#D4906A", "#9ADB88"


def _surroundings(city):
    for i, place in enumerate(((-20, -38), (22, -24), (-30, -22), (26, 44), (-4, 45), (33, 6), (-31, 44), (30, -47), (-12, -50),
                               (-33, -2), (17, 37), (8, -47), (-22, 52), (34, -32))):
        dune(city.ground, *on_screen(*place), 380 + i % 3 * 90, SAND)
    for across, down, cells in ((8, -33, 9), (17.5, -29, 6), (-1, -39, 5)):
        pyramid(city.ground, *on_screen(across, down), cells)
    for place in ((-18, -28), (30, 28), (-33, -46)):
        outcrop(city.ground, *on_screen(*place))
    lakes = [blob(*on_screen(across, down), radius, i, wobble=0.13)
             for i, (across, down, radius) in enumerate(((-13, 27, 4.8), (-6, 31.5, 3.2), (25, -11, 2.6)))]
    trail = winding((9, 24), (9, 34), (0, 39), (-14, 39), (-24, 41), (-46, 38))
    city.paint(grown(trail, 0.9, STREET), grown(lakes, 3.1, "#D5E08A"), grown(lakes, 2.4, OASIS), grown(lakes, 0.4, STREET),
               grown(lakes, 0, "#7FE3EA"),
               [grown(blob(*on_screen(-13, 27), 3.3, 0, wobble=0.13), 0, "#45CBE6")])
    camp(city.ground, *on_screen(15, 31), "#E5485F")
    camp(city.ground, *on_screen(19, 29), "#4472DD")
    for i in range(4):
        city.put("animal_1", *on_screen(-13 + 2.6 * i, 39.4 - 0.1 * i))
    city.put("men_6_right", *on_screen(-3, 38.8))
    for i, name in enumerate(("stone_pillar_0", "stone_pillar_1", "stone_pillar_0", "stone_pillar_0", "stone_pillar_1")):
        city.put(name, *on_screen(11 + 1.8 * i, -20.5 + 0.9 * i))


def plan():
    city = Plan(sheet=1, colour=SAND, apron="#BF7A58", sky="#FFD9A8", landmarks=("shrine", "desert_dwellings2", "stall"),
                base_price=40)
    city.block(9, 15, ("desert_dwellings1", 10, 5), ("stall", 10, 10), ("desert_dwellings2", 5, 10),
               ("desert_store", 0, 10), ("desert_dwellings1", 10, 0), ("dining_room", 3.5, 0))
    city.block(-9, 6, ("stall", 10, 5), ("desert_dwellings2", 10, 0), ("desert_dwellings1", 5.5, 10),
               ("desert_store", 5.5, 0), ("hospital", 0, 9), ("desert_hotel", 0, 2))
    city.block(9, -3, ("stall", 10, 10), ("desert_dwellings2", 0, 10), ("desert_store", 5, 10),
               ("desert_dwellings1", 0, 2), ("temple", 10, 0), ("desert_dwellings2", 5, 0), ("build_fountain_2", 4.5, 4.5))
    city.block(-9, -12, ("desert_dwellings1", 10, 0), ("dining_room", 0, 9), ("temple", 10, 5), ("shrine", 1.5, 1.5),
               ("build_fountain_2", 6, 9))
    _surroundings(city)

    streets = surrounds(city.blocks, 3, 2)
    city.paint(grown(streets, 0.3, "#E8B472", x=0.1, y=0.1), grown(streets, 0.3, "#F5CC90"), grown(streets, 0, STREET))
    for block in city.blocks:
        for side, (u, v) in enumerate(block.around(2, 0)):
            stones = [rect(at + row * 0.5, row * 0.6 - 0.55, 0.8, 0.45, "#F7DFB0", 0.15) for at in range(0, BLOCK, 2)
                      for row in (0, 1)]
            city.paint(group(stones, x=u, y=v, rotate=0 if side % 2 else 90))
        city.paint(group(block.square(1, 0.8, "#B8744E"), x=0.16, y=0.16), block.square(1, 0.8, "#22C3CB"),
                   block.square(0.85, 0.7, COURT))
    city.yards((rect(-1.7, -1.7, 3.4, 3.4, OASIS, 0.5), ("palm_tree_0", -0.8, -0.7), ("palm_tree_1", 1, -0.5),
                ("cactus_5", -0.4, 1)),
               (None, ("carpet_0", -0.9, -0.8), ("carpet_1", 0.8, -0.8), ("carpet_3", -0.9, 0.5), ("men_7_front", 0.4, 0.3),
                ("potted_plant_0", 1.3, 1)),
               (rect(-1.5, -1.5, 3, 3, STREET, 0.3) + rect(-1.2, -1.2, 2.4, 2.4, "#45CBE6", 0.2), ("palm_tree_1", -1.7, -1.7),
                ("potted_plant_1", 1.7, -1.5), ("potted_plant_1", -1.5, 1.7)),
               (circle(0, 0, 1.7, STREET), ("stone_pillar_2", -0.3, -0.3), ("carpet_2", 0, 1.1), ("animal_2", 1.4, -0.6)))
    city.furnish_streets("light_4", "billboard_4", "palm_tree_1", "potted_plant_0", "cactus_4", "cactus_5", "potted_plant_0",
                         "cactus_4", "light_4")
    city.populate((6, 7), ("potted_plant_0", "potted_plant_1", "cactus_3"))
    for block in city.blocks:
        city.put("animal_1", *block.around(2, 6)[3])
    city.scatter("chair_1 cactus_2 potted_plant_0", [COURT], 8, clearance=0.6)
    city.scatter("palm_tree_0 palm_tree_1 cactus_5 palm_tree_0 palm_tree_1 animal_2 palm_tree_0", [OASIS], 34, 1.6, 0.4)
    city.scatter("cactus_1 img_stone_2 cactus_2 cactus_3 bone_1 cactus_1 cactus_4 cactus_5 "
                 "img_stone_2 cactus_2 bone_2 cactus_1 tauren", [SAND], 170, 3, 1.3)
    city.texture(SAND, 0.22, line("M-24 0q8-6 16 0t16 0t16 0", "#F2C575", 2.5),
                 [ellipse(x, y, 4, 2.4, "#EDBA6C") for x, y in ((-12, 2), (0, -4), (9, 4))])
    city.clouds((-14, -41), (27, -39), (-30, 14), (22, 49))
    return city
