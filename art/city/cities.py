"""Bakes the four cities from their plans: tile maps, placements, prices, and the sheets of buildings and scenery."""

import bisect
import functools
import itertools
import statistics

from . import catalogue, objects, tiles
from .plan import *
from .plans import desert, island, italy, town

PLANS = (town, island, desert, italy)
FOLDER = "res/building/"
SHARED_SHEET = "city"
BLOCK_REFUND = 0.15  # The share of a block's cost that its reward gives back.
CARD = 216, 248
# Of each sheet, as its pictures add up. Software GL clears a sheet's storage in the call that gives it, mipmaps
# included, which a frame cannot share out; nearly all of that is page faults of new memory, a few microseconds for each
# 4 KB page, so 2.7 million texels (some 3,500 pages) take 10 to 20 ms. The packer's waste and the edge of SHEET_EDGE
# texels that it repeats around each picture come on top.
SHEET_TEXELS = 2_700_000
SHEET_EDGE = 4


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


def _placements(city, city_id, copies):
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
                "type": catalogue.FIRST_OBJECT_TYPE + catalogue.OBJECT_NAMES.index(thing.name),
                **({"picture": copies[city_id, thing]} if (city_id, thing) in copies else {})}
               for i, thing in enumerate(things)]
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


@functools.cache
def _texels(baked, trimmed):
    """Of the picture in its sheet, with the edge that the packer repeats around it."""
    image = baked.image
    left, top, right, bottom = (trimmed and image.getchannel("A").getbbox()) or (0, 0, *image.size)
    return (right - left + 2 * SHEET_EDGE) * (bottom - top + 2 * SHEET_EDGE)


class _Family:
    """The pictures of one sheet, as the cities that draw from it place them, which may be cut into parts by depth."""

    def __init__(self, name):
        self.name = name
        self.buildings = {}  # name -> [(frame, picture)] of its levels
        self.objects = {}  # name -> (frame, picture)
        self.sites = {}  # building name -> the draw orders at which it stands
        self.things = []  # (city number, Thing)

    def texels(self, name):
        pictures = self.buildings.get(name) or [self.objects[name]]
        return sum(_texels(picture, True) for _, picture in pictures)

    def bands(self, parts):
        """The draw orders at which each part after the first begins: the buildings' texels are shared out evenly
        from the back of the map to the front."""
        order = sorted(self.buildings, key=lambda name: statistics.median(self.sites.get(name, [0])))
        texels = [self.texels(name) for name in order]
        total, done, starts = sum(texels), 0, []
        for name, size in zip(order, texels):
            while len(starts) + 1 < parts and done + size / 2 > total * (len(starts) + 1) / parts:
                starts.append(statistics.median(self.sites.get(name, [0])))
            done += size
        return starts

    def cut(self, parts):
        """part -> [(frame, picture, options)], and (city number, Thing) -> the frame that it shows, for scenery that
        shows a copy. Each part holds the buildings whose middle place falls into it, and the scenery that stands in
        it: scenery stands all over the map, and a copy in each part keeps the batches whole."""
        starts = self.bands(parts)
        part_of = lambda z: bisect.bisect_right(starts, z)
        contents = [[] for _ in range(len(starts) + 1)]
        for name, levels in self.buildings.items():
            part = part_of(statistics.median(self.sites.get(name, [0])))
            contents[part] += [(frame, picture, dict(mesh=True)) for frame, picture in levels]
        placed = {}
        for city, thing in self.things:
            placed.setdefault(thing.name, []).append(part_of(thing.z))
        # The picture keeps its name in the part where most of it stands, and the others hold copies.
        home = {name: statistics.median_low(placed.get(name, [0])) for name in self.objects}
        for name, (frame, picture) in self.objects.items():
            for part in sorted({home[name], *placed.get(name, [])}):
                contents[part].append((frame if part == home[name] else _copy(frame, part), picture, dict(trim=True)))
        shown = {(city, thing): _copy(self.objects[thing.name][0], part_of(thing.z))
                 for city, thing in self.things if part_of(thing.z) != home[thing.name]}
        return contents, shown

    def parts(self):
        """The fewest parts of which none passes SHEET_TEXELS."""
        for count in itertools.count(1):
            contents, shown = self.cut(count)
            if len(contents) < count or all(sum(_texels(picture, True) for _, picture, _ in part) <= SHEET_TEXELS
                                            for part in contents):
                return contents, shown


def _copy(frame, part):
    return frame.replace(".png", f"-{part + 1}.png")


def _bake_sheets(out, cities):
    """What only the cities of one sheet show goes into that sheet, so that a city is drawn from few textures. A sheet
    that would pass SHEET_TEXELS is cut into parts by depth. Answers the sheets' paths, and (city number, Thing) -> the
    frame of each piece of scenery that shows a copy of its picture."""
    def family_of(name):
        users = {city.sheet for city in cities if any(item.name == name for item in city.sites + city.things)}
        name = f"building-{users.pop()}" if len(users) == 1 else SHARED_SHEET
        return families.setdefault(name, _Family(name))

    families = {}
    for name in catalogue.BUILDING_NAMES:
        frames = [f"building/{name}_{level}.png" for level in range(catalogue.top_level(name) + 1)]
        family_of(name).buildings[name] = [(frame, out.rendering(frame, catalogue.model(name, level).picture()))
                                           for level, frame in enumerate(frames)]
    for name in catalogue.OBJECT_NAMES:
        frame = f"object/{name}.png"
        family_of(name).objects[name] = frame, out.rendering(frame, objects.picture(name))
    for number, city in enumerate(cities):
        for site in city.sites:
            family_of(site.name).sites.setdefault(site.name, []).append(
                depth_order(site.u + site.cells / 2, site.v + site.cells / 2))
        for thing in city.things:
            family_of(thing.name).things.append((number, thing))

    paths, shown = [], {}
    for name, family in sorted(families.items()):
        contents, copies = family.parts()
        shown |= copies
        for number, part in enumerate(contents):
            paths.append(FOLDER + name + (f"-{number + 1}" if number else ""))
            sheet = out.sheet(paths[-1], density=1)
            for frame, picture, options in part:
                sheet.add(frame, picture, **options)
    return paths, shown


def bake(out):
    cities = [module.plan() for module in PLANS]
    folders = [f"{FOLDER}city{city_id + 1}/" for city_id in range(len(cities))]
    for city, folder in zip(cities, folders):
        _tile_map(out, city).bake(out, folder)  # Which scatters the scenery, so it comes before the sheets.
    sheets, copies = _bake_sheets(out, cities)
    listed = []
    for city_id, (city, folder) in enumerate(zip(cities, folders)):
        out.json(f"{folder}map.json", _placements(city, city_id, copies))
        out.json(f"{folder}cityRewards.json", _rewards(city, city_id))
        out.picture(f"{folder}img_city.png", _card(city))
        listed.append({"name": str(city_id + 1), "resDir": folder, "w": tiles.COLUMNS, "h": tiles.ROWS})
    out.json(f"{FOLDER}cities.json", {"cities": listed, "sheets": sheets})
