"""Bakes the four cities from their plans: tile maps, placements, prices, and the sheets of buildings and scenery."""

from . import catalogue, objects, tiles
from .plan import *
from .plans import desert, island, italy, town

PLANS = (town, island, desert, italy)
FOLDER = "res/building/"
SHARED_SHEET = "city"
BLOCK_REFUND = 0.15  # The share of a block's cost that its reward gives back.
CARD = 216, 248
# Buildings of one city that live on another city's sheet, by sheet. The town's own would fill 3340 x 3016 texels, whose
# storage software GL clears in one call of 40 ms or more as the city opens; with its two largest elsewhere, each sheet
# of buildings is near 7 million texels, at the cost of a draw call or two where they stand.
LODGERS = {"supermarket": 2, "football": 2}


def _round_price(coins):
    return 5 * round(coins / 5)


def _prices(city, block_id, site):
    """A player earns about 25 coins a level without videos, so the dearest step is some six levels away."""
    top = catalogue.top_level(site.name)
    first = city.base_price * (1 + 0.15 * block_id) * (1 + 0.1 * (site.cells - 4))
    return [_round_price(first * (1 + level / top * (0.8 if top == 2 else 1.4))) for level in range(top + 1)]


def _rewards(city, city_id):
    blocks = []
    for block_id, block in enumerate(city.blocks):
        prices = [_prices(city, block_id, site) for site in block.sites]
        if city_id == block_id == 0:
            prices[0][0] = 0  # The tutorial offers it for free.
        refund = sum(map(sum, prices)) * BLOCK_REFUND * (3 if block is city.blocks[-1] else 1)
        blocks.append({"BlockId": block_id, "CoinRewards": 50 * math.ceil(refund / 50),
                       "Buildings": [{"CostType": 0, "UpgradePrices": steps} for steps in prices]})
    return {"CityId": city_id, "Blocks": blocks}


def _map_position(u, v, lower=0):
    x, y = to_pixels(u, v)
    return {"x": round((MAP_WIDTH / 2 + x) * tiles.MAP_SCALE), "y": round((MAP_HEIGHT / 2 - y - lower) * tiles.MAP_SCALE)}


def _placements(city, city_id):
    things = sorted(city.things, key=lambda thing: thing.u + thing.v)
    buildings = []
    for block_id, block in enumerate(city.blocks):
        for building_id, site in enumerate(block.sites):
            middle, foot = (site.u + site.cells / 2, site.v + site.cells / 2), Plot(site.cells).foot()
            buildings.append({**_map_position(*middle, foot), "z": depth_order(*middle),
                              "lockedOffY": round(foot * tiles.MAP_SCALE),
                              "cityId": city_id, "blockId": block_id, "buildingId": building_id,
                              "type": catalogue.BUILDING_NAMES.index(site.name),
                              "children": [i for i, thing in enumerate(things) if thing.owner is site]})
    scenery = [{**_map_position(thing.u, thing.v), "z": thing.z, "id": i,
                "type": catalogue.FIRST_OBJECT_TYPE + catalogue.OBJECT_NAMES.index(thing.name)} for i, thing in enumerate(things)]
    return {"buildings": buildings, "objects": scenery, "bgs": [{"type": 0, "color": city.colour}]}


def _tile_map(out, city):
    """The ground, and for each building the border and the doorstep that appear with it."""
    tile_set = tiles.TileSet()
    tile_set.add_layer("ground", tile_set.cut(city.finish(out)))
    width, height = 8 * tiles.WIDTH, 8 * tiles.HEIGHT
    details = {}
    for cells in catalogue.PLOT_CELLS:
        half = cells * CELL / 2
        border = rect(-half - 2.6, -half - 2.6, 2 * half + 6.6, 2 * half + 6.6, city.apron, 5)
        doorstep = [rect(-8, half + 2.6 + 3.2 * i, 7, 2.4, WHITE, 1, opacity=0.8) for i in range(2)]
        details[cells] = [tile_set.cut(out.render(svg(width, height, lying((0, 0, 0), art), centred=True)))
                          for art in (border, doorstep)]
    for block_id, block in enumerate(city.blocks):
        for building_id, site in enumerate(block.sites):
            x, y = to_pixels(site.u + site.cells / 2, site.v + site.cells / 2)
            for number, detail in enumerate(details[site.cells], 1):
                tile_set.add_layer(f"s{block_id}_b{building_id}_{number}", detail, x + (MAP_WIDTH - width) / 2,
                                   y + (MAP_HEIGHT - height) / 2)
    return tile_set


def _card(city):
    """Three landmarks at their top level, for the city list."""
    width, height = CARD
    scene = []
    for name, (x, y) in zip(city.landmarks, ((108, 128), (50, 162), (164, 170))):
        plot = catalogue.model(name, catalogue.top_level(name))
        scale = min(0.44, (y - 12) / (plot.size * RUN / 2 - plot.top()))
        scene.append(group(group(plot.drawing(), y=-plot.size * RUN / 2), x=x, y=y, scale=scale))
    return svg(width, height,
               clip(rect(0, 0, width, height, r=26), rect(0, 0, width, height, linear(city.sky, WHITE)), cloud(36, 52, 60),
                    cloud(184, 36, 46),
                    ellipse(width / 2, 230, 260, 140, city.colour), scene))


def _bake_sheets(out, cities):
    """What only the cities of one sheet show goes into that sheet, so that a city is drawn from few textures."""
    def sheet_of(name):
        users = {city.sheet for city in cities if any(item.name == name for item in city.sites + city.things)}
        if name in LODGERS:
            users = {LODGERS[name]}
        return out.sheet(FOLDER + (f"building-{users.pop()}" if len(users) == 1 else SHARED_SHEET), density=1)

    for name in catalogue.BUILDING_NAMES:
        for level in range(catalogue.top_level(name) + 1):
            sheet_of(name).add(f"building/{name}_{level}.png", catalogue.model(name, level).picture(), mesh=True)
    for name in catalogue.OBJECT_NAMES:
        sheet_of(name).add(f"object/{name}.png", objects.picture(name), trim=True)


def bake(out):
    cities = [module.plan() for module in PLANS]
    listed = []
    for city_id, city in enumerate(cities):
        folder = f"{FOLDER}city{city_id + 1}/"
        _tile_map(out, city).bake(out, folder)
        out.json(f"{folder}map.json", _placements(city, city_id))
        out.json(f"{folder}cityRewards.json", _rewards(city, city_id))
        out.picture(f"{folder}img_city.png", _card(city))
        listed.append({"name": str(city_id + 1), "resDir": folder, "w": tiles.COLUMNS, "h": tiles.ROWS})
    out.json(f"{FOLDER}cities.json", {"cities": listed})
    _bake_sheets(out, cities)
