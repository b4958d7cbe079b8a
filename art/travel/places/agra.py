"""The Taj Mahal at sunrise, from the end of its pool. The building is drawn about its middle, on its terrace."""

from art.travel.scenery import *

TERRACE = 640
MARBLE, SHADED, INLAY = "#FFF6EE", "#D9BFDC", "#B994B8"
ROUND = across("#FFFDF4", (0.35, "#FFF0E6"), (0.75, "#E3C8DE"), "#BFA4D3")


def dome(x, y, r):
    bulb = path("M-84 0C-112-40-108-104-52-144C-28-160-8-168 0-186C8-168 28-160 52-144C108-104 112-40 84 0Z",
                radial((0, WHITE), (0.45, "#FFF0E4"), (0.8, "#E0C4DE"), (1, "#B99CD0"), centre=(0.28, 0.4), r=0.8))
    return group(bulb, path("M-36-154Q-10-166 0-188Q10-166 36-154Q0-144-36-154Z", "#E9D0DC"),
                 line("M0-186V-244", "#E0A83A",
                      3.4), [sphere(0, level, size, GOLD) for level, size in ((-196, 8), (-212, 6), (-225, 4))], x=x,
                 y=y, scale=r / 100)


def kiosk(x, y, r):
    return group(rect(-84, -110, 168, 110,
                      ROUND), [arch(at, 0, width, 88, "#9A7CB4", 0.5) for at, width in ((-58, 30), (0, 52), (58, 30))],
                 dome(0, -120, 92), polygon([(-124, -102), (-88, -126), (88, -126), (124, -102)], ROUND), x=x, y=y,
                 scale=r / 100)


def niche(x, y, width, height, wall=MARBLE):
    return [
        rect(x - width * 0.62, y - height * 1.12, width * 1.24, height * 1.12, wall, stroke=INLAY, stroke_width=1.1),
        clip(arch(x, y, width, height, point=0.5), rect(x - width, y - height, 2 * width, height, "#A888BC"),
             arch(x + width * 0.16, y, width, height * 0.93, "#DCC0DC", 0.5)),
        arch(x, y, width * 0.36, height * 0.42, "#7A5C9C", 0.5),
        [circle(x + side * width * 0.42, y - height * 0.98, width * 0.04, "#D9806A") for side in (-1, 1)]
    ]


def minaret(x, height):
    return group(
        polygon([(-17, 0), (-11, -300), (11, -300), (17, 0)], ROUND),
        [line(f"M-13 {level}H13", INLAY, 0.7, opacity=0.5) for level in range(-290, 0, 11)],
        [[
            polygon([(-half, level), (half, level), (half - 8, level + 11), (8 - half, level + 11)], INLAY),
            rect(-half, level - 7, 2 * half, 8, ROUND, 2)
        ] for half, level in ((24, -100), (22, -200), (20, -300))],
        kiosk(0, -306, 16),
        x=x,
        scale=height / 300,
    )


def mausoleum():
    wings = [[
        rect(x - half, -186, 2 * half, 186, wall), [niche(x, level, half * 1.3, 68, wall) for level in (-6, -94)]
    ] for x, half, wall in ((-176, 24, "#FFFBF0"), (-114, 38, MARBLE), (114, 38, "#F6E4E6"), (176, 24, SHADED))]
    spires = [[rect(x - 3, top, 6, -top, ROUND), dome(x, top, 6)]
              for x, top in ((-200, -208), (-152, -208), (-77, -256), (77, -256), (152, -208), (200, -208))]
    return [
        minaret(-262, 250),
        minaret(262, 250),
        rect(-90, -270, 180, 90, ROUND),
        dome(0, -262, 110),
        rect(-95, -268, 190, 9, ROUND, 3),
        line("M-88-248H88", INLAY, 6, stroke_dasharray="3 5", stroke_linecap="butt"),
        kiosk(-126, -186, 40),
        kiosk(126, -186, 40),
        wings,
        rect(-200, -191, 400, 7, ROUND),
        rect(-77, -232, 154, 232, MARBLE),
        line("M-68 0V-216H68V0", "#8A6C9C", 5, stroke_dasharray="1.5 2 4 2", stroke_linecap="butt", opacity=0.6),
        niche(0, 0, 98, 182),
        line("M-26-92H26", INLAY, 1.4),
        arch(0, -98, 28, 40, "#8F70AC", 0.5),
        line("M-74-228H76", INLAY, 4, stroke_dasharray="3 4", stroke_linecap="butt"),
        spires,
        minaret(-352, 310),
        minaret(352, 310),
        rect(-380, -2, 760, 38, across("#FFFBF0", "#F0DCE2", SHADED)),
        [arch(x, 32, 15, 24, "#C9AACF", 0.5) for x in range(-360, 361, 24)],
        rect(-384, -4, 768, 5, WHITE),
    ]


