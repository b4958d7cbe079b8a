"""An island ringed by beaches, with a footbridge to the lighthouse rock."""

from ..landmarks import *
from ..plan import *

SEA, SHELF, LAGOON, BEACH, JUNGLE, BOARDS = "#43B9F2", "#58CDF3", "#8BE6EF", "#FFEBB5", "#8FDF8F", "#F0C48C"


def plan():
    city = Plan(sheet=1, colour=SEA, apron="#6FCB7F", sky="#A8ECFF",
                landmarks=("lighthouse", "wooden_house_yellow", "beverage_store"), base_price=30)
    city.block(7, 20, ("thatched_cottage", 10, 5), ("wooden_house_red", 5, 10), ("beverage_store", 10, 10),
               ("seaside_shop", 0, 10), ("wooden_house_blue", 10, 0), ("wooden_house_yellow", 3, 0))
    city.block(-9, 8, ("seaside_shop_2", 5.5, 10), ("cake_shop", 10, 10), ("wooden_house_yellow", 10, 0),
               ("barber_shop", 0, 9), ("food_store", 0, 2), ("cinema", 5.5, 0), ("build_fountain_2", 6.5, 4.5))
    city.block(8, -4, ("wooden_house_blue", 0, 10), ("thatched_cottage", 10, 0), ("beverage_store", 0, 5),
               ("wooden_house_red", 5, 0), ("cinema", 0, 0), ("bar", 7.5, 7))
    rock = city.block(-10.8, -19.4, ("gazebo", 9.5, 9.5), ("seaside_shop", 3, 10), ("cake_shop", 10, 3), ("lighthouse", 3, 3))

    shores = [blob(*block.middle, 11.8 if block is not rock else 9.6, i, 2.7, 0.045) for i, block in enumerate(city.blocks)]
    greens = [blob(*block.middle, 8.9 if block is not rock else 7.9, i + 1, 4.5, 0.02) for i, block in enumerate(city.blocks)]
    for i, (across, down,
            radius) in enumerate(((-17, 33, 3.4), (19, -33, 4.2), (-31, -4, 3), (31, 40, 3.6), (-15, -40, 3.2), (2, 47, 2.4))):
        shores.append(blob(*on_screen(across, down), radius, i, wobble=0.1))
        greens.append(blob(*on_screen(across, down - 0.3), radius - 1.5, i, wobble=0.1))
    city.paint(grown(shores, 3.6, SHELF), grown(shores, 1.6, LAGOON), grown(shores, 0.55, WHITE), grown(shores, 0.28, "#F5D896"),
               grown(shores, 0, BEACH),
               grown(greens, 0, "#6FC878", x=0.2, y=0.2), grown(greens, 0, JUNGLE))

    walks = "".join(f"M{block.u - 0.9} {block.v - 0.9}h{BLOCK + 1.8}v{BLOCK + 1.8}h{-BLOCK - 1.8}Z" for block in city.blocks[:3])
    start, span = city.blocks[2], rock.v + 9
    walks += f"M{start.u - 0.9} {span}H{start.u - 4}"
    city.paint(line(walks, BARK, 1.4, transform="translate(.1 .1)"), line(walks, BOARDS, 1.4),
               line(walks, "#DDAA6C", 1.3, stroke_dasharray="0.05 0.35", stroke_linecap="butt"))
    city.put("wooden_bridge_0", start.u - 6.5, span, FLAT_Z)
    first = city.blocks[0]
    pier(city.ground, first.u + 6, first.v + BLOCK + 1.6, 8)
    city.put("trolley_1", first.u + 8.4, first.v + BLOCK + 2.6)
    city.put("boat_0", first.u + 8.6, first.v + BLOCK + 8)
    city.put("object_island_12", *on_screen(-16, 34.8))
    for i, (du, dv) in enumerate(((0, 3.5), (1, 7.5), (7.5, 1), (12.5, 1.5), (1.2, 12.5))):
        city.put(f"island_tree_{i % 2 + 1}", rock.u + du, rock.v + dv)
    whale(city.ground, *on_screen(16, -22))

    city.yards((circle(0, 0, 1.7, BEACH), ("island_tree_1", -1, -0.6), ("chair_0", 0.2, 0.8), ("plant_2", 1.3, -1)),
               (grown(blob(0, 0, 1.4, 1), 0.25, BEACH) + grown(blob(0, 0, 1.4, 1), 0, LAGOON), ("island_tree_2", -1.3, -1.4),
                ("object_island_7", 0.2, 0.2), ("plant_2", -1.5, 1.2)))
    city.furnish_streets("light_3", "billboard_3", "plant_2", "light_3", "object_island_3", "plant_2", "plant_2", "light_3",
                         "plant_2")
    city.populate((4, 5), ("plant_2", "vending_2", "object_island_6", "plant_2"))
    city.scatter("object_island_5", [BEACH], 2, 2, 0.9, where=lambda across, down: down > 12)
    city.scatter("object_island_1 island_tree_1 object_island_2 object_island_8 island_tree_2 object_island_4 "
                 "object_island_1 object_island_9 men_4_front object_island_6 men_5_right", [BEACH], 75, 1.9, 0.6)
    city.scatter("island_tree_1 plant_2 island_tree_2", [JUNGLE], 22, 1.6, 0.5,
                 where=lambda *place: not city.is_in_block(*on_screen(*place)))
    city.scatter("plant_2", [JUNGLE], 12, 2, 0.5)
    city.scatter("object_island_7 object_island_13 boat_0", [LAGOON, SHELF], 18, 5, 1)
    city.scatter("object_island_11 object_island_10 object_island_13", [SEA], 30, 7, 1.5)
    wave = "q5 7 11 0q5 7 11 0"
    city.texture(SEA, 0.16, line(f"M-20-2{wave}", "#8ADBFA", 3), line(f"M-4 0{wave}", "#CFF3FF", 3))
    city.clouds((17, -42), (-28, -36), (-28, 27), (31, -14), (14, 42), (-12, 50))
    return city
