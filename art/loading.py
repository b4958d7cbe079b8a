"""What the player looks at while waiting: the splash's balls, the iris with its truck and city, and the spinner."""

import math

from art.kit import *
from art.kit.skeleton import Skeleton

# Of the little truck, from the middle of its axles, y up.
AXLES = {"rear": -56, "front": 58}
LOAD = ((-74, 47, BLUE), (-41, 47, ORANGE), (-8, 47, GREEN), (-58, 76, PURPLE), (-24, 76, RED))


def ball(radius, colour):
    side = 2 * radius + 4
    return svg(side, side, sphere(0, 0, radius, colour), centred=True)


def shadow(width):
    return svg(width + 12, 24, ground_shadow(0, 0, width / 2, 5, opacity=0.22), centred=True)


def hop(t, start, length):
    """The height (0 to 1) and the squash (0 to 1) at loop time `t` of a hop that takes off at `start`."""
    since = (t - start) % 1
    if since < length:
        return 4 * since / length * (1 - since / length), 0
    landing = (since - length) / 0.14
    return 0, math.sin(math.pi * landing) if landing < 1 else 0


def truck_body():
    """Its wheels' axles lie on y = 0."""
    cab = path("M26-8V-76Q26-88 38-88H62Q72-88 77-79L94-48Q102-45 102-34V-8Z")
    window = path("M40-52V-72Q40-76 44-76H61Q65-76 67-72L78-52Z", linear(WHITE, SKY))
    bed = line("M-98-78V-26H16V-78", LIP, 7) + rect(-94, -74, 106, 46, SKY, opacity=0.14)
    return join(bed, toy(cab, RED, window, depth=4), toy(rect(-106, -26, 212, 24, r=10), darken(RED, 0.12), depth=3),
                sphere(98, -36, 7, GOLD))


def wheel(x=0):
    return group(circle(0, 0, 23, INK), circle(0, 0, 13, MIST), around(3, circle(0, -7, 2.6, SLATE)), x=x)


def parked_truck():
    """Stands on y = 0."""
    load = [sphere(x, -y, 16, colour) for x, y, colour in LOAD]
    return [ground_shadow(0, 0, 120, 9), group(load, truck_body(), [wheel(x) for x in AXLES.values()], y=-23)]


def add_splash_scenery(rig, animation):
    """Sky and meadow for the largest screen. They lie over the logo's layer, so they keep clear of y = 70..374."""
    sky = svg(10, 60, rect(0, 0, 10, 60, linear((0, "#9FD9FF", 1), (0.45, SKY, 0.8), (1, SKY, 0))))
    hills = svg(
        500, 170,
        group(
            path("M0 120Q150 40 340 104T700 96T1000 60V340H0Z", "#DDF3E6"),
            tree(372, 124, 54, "#A5DDBB"), tree(930, 90, 64, "#A5DDBB"),
            path("M0 170Q200 110 480 158T1000 140V340H0Z", "#C4ECD4"),
            path("M0 226Q260 168 560 196T1000 206V340H0Z", linear("#B4E6C7", GRASS)),
            scale=0.5))
    lawn = svg(10, 10, rect(0, 0, 10, 10, GRASS))
    grove = svg(190, 170, tree(66, 156, 140), tree(142, 164, 88))
    parts = [("sky", sky, dict(y=684, scale=(110, 10.2))), ("lawn", lawn, dict(y=-540, scale=(120, 34))),
             ("hills", hills, dict(y=-212, scale=2.02)), ("grove", grove, dict(x=-268, y=-178)),
             ("tree", svg(100, 140, tree(50, 130, 118)), dict(x=326, y=-200)),
             ("truck", svg(210, 110, group(parked_truck(), x=105, y=98, scale=0.72)), dict(x=160, y=-198, rotation=4))]
    parts += [(f"cloud{i}", svg(200, 110, cloud(100, 106, 190)), dict(x=x, y=y, scale=scale))
              for i, (x, y, scale) in enumerate(((-236, 640, 1), (262, 716, 0.72), (120, 560, 0.5), (-60, 880, 0.8)))]
    for name, picture, place in parts:
        rig.part(name, picture, z=-1, opacity=0, **place)
        animation[name].set(0, opacity=1)


def bouncing_balls():
    """A wave running along five balls. It keeps above y = -20, where the text begins."""
    radius, floor = 14, -12
    rig = Skeleton()
    for i, colour in enumerate(BALL_COLOURS):
        x = (i - 2) * 42
        rig.part(f"shadow{i}", shadow(28), x=x, y=floor)
        rig.part(f"ball{i}", ball(radius, colour), x=x, y=floor + radius, z=1)

    for name, seconds, height in (("splash_loading", 1.1, 38), ("loading", 0.9, 30)):
        animation = rig.animation(name)
        if name == "splash_loading":
            add_splash_scenery(rig, animation)
        for i in range(len(BALL_COLOURS)):
            def bounce(t):
                rise, squash = hop(t, 0.09 * i, 0.48)
                tall = 1 - 0.24 * squash
                return dict(y=floor + radius * tall + height * rise, scale=(1 / tall, tall))

            animation[f"ball{i}"].follow(seconds, bounce)
            animation[f"shadow{i}"].follow(seconds, lambda t: dict(scale=1 - 0.45 * hop(t, 0.09 * i, 0.48)[0]))
    return rig


