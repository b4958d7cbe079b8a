"""The skins that come with postcards."""

from art.kit import *
from art.skins import balls, cars, pins
from art.skins.catalogue import shop_picture, skin_data
from art.sound.balls import sounds

# The game tells a skin's kind by the range that its id lies in.
FIRST_IDS = {balls: 20000, cars: 30000, pins: 50000}


def add_record(bundle, index, module, skin):
    bundle.json("skin/config.json", {"id": FIRST_IDS[module] + index, "data": skin_data(module, skin)})
    bundle.picture("skin/theme_bg.png", shop_picture(module, skin), density=1.5)


def daruma(colour):
    face = path("M0-30C18-38 34-28 33-10C32 8 16 13 0 13C-16 13-32 8-33-10C-34-28-18-38 0-30Z", "#FFF3E2")
    features = [
        mirrored(line("M7-22Q15-29 25-22", INK, 4.5), ellipse(23, 1, 5.5, 3.6, PINK)),
        balls.eyes(-11),
        line("M-6 2Q0 7 6 2", INK, 3)
    ]
    robe = [line(f"M{x} 23Q{x * 1.2} 31 {x} {40 - abs(x) * 0.2}", "#FFE9A0", 6) for x in (-17, 0, 17)]
    return balls.plump(balls.DISC, colour, face, features, robe, shine=(-26, -33, 6))


def daruma_balls(bundle, index):
    ball = balls.Ball(daruma, "wood")
    add_record(bundle, index, balls, ball)
    balls.add_frames(bundle.sheet(f"skin/ball_{index}", density=1), f"event_ball_{index}", ball)
    for (kind, variant), samples in sounds(ball.voice).items():
        bundle.sound(f"skin/sfx/{kind}_{variant}.mp3", samples)


def double_decker():
    red = "#EE3B45"
    return [
        cars.bed(red),
        toy(path("M204 134V12H278Q298 12 299 34L301 96Q312 98 312 110V134Z"), red, rect(204, 62, 110, 9, CREAM)),
        [cars.window(rect(x, y, width, 28, r=6)) for x, width in ((213, 34), (254, 36)) for y in (26, 79)],
        cars.chassis(darken(red, 0.14), right=312),
        rect(104, 129, 106, 14, CREAM, 4),
        text(157, 136, "LONDON", 13, darken(red), letter_spacing=3),
        cars.lamp(307, 113, 6),
        [[cars.arch(x, darken(red, 0.4), 28), cars.wheel(x, hub=red)] for x in (66, 256)],
    ]


def london_bus(bundle, index):
    car = cars.Car(double_decker)
    add_record(bundle, index, cars, car)
    bundle.picture("skin/car.png", cars.picture(car))


def ankh():
    lapis = "#2F6FE0"
    loop = line("M16 0C4-20-21-20-21 0C-21 20 4 20 16 0Z", width=9)
    arms = polygon([(16, 0), (12, -27), (28, -27), (24, 0), (28, 27), (12, 27)], r=3)
    return [
        pins.rod(GOLD, [
            rect(x, -8, 4, 16, colour)
            for x, colour in ((62, lapis), (69, TEAL), (76, lapis), (112, TEAL), (119, lapis))
        ]),
        pins.handle([loop, arms], GOLD, [rect(10, y, 20, 4, lapis) for y in (-22, 18)], over=sphere(20, 0, 6.5, TEAL))
    ]


def ankh_pin(bundle, index):
    add_record(bundle, index, pins, ankh)
    for ending, picture in pins.pictures(ankh).items():
        bundle.picture(f"skin/pin{ending}", picture)
