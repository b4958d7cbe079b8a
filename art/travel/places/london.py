"""Big Ben, Westminster Bridge and a red bus, as the lamps come on."""

from art.travel.scenery import *

RIVER = 868
STONE = across("#FFE29A", "#F0B866", "#C98A56")
CARVING = "#9A6040"
LEAD = across("#6A74B0", "#3A3F78")


def pinnacle(x, y, width, height, fill="#F0BE70"):
    return polygon([(x - width / 2, y), (x - width / 2, y - height * 0.45), (x, y - height),
                    (x + width / 2, y - height * 0.45), (x + width / 2, y)], fill)


def clock_tower():
    """Standing on the origin."""
    dial = [
        glow(0, 0, 130, "#FFF0B8", 0.55),
        rect(-54, -54, 108, 108, "#6A4438", stroke=GOLD, stroke_width=3),
        around(4, circle(44, 44, 5, GOLD)),
        circle(0, 0, 51, GOLD),
        circle(0, 0, 47, radial(WHITE, "#FFF0BC")),
        ring(0, 0, 44, "#33386A", 1.6),
        ring(0, 0, 32, "#33386A", 1.4),
        around(12, rect(-1.8, -43, 3.6, 10, "#33386A"), line("M0-31V-10", "#33386A", 0.6, opacity=0.5)),
        line([polar(26, 232), (0, 0), polar(41, 60)], "#262A58", 4.4),
        circle(0, 0, 4.5, "#262A58"),
    ]
    shaft = [
        rect(-56, -400, 112, 400, STONE),
        [[[arch(x, y - 12, 7, 44, "#8A5440", 0.8) for x in (-28, -14, 0, 14, 28)],
          rect(-56, y - 6, 112, 6, "#FFE9B0"),
          rect(-56, y, 112, 3, CARVING, opacity=0.6)] for y in range(-334, 1, 64)],
        [rect(x, -400, 2, 400, CARVING, opacity=0.45) for x in range(-36, 37, 14)],
        rect(-60, -400, 17, 400, "#FFE6A6"),
        rect(43, -400, 17, 400, "#C08050"),
        rect(-60, -400, 120, 400, linear(("#4A3070", 0.3), ("#4A3070", 0), ("#FFF3C0", 0.25))),
    ]
    return [
        shaft,
        polygon([(-60, -384), (60, -384), (70, -404), (-70, -404)], "#B87A4E"),
        rect(-70, -530, 140, 128, STONE),
        group(dial, y=-466),
        rect(-58, -572, 116, 40, STONE),
        [arch(x, -537, 10, 29, "#7FE0B0", 0.7, stroke=CARVING, stroke_width=1.5) for x in range(-45, 46, 15)],
        [rect(-half, y, 2 * half, 7, "#FFE9B0", 2) for half, y in ((75, -408), (75, -535), (62, -577))],
        path("M-56-577Q-36-598-28-632H28Q36-598 56-577Z", LEAD),
        [
            pinnacle(x, y, 7, 14, GOLD)
            for x, y in ((-28, -584), (-9, -584), (9, -584), (28, -584), (-15, -606), (0, -606), (15, -606))
        ],
        rect(-29, -660, 58, 28, STONE),
        [arch(x, -636, 7, 20, "#6A4438", 0.7) for x in range(-20, 21, 10)],
        rect(-33, -664, 66, 5, GOLD),
        path("M-30-664Q-9-690-2-738H2Q9-690 30-664Z", LEAD),
        line("M0-736V-764M-7-753H7", GOLD, 2.6),
        sphere(0, -740, 5, GOLD),
        pinnacle(-67, -534, 11, 52, "#FFE6A6"),
        pinnacle(67, -534, 11, 52, "#C98A56"),
    ]


