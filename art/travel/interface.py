"""The travel event's button, cards, frame and puzzle pieces, and the lights of its reward."""

import random

from art.kit import *
from art.kit.skeleton import Skeleton
from art.travel.scenery import balloon

PIECE = "#8FC4F5"


def diary():
    """112 x 118, with room below for the progress bar."""
    globe = clip(
        circle(0, 0, 19), rect(-20, -20, 40, 40, "#7FD0FF"),
        path("M-20-8Q-10-17-3-10Q-1-3-8-1Q-4 8-10 13Q-13 2-20 0ZM6-19Q2-9 9-7Q3 1 8 5Q10 15 15 8L21-8Z", GREEN))
    photo = group(rect(-19, -16, 38, 32, WHITE, 3), rect(-15.5, -12.5, 31, 25, "#7FD0FF", 1.5), circle(8, -6, 4, GOLD),
                  x=72, y=21, rotate=14)
    book = [
        rect(20, 22, 72, 76, darken(RED, 0.3), 11),
        rect(24, 24, 65, 68, CREAM, 7),
        toy(rect(17, 17, 70, 72, r=11), RED, rect(17, 17, 12, 72, darken(RED, 0.16)), depth=3),
        group(circle(0, 0, 22.5, GOLD), globe, glint(-7, -9, 5, 0.6), x=57, y=47)
    ]
    return svg(112, 118, shadowed(outlined(WHITE, 3.5, photo, book), dy=3, softness=2))


def edge(length, knob, size):
    """Path steps along +x. `knob` is 1 for a knob on the left of the way, -1 for a socket and 0 for a straight edge."""
    middle = length / 2
    curves = [[(-0.2, 0), (-0.2, 0.1), (-0.3, 0.28)], [(-0.62, 0.85), (-0.2, 1), (0, 1)],
              [(0.2, 1), (0.62, 0.85), (0.3, 0.28)], [(0.2, 0.1), (0.2, 0), (0.6, 0)]]
    bump = [("L", [(middle - 0.6 * size, 0)])] + [("C", [(middle + x * size, -y * size * knob) for x, y in curve])
                                                  for curve in curves]
    return (bump if knob else []) + [("L", [(length, 0)])]


def piece_outline(side, knobs):
    """A square from the origin, with the `knobs` of its top, right, bottom and left edges."""
    turns = (lambda x, y: (x, y), lambda x, y: (side - y, x), lambda x, y: (side - x, side - y), lambda x, y:
             (y, side - x))
    return [
        "M", 0, 0,
        [[command, [turn(*point) for point in points]] for turn, knob in zip(turns, knobs)
         for command, points in edge(side, knob, side * 0.22)], "Z"
    ]


def compass(size):
    points = [polygon([(0, -size), (size * 0.2, -size * 0.2), (0, 0), (-size * 0.2, -size * 0.2)])]
    return [
        ring(0, 0, size * 0.68, width=size * 0.07),
        around(4, points),
        group(around(4, points, start=45), scale=0.58)
    ]


def piece(side, knobs, bleed):
    """The game turns and mirrors it, so it is lit from all sides.

    Its straight edges reach `bleed` beyond the square, since the game pushes it outwards by that much.
    """
    outline = piece_outline(side, knobs)
    room = [bleed if knob == 0 else round(side * 0.24) for knob in knobs]
    top, right, bottom, left = room
    border = [
        line(points, PIECE, 2 * bleed, stroke_linecap="square")
        for knob, points in zip(knobs, ([(0, 0), (side, 0)], [(side, 0), (side, side)], [(0, side), (side, side)],
                                        [(0, 0), (0, side)])) if knob == 0
    ]
    face = clip(
        path(outline),
        rect(-side, -side, 3 * side, 3 * side,
             radial("#C6E5FF", PIECE, centre=(side / 2, side / 2), r=side * 0.75, absolute=True)),
        blur(1.5, path(outline, "none", stroke=WHITE, stroke_width=11, opacity=0.6)),
        paint(WHITE, compass(side * 0.2), x=side / 2, y=side / 2, opacity=0.7))
    return svg(left + side + right, top + side + bottom,
               group(border, face, path(outline, "none", stroke="#5C97DB", stroke_width=3.5), x=left, y=top))


def frame():
    """For the cap insets (40, 36, 2, 2). The window is a little smaller than the picture, whose hard edge it hides."""
    window = rect(19, 17, 44, 40, r=19)
    return svg(
        82, 78,
        cut(window, rect(1, 5, 80, 73, darken(GOLD, 0.3), 36), rect(1, 0, 80, 73, GOLD, 36),
            rect(3.5, 2.5, 75, 68, "none", 33.5, stroke=lighten(GOLD, 0.5), stroke_width=2),
            rect(10, 9, 62, 56, darken(GOLD, 0.14), 27), rect(11.5, 10.5, 59, 53, WHITE, 26)))


