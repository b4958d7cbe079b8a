"""The Opera House and the Harbour Bridge under fireworks."""

from art.travel.scenery import *

SHORE = 760


def firework(x, y, r, colour, tip):
    chance = random.Random(x)
    trails = []
    for count, reach in ((38, 1), (24, 0.68), (12, 0.36)):
        for i in range(count):
            dx, dy = polar(r * reach * chance.uniform(0.86, 1.05), 360 * (i + chance.random() * 0.6) / count)
            points = [(dx * t, dy * t + r * 0.13 * reach * t * t) for t in (0.3, 0.5, 0.7, 0.85, 1)]
            trails.append([[
                line(pair, colour, r * 0.005 * (step + 1), opacity=0.25 * (step + 1))
                for step, pair in enumerate(zip(points, points[1:]))
            ],
                           circle(*points[-1], r * 0.018, tip)])
    trails = join(trails)
    return group(glow(0, 0, r * 1.7, colour, 0.4),
                 line(f"M0 {r * 0.3}Q-4 {r * 1.4} 10 {SHORE - y}", colour, 1.4, stroke_dasharray="2 7", opacity=0.45),
                 blur(4, trails), trails, glow(0, 0, r * 0.22), x=x, y=y)


def harbour_bridge():
    left, right, road = 470, 1130, 620

    def chord(share, foot, crown):
        return lerp(left, right, share), lerp(foot, crown, 1 - (2 * share - 1)**2)

    upper, lower = [[chord(i / 28, foot, crown) for i in range(29)] for foot, crown in ((560, 400), (700, 440))]
    steel = "#8FA0D9"
    return [
        blur(8, line(upper, "#7FB8FF", 14), opacity=0.4),
        [line([a, b, (b[0], max(b[1], road))], steel, 2.2) for a, b in zip(upper, lower)],
        [line([upper[i], lower[i + 1]] if i < 14 else [lower[i], upper[i + 1]], steel, 2.4) for i in range(28)],
        line(upper, "#C4D3FF", 6),
        line(lower, "#A8B8F0", 7),
        [[glow(*point, 9, "#DFF0FF"), circle(*point, 1.8, WHITE)] for point in upper],
        rect(300, road, 700, 12, "#4F5AA0"),
        [glow(x, road - 2, 9, "#FFD98A") for x in range(310, SIDE, 20)],
        polygon([(424, SHORE), (432, 540), (438, 540), (440, 520), (470, 520), (472, 540), (478, 540), (486, SHORE)],
                linear("#FFE2A8", "#A87C78")),
        arch(455, 590, 13, 32, "#5F4468"),
    ]


def shell(foot, tip, heel, bulge=0.3):
    """A sail that fans out from `foot`: its ridge curves from `tip` down to `heel`."""
    dx, dy = heel[0] - tip[0], heel[1] - tip[1]
    side = 1 if dx > 0 else -1
    control = (tip[0] + dx * 0.5 + dy * bulge * side, tip[1] + dy * 0.5 - abs(dx) * bulge)
    spine = [[lerp(lerp(a, b, t), lerp(b, c, t), t) for a, b, c in zip(tip, control, heel)]
             for t in (i / 14 for i in range(15))]
    lip = (lerp(tip[0], foot[0], 0.5) + side * 20, lerp(tip[1], foot[1], 0.42))
    outline = ["M", foot, "Q", lip, tip, "Q", control, heel, "L", heel[0], foot[1], "Z"]
    sill = (tip[0] + side * 4, foot[1])
    glass = polygon([(tip[0] + side * 10, tip[1] + 12), (lerp(tip[0], foot[0], 0.3), lerp(tip[1], foot[1], 0.62)), sill,
                     foot, lip])
    return [
        clip(glass, rect(0, tip[1], SIDE, foot[1] - tip[1], linear("#3A2850", "#C9703F", "#FFD67A")),
             [line([tip, (lerp(sill[0], foot[0], i / 6), foot[1])], "#4A2C48", 1.5) for i in range(6)]),
        clip(
            path(outline),
            rect(
                0, 0, SIDE, SIDE,
                linear("#FFFDF2", (0.45, "#FFEBD9"), (0.8, "#D3BCE6"), "#8F84CC", start=tip, end=(heel[0], foot[1]),
                       absolute=True)), [line([foot, point], "#B49CC8", 1.2, opacity=0.5) for point in spine],
            glow(*foot, 110, "#FFC878", 0.5)),
        path(["M", foot, "Q", lip, tip, "Q", control, heel], "none", stroke=WHITE, stroke_width=2.6,
             stroke_linejoin="round")
    ]


