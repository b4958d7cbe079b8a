"""Mount Fuji and a five-storeyed pagoda, in cherry blossom."""

from art.travel.scenery import *

SHORE = 690
BLOSSOM = ("#D9679A", "#F590B6", "#FFB9D2", "#FFDDE8", "#FFF4F6")


def mountain():
    outline = path(
        "M-160 690C90 620 250 470 346 296L362 286L380 293L398 287L420 294L440 288L454 298C550 470 720 620 1000 690Z")
    chance = random.Random(6)
    hem = []
    for i in range(27):
        x = 205 + i * 15
        drop = chance.uniform(40, 88) if i % 2 else chance.uniform(-14, 16)
        hem.append((x + (x - 400) * drop / 330, 428 - abs(x - 400) * 0.12 + drop))
    snow = polygon([(200, 270), *hem, (620, 270)], r=5)
    shaded = polygon([(408, 280), (418, 340), (406, 372), (440, 440), (428, 486), (486, 570), (480, 620), (560, 700),
                      (1000, 700), (600, 280)])
    gullies = [
        polygon([(x, y), (x + (x - 400) * 1.5 + 7, y + 130), (x + (x - 400) * 1.5 - 6, y + 118)], "#8FA2E0",
                opacity=0.4) for x, y in ((358, 306), (374, 318), (390, 304), (432, 316), (446, 310))
    ]
    folds = [
        polygon([(400 + d, 470), (400 + d * 2.3 + 22, 690), (400 + d * 2.3 - 12, 690)], "#3E4C9E", opacity=0.13)
        for d in range(-170, 200, 38)
    ]
    return clip(outline, rect(0, 280, SIDE, 420, linear("#5468C4", "#6C86D4", "#A9BDEB")), folds,
                paint(WHITE, clip(snow, rect(0, 280, SIDE, 260, linear("#FFF0F0", WHITE, "#E6EDFF")))), gullies,
                paint("#3A3F9E", shaded, opacity=0.22))


def storey(y, half, eaves):
    """Its floor is at `y`."""
    red = across("#FF6A4D", "#E03A35", "#A82740")
    top = y - 62
    rim = ["M", -eaves, top - 17, "Q", -eaves * 0.7, top + 1, 0, top, "Q", eaves * 0.7, top + 1, eaves, top - 17]
    roof = [
        *rim, "Q", half * 0.9, top - 24, half * 0.62, top - 52, "H", -half * 0.62, "Q", -half * 0.9, top - 24, -eaves,
        top - 17
    ]
    return [
        rect(-half, top, 2 * half, 64, across("#FFF6EA", "#D9C3CF")),
        rect(-half * 0.3, top + 20, half * 0.6, 44, "#8E2438"),
        line(f"M0 {top + 20}v44", GOLD, 1.5),
        [rect(half * at - 4, top, 8, 64, "#E0403A") for at in (-0.96, -0.34, 0.34, 0.96)],
        rect(-half, top + 22, 2 * half, 5, red),
        rect(-half, top, 2 * half, 34, linear(("#4A1530", 0.6), ("#4A1530", 0))),
        polygon([(-eaves + 8, top - 12), (eaves - 8, top - 12), (half + 6, top + 17), (-half - 6, top + 17)],
                across("#D63A38", "#7E1E38")),
        line(f"M{-half - 16} {top + 8}H{half + 16}", "#FFD9A8", 4, stroke_dasharray="3 7", stroke_linecap="butt"),
        clip(path(roof), rect(-eaves, top - 54, 2 * eaves, 56, across("#6FB0A8", "#3C7580", "#2A4A68")), [
            line([(x * 0.36, top - 54), (x, top + 2)], "#22405C", 1.3, opacity=0.4)
            for x in range(-int(eaves), int(eaves), 11)
        ]),
        path(rim, "none", stroke="#BFE3D6", stroke_width=4, stroke_linecap="round"),
        mirrored(line(f"M{eaves - 5} {top - 13}v10", INK, 1.2), path(f"M{eaves - 9} {top + 6}q4-16 8 0Z", GOLD)),
        line(f"M{-half - 16} {y - 7}H{half + 16}", "#E0403A", 14, stroke_dasharray="3 8", stroke_linecap="butt"),
        [rect(-half - 19, y + level, 2 * half + 38, 4, red, 2) for level in (-16, -2)],
    ]


