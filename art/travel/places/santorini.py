"""The white houses and blue domes of Oia, above the caldera."""

from art.travel.scenery import *

HORIZON = 400
SHADE = "#B4C4EC"
AEGEAN = "#1F63D6"


def house(chance, x, y, width):
    """Its front stands on (x, y), and its right side is in shade."""
    wall = chance.choice((WHITE, WHITE, WHITE, WHITE, "#FFF7EA", "#FFD9A0", "#FFC4B4"))
    shade, height, side = mix(wall, "#7F94D9", 0.5), width * chance.uniform(0.55, 0.75), width * 0.28
    left, top, trim = x - width / 2, y - height, chance.choice((AEGEAN, AEGEAN, "#2FA8C9"))
    vault = chance.random() < 0.45
    return [
        rect(left + side, top + 1, width, height * 1.8, shade, 3),
        vault and [
            ellipse(x + side, top + 3, width / 2, width * 0.3, shade),
            rect(x, top + 3 - width * 0.3, side, width * 0.3, shade),
            ellipse(x, top + 3, width / 2, width * 0.3, wall)
        ],
        rect(left, top, width, height * 1.8, linear(wall, wall, mix(wall, SHADE, 0.7)), 3),
        vault and circle(x, top - width * 0.07, width * 0.05, trim) or rect(left - 1, top + 3, width + 2, 2, SHADE),
        arch(x - width * 0.18, y, width * 0.19, height * 0.66, trim),
        rect(x + width * 0.12, top + height * 0.36, width * 0.18, width * 0.18, trim, 1),
        line(f"M{x + width * 0.21} {top + height * 0.36}v{width * 0.18}", wall, 1),
        rect(left + width + side * 0.35, top + height * 0.36, side * 0.3, width * 0.17, darken(trim, 0.3)),
        rect(left - 6, y - height * 0.12, width * 0.62, height * 0.5, linear(WHITE, "#DCE4F8"), 3),
        chance.random() < 0.3 and list(
            foliage(int(x), left + width * 0.95, y - 4, width * 0.17, width * 0.14,
                    ("#B81E78", "#F04AA0", "#FF8FC8"), width * 0.06, 12)),
    ]


def windmill(x, y):
    sails = around(10, line("M0 0V-66", "#7A5A48", 1.8), polygon([(0, -64), (0, -22), (19, -55)], "#FFFDF6"))
    return group(
        path("M-37 60L-29-84H29L37 60Z", across(WHITE, WHITE, SHADE)),
        path("M-35-82Q-14-104 0-120Q14-104 35-82Z", across("#E6B878", "#9A6A48")), arch(4, -14, 13, 26, AEGEAN),
        group(sails, ring(0, 0, 64, "#7A5A48", 0.8), circle(0, 0, 4, "#7A5A48"), x=-20, y=-84, scale=(0.86, 1)), x=x,
        y=y)


def village():
    chance = random.Random(12)
    rock = ridge(3, [(330, 690), (400, 600), (470, 520), (600, 440), (780, 350), (1000, 300)])
    crags = [
        polygon([(x, y), (x - 26, y + 70), (x + 12, y + 96)], "#5F3F58", opacity=0.35)
        for x, y in ((410, 600), (446, 560), (470, 610), (380, 650), (500, 540))
    ]
    rows = [[
        house(chance, x + chance.uniform(-10, 10), y + chance.uniform(-10, 10) - (x - 700) * 0.1,
              width * chance.uniform(0.85, 1.15)) for x in range(1010, left, -int(width * 1.25))
    ] for y, left, width in ((364, 770, 42), (404, 660, 46), (452, 570, 52), (504, 510, 58), (566, 500, 66),
                             (640, 520, 76), (724, 560, 88), (820, 560, 100))]
    return [
        line("M318 694Q380 704 470 696", WHITE, 5, opacity=0.7),
        clip(rect(0, 0, SIDE, 696), clip(rock, rect(300, 280, 700, 420, across("#D9905F", "#8A5560")), crags)),
        windmill(826, 296), rows
    ]


def cross(x, y, size):
    return group(line("M0 0V-34M-10-23H10", SHADE, 7, transform="translate(1.5 1)"),
                 line("M0 0V-34M-10-23H10", WHITE, 6), sphere(0, 2, 8, "#F6F9FF"), x=x, y=y, scale=size / 34)


def church(x, y, r):
    """The dome's foot is at (x, y)."""
    round_wall = across(WHITE, WHITE, "#DCE4F8", "#9FB2E6")
    windows = [[
        arch(100 * math.sin(a), 96, 30 * math.cos(a), 64, "#D3DDF6"),
        arch(100 * math.sin(a) + 1, 94, 20 * math.cos(a), 55, "#1A48A8")
    ] for a in (-1.1, -0.45, 0.2, 0.85)]
    return group(
        rect(-140, 118, 290, 400, across(WHITE, WHITE, (0.74, "#EEF2FD"), (0.75, SHADE), "#9FB2E6"), 10),
        rect(-146, 112, 302, 14, across(WHITE, WHITE, SHADE), 6),
        rect(-140, 126, 290, 12, linear((SHADE, 0.8), (SHADE, 0))),
        path("M-104 0V112Q0 126 104 112V0Z", round_wall),
        windows,
        path("M-100 0A100 98 0 0 1 100 0Z",
             radial((0, "#7CC4FF"), (0.4, "#2A7CF0"), (1, "#123C9E"), centre=(0.3, 0.3), r=0.85)),
        line("M-74-40A84 82 0 0 1-34-78", WHITE, 7, opacity=0.45),
        path("M-110-4Q0 8 110-4V9Q0 22-110 9Z", round_wall),
        cross(0, -100, 42),
        arch(-30, 290, 76, 128, "#D3DDF6"),
        arch(-29, 290, 60, 118, AEGEAN),
        line("M-29 174V290", "#123C9E", 2),
        x=x,
        y=y,
        scale=r / 100,
    )