def palace(left, right, top):
    chance = random.Random(left)
    bays = range(left, right, 26)
    return [
        polygon([(left, top), (left + 14, top - 34), (right - 14, top - 34), (right, top)], LEAD),
        rect(left, top, right - left, 790 - top, linear("#CF935C", "#FFD98C")),
        [[[arch(x + 13, y, 12, 32, "#FFF3C0" if chance.random() < 0.55 else "#7A4A44", 0.7) for x in bays],
          rect(left, y + 5, right - left, 3, CARVING, opacity=0.6)] for y in range(top + 44, 800, 48)],
        [[
            rect(x - 3, top, 6, 790 - top, "#FFDF9A"),
            rect(x + 2, top, 2, 790 - top, CARVING, opacity=0.5),
            pinnacle(x, top + 1, 7, 34)
        ] for x in (*bays, right)]
    ]


def square_tower(x, top, width):
    half = width / 2
    return [
        rect(x - half, top, width, 790 - top, across("#E6AE70", "#A8705A")),
        [[arch(x + at * width, y, width * 0.16, 48, "#FFE9A8" if at else "#6A4450", 0.8) for at in (-0.25, 0, 0.25)]
         for y in (top + 68, top + 134)],
        line(f"M{x - half} {top - 3}h{width}", "#D9A068", 8, stroke_dasharray="5 4", stroke_linecap="butt"),
        pinnacle(x - half, top + 160, 13, 210, "#F3C480"),
        pinnacle(x + half, top + 160, 13, 210, "#A8705A"),
    ]


def union_flag(x, y):
    saltire, cross = "M0 0L54 30M0 30L54 0", "M27 0V30M0 15H54"
    cloth = clip(path("M0 1Q14-2 27 1T54 1V29Q41 32 27 29T0 29Z"), rect(0, -2, 54, 34, "#2F45A8"),
                 line(saltire, WHITE, 6), line(saltire, "#E0283A", 2), line(cross, WHITE, 10),
                 line(cross, "#E0283A", 5.5))
    return group(line("M0-4V84", "#E6AE70", 2.5), cloth, x=x, y=y - 84)


def wheel(x, y, r):
    pods = [[glow(*polar(r + 11, a), 17, "#BFE9FF", 0.6),
             ellipse(*polar(r + 11, a), 10, 6, "#EAF8FF")] for a in range(0, 360, 15)]
    return group(blur(7, ring(0, 0, r - 6, "#FF8FD8", 16), opacity=0.6),
                 around(48, line(f"M0 0V{-r}", "#F3DCFF", 0.9, opacity=0.6)), ring(0, 0, r, "#FFE6FA", 3.4),
                 ring(0, 0, r - 15, "#FFC2EE", 2),
                 line([polar(r - 15 * (i % 2), i * 3.75) for i in range(97)], "#FFD6F3", 1.3), pods,
                 line(f"M-64 {r + 80}L0 0L50 {r + 80}", "#E9DCF7", 8), sphere(0, 0, 13, "#F3E9FF"), x=x, y=y)


def bus(x, y):

    def pane(left, top, width=33):
        rider = [circle(left + width / 2, top + 16, 5.5), ellipse(left + width / 2, top + 30, 10, 8)]
        return clip(rect(left, top, width, 28, r=5), rect(left, top, width, 28, linear("#FFF6D0", "#FFC868")), left % 3
                    and paint("#8A4A48", rider))

    return group(
        path("M128-34L300-56V0H128Z", across(("#FFF3C0", 0.6), ("#FFF3C0", 0))),
        path("M-126-16V-128Q-126-148-104-148H94Q116-148 118-126L120-60Q132-58 132-44V-16Z",
             linear("#FF5A52", "#E0283A", "#B01A3A")),
        line("M-110-143H98", "#FFB0A0", 3),
        [pane(at, -132) for at in range(-116, 100, 38)],
        [pane(at, -72) for at in range(-78, 60, 38)],
        pane(82, -72, 32),
        rect(-120, -72, 32, 54, "#5A1830", 4),
        line("M-104-72V-18", CREAM, 2.5),
        rect(-126, -81, 245, 4, CREAM),
        rect(-70, -99, 140, 15, CREAM, 3),
        text(0, -91.5, "LONDON", 13, "#C81E3A", letter_spacing=5),
        [[circle(at, -17, 23, "#7A1230"),
          circle(at, -17, 18, "#25223F"),
          sphere(at, -17, 9, "#E0283A")] for at in (-56, 88)],
        glow(130, -36, 26, "#FFF3C0"),
        circle(130, -36, 5, WHITE),
        x=x,
        y=y,
        scale=1.08,
    )


