"""The scenery that stands between the buildings. Each entry puts its object on the origin of a model."""

from functools import partial

from .people import FOLK, SIDES, person
from .props import *

CANVAS = 520, 300  # Pixels, with the origin in the middle; the sheet trims what is left clear.
SANDSTONE = "#F2CC94"
BONE = "#FFFAEE"


def _at_origin(prop, **settings):
    return partial(prop, x=0, y=0, **settings)


def _sprite(radius, height, *parts):
    return lambda m: m.figure(0, 0, radius, height, *parts)


def _flat(*parts):
    return lambda m: m.floor(*parts)


def _all(*makers):
    def make(m):
        for maker in makers:
            maker(m)
    return make


def _cloud(width):
    return lambda m: m.decals.append(cloud(0, 50, width, opacity=0.92))


def _cloud_shadow(width):
    puffs = [ellipse(x * width, y * width, r * width, r * width / 2)
             for x, y, r in ((-0.22, 0.02, 0.26), (0.04, -0.04, 0.3), (0.26, 0.03, 0.22))]
    return lambda m: m.decals.append(blur(5, puffs, fill=SHADOW, opacity=0.09))


def _camel(coat, blanket, facing=1):
    return _sprite(6, 16, group(line("M-2.6-6V0M3-6V0", darken(coat), 1.1), line("M-4-6L-4.4 0M1.8-6L1.4.3", coat, 1.2),
                                line("M-5.4-8.4q-1.4 1-1 3.4", darken(coat), 0.5),
                                line("M3-7.6Q7-7.4 6.8-13", coat, 2.2), ellipse(-0.8, -7.6, 5, 2.8, lit(coat)),
                                circle(-2.4, -10.2, 2, coat), circle(1, -10.2, 2, coat),
                                blanket and rect(-2.8, -10.6, 4.2, 4.6, blanket, 0.8) + line("M-2.6-6.8h3.8", GOLD, 0.6),
                                rect(5.4, -14.8, 4.6, 2.6, lit(coat), 1.3), circle(5.9, -14.9, 0.6, darken(coat)),
                                circle(7.6, -13.9, 0.32, INK), scale=(facing, 1)))


def _skull(y):
    return group(mirrored(line("M1.4-1.4Q4.6-1.4 4.4-4.4", "#E8D9B8", 0.9)),
                 polygon([(-2.1, -2.4), (2.1, -2.4), (1.1, 2.6), (-1.1, 2.6)], BONE, r=1),
                 mirrored(circle(0.9, -0.5, 0.55, BARK)), y=y)


def _poster(name, colour, width=13):
    art = join(line([2, 0, "V-5M", width - 2, 0, "V-5"], IRON, 0.8), rect(0.5, -14.3, width, 10, darken(colour, 0.35), 1),
               rect(0, -14, width, 10, WHITE, 1),
               rect(0.7, -13.3, width - 1.4, 8.6, lit(colour), 0.6), group(emblem(name, 7.4), x=width / 2, y=-9))
    return lambda m: m.panel(-width / 2, 0, width, 14, "left", art, shadow=True)


def _vending(colour, name):
    def make(m):
        machine = Box(m, -2.5, -2, 5, 4, 9, colour)
        machine.left.put(2.5, 5.6, join(pane(3.8, 4.6, "#DDF3FF"),
                                        [rect(x, y, 0.8, 1.4, BALL_COLOURS[(i + j) % 5], 0.3)
                                         for i, x in enumerate((-1.5, -0.4, 0.7)) for j, y in enumerate((-1.8, 0.3))],
                                        rect(-1.5, 3.4, 3, 1.1, INK, 0.3)))
        machine.right.put(2, 5.5, emblem(name, 3.4))
    return make


def _cart(colour, name):
    def make(m):
        cart = Box(m, -4, -2.2, 8, 4.4, 3.6, WHITE, 1.4).band(2.8, 0.8, colour)
        cart.left.put(5.4, 1.4, emblem(name, 3)).put(2, 0, ring(0, 0, 1.5, IRON, 0.6) + circle(0, 0, 0.5, IRON))
        m.rod((3.6, 2, 0), (3.6, 2, 1.4), IRON)
        parasol(m, 0, 0, colour, WHITE, z=cart.peak)
    return make


