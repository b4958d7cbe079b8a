"""Car skins. All share one bed, so that a level plays the same whichever the player drives.

The picture is 320 x 170 with the ground at its lower edge. Balls lie between x = 36 and 192, from the floor at y = 127
up to the rim at y = 21. The car is drawn over them, so the bed is glass.
"""

from typing import Callable, NamedTuple

from art.kit import *

WIDTH, HEIGHT = 320, 170
BED_X = 114
GLASS = "#DDF3FF"
STEEL = "#D5DDEE"
TYRE = "#2F3A58"


class Car(NamedTuple):
    draw: Callable
    bed_x: int = BED_X


def wheel(x, r=24, hub=STEEL, tyre=TYRE, treads=0, spokes=0):
    rubber = circle(0, 0, r - (3 if treads else 0)) + (around(treads, rect(-4, -r, 8, 8, r=2)) if treads else "")
    if spokes:
        middle = [
            circle(0, 0, r - 6, darken(hub, 0.45)),
            around(spokes, line(f"M0 0V{6 - r}", hub, 4)),
            sphere(0, 0, 6.5, GOLD)
        ]
    else:
        middle = [toy(circle(0, 0, r * 0.52), hub, depth=2), circle(0, 0, r * 0.18, darken(hub, 0.35))]
    return group(toy(rubber, tyre, depth=2), middle, x=x, y=HEIGHT - 1 - r)


def glass(outline, tint=GLASS):
    streaks = [
        polygon([(x, 130), (x + 52, 10), (x + 52 + w, 10), (x + w, 130)], WHITE, opacity=0.2)
        for x, w in ((8, 20), (36, 7))
    ]
    return clip(outline, rect(0, 0, WIDTH, HEIGHT, linear((tint, 0.24), (tint, 0.08))), streaks)


def bed(colour, *decoration, knob=None):
    """Two posts with a pane between them."""
    posts = [rect(x, 18, 11, 114, r=5.5) for x in (25, 192)]
    return join(glass(rect(34, 26, 160, 102)), line("M36 26H192", WHITE, 2.5, opacity=0.75),
                toy(posts, colour, decoration, depth=2.5), knob and [group(knob, x=x, y=18) for x in (30.5, 197.5)])


def window(outline, *inside):
    return clip(outline, rect(0, 0, WIDTH, HEIGHT, "#A8DFFF"), inside, [
        polygon([(x, 130), (x + 50, 20), (x + 50 + w, 20), (x + w, 130)], WHITE, opacity=0.55)
        for x, w in ((204, 13), (223, 5))
    ])


def lamp(x, y, r=8):
    return glow(x + 2, y, r * 1.7, "#FFE27A", 0.7) + sphere(x, y, r, "#FFE27A")


def chassis(colour, *decoration, right=306):
    return toy(rect(16, 124, right - 16, 24, r=11), colour, decoration, depth=4)


def arch(x, colour, r=30):
    return path(f"M{x - r} 148v-3a{r} {r} 0 0 1 {2 * r} 0v3Z", colour)


def eye(x, y, r=11):
    return circle(x, y, r, WHITE) + circle(x + r * 0.22, y + r * 0.05, r * 0.58, INK) + circle(
        x + r * 0.05, y - r * 0.22, r * 0.2, WHITE)


def pickup():
    cab = path("M206 134V58Q206 44 220 44H252Q263 44 269 54L286 86Q306 90 306 110V134Z")
    return [
        bed("#8FA6DE", knob=sphere(0, 0, 8, RED)),
        toy(cab, RED, rect(206, 108, 100, 6, WHITE, opacity=0.85), rect(217, 96, 16, 5, darken(RED), 3)),
        window(polygon([(218, 56), (257, 56), (275, 89), (218, 89)], r=8)),
        chassis(darken(RED, 0.14)),
        lamp(301, 105),
        toy(rect(292, 130, 24, 15, r=7), STEEL, depth=2),
        [[arch(x, darken(RED, 0.4), 28), wheel(x)] for x in (68, 252)]
    ]