def bridge():
    spans = (20, 340, 660, 980)
    green = "#4FA58A"
    ribs = [[[
        ellipse(x, RIVER + 6, 140 + step, 58 + step, "none", stroke=colour, stroke_width=width)
        for step, colour, width in ((4, "#A8E6C4", 8), (16, "#2C6E6A", 2))
    ], [ring(x + side, 814, 8, "#A8E6C4", 2) for side in (-122, 122)]] for x in spans]
    return clip(
        rect(0, 0, SIDE, RIVER),
        [ellipse(x, RIVER + 6, 140, 58, linear("#1D2450", "#6A5A9A")) for x in spans],
        cut([ellipse(x, RIVER + 6, 140, 58) for x in spans], rect(0, 794, SIDE, 80, linear(green, "#2C6E6A")), ribs),
        [ring(x, 786, 6, green, 2.6) for x in range(0, SIDE + 1, 13)],
        rect(0, 776, SIDE, 5, "#8FD9B4"),
        rect(0, 792, SIDE, 7, "#8FD9B4"),
        [[
            rect(x - 18, 772, 36, 100, across("#E9D3B8", "#9A8498")),
            rect(x - 22, 768, 44, 8, "#F6E6CF", 2),
            rect(x - 23, 846, 46, 26, across("#B9A4A8", "#6F6288")),
            street_lamp(x, 769, 128, "#1F4A52")
        ] for x in (180, 500, 820)],
    )


def draw():
    shore = join(
        wheel(770, 448, 196),
        paint("#5A55A0", polygon([(560, 790), (592, 500), (598, 530), (602, 510), (636, 790)])),
        skyline(4, 380, SIDE, 790, (70, 150), "#5A55A0", "#FFDFA0"),
        haze(660, 790, "#F79A9A", 0.45),
        union_flag(52, 420),
        square_tower(52, 420, 92),
        palace(-10, 276, 610),
        square_tower(186, 540, 54),
        group(clock_tower(), x=336, y=796),
        [foliage(x, x, 756, 52, 44, ("#22305A", "#2A4A66", "#3F7070", "#8FA878"), 10, 44) for x in (446, 930, 990)],
        bus(654, 786),
        [person(x, 792, 46, colour, "#25223F") for x, colour in ((84, RED), (104, BLUE), (268, TEAL), (888, GOLD))],
        bridge(),
    )
    return postcard(
        sky("#1A2466", (0.34, "#3F4AA8"), (0.62, "#8E6AC0"), (0.84, "#F08FA8"), "#FFC590", horizon=760),
        stars(1, 130, 460),
        glow(590, 130, 170, "#CFD9FF", 0.45),
        cut(circle(610, 116, 40), circle(590, 130, 46, "#FFF6D6")),
        wisps("#C9A0E0", (130, 260, 380), (820, 170, 340), opacity=0.4),
        cumulus(4, 520, 600, 340, "#FFB9B0", "#A574BC", 0.85),
        cumulus(2, 160, 480, 300, "#E9A0C0", "#7E62B8", 0.8),
        rect(0, RIVER - 2, SIDE, 140, linear("#7A62A8", "#2F3580", "#1A2058")),
        reflection(RIVER, shore, squash=0.5, wobble=34, opacity=0.62),
        shore,
        [ripples(x, RIVER + 6, SIDE, "#FFE29A", 34, x, 34, 0.9) for x in (180, 336, 500, 820)],
        ripples(7, RIVER + 6, SIDE, "#B9B0F0", 50, opacity=0.35),
    )