def _bin(colour):
    return lambda m: m.turned(0, 0, [(1.4, 0), (1.8, 4), (2, 4.1), (2, 4.8), (1, 5.4)], colour, darken(colour), darken(colour),
                              colour)


def _pillar(height, whole):
    def make(m):
        Box(m, -3, -3, 6, 6, 1.6, SANDSTONE)
        m.turned(0, 0, [(2, 0), (2, height * 0.7), (2, height * 0.7 + 1), (1.9, height)], SANDSTONE, TEAL, z=1.6)
        if whole:
            Box(m, -2.8, -2.8, 5.6, 5.6, 1.6, SANDSTONE, height + 1.6)
        else:
            rock(m, 5, 2, 0.4, SANDSTONE)
    return make


def _pipes(m):
    for y, z in ((-2.3, 0), (2.3, 0), (0, 3.5)):
        far, near = project(-5, y, z + 2), project(5, y, z + 2)
        m.add([(x, y + dy, z + dz) for x in (-5, 5) for dy, dz in ((-2, 0), (2, 3.5))], line([far, near], "#C9D2E8", 17),
              standing((5.4, y, z + 2), "right", circle(0, 0, 2.1, "#AAB5D3"), circle(0, 0, 1.4, DEEP)))


def _letter_box(m):
    m.cylinder(0, 0, 0.5, 3, IRON)
    Box(m, -1.8, -1.5, 3.6, 3, 4, BLUE, 3).hip(darken(BLUE), 1.2, None, 0.3).left.put(1.8, 1.8, emblem("letter", 2.8))


def _drinking_fountain(m):
    m.turned(0, 0, [(2.6, 0), (1, 1), (1, 3), (3.6, 4.4), (3.6, 5)], "#EFE9F2").append(lying((0, 0, 5), circle(0, 0, 2.9, WATER)))
    m.figure(0, 0, 2, 4, mirrored(line("M0 0Q.6-6 2.4-.4", "#C9F2FF", 0.6)), z=5, shadow=False)


def _sandcastle(m):
    Box(m, -3, -3, 6, 6, 2.6, "#F5CF86").left.door(arch(2, 2, BARK))
    for x, y in ((3, -3), (-3, 3), (3, 3)):
        m.turned(x, y, [(1.5, 0), (1.2, 3.6), (0, 5.2)], "#F5CF86")
    flag(m, -1, -1, RED, 2.6, 7)


def _lookout(m):
    for x, y in ((-3.4, 3.4), (3.4, 3.4), (3.4, -3.4)):
        m.rod((x, y, 0), (x * 0.9, y * 0.9, 8), WHITE, 3.5)
    cabin = Box(m, -4, -4, 8, 8, 7, WHITE, 8).band(0, 2, RED).hip(RED, 4)
    cabin.left.put(4, 4, pane(6, 2.6))
    cabin.right.put(4, 3.4, emblem("lifebuoy", 4.4))


def _chest(m):
    chest = Box(m, -3, -2, 6, 4, 3.2, WOOD).band(2.4, 0.6, GOLD)
    chest.on_top([circle(x, y, 1, GOLD, stroke=ORANGE, stroke_width=0.2) for x in (1.2, 3, 4.8) for y in (1.2, 2.8)])
    m.panel(-3, -2, 6, 3, "left", rect(0, -3, 6, 3, darken(WOOD), 1, stroke=GOLD, stroke_width=0.4), z=3.2)


def _ripples(length):
    return _flat(ellipse(0, 0, length * 0.62, length * 0.27, "none", stroke=WHITE, stroke_width=0.6, stroke_dasharray="7 3",
                         opacity=0.7))


def _sails(m):
    m.panel(-8, 0, 17, 21, "left", line("M8 0V-21", BARK, 0.6), path("M7.4-20Q3-9 0-2.4H7.4Z", WHITE),
            path("M8.6-18Q15-10 16-2.4H8.6Z", RED), z=3.5)