def pagoda():
    spire = [
        line("M0-540V-690", "#B98A3A", 5),
        path("M-17-546Q0-576 17-546Z", across("#FFE08A", "#B98A3A")),
        [ellipse(0, -576 - 10 * i, 14 - i * 0.8, 3.4, across("#FFE9A8", "#B98A3A")) for i in range(9)],
        sphere(0, -682, 7, GOLD)
    ]
    return [
        spire,
        polygon([(-40, -520), (0, -556), (40, -520)], across("#6FB0A8", "#2A4A68")),
        [storey(-104 * level, 84 - 8 * level, 168 - 12 * level) for level in range(5)]
    ]


def torii(x, y, height):
    return group(mirrored(polygon([(28, 0), (37, 0), (33, -86),
                                   (26, -86)], "#EE4A3A")), rect(-46, -66, 92, 8, "#EE4A3A"),
                 rect(-4, -84, 8, 20, "#EE4A3A"), line("M-50-87Q0-79 50-87", "#EE4A3A", 8),
                 line("M-56-95Q0-86 56-95", "#35304F", 7), x=x, y=y, scale=height / 100)


def draw():
    chance = random.Random(2)
    pines = [
        polygon([(x - 8, SHORE), (x, SHORE - chance.uniform(18, 38)), (x + 8, SHORE)],
                chance.choice(("#3F7A8C", "#4E8C98", "#366C84"))) for x in range(0, SIDE, 7)
    ]
    land = join(mountain(), cumulus(3, 130, 610, 360, WHITE, "#CFD6F5", 0.92),
                cumulus(8, 640, 590, 280, WHITE, "#CFD6F5", 0.85), haze(590, SHORE, "#FFE6EE", 0.7),
                ridge(4, [(0, 628), (170, 662), (380, 676), (640, 650), (1000, 606)], "#7CA6C4", SHORE, 0.05), pines,
                [foliage(x, x, SHORE - 8, 20, 9, BLOSSOM[1:4], 5, 12) for x in (40, 96, 300, 344, 470, 540)])
    return postcard(
        sky("#4F9FEA", (0.42, "#9CD0F8"), (0.76, "#E9E2F7"), "#FFD9DE", horizon=SHORE),
        sun(190, 380, 62, "#FFE0D6", "#FFF7F0"),
        wisps(WHITE, (560, 130, 420), (880, 300, 300), (170, 420, 300), (600, 330, 200)),
        birds(WHITE, (540, 230, 40), (590, 204, 30), (500, 196, 24)),
        rect(0, SHORE - 1, SIDE, 320, linear("#CFE0F7", "#6FB0E8", "#4A86D0")),
        reflection(SHORE, land, squash=0.55, wobble=16, opacity=0.7),
        land,
        ripples(3, SHORE + 6, 920, WHITE, 70, 320, 340),
        reflection(800, torii(236, 800, 104), wobble=12),
        torii(236, 800, 104),
        [
            foliage(x, x, y, 110, 80, ("#1F5560", "#2C7068", "#4A9474", "#86BC84"), 15, 70)
            for x, y in ((960, 740), (620, 880))
        ],
        foliage(9, 990, 620, 80, 80, BLOSSOM, 13, 70),
        group(pagoda(), x=776, y=872),
        [
            foliage(x + y, x, y, rx, ry, BLOSSOM, 15, 130)
            for x, y, rx, ry in ((20, 890, 130, 90), (520, 936, 130, 66), (970, 880, 120, 84), (250, 980, 170, 74),
                                 (750, 960, 170, 82))
        ],
        bough(5, [(-20, 990), (110, 950), (240, 975)], 10, "#5C3548", BLOSSOM[2:], "#E8487F", 22),
        bough(6, [(1020, 990), (900, 960), (800, 1000)], 10, "#5C3548", BLOSSOM[2:], "#E8487F", 22),
        bough(7, [(-20, 110), (70, 170), (110, 250)], 11, "#5C3548", BLOSSOM[1:], "#E8487F", 19),
        bough(8, [(-20, 30), (120, 50), (250, 110), (380, 84)], 17, "#5C3548", BLOSSOM[1:], "#E8487F", 22),
        drifting_petals(5, 34, "#FFE3EC"),
    )
