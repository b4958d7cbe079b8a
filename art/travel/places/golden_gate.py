"""The Golden Gate Bridge from the headlands, as the morning fog lifts."""

from art.travel.scenery import *

HORIZON = 590
ORANGE_RED, SUNLIT, SHADOW = "#E8452C", "#FF8A52", "#A32A34"
# The foot and the size of each tower.
NEAR, FAR = (330, 850, 1), (790, 664, 0.44)


def deck_y(x):
    return 662 - (x - NEAR[0]) * 0.176


def size_at(x):
    return lerp(NEAR[2], FAR[2], (x - NEAR[0]) / (FAR[0] - NEAR[0]))


def leg(x):
    """It narrows in steps."""
    return [[
        rect(x - half, top, 2 * half, -top, across(SUNLIT, (0.3, ORANGE_RED), (0.68, ORANGE_RED), (0.7, SHADOW),
                                                   SHADOW)),
        line(f"M{x - half * 0.3} {top + 4}V0", SHADOW, 1.4, opacity=0.55),
        rect(x - half - 1, top, 2 * half + 2, 3, SUNLIT)
    ] for half, top in ((11, -730), (13, -620), (15, -510), (17, -386), (20, -200))]


def tower(x, y, size):
    struts = [[
        path(f"M-44 {top}H44V{top + depth + 16}L30 {top + depth}H-30L-44 {top + depth + 16}Z",
             linear(ORANGE_RED, "#C9352F")),
        rect(-44, top, 88, 3, SUNLIT),
        line(f"M-30 {top + depth / 2 + 1}H32", SHADOW, depth - 14, stroke_dasharray="2.5 6", stroke_linecap="butt")
    ] for top, depth in ((-716, 30), (-616, 32), (-506, 36), (-382, 40))]
    braces = [
        line(f"M-44 {top}L44 {top + 74}M44 {top}L-44 {top + 74}M-44 {top + 74}H44", "#C9352F", 9) for top in (-166, -90)
    ]
    return group(braces, struts, leg(-50), leg(50), [glow(at, -736, 12, "#FF6A5A") for at in (-50, 50)],
                 ellipse(0, 22, 116, 12, WHITE, opacity=0.6), rect(-88, -8, 176, 30, across("#F6DCC4", "#9A8498"), 9),
                 x=x, y=y, scale=size)


def cables(side):
    """One of the two main cables, with its hangers."""
    near, far = [(x + 50 * side * size, y - 726 * size) for x, y, size in (NEAR, FAR)]
    spans = (((-140 + 60 * side, 700), (120 + 50 * side, 520), near), (near, (560 + 36 * side, 900), far),
             (far, (880 + 20 * side, 500), (1010, 540)))
    colour = ORANGE_RED if side > 0 else "#C9402F"
    for (a, b, c), count in zip(spans, (22, 36, 20)):
        points = [[lerp(lerp(p, q, t), lerp(q, r, t), t) for p, q, r in zip(a, b, c)]
                  for t in (i / count for i in range(count + 1))]
        yield [
            line([(x, y), (x, deck_y(x))], colour, 1.9 * max(size_at(x), 0.4), opacity=0.85) for x, y in points
            if y < deck_y(x)
        ]
        yield [line([p, q], colour, 6.5 * max(size_at(p[0]), 0.35)) for p, q in zip(points, points[1:])]


def deck():
    posts, x = [], -20
    while x < 1020:
        posts.append(x)
        x += 17 * max(size_at(x), 0.3)

    def edge(depth):
        return [(x, deck_y(x) + depth * max(size_at(x), 0.2)) for x in posts]

    chance = random.Random(5)
    cars = [
        group(rect(-13, -14, 26, 9, colour, 4), rect(-7, -20, 14, 8, lighten(colour, 0.5), 3), x=x, y=deck_y(x),
              scale=size_at(x), rotate=-10)
        for x, colour in ((x + chance.uniform(0, 30), chance.choice((WHITE, GOLD, BLUE, TEAL)))
                          for x in range(10, 800, 66))
    ]
    zigzag = [pair[i % 2] for i, pair in enumerate(zip(edge(4), edge(30)))]
    return [
        cars,
        polygon(edge(0) + edge(30)[::-1], "#6F2438", opacity=0.75),
        line(zigzag, ORANGE_RED, 2.6),
        line(edge(30), "#C9352F", 4),
        polygon(edge(-6) + edge(6)[::-1], ORANGE_RED),
        line(edge(-6), SUNLIT, 2),
    ]