def cypress(x, y, height):
    flame = path("M0 0C-19-4-17-56 0-100C17-56 19-4 0 0Z")
    chance = random.Random(int(x))
    tufts = [
        ellipse(at, chance.uniform(-92, -4), 1.6, 4.5, "#B4C870" if at < -2 else "#1A4448", opacity=0.45)
        for at in (chance.uniform(-14, 14) for _ in range(70))
    ]
    return group(ellipse(16, 1, 26, 3.6, "#1F4A48", opacity=0.35),
                 clip(flame, rect(-16, -100, 32, 100, across("#7CA85C", "#2F7054", "#1A4448")), tufts), x=x, y=y,
                 scale=height / 100)


def lotus(x, y, size):
    petal = path("M0 0C-14-10-12-30 0-42C12-30 14-10 0 0Z", linear("#FF6FA8", "#FFE6EE"))
    return group(ellipse(8, 4, 52, 13, "#2F8A64"), ellipse(4, 2, 46, 10, "#58B070"),
                 [group(petal, rotate=turn) for turn in (-72, 72, -46, 46, -22, 22, 0)], x=x, y=y, scale=size / 50)


def draw():

    def strip(far, near, fill=None):
        """Runs from the terrace to the viewer, with these half widths."""
        return polygon([(500 - far, 690), (500 + far, 690), (500 + near, SIDE), (500 - near, SIDE)], fill)

    taj = group(mausoleum(), x=500, y=TERRACE)
    depths = (0.03, 0.12, 0.25, 0.44, 0.72)
    marigolds = [[
        foliage(i, 500 + side * lerp(86, 470, d), lerp(694, SIDE, d), lerp(8, 44, d), lerp(3, 18, d),
                ("#2F7054", "#F0741E", "#FFC93C"), lerp(2, 8, d), 16) for side in (-1, 1)
    ] for i, d in enumerate((0.07, 0.18, 0.34, 0.57, 0.9))]
    jets = [[
        ellipse(500, y, size * 0.5, size * 0.1, "none", stroke=WHITE, stroke_width=1.2, opacity=0.7),
        group(mirrored(line("M0 0Q2-64 11-34M0 0Q5-44 18-12", WHITE, 1.4, opacity=0.75)), x=500, y=y, scale=size / 50)
    ] for y, size in ((712, 14), (748, 22), (806, 32))]
    return postcard(
        sky("#6F7FD9", (0.34, "#B79CE0"), (0.64, "#FFB4C0"), (0.86, "#FFD6A8"), "#FFEBB8", horizon=660),
        sun(206, 430, 50, "#FFE2B0"),
        wisps("#FFE0E0", (220, 150, 400), (800, 110, 360), (850, 290, 300), (130, 330, 240)),
        cumulus(9, 800, 520, 420, "#FFF0DC", "#EBA8C4", 0.9),
        cumulus(4, 110, 570, 320, "#FFF6DC", "#FFC4B4", 0.9),
        birds("#7A5490", (700, 200, 34), (748, 176, 26), (778, 218, 22), (664, 164, 20), (290, 250, 22)),
        [foliage(x, x, 640, 64, 44, ("#B495B8", "#C9A8BC", "#E6C4BC"), 11, 30) for x in range(20, SIDE, 96)],
        glow(500, 400, 380, "#FFF6E0", 0.45),
        taj,
        rect(0, 674, SIDE, 18, across("#E8906A", "#B8606A")),
        [arch(x, 690, 9, 12, "#8E4458", 0.5) for x in range(8, SIDE, 16)],
        rect(0, 690, SIDE, 310, linear("#B4CF78", (0.3, "#6FAE62"), "#2F7A58")),
        [rect(0, y, SIDE, (y - 680) * 0.12, "#E6F0A0", opacity=0.16) for y in (704, 728, 768, 830, 920)],
        strip(150, 900, linear("#F6BC98", "#D9806A")),
        strip(116, 640, linear("#9CC470", "#3F8A58")),
        strip(70, 390, linear("#FFE2C8", "#F0B498")),
        strip(54, 316, "#B8788A"),
        clip(strip(50, 300), rect(0, 690, SIDE, 310, linear("#FFD9C0", (0.4, "#C9A4DC"), "#6F86D6")),
             reflection(690, taj, squash=0.56, wobble=12, opacity=0.8),
             ripples(2, 700, SIDE, WHITE, 50, spread=240, opacity=0.4)),
        jets,
        [
            foliage(x, x, y, r, r * 0.8, ("#24524F", "#35705A", "#62965E", "#BCC878"), 12, 70)
            for x, y, r in ((10, 630, 86), (90, 672, 46), (990, 630, 86), (910, 672, 46))
        ],
        [[cypress(500 + side * lerp(96, 540, d), lerp(694, SIDE, d), lerp(40, 270, d)) for side in (-1, 1)]
         for d in depths],
        marigolds,
        lotus(330, 968, 54),
        lotus(668, 944, 42),
    )
