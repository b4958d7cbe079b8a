"""Background skins: a sky that fills any screen, scenery that moves with the level, a road, and sometimes a foreground.

Scenery is drawn with x = 0 in the middle of the screen and y = 0 at the level's lower edge, so that up is negative.
A phone shows x from -375 to 375, a tablet all of it. It stays pale and keeps to the sides: the puzzle must stand out.
"""

import random
from typing import Callable, NamedTuple

from art.kit import *

WIDTH, HEIGHT = 1000, 1600
BELOW = 171  # How far the game hangs the scenery under the level's lower edge.
SKY_HEIGHT = 1668
FOREGROUND_HEIGHT = 460

# By number: the top surface and the face. The percentage on road 5 is black, on the others white.
ROADS = {
    1: ("#8391BF", "#56638F"),
    2: ("#E0AC72", "#AD7445"),
    3: ("#E39462", "#B25E3F"),
    4: ("#FFB3D1", "#8C5644"),
    5: ("#FFFFFF", "#C4DDF5"),
    6: ("#58B9C9", "#2B7C9E"),
    7: ("#6A6BB0", "#383A73"),
    8: ("#FFD860", "#B3701A")
}


class Background(NamedTuple):
    sky: tuple  # Colours from top to bottom.
    scenery: Callable
    road: int
    title: str = INK  # The colour of the level's name.
    foreground: Callable = None


def hills(colour, *heights, foot=None):
    """A smooth ridge through evenly spaced heights, filled to the bottom."""
    step = WIDTH / (len(heights) - 1)
    curves = [["C", -500 + step * (i + 0.45), -a, -500 + step * (i + 0.55), -b, -500 + step * (i + 1), -b]
              for i, (a, b) in enumerate(zip(heights, heights[1:]))]
    return path(["M", -500, BELOW, "V", -heights[0], curves, "V", BELOW, "Z"], linear(colour, foot) if foot else colour)


def scatter(seed, count, top, bottom, draw):
    """`draw(x, y, size)` at spread-out places; `size` is in 0..1."""
    chance = random.Random(seed)
    return [
        draw(-490 + 980 * ((i * 0.618 + chance.random() * 0.1) % 1),
             -top + (top - bottom) * (i + chance.random()) / count, chance.random()) for i in range(count)
    ]


def clouds(colour=WHITE, opacity=0.8):
    return [
        cloud(x, -y, width, colour, opacity=opacity)
        for x, y, width in ((-290, 960, 160), (318, 740, 130), (-312, 560, 110), (290, 1110, 96), (-470, 1200, 120),
                            (470, 930, 140))
    ]


def stars(seed, count, bottom):
    return scatter(
        seed, count, 1410, bottom, lambda x, y, s: sparkle(x, y, 9, CREAM, opacity=0.8)
        if s > 0.86 else circle(x, y, 1 + s * 1.8, WHITE, opacity=0.25 + s * 0.4))


def sun(x, y, r, colour):
    return [glow(x, y, r * 3.2, colour, 0.55), circle(x, y, r, colour)]


def meadow():

    def bloom(x, y, size):
        return group(around(5, circle(0, -4.5, 3.4, WHITE)), circle(0, 0, 2.8, GOLD), x=x, y=y, scale=0.7 + size * 0.5)

    sails = around(4, rect(-1.5, -50, 3, 50, "#C9B79C"), rect(1, -50, 13, 36, WHITE, 2), start=20)
    windmill = [
        polygon([(-20, 0), (-12, -66), (12, -66), (20, 0)], "#FFF6E6", r=3),
        polygon([(-17, -62), (0, -86), (17, -62)], "#F6A9A9", r=4),
        rect(-5, -22, 10, 20, "#C9B79C", 5),
        group(sails, circle(0, 0, 4, "#C9B79C"), y=-64)
    ]
    return [
        glow(-330, -1080, 345, WHITE, 0.55),  # It must fade out below the top edge, which long levels show.
        clouds(),
        hills("#DDF1F0", 340, 410, 350, 400, 440, 370),
        group(windmill, x=292, y=-334),
        hills("#CDEEDB", 270, 360, 280, 290, 345, 300),
        tree(-196, -318, 56, "#A5DDBB"),
        tree(-236, -336, 44, "#A5DDBB"),
        hills("#B4E6C7", 250, 215, 265, 210, 255),
        hills("#A0DEB6", 150, 190, 150, 175, 140, foot="#8DD5A8"),
        [
            tree(x, -y, height)
            for x, y, height in ((-440, 170, 130), (-306, 176, 124), (-236, 156, 84), (318, 168, 112), (436, 150, 140))
        ],
        scatter(3, 26, 150, 60, bloom)
    ]


