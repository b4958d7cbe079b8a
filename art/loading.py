"""What the player looks at while waiting: the splash's balls, the iris with its truck and city, and the spinner."""

import math

from art.kit import *
from art.kit.skeleton import Skeleton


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
        for i in range(len(BALL_COLOURS)):
            def bounce(t):
                rise, squash = hop(t, 0.09 * i, 0.48)
                tall = 1 - 0.24 * squash
                return dict(y=floor + radius * tall + height * rise, scale=(1 / tall, tall))

            animation[f"ball{i}"].follow(seconds, bounce)
            animation[f"shadow{i}"].follow(seconds, lambda t: dict(scale=1 - 0.45 * hop(t, 0.09 * i, 0.48)[0]))
    return rig


def truck_body():
    """Its wheels' axles lie on y = 0, at x = -56 and 58."""
    cab = path("M26-8V-76Q26-88 38-88H62Q72-88 77-79L94-48Q102-45 102-34V-8Z")
    window = path("M40-52V-72Q40-76 44-76H61Q65-76 67-72L78-52Z", linear(WHITE, SKY))
    bed = line("M-98-78V-26H16V-78", LIP, 7) + rect(-94, -74, 106, 46, SKY, opacity=0.14)
    return svg(230, 200, bed, toy(cab, RED, window, depth=4), toy(rect(-106, -26, 212, 24, r=10), darken(RED, 0.12), depth=3),
               sphere(98, -36, 7, GOLD), centred=True)


def wheel():
    return svg(52, 52, circle(0, 0, 23, INK), circle(0, 0, 13, MIST), around(3, circle(0, -7, 2.6, SLATE)), centred=True)


def driving_truck():
    """A truck on a bumpy road, its load hopping. It keeps above y = -34, where the text begins."""
    seconds, road = 1.0, -22
    load = ((-74, 47, BLUE), (-41, 47, ORANGE), (-8, 47, GREEN), (-58, 76, PURPLE), (-24, 76, RED))
    rig = Skeleton()
    animation = rig.animation("loading")

    rig.part("shadow", shadow(230), y=road)
    for i in range(3):
        rig.part(f"dash{i}", svg(52, 14, rect(-22, -3, 44, 6, LIP, r=3), centred=True), y=road - 9, opacity=0)
        for half in range(2):
            # Each dash moves up one place a half loop, so that the last pose of one is the first of the next.
            def slide(t):
                along = (i + t) / 3
                return dict(x=150 - 300 * along, opacity=min(1, 5 * along, 5 * (1 - along)))

            start = seconds * half / 2
            animation[f"dash{i}"].set(start, **slide(0)).follow(start + seconds / 2, slide)

    for i in range(2):
        rig.part(f"puff{i}", svg(40, 40, circle(0, 0, 16, MIST), centred=True), opacity=0)
        start = seconds * i / 2
        animation[f"puff{i}"].set(start, at=(-112, 12), scale=0.3, opacity=1).to(
            start + seconds / 2, "sineOut", at=(-166, 30), scale=1.1, opacity=0)

    rig.bone("chassis", y=road + 23)
    for i, (x, y, colour) in enumerate(load):
        rig.part(f"ball{i}", ball(16, colour), "chassis", x=x, y=y)
        height = 44 if y > 50 else 13
        animation[f"ball{i}"].follow(seconds, lambda t: dict(y=y + height * hop(t, 0.3 + 0.04 * i, 0.46)[0]))
    rig.part("body", truck_body(), "chassis")
    animation["chassis"].follow(seconds, lambda t: dict(y=road + 23 + 6 * hop(t, 0.2, 0.26)[0] - 3 * hop(t, 0.2, 0.26)[1]))
    animation["chassis"].wave(seconds, cycles=2, rotation=(-1.2, 1.2))

    for name, x in (("rear", -56), ("front", 58)):
        rig.part(name, wheel(), x=x, y=road + 23)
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
    lawn = toy(rect(-172, -2, 344, 24, r=12), GREEN, depth=4)
    sky = cloud(-112, -168, 84, SKY) + cloud(122, -186, 62, SKY)
    return svg(360, 270, group(sky, street, lawn, y=108), centred=True)


def spinner():
    balls = [sphere(*polar(33, -52 * i), 12 - 1.4 * i, colour) for i, colour in enumerate(BALL_COLOURS)]
    return svg(100, 100, balls, centred=True)


def bake(out):
    out.picture("img_mask.png", svg(512, 512, circle(0, 0, 255, WHITE), centred=True))
    bouncing_balls().bake(out, "spine/splash_loading")
    driving_truck().bake(out, "spine/loading")
    out.picture("res/icon_city_loading.png", city())
    out.picture("velko/loading_plate.png", svg(170, 170, card(-72, -72, 144, 144, r=40), centred=True))
    out.picture("velko/loading_spinner.png", spinner())