def locomotive():
    green = "#23B27A"
    return [
        bed(green, knob=sphere(0, 0, 8, GOLD)),
        toy(polygon([(270, 84), (264, 42), (298, 42), (292, 84)], r=4), SLATE, rect(260, 42, 40, 10, GOLD), depth=3),
        paint(WHITE, circle(279, 29, 9), circle(264, 19, 11), circle(246, 13, 7), opacity=0.9),
        toy(rect(236, 76, 72, 54, r=22), green, [rect(x, 70, 6, 60, GOLD) for x in (262, 286)]),
        toy(rect(206, 50, 48, 82, r=6), RED, depth=4),
        window(rect(216, 63, 28, 28, r=8)),
        toy(rect(202, 41, 58, 14, r=7), SLATE, depth=3),
        lamp(307, 100, 7),
        chassis(SLATE, right=300),
        toy(polygon([(292, 126), (304, 126), (319, 160), (292, 160)], r=5), RED, depth=3),
        [wheel(x, r, "#FF8B9A", RED, spokes=8) for x, r in ((58, 21), (168, 21), (228, 27), (276, 18))],
        line("M228 150L276 155", STEEL, 6)
    ]


def tractor():
    green = "#5DBB3A"
    return [
        bed(WOOD),
        toy(rect(16, 124, 190, 18, r=7), WOOD, line("M20 133H204", darken(WOOD), 2), depth=3),
        wheel(70, 21, GOLD),
        wheel(150, 21, GOLD),
        line("M291 92V62Q291 55 298 53", SLATE, 7),
        window(polygon([(212, 44), (256, 44), (266, 96), (212, 96)])),
        line("M211 100V44H256L267 98", darken(green), 6),
        toy(rect(203, 33, 64, 13, r=6), GOLD, depth=3),
        toy(path("M204 92H294Q310 92 310 108V138H204Z"), green, line("M284 104V122M293 104V122", darken(green, 0.35),
                                                                     4)),
        lamp(309, 106, 6),
        toy(path("M192 134A42 42 0 0 1 276 134Z"), darken(green, 0.12), depth=3),
        wheel(234, 35, GOLD, treads=14),
        wheel(294, 20, GOLD, treads=10)
    ]


def ice_cream_van():
    mint, cab = "#6FDDC3", path("M206 134V68Q206 56 218 56H266Q284 56 292 76L305 106V134Z")
    stripes = [line(f"M20 {y}l190-60", WHITE, 6) for y in range(20, 200, 16)]
    cone = [
        toy(polygon([(-13, 0), (13, 0), (0, 40)], r=3), "#F0BE78", line("M-9 2L6 20M2 0L10 10M9 2L-6 20", "#CF9348", 2),
            depth=2),
        toy(circle(0, -10, 14) + rect(-17, -5, 34, 10, r=5), PINK, depth=3),
        sphere(0, -26, 5, RED)
    ]
    return [
        bed(PINK, stripes, knob=sphere(0, 0, 9, CREAM)),
        group(cone, x=250, y=36, rotate=32),
        toy(cab, CREAM, rect(200, 106, 110, 40, PINK), [circle(x, 106, 8, CREAM) for x in range(214, 310, 16)]),
        window(polygon([(217, 67), (276, 67), (290, 97), (217, 97)], r=9)),
        chassis(mint, [circle(x, 136, 3.5, WHITE) for x in range(114, 215, 20)], right=312),
        lamp(303, 116, 7), [[arch(x, darken(mint, 0.3), 28), wheel(x, 23, PINK)] for x in (68, 256)]
    ]


def fire_engine():
    red = "#F0413F"
    ladder = paint(STEEL, line("M0 0V112M13 0V112", width=4),
                   [line(f"M0 {y}h13", width=3.5) for y in range(10, 112, 15)], x=10, y=14)
    return [
        group(silhouette(darken(STEEL, 0.3), ladder), x=1, y=1.5), ladder,
        bed(red),
        glow(250, 34, 26, BLUE, 0.6),
        toy(rect(237, 25, 26, 26, r=11), BLUE, depth=3),
        toy(polygon([(206, 42), (296, 42), (306, 96), (306, 134), (206, 134)], r=14), red,
            rect(200, 102, 110, 9, WHITE)),
        window(rect(216, 55, 30, 36, r=7) + polygon([(253, 55), (288, 55), (296, 91), (253, 91)], r=7)),
        chassis(red,
                [polygon([(x, 148), (x + 14, 124), (x + 26, 124), (x + 12, 148)], GOLD) for x in range(128, 216, 24)]),
        lamp(303, 118, 6),
        toy(rect(290, 132, 26, 15, r=6), STEEL, depth=2), [wheel(x, 22) for x in (50, 100, 258)]
    ]