def palm(x, y, scale):
    frond = toy(path("M0 0C24-34 70-30 96 6C66-10 34-8 0 0Z"), "#4CC790", depth=4, shade=0.12)
    trunk = toy(path("M-12 0Q-8-110 26-190L40-186Q12-104 12 0Z"), "#D3A070",
                [line(f"M-20 {-h}l70 8", "#B98352", 3) for h in range(24, 190, 24)], depth=4)
    crown = [[
        group(frond, rotate=turn, scale=(side, 1))
        for side, turn in ((1, 28), (-1, -28), (1, -8), (-1, 8), (1, -50), (-1, 50))
    ],
             sphere(-7, 8, 9, WOOD),
             sphere(9, 9, 9, WOOD)]
    return group(ellipse(6, 0, 44, 8, INK, opacity=0.08), trunk, group(crown, x=33, y=-190), x=x, y=y, scale=scale)


def beach():
    boat = [
        polygon([(0, -62), (0, -12), (-32, -12)], WHITE, r=3),
        polygon([(5, -50), (28, -12), (5, -12)], "#FFB3BD", r=3),
        path("M-34-7H34Q28 8 16 8H-18Q-30 8-34-7Z", "#7C9AD8")
    ]
    shade = clip(path("M-64 0A64 46 0 0 1 64 0Z"), rect(-70, -50, 140, 50, WHITE),
                 [polygon([(0, -48), (x, 2), (x + 30, 2)], "#FF8B9A") for x in (-78, -15, 48)])
    return [
        sun(300, -1040, 54, "#FFF3B8"),
        clouds()[:3],
        rect(-500, -370, WIDTH, 300, linear("#8FDDF0", "#B9F3EA")),
        group(boat, x=236, y=-366),
        scatter(5, 22, 356, 262, lambda x, y, s: line(f"M{x:.0f} {y:.0f}h{20 + s * 40:.0f}", WHITE, 3.5, opacity=0.6)),
        hills(WHITE, 258, 236, 252, 226, 246, 228, 250),
        hills("#FCEBC0", 244, 220, 238, 212, 232, 214, 236, foot="#F5D595"),
        palm(-336, -160, 1.1),
        palm(-470, -140, 0.9),
        palm(470, -150, (-1, 1)),
        group(line("M0 0V-104", "#D3A070", 5), group(shade, y=-88), x=306, y=-150, rotate=10),
        star(-236, -138, 15, "#FF9F80"),
        scatter(8, 40, 200, 40, lambda x, y, s: circle(x, y, 1.5 + s, "#E3BC78"))
    ]


def cactus(x, y, scale):
    body = line("M0-6V-112", width=30) + line("M0-44H-22Q-36-44-36-58V-80M0-60H20Q34-60 34-74V-92", width=19)
    return group(ellipse(4, 6, 40, 8, INK, opacity=0.08),
                 toy(body, "#6CC592", line("M-5-112V0M6-112V0", "#54AE7D", 2), depth=5, shade=0.12),
                 group(around(5, circle(0, -6, 5, PINK)), circle(0, 0, 4, CREAM), x=6, y=-126), x=x, y=y, scale=scale)


def desert():

    def mesa(x, width, height, colour):
        outline = polygon([(x - width, -200), (x - width * 0.55, -height * 0.78), (x - width * 0.48, -height),
                           (x + width * 0.42, -height), (x + width * 0.52, -height * 0.76), (x + width, -200)], r=14)
        return clip(outline, rect(-600, -600, 1200, 500, colour),
                    [rect(-600, -height + drop, 1200, 9, WHITE, opacity=0.2) for drop in (26, 62)],
                    rect(x + width * 0.2, -600, width, 500, darken(colour, 0.2), opacity=0.2))

    return [
        sun(-280, -600, 72, "#FFF8DC"),
        clouds("#FFF4E4", 0.6)[1::2],
        mesa(-60, 130, 350, "#FAD3B4"),
        mesa(-370, 170, 440, "#F7C0A0"),
        mesa(310, 150, 480, "#F7C0A0"),
        hills("#FBDDAE", 300, 250, 290, 240, 300),
        hills("#F7CE93", 180, 225, 170, 215, 190, foot="#F0B977"),
        cactus(-306, -166, 1.05),
        cactus(-446, -140, 0.8),
        cactus(322, -172, (-0.8, 0.8)),
        cactus(450, -140, 1.1),
        scatter(2, 12, 160, 70, lambda x, y, s: ellipse(x, y, 7 + s * 8, 4 + s * 4, "#DFA56B"))
    ]