def opera_house():
    behind = [
        shell((400, 700), (286, 410), (540, 660)),
        shell((270, 700), (160, 500), (410, 670)),
        shell((590, 700), (690, 520), (490, 660))
    ]
    return [
        glow(420, 620, 380, "#FFD9B0", 0.3),
        behind,
        polygon([(100, 702), (720, 702), (540, 640), (380, 650)], "#6F62A8", opacity=0.5),
        shell((664, 706), (770, 566), (560, 680)),
        shell((470, 706), (366, 452), (612, 690)),
        shell((338, 706), (232, 532), (478, 692)),
        shell((208, 706), (104, 596), (342, 696)),
        polygon([(56, SHORE), (76, 702), (770, 702), (850, 744), (850, SHORE)], linear("#E8AE84", "#9A6468")),
        rect(76, 700, 696, 4, "#FFE2B8"),
        [
            line(f"M{start} {y}H{end}", "#FFE9A0", 6, stroke_dasharray="22 4", stroke_linecap="butt")
            for start, end, y in ((110, 520, 718), (190, 720, 734))
        ],
        rect(30, 748, 840, 13, "#5F4468"),
        [[glow(x, 744, 13, "#FFE2A0"), circle(x, 744, 2.4, WHITE)] for x in range(44, 870, 34)],
    ]


def ferry(x, y):
    return group(
        ellipse(30, 3, 170, 6, WHITE, opacity=0.3),
        rect(-8, -92, 22, 30, "#FFD98A", 3),
        rect(-8, -92, 22, 8, INK, 2),
        line("M-46-66V-108", CREAM, 2),
        glow(-46, -108, 12, GREEN),
        rect(-72, -68, 144, 24, "#F6D890", 6),
        rect(-98, -46, 196, 28, "#EBC878", 6),
        [rect(at, -62, 12, 11, "#FFFBE0", 2) for at in range(-62, 60, 19)],
        [rect(at, -39, 13, 12, "#FFFBE0", 2) for at in range(-88, 86, 20)],
        [rect(-half, level, 2 * half, 4, "#1F7A58", 2) for half, level in ((78, -71), (104, -48))],
        path("M-126-24Q0-16 126-24L110 2H-110Z", linear("#238A62", "#124A48")),
        line("M-124-23Q0-15 124-23", "#FFE9A8", 2.6),
        x=x,
        y=y,
    )


def draw():
    lights = join(firework(250, 200, 150, "#FF6FA8", "#FFE0EE"), firework(700, 180, 170, "#FFC93C", "#FFF8DC"),
                  firework(490, 320, 84, "#4FE0E0", WHITE), firework(910, 330, 72, "#B98AFF", WHITE),
                  firework(80, 400, 62, "#7CF0A0", WHITE))
    shore = join(skyline(6, 0, SIDE, SHORE, (50, 120), "#33357E", "#FFD9A0"),
                 skyline(9, -10, 150, SHORE, (150, 270), "#2A2C70", "#BFE0FF", (30, 46)), harbour_bridge(),
                 opera_house())
    return postcard(
        sky("#0E1445", (0.45, "#252A7C"), (0.78, "#5F44A0"), "#C9689E", horizon=SHORE),
        stars(4, 150, 560),
        wisps("#9A74C8", (200, 500, 420), (820, 520, 380), opacity=0.35),
        lights,
        rect(0, SHORE, SIDE, 240, linear("#4A3888", (0.4, "#1F2468"), "#0E1445")),
        reflection(SHORE, shore, squash=0.62, wobble=44, opacity=0.6),
        shore,
        [
            ripples(x, SHORE + 10, SIDE, colour, 46, x, 70, 0.75)
            for x, colour in ((250, "#FF8FC0"), (700, "#FFD96A"), (490, "#7FF0F0"), (910, "#C4A0FF"))
        ],
        reflection(922, ferry(720, 920), wobble=24, opacity=0.4),
        ferry(720, 920),
        sailboat(170, 930, 120, "#F0E6FF", "#FF8FC0"),
    )