def belfry(x, y):
    bells = ((-40, -30), (40, -30), (0, -134))
    wall = cut([arch(at, level, 46, 72) for at, level in bells],
               path("M-82 200V-116H-62Q-44-120-44-150V-196Q0-262 44-196V-150Q44-120 62-116H82V200Z"))
    bell = join(line("M-24-52H24", "#5A4038", 4),
                path("M-16-16Q-11-22-11-36A11 12 0 0 1 11-36Q11-22 16-16Z", across("#FFD98A", "#A8702F")),
                circle(0, -14, 3.4, "#5A4038"))
    return group(paint("#9FB2E6", wall, x=13, y=-1), [group(bell, x=at + 3, y=level) for at, level in bells],
                 paint(WHITE, wall), [[
                     rect(-half, level, 2 * half + 10, 8, WHITE, 3),
                     rect(-half + 5, level + 8, 2 * half - 6, 4, SHADE, opacity=0.7)
                 ] for half, level in ((88, -120), (88, -22))], cross(3, -232, 32), x=x, y=y)


def cat(x, y):
    return group(line("M14-4Q34 0 30 22Q28 34 38 36", "#E88A3A", 7),
                 path("M-20 0Q-24-30-10-42H10Q24-30 20 0Z", across("#FFB45E", "#E07F32")),
                 path("M-15-50L-15-72L-4-63H4L15-72V-50A15 14 0 0 1-15-50Z", "#FFAA52"),
                 line("M-9-30H9M-12-21H12M-12-12H12", "#C9662A", 2.6), x=x, y=y)


def draw():
    pinks = ("#B81E78", "#E6388F", "#FF62B0", "#FF9ACD")
    leaves = ("#1D5A48", "#2C7C54", "#5AA860")
    return postcard(
        sky("#2F8CEB", (0.55, "#7CC8FA"), "#E6F6FF", horizon=HORIZON),
        sun(190, 170, 40, "#EAFBFF", WHITE),
        wisps(WHITE, (480, 110, 380), (130, 236, 260)),
        cumulus(2, 560, 372, 380, WHITE, "#BBD6F7"),
        cumulus(6, 110, 350, 260, WHITE, "#C4DEF9"),
        ridge(1, [(-10, 372), (90, 350), (200, 366), (330, 402)], "#8FA8D9", 404),
        ridge(2, [(280, 404), (400, 380), (560, 392), (640, 404)], "#A4BCE6", 404),
        rect(0, HORIZON, SIDE, 600, linear("#58B4EE", (0.2, "#2088DE"), (0.6, "#1462C4"), "#0F4AA8")),
        ellipse(380, 690, 230, 70, radial(("#3FE0DA", 0.8), ("#3FE0DA", 0))),
        ripples(1, HORIZON + 4, 800, "#BFE9FF", 130, 260, 330, 0.45),
        ripples(2, HORIZON + 4, 700, WHITE, 80, 190, 70, 0.9),
        sailboat(300, 500, 74),
        sailboat(400, 446, 36, jib=GOLD),
        birds(WHITE, (400, 220, 52), (470, 262, 36), (660, 170, 30)),
        village(),
        church(820, 700, 104),
        belfry(150, 800),
        church(500, 734, 140),
        path("M-10 880H190Q214 880 214 904V930H300Q324 930 324 954V1010H-10Z", linear(WHITE, "#D3DDF6")),
        line("M-10 880H190Q214 880 214 904V930H300Q324 930 324 954", "#C4D0F0", 3),
        cat(268, 929),
        foliage(3, 70, 818, 46, 34, leaves, 9, 30),
        [
            flower(70 + dx, 806 + dy, 11, "#FF4F5E", "#B81E3A")
            for dx, dy in ((-26, 4), (-6, -16), (20, -8), (4, 10), (34, 12))
        ],
        path("M40 840H100Q104 870 88 882H52Q36 870 40 840Z", across("#F0955A", "#B85A3A")),
        rect(36, 836, 68, 10, "#F6A870", 4),
        foliage(4, 920, 980, 170, 90, leaves, 15, 70),
        foliage(5, 930, 970, 150, 80, pinks, 11, 130),
        bough(2, [(1020, 900), (900, 925), (740, 990)], 6, "#5C3548", pinks[1:], "#B81E78", 17, petals=3),
        foliage(6, 990, 10, 170, 80, leaves, 14, 70),
        bough(7, [(1020, 40), (900, 50), (760, 20)], 8, "#5C3548", pinks, "#B81E78", 18, petals=3),
        bough(9, [(960, -10), (975, 90), (950, 170)], 6, "#5C3548", pinks, "#B81E78", 17, petals=3),
    )