def fir(x, y, scale):
    tiers = [
        toy(polygon([(0, -top), (half, -base), (-half, -base)], r=9), "#63B7AE",
            path(f"M-50 {-top}V{26 - top}q12 16 25 6t25 0t25 0t25-6V{-top}Z", WHITE), depth=4, shade=0.12)
        for top, base, half in ((86, 14, 48), (112, 48, 38), (140, 80, 28))
    ]
    return group(ellipse(4, 0, 38, 7, INK, opacity=0.07), rect(-6, -20, 12, 21, "#A9826A", 3), tiers, x=x, y=y,
                 scale=scale)


def winter():

    def peak(x, height, colour):
        return clip(
            polygon([(x - height * 0.8, -100), (x, -height), (x + height * 0.8, -100)], r=30),
            rect(-900, -700, 1800, 600, colour),
            polygon([(x - 150, -height), *[(x - 120 + 40 * i, -height + 112 + 26 * (i % 2)) for i in range(7)],
                     (x + 150, -height)], WHITE, r=8),
            polygon([(x, -height), (x + 50, -100), (x + height, -100)], SLATE, opacity=0.08))

    snowman = [
        toy(circle(0, -28, 32), WHITE, depth=6, shade=0.12),
        toy(circle(0, -74, 23), WHITE, depth=5, shade=0.12),
        line("M-18-55Q0-47 18-55M12-52L16-34", RED, 7),
        circle(-10, -79, 2.6, INK),
        circle(5, -79, 2.6, INK),
        polygon([(-2, -75), (-22, -70), (-2, -68)], ORANGE),
        rect(-21, -98, 42, 6, SLATE, 3),
        rect(-14, -118, 28, 23, SLATE, 4)
    ]
    return [
        peak(20, 450, "#CFDDF7"),
        peak(-330, 560, "#BCCFF2"),
        peak(350, 520, "#BCCFF2"),
        hills("#E6F0FD", 290, 250, 280, 240, 300),
        hills("#F8FBFF", 180, 220, 180, 210, 170, foot="#DCEAFB"),
        fir(-446, -150, 1.3),
        fir(-316, -176, 1.1),
        fir(-240, -160, 0.7),
        fir(440, -160, 1.2),
        group(snowman, x=312, y=-156),
        scatter(4, 70, 1400, 240, lambda x, y, s: circle(x, y, 2 + s * 3.5, WHITE, opacity=0.75))
    ]


def candy_land():

    def lolly(x, y, r, colour):
        swirl = around(4, path("M0 0C16-6 20-34-6-52L14-54C38-30 24 2 0 0Z", WHITE, opacity=0.8))
        return group(rect(-4, -r * 3, 8, r * 3, WHITE, 4),
                     group(toy(circle(0, 0, 48), colour, swirl, shade=0.12), y=-r * 3, scale=r / 48), x=x, y=y)

    def sprinkle(x, y, size):
        return group(rect(-7, -2.5, 14, 5, lighten(BALL_COLOURS[int(size * 50) % 5], 0.35), 3), x=x, y=y,
                     rotate=size * 360)

    rainbow = [ring(250, -250, 270 - 20 * i, lighten(colour, 0.62), 21) for i, colour in enumerate(BALL_COLOURS)]
    icing = [group(hills(WHITE, 250, 300, 230, 270, 240), y=-12), hills("#FFCFE3", 240, 276, 224, 250, 222)]
    return [
        clouds("#FFF7FC"),
        group(rainbow, opacity=0.7),
        hills("#E5D3FB", 400, 350, 300, 340, 290, 370), icing,
        hills("#FFBBD6", 170, 150, 190, 150, 180, foot="#FFA6C9"),
        lolly(-316, -150, 48, "#FF8B9A"),
        lolly(-236, -140, 28, "#7FD7F5"),
        lolly(326, -150, 40, "#BF9BFF"),
        lolly(-450, -130, 36, "#7FE0B4"),
        lolly(450, -130, 50, "#FFC86B"),
        scatter(6, 44, 215, 50, sprinkle)
    ]


def weed(x, y, height, colour):
    return line(f"M{x} {y}q-22 {-height / 6:.0f} 0 {-height / 3:.0f}t0 {-height / 3:.0f}t0 {-height / 3:.0f}", colour,
                15)