def rocket():
    flame = path("M20 122Q6 124 0 135Q6 146 20 148Z", ORANGE) + path("M20 128Q12 129 7 135Q12 141 20 142Z", CREAM)
    hull = path("M18 124H204V78C252 72 300 96 318 122C304 142 270 150 230 150H30Q18 150 18 138Z")
    return [
        flame,
        toy(polygon([(28, 60), (28, 126), (2, 118), (4, 40)], r=8), PURPLE, depth=3),
        bed("#B6C3E6", knob=sphere(0, 0, 7, TEAL)),
        window(circle(236, 82, 28), sphere(236, 76, 13, GREEN), eye(241, 73, 5)),
        ring(236, 82, 28, WHITE, 2.5),
        toy(hull, "#F4F7FF", circle(334, 122, 52, RED), rect(10, 133, 262, 6, PURPLE), star(240, 110, 13), shade=0.16),
        [wheel(x, 20, TEAL) for x in (66, 160, 252)]
    ]


def snail():
    skin = "#9BDB6B"
    body = path("M6 146Q14 126 40 124H214Q236 122 238 92C240 58 300 54 304 92C306 122 296 152 256 152H14Q4 152 6 146Z")
    stalks = [[
        line(f"M{x} 72Q{x + lean} 56 {x + lean} 42", darken(skin, 0.08), 8),
        circle(x + lean, 36, 14, darken(skin, 0.08)),
        eye(x + lean, 36)
    ] for x, lean in ((260, -8), (282, 8))]
    spiral = line("M0 0a3 3 0 0 1 6 0a7 7 0 0 1-14 0a11 11 0 0 1 22 0", darken(ORANGE, 0.28), 3.5)
    return [
        bed(ORANGE, knob=group(toy(path("M0 4C-14-4-8-16 0-18C8-16 14-4 0 4Z"), GREEN, depth=2))), stalks,
        toy(body, skin, [circle(x, 136, 4, darken(skin, 0.12)) for x in (116, 134, 152)],
            circle(264, 100, 8, PINK, opacity=0.8)),
        line("M278 98Q288 108 300 96", INK, 3.5),
        toy(path("M236 112Q268 130 302 116L299 127Q266 140 230 121Z"), RED, depth=2),
        [group(toy(circle(0, 0, 23), ORANGE, depth=3), group(spiral, x=-3, y=2), x=x, y=146) for x in (68, 204)]
    ]


def bathtub():
    tub = "M30 22V88Q30 133 75 133H153Q198 133 198 88V22"
    duck = "#FFD93D"
    foam = [[circle(x, y, r, WHITE, opacity=0.85), ring(x, y, r, "#A8DFFF", 1.5)]
            for x, y, r in ((16, 22, 9), (12, 7, 5), (212, 20, 8), (224, 9, 5))]
    return [
        toy(rect(40, 134, 230, 12, r=6), STEEL, depth=2),
        glass(path(tub + "Z"), "#9ADCFF"),
        toy(line(tub, width=13), "#7CC8F5", depth=3), foam,
        [toy(rect(x, 15, 28, 12, r=6), WHITE, depth=2) for x in (14, 186)],
        toy(path("M284 62Q308 56 317 64Q312 80 284 80Z"), "#FF8A3C", depth=3),
        toy(
            circle(264, 62, 29) + path("M204 86Q218 98 240 88H282Q304 100 300 118Q294 144 256 144H236Q204 140 204 86Z"),
            duck, path("M224 106Q250 100 264 110Q258 132 238 128Q226 122 224 106Z", darken(duck, 0.13)),
            circle(262, 73, 6, PINK, opacity=0.7)),
        eye(273, 55, 8), [wheel(x, 20, WHITE, BLUE) for x in (70, 160, 258)]
    ]


def dinosaur():
    hide = "#8F7BF0"
    spikes = [
        toy(polygon([(x - 12, y + 12), (x - 8, y - 14), (x + 14, y + 6)], r=4), GOLD, depth=2)
        for x, y in ((214, 52), (232, 38), (256, 34))
    ]
    head = path(
        "M206 134V76Q206 40 246 40Q272 40 280 60Q314 60 315 86V92Q315 100 304 100H262Q254 106 262 112H302Q310 114 306 126Q302 140 280 140Z"
    )
    teeth = [polygon([(x, 98), (x + 12, 98), (x + 6, 110)], WHITE, r=2) for x in (266, 280, 294)]
    return [
        toy(path("M30 148Q-2 140 3 92Q12 120 34 122Z"), hide, depth=3),
        bed(hide, knob=toy(polygon([(-9, 6), (0, -16), (9, 6)], r=4), GOLD, depth=2)), spikes,
        rect(250, 96, 48, 20, "#B8375A"), teeth,
        chassis(hide, [circle(x, 135, 5, darken(hide, 0.14)) for x in (124, 146, 168, 190)], right=290),
        toy(head, hide, [circle(x, y, r, darken(hide, 0.14)) for x, y, r in ((222, 92, 6), (234, 106, 4))]),
        eye(254, 66, 12),
        circle(302, 76, 3, INK), [wheel(x, 27, GOLD, treads=12) for x in (72, 240)]
    ]