def backdrop(radius, horizon, *scenery):
    """A dome of sky that stands on y = 0, with hills up to `horizon`."""
    dome = path(["M", -radius, 0, "a", radius, radius, 0, 0, 1, 2 * radius, 0, "Z"])
    hills = path(["M", -radius, -horizon * 0.7, "Q", -radius / 2, -horizon * 1.3, 0, -horizon * 0.75, "T", radius,
                  -horizon * 0.9, "V", 0, "H", -radius, "Z"], "#C4ECD4")
    return clip(dome, rect(-radius, -radius, 2 * radius, radius, linear("#A8DDFF", "#EAF7FF")), hills, scenery)


def driving_truck():
    """A truck on a bumpy road, its load hopping. It keeps above y = -38, where the text begins."""
    seconds, road = 1.0, -22
    rig = Skeleton()
    animation = rig.animation("loading")

    scenery = [cloud(-104, -150, 96), cloud(96, -176, 66), tree(166, -14, 84), tree(-176, -20, 58, "#A5DDBB")]
    ground = rect(-262, -4, 524, 20, SLATE, r=10)
    rig.part("backdrop", svg(530, 264, group(backdrop(240, 84, scenery), ground, x=265, y=244)), pivot=(265, 244), y=road)
    rig.part("shadow", shadow(230), y=road)
    for i in range(3):
        rig.part(f"dash{i}", svg(52, 14, rect(-22, -2, 44, 4, WHITE, r=2), centred=True), y=road - 8, opacity=0)
        for half in range(2):
            # Each dash moves up one place a half loop, so that the last pose of one is the first of the next.
            def slide(t):
                along = (i + t) / 3
                return dict(x=150 - 300 * along, opacity=min(1, 5 * along, 5 * (1 - along)))

            start = seconds * half / 2
            animation[f"dash{i}"].set(start, **slide(0)).follow(start + seconds / 2, slide)

    for i in range(2):
        rig.part(f"puff{i}", svg(40, 40, circle(0, 0, 16, WHITE), centred=True), opacity=0)
        start = seconds * i / 2
        animation[f"puff{i}"].set(start, at=(-112, 12), scale=0.3, opacity=1).to(
            start + seconds / 2, "sineOut", at=(-166, 30), scale=1.1, opacity=0)

    rig.bone("chassis", y=road + 23)
    for i, (x, y, colour) in enumerate(LOAD):
        rig.part(f"ball{i}", ball(16, colour), "chassis", x=x, y=y)
        height = 44 if y > 50 else 13
        animation[f"ball{i}"].follow(seconds, lambda t: dict(y=y + height * hop(t, 0.3 + 0.04 * i, 0.46)[0]))
    rig.part("body", svg(230, 200, truck_body(), centred=True), "chassis")
    animation["chassis"].follow(seconds, lambda t: dict(y=road + 23 + 6 * hop(t, 0.2, 0.26)[0] - 3 * hop(t, 0.2, 0.26)[1]))
    animation["chassis"].wave(seconds, cycles=2, rotation=(-1.2, 1.2))

    for name, x in AXLES.items():
        rig.part(name, svg(52, 52, wheel(), centred=True), x=x, y=road + 23)
        animation[name].to(seconds, "linear", rotation=720)
    return rig


def tower(x, width, height, colour, columns, *roof):
    """Stands on y = 0, with `roof` drawn about the middle of its top."""
    pitch = (width - 14) / columns
    windows = [rect(x - width / 2 + 11 + pitch * column, y, pitch - 8, 16, CREAM if (column + y // 26) % 3 == 0 else WHITE, r=4)
               for column in range(columns) for y in range(-height + 16, -44, 26)]
    door = rect(x - 10, -28, 20, 32, darken(colour, 0.4), r=7)
    return toy(rect(x - width / 2, -height, width, height + 8, r=9), colour, windows, door, depth=4) + group(*roof, x=x, y=-height)


def city():
    ledge = lambda width, colour: toy(rect(-width / 2, -10, width, 15, r=7), colour, depth=3)
    gable = toy(polygon([(-52, 5), (0, -44), (52, 5)], r=9), RED, depth=4)
    flag = line("M0-8V-40", SLATE, 4) + polygon([(1, -42), (28, -33), (1, -23)], RED, r=3)
    street = [tower(72, 76, 140, BLUE, 3, ledge(86, SLATE)), tower(-4, 86, 190, ORANGE, 3, flag, ledge(96, darken(ORANGE, 0.25))),
              tower(-86, 80, 78, PINK, 2, gable), tree(132, 2, 74), tree(-144, 2, 56)]
    lawn = toy(rect(-272, -2, 544, 24, r=12), GREEN, depth=4)
    sky = backdrop(254, 84, cloud(-122, -152, 84), cloud(134, -160, 62), tree(196, -8, 60, "#A5DDBB"))
    return svg(550, 290, group(sky, street, lawn, y=118), centred=True)


def spinner():
    balls = [sphere(*polar(33, -52 * i), 12 - 1.4 * i, colour) for i, colour in enumerate(BALL_COLOURS)]
    return svg(100, 100, balls, centred=True)


def bake(out):
    out.picture("img_mask.png", svg(512, 512, circle(0, 0, 255, WHITE), centred=True), density=1)
    # The splash shows it in the first frame.
    bouncing_balls().bake(out, "spine/splash_loading", levels=True)
    driving_truck().bake(out, "spine/loading")
    out.picture("res/icon_city_loading.png", city())
    out.picture("velko/loading_plate.png", svg(170, 170, card(-72, -72, 144, 144, r=40), centred=True))
    out.picture("velko/loading_spinner.png", spinner())