def reef():

    def fish(x, y, scale, colour):
        return group(polygon([(-14, 0), (-36, -15), (-36, 15)], darken(colour, 0.1), r=5),
                     toy(ellipse(0, 0, 24, 16), colour, rect(-7, -18, 7, 36, WHITE), depth=3, shade=0.12),
                     circle(12, -3, 2.8, INK), x=x, y=y, scale=scale, opacity=0.85)

    def coral(x, y, scale, colour):
        return group(
            toy(line("M0 0V-96M0-26Q-38-30-38-72M0-44Q34-46 34-88M-36-54Q-58-56-60-78M30-62Q54-60 56-76", width=16),
                colour, depth=3, shade=0.12), x=x, y=y, scale=scale)

    beams = [
        polygon([(x, -1420), (x + w, -1420), (x + w * 2 + 260, -300), (x + 260, -300)],
                linear((WHITE, 0), (0.2, WHITE, 0.22), (WHITE, 0)))
        for x, w in ((-520, 70), (-330, 110), (-90, 60), (90, 90))
    ]
    return [
        beams,
        hills("#83D0E6", 470, 380, 300, 330, 420, 380),
        [weed(x, -230, h, "#6BC9CE") for x, h in ((-350, 300), (-310, 210), (290, 230), (340, 330), (450, 260))],
        hills("#9BDDE4", 280, 240, 270, 230, 280),
        hills("#EFE8C8", 170, 205, 165, 200, 175, foot="#DCCF9F"),
        coral(-268, -166, 1, "#FF9DB4"),
        coral(286, -170, 0.85, "#FFB884"),
        fish(-310, -760, 1, "#FFB25E"),
        fish(-262, -706, 0.6, "#FFB25E"),
        fish(316, -930, (-0.9, 0.9), "#FFE07A"),
        fish(310, -640, (-0.6, 0.6), "#FF9DB4"),
        scatter(9, 30, 1380, 300, lambda x, y, s: ring(x, y, 3 + s * 8, WHITE, 2, opacity=0.45))
    ]


def reef_foreground():
    return mirrored([
        weed(x, BELOW, height, colour) for x, height, colour in ((372, 360, "#2FAF9B"), (346, 290, "#45C4A4"),
                                                                 (410, 410, "#45C4A4"), (462, 340, "#2FAF9B"))
    ])