def _gondolier(m):
    m.rod((-11, 4, -1), (-5, 0.5, 11), BARK, 2)
    m.figure(-6, 0, 2, 10, rect(-1.2, -2.4, 2.4, 2.4, INK), rect(-1.5, -5.6, 3, 3.4, WHITE, 0.8),
             line("M-1.3-4.7h2.6M-1.3-3.4h2.6", RED, 0.55), circle(0, -7, 1.7, "#FFD9B8"),
             ellipse(0, -8.2, 2.6, 0.7, GOLD), rect(-1.3, -9.4, 2.6, 1.2, GOLD, 0.4), z=3.4, shadow=False)
    m.panel(10, 0, 3, 5, "left", line("M0 0Q2.6-1 2-4.6", GOLD, 1), z=3.4)


def _footbridge(m):
    """Spans x."""
    def edge(y, up=0):
        return [(x, y, up + 4 * (1 - (x / 24) ** 2)) for x in range(-24, 25, 3)]

    def rail(y):
        return [wire(edge(y, 4), BARK, 3.5),
                [wire([low, high], BARK, 3.5) for low, high in list(zip(edge(y), edge(y, 4.8)))[::2]]]

    far, near = edge(-6), edge(6)
    m.add(far + near, rail(-6), wire(edge(6, -0.7), darken(BARK), 7),
          [facet([far[i], far[i + 1], near[i + 1], near[i]], ("#EDBE85", "#E0AA6C")[i % 2]) for i in range(len(far) - 1)],
          rail(6))


def _hammock(m):
    for x in (-6, 6):
        m.rod((x, 0, 0), (x, 0, 7), BARK, 4)
    m.panel(-6, 0.1, 12, 7, "left", path("M0-6.4Q6 1.6 12-6.4Q6-2.6 0-6.4Z", RED), line("M1-5.6Q6-.8 11-5.6", WHITE, 0.5),
            shadow=True)


_AGAVE = [group(path("M-.9 0Q-1.2-4 0-7Q1.2-4 .9 0Z", lighten("#3FB59A", abs(turn) / 260)), rotate=turn)
          for turn in (-68, 68, -42, 42, -18, 18, 0)]
_PADS = [ellipse(x, y, 1.9, 2.6, ball_fill("#62C47A"), turn) for x, y, turn in ((-2.2, -6, -30), (2.2, -6.4, 25), (0, -2.4, 0))]
_CRAB = [mirrored(line("M1.6-1l1.6 1M1.8-1.6l1.8.4M1.4-2.2L2.8-3.6", "#F2543F", 0.45), circle(3, -4, 0.95, "#F2543F"),
                  circle(0.7, -3.2, 0.55, WHITE), circle(0.7, -3.2, 0.25, INK)),
         ellipse(0, -1.6, 2.2, 1.4, ball_fill("#FF6A55"))]
_GULL = [ellipse(0, -1.6, 2.2, 1.3, WHITE), ellipse(-0.8, -1.7, 1.8, 0.7, GREY), circle(1.6, -3.2, 1, WHITE),
         polygon([(2.4, -3.5), (3.8, -3.1), (2.4, -2.8)], ORANGE), circle(1.8, -3.4, 0.2, INK)]