def fog(seed, y, left, right, depth, opacity):
    chance = random.Random(seed)
    banks = [(chance.uniform(left, right), y + chance.uniform(-0.5, 0.5) * depth, chance.uniform(60, 130),
              chance.uniform(0.4, 0.8) * depth) for _ in range(22)]
    return group([
        ellipse(x, y, rx * 1.3, ry * 1.4, radial((0.2, "#FFF8F0", 0.85), (1, "#FFE6E6", 0))) for x, y, rx, ry in banks
    ], opacity=opacity)


def poppy(x, y, r, lean):
    cup = [
        path("M0 0C-26-4-34-26-28-36Q0-46 28-36C34-26 26-4 0 0Z", "#F0741E"),
        path("M0 0C-26-4-36-24-30-34Q-6-36 4-22Z", linear("#FFC93C", "#FF8F1F")),
        path("M0 0C26-4 36-24 30-34Q4-36-8-18Z", linear("#FFB52E", "#FF821A"))
    ]
    return [
        line(f"M{x - lean} 1010Q{x - lean} {y + 30} {x} {y}", "#4F8F58", 3),
        group(cup, x=x, y=y, scale=r / 30, rotate=lean)
    ]


def draw():
    chance = random.Random(8)
    bridge = join(cables(-1), tower(*FAR), tower(*NEAR), deck(), group(leg(50), x=NEAR[0], y=NEAR[1] - 8), cables(1))
    city = [
        skyline(3, 440, 720, HORIZON - 20, (20, 74), "#B7A8D0", widths=(10, 22)),
        polygon([(520, 570), (533, 452), (546, 570)], "#C4B4D9"),
        rect(600, 462, 20, 110, "#B0A4CF", 9)
    ]
    grass = [
        line(f"M{x} 1005q{bend * 0.2} {-tall * 0.6} {bend} {-tall}", chance.choice(("#2C6A50", "#4F9458", "#8FBC62")),
             3) for x, tall, bend in ((chance.uniform(0, SIDE), chance.uniform(24, 70), chance.uniform(-22, 22))
                                      for _ in range(240))
    ]
    return postcard(
        sky("#3F8FE0", (0.42, "#94C8F3"), (0.76, "#FFE0D0"), "#FFD29A", horizon=HORIZON),
        sun(110, 450, 46, "#FFE2B0"),
        wisps(WHITE, (720, 110, 460), (120, 200, 300), (560, 260, 240)),
        cumulus(7, 860, 400, 380, "#FFF6EA", "#D6C4E6"),
        cumulus(3, 190, 540, 320, "#FFF6E0", "#F6C9C4", 0.9),
        city,
        ridge(2, [(0, 566), (200, 556), (420, 568), (700, 556), (1000, 560)], "#B4A4CF", HORIZON + 2, 0.04),
        rect(0, HORIZON, SIDE, 410, linear("#BFD6E6", (0.2, "#58B0CF"), (0.6, "#2482B0"), "#175A94")),
        ridge(5, [(800, 640), (860, 574), (930, 530), (1000, 506)], linear("#8FB08E", "#56809A"), 644),
        ripples(1, HORIZON + 6, 900, "#FFF0CF", 100, 110, 90, 0.9),
        ripples(2, HORIZON + 30, 980, "#CFF0FF", 130, opacity=0.4),
        fog(1, 596, 380, 1000, 26, 0.8),
        reflection(868, tower(*NEAR), squash=0.5, opacity=0.4),
        bridge,
        fog(2, 664, 660, 1040, 30, 0.85),
        fog(4, 790, -80, 150, 30, 0.6),
        sailboat(650, 810, 104, jib=GOLD),
        sailboat(830, 756, 56),
        sailboat(540, 730, 38, jib=TEAL),
        birds(WHITE, (620, 190, 64), (700, 250, 42), (560, 130, 34)),
        ridge(6, [(0, 770), (90, 810), (190, 900), (330, 960), (520, 1000)], linear("#A8B85E", "#3F7A54", "#24524A")),
        foliage(1, 30, 800, 74, 50, ("#1F4A48", "#2F6A50", "#5A9458", "#A8C468"), 11, 60),
        ridge(7, [(380, 1000), (640, 956), (840, 900), (1000, 872)], linear("#8FB45E", "#24524A"), amount=0.05),
        grass,
        [
            poppy(x, y, r, chance.uniform(-20, 20))
            for x, y, r in ((40, 920, 24), (104, 960, 32), (176, 940, 20), (240, 984, 24), (690, 976, 22),
                            (764, 940, 26), (838, 976, 34), (900, 900, 28), (966, 950, 36))
        ],
    )