def skyline(seed, colour, low, high, lit_share):
    chance, x, houses = random.Random(seed), -510, []
    while x < 500:
        width = chance.choice((64, 82, 100))
        height = chance.uniform(low, high) + abs(x + width / 2) * 0.3
        houses += [
            rect(x, -height, width - 5, height + BELOW, colour, 7),
            chance.random() < 0.4 and rect(x + 18, -height - 16, width - 41, 20, colour, 4)
        ]
        houses += [
            rect(x + 11 + 18 * column, -height + 18 + 26 * row, 9, 13, "#FFE29A", 2, opacity=0.75)
            for column in range(width // 18 - 1 + (width < 70)) for row in range(int(height // 26) - 2)
            if chance.random() < lit_share
        ]
        x += width
    return houses


def night():
    moon = [glow(0, 0, 170, CREAM, 0.28), cut(circle(22, -14, 42), circle(0, 0, 50, CREAM))]
    return [
        stars(1, 80, 480),
        group(moon, x=-292, y=-1030),
        clouds("#8D86D8", 0.22)[1:4],
        skyline(2, "#564FA3", 270, 360, 0),
        skyline(7, "#3B3A82", 150, 270, 0.3)
    ]


def outer_space():
    rings = ellipse(0, 0, 92, 20, "none", stroke="#FFE0B0", stroke_width=9)
    planet = [
        rings,
        toy(circle(0, 0, 52), "#F59A7B", [rect(-60, y, 120, 9, "#FFC3A0") for y in (-30, -8, 20)], depth=10),
        clip(rect(-110, 0, 220, 40), rings)
    ]
    earth = toy(circle(0, 0, 36), "#5AB4F5",
                path("M-30-22Q-6-34-2-14Q-16-8-10 6Q-30 8-30-22ZM8 4Q30-6 32 12Q22 32 10 26Z", "#7FE0A8"), depth=7)
    craters = [[ellipse(x, -y, r, r * 0.3, "#9A9BD0"),
                ellipse(x, -y + 2, r * 0.86, r * 0.22, "#7374B0")]
               for x, y, r in ((-300, 170, 50), (-210, 128, 24), (300, 160, 42), (440, 130, 34), (-440, 120, 30),
                               (210, 196, 20))]
    return [
        glow(-260, -620, 420, "#C85FD8", 0.22),
        glow(300, -1020, 380, "#4FA8F0", 0.22),
        stars(3, 130, 280),
        group(planet, x=296, y=-600, rotate=-20, scale=0.85),
        group(earth, x=-306, y=-980),
        line("M250-1130L340-1176", linear((WHITE, 0.9), (WHITE, 0), end=(1, 0)), 4),
        hills("#6463A6", 330, 270, 300, 250, 290, 340),
        hills("#8889C4", 200, 235, 210, 240, 195, foot="#7374B0"), craters
    ]


def treasury():
    burst = group(rays(0, 0, 720, "#E8B8FF", 14, 0.22), y=-700)
    return [
        burst,
        scatter(5, 42, 1220, 330, lambda x, y, s: sparkle(x, y, 4 + s * 9, "#FFE27A", opacity=0.25 + s * 0.4)),
        hills("#8E52A8", 440, 340, 260, 260, 340, 440),
        hills("#C9852E", 330, 260, 170, 170, 260, 330, foot="#8F5420"),
        scatter(2, 50, 165, 20, lambda x, y, s: ellipse(x, y, 13, 5, GOLD, s * 40 - 20, opacity=0.55)),
        coin_pile(-318, -226, 190),
        group(coin_pile(0, 0, 180), x=322, y=-220, scale=(-1, 1)),
        coin_pile(-462, -170, 150, 2),
        coin_pile(466, -170, 150, 2)
    ]


BACKGROUNDS = {
    12: Background(("#B2E0FF", "#DDF1FF", "#F5FBFF", "#F5FBFF"), meadow, 1),
    1: Background(("#93DDF8", "#CCF2FB", "#FFF9E6", "#FFF9E6"), beach, 2),
    2: Background(("#FFC7A8", "#FFE2BE", "#FFF3D6", "#FFF3D6"), desert, 3),
    3: Background(("#B5C8F5", "#D5E2FB", "#EEF3FF", "#EEF3FF"), winter, 5),
    4: Background(("#E3CCFF", "#FFE0F0", "#FFF3F0", "#FFF3F0"), candy_land, 4),
    5: Background(("#C9F5F7", "#A9E8F5", "#93D9F0", "#86CCEA"), reef, 6, foreground=reef_foreground),
    6: Background(("#1B2050", "#2B2E6E", "#54489A", "#B06CA8"), night, 7, WHITE),
    7: Background(("#12163A", "#1C1F52", "#2B2868", "#3A3280"), outer_space, 7, WHITE),
    9999: Background(("#35206B", "#4F2A8C", "#6A339C", "#8A3FA0"), treasury, 8, "#FFE27A"),
}


def pictures(background):
    """By file name. They are large and soft, so they are baked at density 1."""
    layers = {"img_sky.png": svg(16, SKY_HEIGHT, rect(0, 0, 16, SKY_HEIGHT, linear(*background.sky)))}
    for name, draw, height in (("img_bg.png", background.scenery, HEIGHT), ("img_bg_2.png", background.foreground,
                                                                            FOREGROUND_HEIGHT)):
        if draw:
            layers[name] = svg(WIDTH, height, group(draw(), x=WIDTH / 2, y=height - BELOW))
    return layers


def road(top, face):
    """For the cap insets (40, 75, 2, 2). The wheels stand halfway down the top surface."""
    return svg(
        82, 78,
        clip(rect(0, 0, 82, 100, r=12), rect(0, 0, 82, 78, face), rect(0, 22, 82, 4, INK, opacity=0.16),
             rect(0, 0, 82, 22, top), rect(0, 0, 82, 3, WHITE, opacity=0.3)))


def showcase(background):
    """It fills the whole card."""
    return [rect(-200, -160, 400, 320, linear(*background.sky[:3])), group(background.scenery(), y=200, scale=0.5)]


def settings(background):
    return {
        "bgPos": "fixed",
        "noLeaf": int(not background.foreground),
        "road": background.road,
        "levelColor": background.title
    }


def bake(out):
    for number, background in BACKGROUNDS.items():
        for name, picture in pictures(background).items():
            out.picture(f"res/bg/bg_{number}/{name}", picture, density=1)
    sheet = out.sheet("res/main")
    for number, colours in ROADS.items():
        sheet.add(f"road/road_{number}.png", road(*colours))