def aeroplane(x, y, size, turn):
    wings = polygon([(6, 0), (-8, -27), (-15, -27), (-9, 0)], r=3) + polygon([(-19, 0), (-26, -12), (-30, -12),
                                                                              (-27, 0)], r=2)
    return group(paint(RED, wings, group(wings, scale=(1, -1))), toy(rect(-30, -6, 60, 12, r=6), WHITE, depth=2),
                 rect(18, -3.5, 5, 7, BLUE, 2), x=x, y=y, scale=size / 60, rotate=turn)


def map_pin(x, y, colour):
    return group(toy(path("M0 0C-8-12-15-18-15-28A15 15 0 0 1 15-28C15-18 8-12 0 0Z"), colour, depth=2.5),
                 circle(0, -28, 6, WHITE), x=x, y=y)


def route():
    trail = line("M40 66C120 96 150 20 230 42S350 92 420 66", LIP, 6, stroke_dasharray="1 14")
    return svg(460, 90, trail, map_pin(34, 68, BLUE), map_pin(426, 68, RED),
               outlined(LIP, 2, aeroplane(232, 42, 64, 16)))


def header():
    """As wide as the widest screen. Its lower edge is an air-mail border."""
    stripes = [
        polygon([(x, 172), (x + 12, 158), (x + 42, 158), (x + 30, 172)], (RED, BLUE)[i % 2])
        for i, x in enumerate(range(-20, 1000, 54))
    ]
    return svg(
        1000,
        172,
        rect(0, 0, 1000, 172, linear("#8FD3FF", "#DDF3FF")),
        [
            cloud(x, y, width, opacity=0.85)
            for x, y, width in ((60, 110, 120), (290, 166, 170), (690, 166, 140), (930, 150, 150), (700, 36, 80))
        ],
        line("M200 150C300 110 380 156 500 138S680 150 762 98", WHITE, 5, stroke_dasharray="1 12"),
        shadowed(aeroplane(806, 68, 76, -36), dy=5, opacity=0.14),
        balloon(936, 52, 24, ORANGE),
        rect(0, 158, 1000, 14, WHITE),
        stripes,
    )


def page():
    """A pale print along the foot of the diary, which shows while there are few postcards. As wide as the header."""
    ink = "#DCE8F3"
    waves = [line(f"M70 {y}q17-12 34 0t34 0t34 0t34 0", ink, 5) for y in (-22, 0, 22)]
    postmark = [ring(0, 0, 62, ink, 6), ring(0, 0, 48, ink, 2.5), icon("globe", 62, ink), waves]
    peaks = polygon([(480, 420), (680, 210), (770, 310), (840, 250), (1010, 420)], "#E3EDF6", r=12)
    snow = polygon([(680, 212), (724, 260), (696, 252), (678, 270), (662, 252), (634, 260)], WHITE, r=6)
    return svg(
        1000,
        460,
        group(postmark, x=236, y=110, rotate=-12),
        line("M120 330C260 220 380 330 500 230S640 130 716 104", ink, 6, stroke_dasharray="1 15"),
        silhouette(ink, aeroplane(764, 84, 84, -22)),
        peaks,
        snow,
        path("M0 370Q180 310 400 372T1000 372V460H0Z", ink),
        silhouette(ink, tree(206, 356, 92), tree(262, 362, 62), tree(60, 364, 76)),
    )


def no_network():
    waves = [line([polar(r, -45), "A", r, r, 0, 0, 1, polar(r, 45)], WHITE, 11) for r in (26, 48)]
    blank = [rect(-96, -72, 192, 144, WHITE, 14), rect(-84, -60, 168, 120, MIST, 8)]
    return svg(
        320, 260, shadowed(group(blank, rotate=-14, x=-18), opacity=0.12),
        shadowed(
            group(blank, rect(-84, -60, 168, 120, LIP, 8), group(waves, circle(0, 0, 8, WHITE), y=26), rotate=6, x=10),
            opacity=0.14), badge(96, 70, 32, RED, icon("close", 30, WHITE, 0, 0)), centred=True)


