"""The types of buildings and scenery. A type's number is its place in these lists, as in game/city/CityTypes.cpp."""

from .buildings import desert, fountains, island, italy, town
from .house import Plot
from .people import SIDES

BUILDING_NAMES = """
    apartment gas hamburg house_blue house_cyan house_red house_yellow residential_blue residential_green
    residential_orange residential_red shop villa gym hotel office apartment_2 community_blue community_red
    community_yellow football supermarket tower bar wooden_house_red wooden_house_yellow wooden_house_blue seaside_shop
    food_store thatched_cottage build_fountain build_fountain_2 seaside_shop_2 cinema cake_shop beverage_store lighthouse
    barber_shop gazebo desert_hotel desert_dwellings1 desert_dwellings2 temple desert_store stall dining_room shrine
    hospital bakery bookstore house_italy_yellow house_italy_green house_italy_purple house_italy_yellow_middle
    house_italy_orange_middle house_italy_red_middle bank bell_tower coffee italy_hotel gift_shop spire_room_1
    spire_room_2""".split()


def series(stem, first, last):
    return [f"{stem}_{number}" for number in range(first, last + 1)]


FIRST_OBJECT_TYPE = 65535
OBJECT_NAMES = [
    *(f"{folk}_{side}" for folk in series("men", 1, 10) for side in SIDES), *series("cloud", 0, 2), *series("shadow", 0, 2),
    *series("animal", 1, 2), *series("bone", 1, 2), *series("cactus", 1, 3), "chair", "fountain_1", *series("img_stone", 1, 2),
    "img_tube", *series("island_tree", 1, 2), *series("light", 1, 4), *series("object_island", 1, 13), *series("plant", 1, 2),
    "tauren", "trash", *series("tree", 1, 13), "ashcan_0", *series("billboard", 0, 6), *series("boat", 0, 1),
    *series("carpet", 0, 3), *series("chair", 0, 3), "light_5", "mail_0", *series("potted_plant", 0, 5), *series("trolley", 0, 2),
    *series("vending", 0, 3), "wooden_bridge_0", *series("cactus", 4, 5), *series("palm_tree", 0, 1),
    *series("stone_pillar", 0, 2),
]

_RECIPES = {**town.BUILDINGS, **island.BUILDINGS, **desert.BUILDINGS, **italy.BUILDINGS, **fountains.BUILDINGS}
_TOP_LEVELS = {"hotel": 4, "football": 9, "supermarket": 9, "tower": 4, "bar": 4}
_LARGE = "hotel football supermarket bar shrine".split()
_MEDIUM = """apartment villa apartment_2 food_store build_fountain build_fountain_2 barber_shop desert_hotel dining_room
    hospital bakery bookstore""".split()
PLOT_CELLS = (4, 6, 5)  # The side of each of the three empty plots, by the number in its picture's name.


def top_level(name):
    return _TOP_LEVELS.get(name, 2)


def plot_cells(name):
    return PLOT_CELLS[1 if name in _LARGE else 2 if name in _MEDIUM else 0]


def model(name, level):
    plot = Plot(plot_cells(name))
    _RECIPES[name](plot, level)
    return plot
