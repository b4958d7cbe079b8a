"""The Eiffel Tower over the Seine, on an evening in spring."""

from art.travel.scenery import *

QUAY = 872


def tower():
    """Standing on the origin."""

    def outer(h):
        return 172 * math.exp(-h / 205) + 3

    def inner(h):
        return outer(h) * 0.64 * max(1 - (h / 440)**2.2, 0)

    levels, h = [], 0
    while h < 596:
        levels.append(h)
        h += max((outer(h) - inner(h)) * 0.72, 13)
    levels.append(600)

    def side(iron, light):
        edges = [[(edge(h), -h) for h in range(0, 601, 10)] for edge in (outer, inner)]
        braces = [
            line([(outer(a), -a), (inner(b), -b), (outer(b), -b), (inner(a), -a)], iron, lerp(3.4, 1.7, a / 600))
            for a, b in zip(levels, levels[1:])
        ]
        spokes = [
            line([(polar(98, a)[0], polar(98, a)[1] * 0.9 - 14), (polar(112, a)[0], polar(112, a)[1] * 0.9 - 14)], iron,
                 2) for a in range(0, 76, 5)
        ]
        return [
            polygon(edges[0] + edges[1][::-1], iron, opacity=0.42),
            braces,
            line(edges[1], iron, 4),
            line([((outer(h) + inner(h)) / 2, -h) for h in range(0, 260, 10)], iron, 1.6),
            line(edges[0], iron, 6),
            line([(x + 1.5, y) for x, y in edges[0]], light, 2.2),
            line("M0-102A98 88 0 0 1 98-14", iron, 5),
            line("M0-115A112 101 0 0 1 106-46", iron, 3),
            spokes,
        ]

    def deck(h, half, depth):
        return [
            polygon([(-half, -h), (half, -h), (half - 7, -h + depth), (7 - half, -h + depth)],
                    across("#B9684E", "#54304E")),
            rect(-half - 2, -h - 12, 2 * half + 4, 13, across("#8E4C4C", "#43284A"), 2),
            [[glow(x, -h - 6, 9, "#FFD98A", 0.7),
              rect(x - 2, -h - 9, 4, 7, "#FFE9B0")] for x in range(6 - half, half - 3, 9)],
            [line(f"M{x} {3 - h}v{depth - 6}", "#3D2444", 1.4, opacity=0.6) for x in range(10 - half, half - 8, 7)]
        ]

    return [
        side("#55304F", "#8A5268"),
        group(side("#8F4D49", "#FFC88C"), scale=(-1, 1)),
        deck(136, 104, 20),
        deck(258, 62, 14),
        deck(604, 21, 12),
        path("M-12-616Q-12-636-4-642L-1.4-690H1.4L4-642Q12-636 12-616Z", across("#B9684E", "#43284A")),
        glow(0, -644, 34, "#FFF1C0"),
        sparkle(0, -644, 16),
    ]