def tugboat():
    hull = path("M10 122H204Q250 120 268 104H316Q312 152 262 154H44Q14 152 10 122Z")
    lifebelt = ring(0, 0, 10, WHITE, 7) + ring(0, 0, 10, RED, 7, stroke_dasharray=7.85)
    pennant = line("M0 4V-15", WOOD, 3) + polygon([(0, -17), (-20, -11), (0, -4)], RED, r=2)
    return [
        bed(WOOD, knob=pennant),
        toy(polygon([(222, 62), (219, 24), (245, 24), (246, 62)], r=4), ORANGE, rect(210, 32, 40, 9, INK), depth=3),
        toy(polygon([(207, 62), (270, 62), (278, 124), (207, 124)], r=6), "#F7FAFF", depth=4),
        toy(rect(203, 54, 76, 13, r=6), RED, depth=3),
        [[window(circle(x, 87, 10)), ring(x, 87, 10, GOLD, 3.5)] for x in (226, 254)],
        toy(hull, "#2F86E0", line("M8 125H204Q250 123 269 107H318", WHITE, 7), rect(0, 144, WIDTH, 12, RED)),
        group(lifebelt, x=286, y=124), [wheel(x, 20, "#E6B27A", WOOD, spokes=6) for x in (70, 226)]
    ]


def treasure_cart():
    tub = "M76 22V76Q76 134 134 134H184Q242 134 242 76V22"
    wing = toy(path("M0 0C20-34 48-44 70-42C70-30 64-24 56-20C62-16 54-2 42-2C44 8 30 16 20 14C16 24 2 24 0 20Z"),
               "#FFF1BF", line("M10 2Q30-16 54-20M10 10Q26 0 42-2", darken(GOLD, 0.1), 2.5), depth=3)
    return [
        group(mirrored(group(wing, x=86, y=84)), x=159),
        glass(path(tub + "Z"), "#FFE9A0"),
        toy(rect(84, 130, 150, 18, r=9), darken(GOLD, 0.12), depth=3),
        toy(line(tub, width=14), GOLD, depth=3.5),
        [[toy(rect(x - 13, 19, 26, 11, r=5), GOLD, depth=2),
          sphere(x, 11, 9, RED)] for x in (76, 242)], [wheel(x, 24, "#FFE9A0", GOLD, spokes=8) for x in (98, 220)],
        star(159, 140, 17),
        sparkle(44, 24, 10),
        sparkle(284, 112, 8)
    ]


CARS = {
    0: Car(pickup),
    1: Car(locomotive),
    2: Car(tractor),
    3: Car(ice_cream_van),
    4: Car(fire_engine),
    5: Car(rocket),
    6: Car(snail),
    7: Car(bathtub),
    8: Car(dinosaur),
    9: Car(tugboat),
    9999: Car(treasure_cart, bed_x=159)
}


def picture(car):
    return svg(WIDTH, HEIGHT, car.draw())


def showcase(car):
    heap = [(-42, 113), (-14, 113), (14, 113), (42, 113), (-56, 89), (-28, 89), (0, 89), (28, 89), (56, 89), (-14, 65),
            (14, 65)]
    load = [sphere(car.bed_x + x, y, 14, BALL_COLOURS[i * 2 % 5]) for i, (x, y) in enumerate(heap)]
    return [ground_shadow(0, 100, 185, 20), group(load, car.draw(), x=-WIDTH * 0.59, y=-HEIGHT * 0.59, scale=1.18)]


def settings(car):
    shift = car.bed_x - BED_X
    return {
        "physicsMinX": -98,
        "physicsMaxX": 98,
        "carCenterOffset": (shift, 0),
        "carHeightOffset": -15,
        "carOffsetX": 0,
        "smokeOffset": (shift - 146, 32),
        "boxSmoke": (shift + 4, 40),
        "luckyTicket": (shift - 46, 6)
    }


def bake(out):
    for number, car in CARS.items():
        out.picture(f"res/car/car_{number}.png", picture(car))