OBJECTS = {
    **{f"men_{i + 1}_{side}": partial(person, index=i, side=side) for i in range(len(FOLK)) for side in SIDES},
    **{f"cloud_{i}": _cloud(width) for i, width in enumerate((190, 250, 310))},
    **{f"shadow_{i}": _cloud_shadow(width) for i, width in enumerate((190, 250, 310))},

    # The town
    "tree_1": _at_origin(tree, scale=1.25),
    "tree_2": _at_origin(tree, scale=1.5, colour="#39B074"),
    "tree_3": _at_origin(tree, scale=1.2, colour="#FFA3C8", fruit=WHITE),
    "tree_4": _at_origin(tree, scale=1.2, colour="#FFB445"),
    "tree_5": _at_origin(tree, scale=1.1, colour="#74CE62", fruit=RED),
    "tree_6": _at_origin(ball_tree, colour="#5CC48C"),
    "tree_7": _at_origin(fir, scale=1.15),
    "tree_8": _at_origin(fir, scale=1.55, colour="#24997A"),
    "plant_1": _at_origin(bush, scale=1.3, blossom=WHITE),
    "img_stone_1": _at_origin(rock),
    "img_tube": _pipes,
    "light_1": _at_origin(lamp),
    "light_2": _sprite(1, 14, line("M0 0V-8", IRON, 0.7), rect(-1.5, -14, 3, 7, INK, 1),
                       [circle(0, -12.6 + 2.1 * i, 0.85, c) for i, c in enumerate((RED, GOLD, GREEN))]),
    "chair": _at_origin(bench),
    "trash": _bin("#22B573"),
    "ashcan_0": _bin("#93A3C8"),
    "mail_0": _letter_box,
    "billboard_0": _poster("burger", BLUE),
    "billboard_1": _poster("football", GREEN),
    "billboard_2": _poster("apple", GOLD),
    "vending_0": _vending(RED, "juice"),
    "vending_1": _vending(BLUE, "cone"),
    "trolley_0": _cart(RED, "popcorn"),

    # The island
    "island_tree_1": _at_origin(palm, scale=1.25, lean=3.5),
    "island_tree_2": _at_origin(palm, scale=1, lean=-3, colour="#62CF68"),
    "plant_2": _at_origin(bush, scale=1.4, colour="#35BE7A", blossom="#FF6FA8"),
    "object_island_1": _all(partial(rug, x=0, y=-1, width=5, depth=9, colour=BLUE, trim=WHITE),
                            lambda m: parasol(m, -1, -1, RED, WHITE, radius=6)),
    "object_island_2": _all(partial(lounger, x=-4, y=-3, colour=GOLD), partial(lounger, x=1, y=-3, colour=TEAL)),
    "object_island_3": _all(partial(surfboard, x=-1.5, y=1.5, colour=PURPLE, tilt=-8),
                            partial(surfboard, x=1.5, y=-1.5, colour=ORANGE, tilt=7)),
    "object_island_4": _sandcastle,
    "object_island_5": _lookout,
    "object_island_6": _sprite(2, 4.4, circle(0, -2.1, 2.2, ball_fill(WHITE)),
                               path("M0-4.3Q-3.6-2.4-.8 0Q-1.4-2.2 0-4.3ZM0-4.3Q3.8-2.6 1 0Q1.2-2.2 0-4.3Z", RED)),
    "object_island_7": _all(_ripples(9), _flat(emblem("lifebuoy", 7))),
    "object_island_8": _flat(polygon(star_points(3.4, 1.4), "#FF8A5C", r=0.7), group(emblem("shell", 3.4), x=5, y=-2)),
    "object_island_9": _sprite(2.5, 5, _CRAB),
    "object_island_10": _all(_ripples(8),
                             lambda m: m.turned(0, 0, [(2.6, 0), (2.6, 1), (1.3, 1.4), (1, 4), (0.7, 6), (0, 7.4)], RED, RED,
                                                WHITE, RED, GOLD)),
    "object_island_11": _all(_ripples(22), _at_origin(boat, colour=WHITE, length=20), _sails),
    "object_island_12": _chest,
    "object_island_13": _all(_ripples(14), _at_origin(rock, scale=1.3), lambda m: m.figure(0, 0, 2, 4, _GULL, z=6.4)),
    "boat_0": _all(_ripples(16), _at_origin(boat, colour=ORANGE)),
    "wooden_bridge_0": _footbridge,
    "light_3": _at_origin(torch),
    "chair_0": _hammock,
    "billboard_3": _poster("cocktail", TEAL),
    "vending_2": _vending(ORANGE, "cocktail"),
    "trolley_1": _cart(PINK, "cone"),

    # The desert
    "animal_1": _camel("#D9995A", "#E5485F"),
    "animal_2": _camel("#C4824E", None, -1),
    "bone_1": _sprite(4, 5, line("M-5 0L5-1", BONE, 0.9),
                      [line(f"M{x} {-0.5 - x / 10}q-1.4-3 .8-{4.4 - abs(x) * 0.4}", BONE, 0.75) for x in (-3, -1, 1, 3)]),
    "bone_2": _sprite(2.5, 6, _skull(-2.2)),
    "tauren": _sprite(2, 18, rect(-1.3, -12, 2.6, 12.3, rounded_fill(BARK), 0.6),
                      [rect(-1.3, -y, 2.6, 1, c) for y, c in ((3, TEAL), (5, RED), (7, GOLD))], _skull(-12.5)),
    "cactus_1": _at_origin(cactus, scale=1.2),
    "cactus_2": _at_origin(cactus, scale=0.9, arms=(1,), flower=PINK),
    "cactus_3": _sprite(3, 9, _PADS, circle(-3.4, -8.2, 0.8, RED), circle(3.2, -8.8, 0.8, RED)),
    "cactus_4": _sprite(2.6, 6, circle(0, -2.4, 2.8, ball_fill("#4DB87A")),
                        ellipse(0, -2.4, 1.3, 2.7, "none", stroke="#2F9662", stroke_width=0.25), circle(0, -5.3, 0.9, GOLD)),
    "cactus_5": _sprite(3.6, 7, _AGAVE),
    "img_stone_2": _at_origin(rock, scale=1.3, colour="#E39A68"),
    "palm_tree_0": _at_origin(palm, scale=1.35, lean=1, colour="#3FAE72", fruit=ORANGE),
    "palm_tree_1": _at_origin(palm, scale=1.05, lean=-2, colour="#6CBF5E", fruit=ORANGE),
    **{f"carpet_{i}": partial(rug, x=-6, y=-4, width=12, depth=8, colour=colour)
       for i, colour in enumerate(("#E5485F", "#4472DD", PURPLE, "#1FA8A0"))},
    "stone_pillar_0": _pillar(18, True),
    "stone_pillar_1": _pillar(11, False),
    "stone_pillar_2": lambda m: Box(m, -2.2, -2.2, 4.4, 4.4, 22, SANDSTONE).masonry(CLAY).hip(GOLD, 5, None, 0.1),
    "light_4": _sprite(1, 13, line("M0 0V-12q0-1 3-1v1.4", TIMBER, 0.6),
                       polygon([(3, -12), (4.4, -10), (3.8, -7.6), (2.2, -7.6), (1.6, -10)], GOLD, stroke=CLAY,
                               stroke_width=0.4)),
    "potted_plant_0": _all(partial(jar, x=-1.5, y=1, scale=1.2), partial(jar, x=2, y=-0.5, scale=0.9, colour=TEAL)),
    "potted_plant_1": _all(lambda m: m.turned(0, 0, [(1.4, 0), (2, 3)], "#4472DD"), _at_origin(palm, scale=0.4, lean=0, z=3)),
    "chair_1": _all(partial(rug, x=-5, y=-4, width=10, depth=8, colour=PURPLE), _at_origin(table, colour=GOLD)),
    "billboard_4": _poster("teapot", "#E5485F", 11),

    # The Italian town
    "tree_9": _at_origin(cypress, scale=1.3),
    "tree_10": _at_origin(tree, scale=1, colour="#93BF80", fruit="#5A4A7A"),
    "tree_11": _at_origin(tree, scale=0.95, colour="#4DB866", fruit="#FFE14D"),
    "tree_12": _sprite(8, 24, line("M0 0Q1-9-.4-17M.4-11L4-17M.2-12L-4-17", BARK, 1.3),
                       [ellipse(x, y, r, r * 0.55, ball_fill("#3FA56C"))
                        for x, y, r in ((0, -21, 6.4), (5, -18.4, 5), (-4.6, -18.2, 5.4))]),
    "tree_13": _at_origin(ball_tree, scale=1.05, colour="#F58CC0", stretch=0.9),
    "boat_1": _all(_ripples(24), _at_origin(boat, colour="#38446E", length=23, inside="#E5485F"), _gondolier),
    "fountain_1": _drinking_fountain,
    "chair_2": _at_origin(bench, colour="#35A583"),
    "chair_3": _at_origin(table, shade="#C93F62"),
    "light_5": _at_origin(lamp, colour="#2F7F78", arms=(-2.4, 0, 2.4)),
    **{f"potted_plant_{i + 2}": _at_origin(pot, scale=1.5, colour=colour, blossom=blossom)
       for i, (colour, blossom) in enumerate(((CLAY, RED), (CLAY, "#FFE14D"), (WHITE, PURPLE), (BLUE, WHITE)))},
    "trolley_2": _cart("#35A583", "cone"),
    "vending_3": _vending("#9A6348", "cup"),
    "billboard_5": _poster("cup", "#C93F62", 11),
    "billboard_6": _poster("gift", TEAL, 11),
}


def picture(name):
    model = Model()
    OBJECTS[name](model)
    return svg(*CANVAS, model.drawing(), centred=True)