def mansion(seed, x, width, floors, wall):
    chance, top = random.Random(seed), 800 - floors * 31
    columns = [x + 14 + i * (width - 28) / (width // 27) for i in range(width // 27 + 1)]
    return [
        [[
            rect(at, top - 52, 15, 30, darken(wall, 0.1)),
            [rect(at + 2 + 7 * i, top - 59, 4, 7, "#C9603F") for i in range(2)]
        ] for at in (x + 10, x + width - 34)],
        polygon([(x - 2, top), (x + 9, top - 30), (x + 24, top - 39), (x + width - 24, top - 39),
                 (x + width - 9, top - 30), (x + width + 2, top)], across("#8683B5", "#57548C")),
        [[arch(at, top - 4, 13, 21, wall), arch(at, top - 6, 7, 15, "#4A4070")] for at in columns[1:-1]],
        rect(x, top, width, floors * 31, across(lighten(wall, 0.25), darken(wall, 0.1))),
        rect(x + width - 5, top, 5, floors * 31, "#7A4A6A", opacity=0.25),
        rect(x - 3, top - 1, width + 6, 5, lighten(wall, 0.5)),
        [[[
            rect(at - 5, top + 10 + floor * 31, 10, 19, "#FFD478" if chance.random() < 0.35 else "#6E5C8E", 1.5)
            for at in columns
        ],
          line(f"M{x + 3} {top + 26 + floor * 31}h{width - 6}", "#4A3560", 6, stroke_dasharray="1.3 2.4",
               stroke_linecap="butt"),
          rect(x, top + 29 + floor * 31, width, 2, "#9A6A78", opacity=0.6)] for floor in range(floors)],
    ]


def bridge():
    spans = (-10, 330, 670, 1010)
    holes = [ellipse(x, QUAY + 4, 142, 62) for x in spans]
    stones = [[
        ellipse(x, QUAY + 4, 149, 69, "none", stroke="#FFE3C4", stroke_width=13),
        ellipse(x, QUAY + 4, 149, 69, "none", stroke="#C9918A", stroke_width=13, stroke_dasharray="1.5 13")
    ] for x in spans]
    return clip(
        rect(0, 0, SIDE, QUAY),
        [ellipse(x, QUAY + 4, 142, 62, linear("#55396B", "#C98AA0")) for x in spans],
        cut(holes, rect(0, 792, SIDE, 84, linear("#F6CDB0", "#C9908F")), stones),
        line("M0 783H1000", "#F6CDB0", 16, stroke_dasharray="5 5", stroke_linecap="butt"),
        rect(0, 772, SIDE, 6, "#FFE9D0"),
        rect(0, 790, SIDE, 7, "#FFE3C4"),
        rect(0, 797, SIDE, 4, "#8A5570", opacity=0.35),
        [[
            rect(x - 17, 768, 34, 110, across("#FFE3C4", "#CF9690")),
            rect(x - 21, 764, 42, 8, "#FFF0DC", 2),
            sphere(x, 818, 10, GOLD),
            street_lamp(x, 765, 104, "#43284A")
        ] for x in (160, 500, 840)],
    )


def river_boat(x, y):
    return group(
        ellipse(-20, 4, 170, 6, WHITE, opacity=0.35),
        [person(at, -44, 22, BALL_COLOURS[i % 5]) for i, at in enumerate((-76, -58, -20, -6, 30))],
        line("M-98-54H56M-98-54V-44M56-54V-44", WHITE, 2),
        path("M-104-18V-45H64L92-18Z", "#FFF3E6"),
        [rect(at, -39, 17, 16, "#FFC65E", 3) for at in range(-96, 60, 22)],
        path("M-124-20H132Q120 2 98 3H-116Z", "#343468"),
        rect(-124, -21, 256, 5, RED, 2),
        line("M-118-20V-62", "#343468", 2),
        [rect(-117 + 8 * i, -62, 8, 15, colour) for i, colour in enumerate(("#2F55C8", WHITE, "#F0434F"))],
        x=x,
        y=y,
    )


def draw():
    greens = ("#3F4F6E", "#4F7572", "#7C9C76", "#CFC583")
    blossom = ("#F27FA8", "#FFA9C4", "#FFD3E0", "#FFF0F3")
    dome = group(path("M-30 0V-44Q-30-80-4-90L0-122L4-90Q30-80 30-44V0Z"), x=330, y=712)
    shore = join(
        paint("#DB9AAE", dome),
        skyline(2, 0, SIDE, 790, (70, 112), "#DB9AAE"),
        haze(660, 790, "#FFD3A8", 0.7),
        group(tower(), x=560, y=752),
        [
            mansion(i, *house)
            for i, house in enumerate(((196, 104, 3, "#EDBBA8"), (92, 112, 4, "#F9D2B0"), (-14, 112, 5, "#F3C4AC"),
                                       (790, 106, 4, "#EFBCA6"), (892, 120, 5, "#F9D2B0")))
        ],
        [
            foliage(x, x, 768 - r * 0.3, r * 1.15, r, greens, 9, 40)
            for x, r in ((296, 44), (362, 38), (420, 28), (704, 30), (764, 44), (500, 16), (560, 14), (630, 18))
        ],
        [person(x, 790, 40, colour) for x, colour in ((256, RED), (272, BLUE), (596, GOLD), (728, PURPLE))],
        bridge(),
    )
    return postcard(
        sky("#5B62C4", (0.3, "#A583D6"), (0.56, "#F79DBB"), (0.8, "#FFC59C"), "#FFE9B0", horizon=740),
        sun(268, 560, 52, "#FFD9A0"),
        wisps("#FFD6D6", (700, 130, 420), (330, 330, 380), (880, 400, 300)),
        wisps("#FFF0D0", (190, 566, 330), (420, 480, 220), opacity=0.8),
        cumulus(1, 830, 590, 400, "#FFE6CF", "#EE9FB6"),
        cumulus(5, 50, 480, 280, "#FFE6CF", "#F3A5B8"),
        balloon(822, 250, 56, RED, CREAM),
        balloon(724, 396, 24, TEAL, CREAM),
        birds("#6A4480", (380, 410, 30), (420, 384, 22), (346, 378, 18)),
        rect(0, QUAY - 2, SIDE, 140, linear("#F9B9A8", "#9A78BE", "#5B58A8")),
        reflection(QUAY, shore, squash=0.8),
        shore,
        ripples(1, QUAY + 6, SIDE, "#FFE9C4", 70, 270, 110, 0.9),
        ripples(2, QUAY + 6, SIDE, "#FFD6E0", 60),
        river_boat(680, 956),
        bough(3, [(-20, 150), (90, 190), (170, 280)], 12, "#54304E", blossom, "#E8487F"),
        bough(4, [(-20, 30), (130, 80), (260, 70), (380, 130)], 16, "#54304E", blossom, "#E8487F", 20),
        drifting_petals(2, 22, "#FFDCE6"),
    )