def bake_cell_ring(out):
    rig = Skeleton()
    rig.part("flash", svg(200, 200, glow(100, 100, 100)), opacity=0)
    rig.part("ring", svg(200, 200, ring(100, 100, 90, GREEN, 12), ring(100, 100, 90, WHITE, 4)), opacity=0)
    play = rig.animation("animation")
    play["flash"].set(0, scale=0.4).to(0.18, "quadOut", scale=1.5, opacity=1).to(0.55, opacity=0)
    play["ring"].set(0, opacity=1, scale=0.2).to(0.6, "cubicOut", scale=1.35)
    play["ring"].hold(0.3).to(0.6, opacity=0)
    for i in range(8):
        rig.part(f"spark{i}", svg(36, 36, sparkle(18, 18, 17, GOLD if i % 2 else WHITE)), opacity=0)
        play[f"spark{i}"].set(0.1, opacity=1).to(0.7, "cubicOut", at=polar(150 - 30 * (i % 2), 45 * i + 20),
                                                 rotation=120)
        play[f"spark{i}"].hold(0.4).to(0.7, scale=0)
    rig.bake(out, "spine/circle_g")


def bake_rainbow(out):
    """It bursts out from behind a frame 532 across. Soft, so it is drawn small and scaled up."""
    beams = [
        polygon([(0, 0), polar(150, 18 * i - 6), polar(150, 18 * i + 6)],
                radial((0.5, colour, 0.8), (1, colour, 0), centre=(0, 0), r=150, absolute=True))
        for i, colour in enumerate(BALL_COLOURS * 4)
    ]
    rig = Skeleton()
    rig.part("beams", svg(300, 300, blur(0.8, beams), centred=True), opacity=0)
    play = rig.animation("medal_light")
    play["beams"].set(0, scale=2, opacity=1).to(1.3, "cubicOut", scale=4.2, rotation=28)
    play["beams"].hold(0.7).to(1.3, opacity=0)
    rig.bake(out, "spine/light_rainbow")


def bake_sparks(out):
    chance, rig = random.Random(4), Skeleton()
    play = rig.animation("medal_spark")
    for i in range(20):
        colour, angle, start = BALL_COLOURS[i % 5], 18 * i + chance.uniform(-6, 6), chance.uniform(0, 0.18)
        shape = star(28, 28, 24, GOLD) if i % 3 == 0 else sparkle(28, 28, 22, colour)
        rig.part(f"spark{i}", svg(56, 56, shape), opacity=0)
        play[f"spark{i}"].set(start, opacity=1,
                              at=polar(220, angle)).to(start + 1, "cubicOut", at=polar(chance.uniform(370, 450), angle),
                                                       rotation=chance.uniform(-200, 200))
        play[f"spark{i}"].hold(start + 0.6).to(start + 1, scale=0)
    rig.bake(out, "spine/star")


def bake(out):
    main = out.sheet("res/main")
    main.add("travel/btn_diary.png", diary())
    main.add("travel/img_progress_bg.png", svg(22, 22, rect(0, 0, 22, 22, SLATE, 10), rect(2, 2, 18, 18, WHITE, 8)))
    main.add("travel/img_progress.png", svg(83, 24, rect(0, 0, 83, 24, linear(lighten(GOLD, 0.4), GOLD), 7)))
    main.add("travel/img_postcard_frame.png", frame())
    main.add("travel/img_postcard_bg_mask.png", svg(51, 32, rect(0, 0, 51, 64, WHITE, 22)))
    main.add("travel/img_postcard_bg.png",
             svg(66, 74, blur(2.6, rect(8, 10, 50, 56, INK, 22), opacity=0.22), rect(8, 0, 50, 64, WHITE, 22)))
    main.add("travel/icon_piece.png", svg(60, 60, icon("puzzle", 56, WHITE, 30, 30)))
    add_icon_button(main, "travel/btn_download", "download", 112, GO)

    out.picture("travel/img_route.png", route())
    sheen = linear((WHITE, 0), (0.42, WHITE, 0.75), (0.6, WHITE, 0.75), (0.68, WHITE, 0.1), (0.78, WHITE, 0.5),
                   (WHITE, 0), end=(1, 0))
    out.picture("travel/light.png", svg(231, 21, rect(0, 0, 231, 21, sheen)), density=1)

    out.picture("res/travel/img_puzzle_piece.png", piece(252, (-1, 1, 0, 0), 3))
    for number, knobs in enumerate(((-1, 1, 0, 0), (0, -1, 1, -1), (1, -1, 1, 0), (-1, 1, -1, 1)), 1):
        out.picture(f"res/travel/img_puzzle_piece_{number}.png", piece(168, knobs, 2))
    out.picture("res/travel/img_diary_header.png", header())
    out.picture("res/travel/img_diary_page.png", page(), density=1)
    out.picture("res/travel/icon_no_network.png", no_network())
    out.picture("res/travel/img_light_2.png", svg(300, 300, rays(150, 150, 150, GOLD, 16)))
    out.picture("res/travel/white.png", svg(400, 400, circle(200, 200, 200, radial((0.45, WHITE, 1), (1, WHITE, 0)))),
                density=1)

    bake_cell_ring(out)
    bake_rainbow(out)
    bake_sparks(out)
