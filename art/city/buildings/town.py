"""The first city: bright houses, shops, flats and a stadium. Each function builds one level into the plot `m`."""

from functools import partial

from ..props import *

PAVING = "#E9EDF8"
KERB = "#F7F9FF"


def _lawn(m):
    m.ground(LAWN, KERB)


def _paved(m):
    m.ground(PAVING, KERB, joints=5)


def family_house(m, level, wall, roof, shape):
    _lawn(m)
    walk(m, 12.5, 24, 5, 14.8)
    home = m.house(5, 6, 20, 19, 1 if level == 0 else 2, wall).band(0, 1.2, darken(wall, 0.15))
    home.left.door(door(darken(roof, 0.1)))
    home.windows(window() + (flower_box() if level == 2 else ""), pitch=6.2)
    if shape == "hip":
        home.hip(roof, 9)
    elif shape == "mansard":
        home.hip(roof, 7, inset=4)
    else:
        home.gable(roof, 10, shape, ornament=porthole())
    bush(m, 7, 29, blossom=WHITE)
    if level == 0:
        ball_tree(m, 33, 12, 0.9)
        return
    home.chimney(*((13, 3) if shape == "left" else (4, 11)))
    home.left.awning(roof, start=6.5, end=13.5, reach=3.2, height=9.4)
    fence(m, 2, 37.5, 9, "left")
    flower_bed(m, 19, 27, 6, 4)
    if level == 1:
        tree(m, 33, 13)
        fence(m, 19, 37.5, 18.5, "left")
        fence(m, 37.5, 37.5, 34, "right")
        return
    garage = m.box(25, 9, 11.5, 14, 8.5, wall)
    garage.left.door(rect(-4.2, -6.4, 8.4, 6.4, WHITE, 0.4) + line("M-3.6-1.6h7.2M-3.6-3.2h7.2M-3.6-4.8h7.2", LIP, 0.3))
    garage.right.windows(window())
    garage.flat(WHITE, roof).railing()
    parasol(m, 31, 15, roof, WHITE, z=garage.peak, radius=4.4)
    home.skylight(*((14, 11, 3.5, 4) if shape == "left" else (9, 14, 4, 2.5) if shape == "hip"
                    else (11, 15.5 if shape == "mansard" else 13, 5, 3)))
    walk(m, 26.5, 23, 9, 15.8, PAVING)
    car(m, 28.3, 26, roof, "y")
    ball_tree(m, 4.5, 34, 0.7, PINK)


def residential(m, level, wall, roof, pitched):
    _lawn(m)
    walk(m, 15, 27, 7, 11.8)
    floors = (2, 3, 5)[level]
    flats = m.house(6, 6, 25, 22, floors, wall).band(0, STOREY, darken(wall, 0.08)).courses()
    flats.left.door(glass_door())
    flats.windows(window(bars=False))
    flats.left.awning(roof, start=8, end=17, height=9, reach=3)
    for floor in range(1, floors if level else 0):
        flats.right.balcony(3, 19, floor, roof if level == 2 else WHITE)
    if pitched:
        flats.hip(roof, 8).chimney(5, 14)
        if level == 2:
            flats.skylight(12, 17, 6, 3)
    else:
        flats.flat(roof)
        cooler(m, 22, 19, flats.peak)
        if level:
            m.box(9, 9, 9, 8, 5, wall, z=flats.peak).flat(roof, thickness=1)
        if level == 2:
            m.turned(25, 11, [(3, 0), (3, 5), (3.4, 5.1), (0, 7.5)], WOOD, roof, roof, z=flats.peak)
            solar_panel(m, 9, 21, flats.peak)
    bush(m, 9, 33)
    if level:
        hedge(m, 24, 34, 12, 2.5)
    if level == 2:
        ball_tree(m, 4.5, 35, 0.8, ORANGE)
        flower_bed(m, 24, 29.5, 10, 3.5)


def terrace(m, level, wall, roof):
    """A row of narrow houses, one more with each level."""
    _lawn(m)
    for i in range(level + 1):
        x, floors = 3.5 + 11 * i, (2, 3, 2)[i] + (level == 2 and i == 0)
        home = m.house(x, 7, 11, 20, floors, (wall, lighten(wall, 0.55), darken(wall, 0.06))[i]).quoins()
        home.left.door(door(roof, shape=arch))
        home.left.windows(window(5, 4) + flower_box(), first=1)
        home.right.windows(window())
        home.gable(roof if i != 1 else darken(roof, 0.12), 8, "left", ornament=porthole(1.1), overhang=0.6)
        steps(m, x + 3, 27, 5, 1)
        walk(m, x + 3.2, 27, 4.6, 11.8)
        bush(m, x + 0.6, 32, 0.8, blossom=(RED, GOLD, WHITE)[i])
    if level < 2:
        tree(m, 32, 13 + 8 * level, 1 - level * 0.15)
    if level == 0:
        flower_bed(m, 18, 26, 14, 6)


def apartment(m, level):
    _lawn(m)
    walk(m, 24, 20, 8, 28.8)
    tall = m.house(5, 5, 38, 17, (3, 5, 6)[level], "#FFD9A0").courses()
    tall.left.door(glass_door(), u=23)
    tall.windows(window(bars=False)).flat("#F58A5E")
    tall.left.awning("#F58A5E", WHITE, start=18, end=28, height=9)
    cooler(m, 34, 10, tall.peak)
    for floor in range(1, (3, 5, 6)[level]):
        tall.left.balcony(28, 37, floor, "#F58A5E")
    bush(m, 36, 28, blossom=RED)
    tree(m, 42, 40 if level < 2 else 31, 0.9)
    if level:
        wing = m.house(5, 22, 16, 21, level + 1, "#FFEBCB").courses("#F58A5E").windows(window(bars=False)).flat("#F58A5E", LAWN)
        bush(m, 10, 38, z=wing.peak, blossom=WHITE)
        bench(m, 38, 45)
    if level == 2:
        table(m, 14, 30, shade=TEAL, z=wing.peak)
        m.box(9, 8, 14, 11, 8, "#FFEBCB", z=tall.peak).glazing().hip("#F58A5E", 4)
        flower_bed(m, 34, 36, 12, 4)


def stepped_flats(m, level):
    _lawn(m)
    walk(m, 18, 40, 8, 8.8)
    z = 0
    for tier in range(level + 2):
        storey = m.house(5, 5, 38 - 7 * tier, 36 - 7 * tier,
                         1 if tier in (0, 3) or level == 0 else 2 if tier == 2 or level == 2 else 1,
                         ("#C9B4FF", "#F3EEFF")[tier % 2], z=z)
        if tier == 0:
            storey.left.door(glass_door(), u=17)
        storey.windows(window(5.5, 4.4, bars=False), pitch=8.5).flat(WHITE if tier % 2 == 0 else PURPLE,
                                                                     LAWN if tier <= level else None)
        z = storey.peak
        if tier <= level:
            storey.railing(PURPLE, 4)
            bush(m, 9, 38 - 7 * tier, 0.9, z=z, blossom=PINK)
            ball_tree(m, 40 - 7 * tier, 9, 0.6, z=z)
            parasol(m, 39 - 7 * tier, 37 - 7 * tier, BALL_COLOURS[tier], WHITE, z=z, radius=3.4)
    solar_panel(m, 9, 10, z)
    hedge(m, 29, 44, 17, 2.5)


def villa(m, level):
    _lawn(m)
    walk(m, 12, 24, 6, 24.8)
    home = m.house(5, 5, 30, 19, 1, WHITE)
    home.left.door(door("#D9A066"), u=10).shopfront(None, 15)
    home.right.shopfront(None)
    home.flat(SLATE, "#E8BE86")
    palm(m, 6, 42, 0.9)
    if level:
        m.house(5, 5, 20, 17, 1, "#E8B27A", z=home.peak).planks().windows(window(6, 5, bars=False), pitch=8).hip("#6783CF", 6,
                                                                                                                 overhang=2.4)
        pool(m, 24, 31, 21, 13)
        lounger(m, 29, 13, RED, home.peak)
    else:
        flower_bed(m, 24, 30, 16, 6)
        cooler(m, 10, 10, home.peak)
    if level == 2:
        m.house(35, 4, 11, 14, 3, WHITE).glazing().hip("#6783CF", 6, overhang=2)
        parasol(m, 43, 25, GOLD, WHITE)
        lounger(m, 19, 36, GOLD)
        m.floor(group(emblem("lifebuoy", 5), x=38, y=38))
        palm(m, 7, 31, 0.7, -2)


def petrol_station(m, level):
    m.ground("#AAB5D3", KERB)
    kiosk = m.house(4, 3, 18 + 4 * level, 10, 1 if level < 2 else 2, WHITE).band(7.6, 1.4, RED)
    kiosk.left.door(glass_door(), u=5).shopfront(BALL_COLOURS, 9)
    kiosk.windows(window(bars=False)).flat(RED)
    for x in (11, 23)[:1 + bool(level)]:
        m.box(x - 2, 24, 8, 5, 0.7, WHITE)
        pump = m.box(x, 25, 4, 3, 6, RED if x == 11 else "#22B573", z=0.7)
        pump.left.put(2, 4.3, rect(-1.4, -1, 2.8, 2, WHITE, 0.3) + line("M-.8 0h1.6", INK, 0.4))
        pump.right.put(1.5, 3.6, line("M0-1.4q2 0 1.4 2.4t-1.4 1", INK, 0.5))
    if level:
        for x in (8, 30):
            m.box(x, 22, 1.4, 1.4, 15, WHITE)
        roof = m.box(5, 17, 28, 11, 2.8, RED, z=15, top=WHITE).band(1, 0.8, GOLD)
        roof.on_top(rect(1.5, 4.2, 25, 2.6, RED, 1))
    if level == 2:
        car(m, 10, 32, BLUE)
        roof.mascot("fuel", 11)
    height = 17 + 5 * level
    m.figure(36, 8 + 3 * level, 4, height + 5, line([0, 0, 0, -height], WHITE, 1.1), group(roundel("fuel", 10, GOLD), y=-height),
             rect(-2.8, 6 - height, 5.6, 4.6, INK, 0.8), line([-1.6, 7.4 - height, "h3.2m-3.2 1.8h3.2"], GOLD, 0.7))
    m.floor(line("M26 35h8m-2.5-2l2.5 2l-2.5 2", WHITE, 0.9))


def burger_bar(m, level):
    _paved(m)
    diner = m.house(5, 5, 22 + 4 * bool(level), 20, 1 + (level == 2), "#FFE9A8").band(0, 1.6, RED)
    diner.left.door(glass_door(RED), u=5).shopfront(None, 9).awning(RED, WHITE)
    diner.right.shopfront(None)
    diner.windows(window(5, 4, bars=False), pitch=8).flat(RED, GOLD).mascot("burger", (12, 17, 21)[level])
    table(m, 22, 34, shade=RED if level else None)
    if level:
        diner.right.awning(RED, WHITE)
    if level == 2:
        table(m, 34, 32, shade=GOLD)
        balloons(m, 5, 35)


def corner_shop(m, level):
    _paved(m)
    shop = m.house(6, 6, 24, 20, level + 1, "#FFF3DC").masonry()
    shop.left.door(door("#22B573"), u=19.5).shopfront((RED, ORANGE, GREEN), end=16).awning("#22B573", WHITE)
    shop.right.shopfront((GOLD, RED))
    shop.windows(window() + flower_box(GOLD)).flat("#22B573", "#C9F2D6").mascot("apple", 10 + 2.5 * level)
    for i, goods in enumerate((RED, ORANGE, "#7BD854", PURPLE)[:2 + level]):
        crate(m, 5 + 4.4 * i, 31.5, goods)
    if level:
        shop.right.awning("#22B573", WHITE)
    if level == 2:
        barrel(m, 36, 14)
        pot(m, 35, 33, 1.3)


def gym(m, level):
    _paved(m)
    hall = m.house(5, 5, 28, 21, 1 + bool(level), ORANGE)
    hall.left.door(glass_door(), u=5).shopfront(None, 9)
    hall.right.shopfront(None)
    if level:
        hall.glazing(start=10)
    hall.flat(SLATE, MIST)
    top = m.house(5, 5, 18, 15, 1, WHITE, z=hall.peak).glazing().flat(ORANGE, MIST) if level == 2 else hall
    top.mascot("dumbbell", 17 + level)
    m.floor(rect(4, 29, 32, 8, "#F0795E", 1), line("M5 31.7h30M5 34.3h30", WHITE, 0.35))
    for x in (14, 24)[:level]:
        m.panel(x, 36.5, 7, 3, "right", line("M0 0V-3H7V0", WHITE, 0.6), line("M0-3H7", BLUE, 1))
    if level == 2:
        flag(m, 31, 9, RED, hall.peak)


def hotel(m, level):
    _paved(m)
    wall, trim = "#FFC2CE", "#DE5681"
    floors = (3, 4, 5, 6, 7)[level]
    if level >= 2:
        m.house(4, 8, 13, 22, floors - 2, "#FFF1E6").courses(wall).windows(arched(), pitch=6).hip(trim, 5, inset=3)
    main = m.house(17, 6, 26, 27, floors, wall).band(0, STOREY, "#FFF1E6").courses().quoins()
    main.left.door(glass_door(GOLD, 7), width=8)
    main.windows(arched(), pitch=6.2).hip(trim, 6, inset=3.5)
    main.left.awning(trim, GOLD, start=7, end=19, reach=6, height=10)
    stars = [group(emblem("star", 3.6), x=(i - level / 2) * 3.7, y=3.6) for i in range(level + 1)]
    main.signboard([group(lettering("H", 9), y=-2), stars], 20, 13, "#3E5BC0", inset=8)
    walk(m, 26.5, 33, 7, 25.8, "#E8486A")
    for x in (23, 37):
        pot(m, x, 41, 1.2)
    if level >= 1:
        for floor in range(2, floors):
            main.left.balcony(7, 19, floor, GOLD)
        car(m, 38, 50, GOLD)
    if level >= 2:
        m.house(43, 8, 13, 22, floors - 2, "#FFF1E6").courses(wall).windows(arched(), pitch=6).hip(trim, 5, inset=3)
    else:
        tree(m, 51, 18)
        tree(m, 9, 24, 0.9)
    if level >= 3:
        pool(m, 5, 41, 15, 14)
        parasol(m, 7, 36, BLUE, WHITE)
    if level == 4:
        for x in (10.5, 49.5):
            m.dome(x, 19, 3.6, GOLD, z=(floors - 2) * STOREY + 6, height=4.5)
        palm(m, 54, 37, 0.9)
        for y, colour in ((46, RED), (52, BLUE)):
            flag(m, 24, y + 3, colour, height=13)


def office(m, level):
    _paved(m)
    lobby = m.house(4, 4, 30, 28, 1, WHITE)
    lobby.left.door(glass_door(SLATE, 8), width=9)
    lobby.windows(window(5, 5, SLATE, False), pitch=7.4).flat(SLATE, MIST)
    shaft = m.house(6, 6, 24, 22, (2, 4, 5)[level], "#5B7FD0", z=lobby.peak).glazing("#79C8FA").flat(WHITE, "#7C90C8")
    if level == 2:
        crown = m.house(8, 8, 18, 16, 1, WHITE, z=shaft.peak).glazing("#79C8FA").flat(SLATE, overhang=2)
        crown.above(0.3, SLATE).on_top(ring(9, 8, 6, GOLD, 0.8), group(lettering("H", 8), x=9, y=8))
        flag(m, 36, 22, BLUE, height=14)
    else:
        cooler(m, 20, 18, shaft.peak)
        cooler(m, 10, 11, shaft.peak)
    for x in (7, 31)[:level + 1]:
        pot(m, x, 36, 1.2, SLATE, None)


def tower(m, level):
    """A television tower that gains a deck, or a mast, with each level."""
    _lawn(m)
    m.floor(circle(20, 20, 17, PAVING), rect(16, 30, 8, 8.8, PAVING))
    m.turned(20, 20, [(12, 0), (12, 1.5), (12, 5.5), (13, 5.6), (13, 7)], WHITE, GLASS, RED, RED, cap=WHITE)
    z, decks = 7, ((20, 9),) if level == 0 else ((20 + 6 * min(level, 3), 11), (9, 7.5), (6, 5))[:(1, 1, 2, 2, 3)[level]]
    for i, (shaft, r) in enumerate(decks):
        foot = 6 - 1.9 * i
        m.turned(20, 20, [(foot - 2.2 * t / (1 + i), shaft * t) for t in (0, 0.25, 0.5, 0.75, 1)], WHITE,
                 *([RED] if level >= 3 else []), z=z)
        z += shaft
        parts = m.turned(20, 20, [(3, 0), (r, 3), (r, 4), (r, 7.5), (r + 0.6, 7.6), (r + 0.6, 8.6), (3, 10)], WHITE, RED, GLASS,
                         WHITE, WHITE, RED, z=z)
        parts += [wire([(x, y, z + 4), (x, y, z + 7.5)], WHITE, 1.2) for x, y, _ in rim(20, 20, 0, r, 18) if x + y > 41]
        z += 10
    if level:
        m.turned(20, 20, [(1.2 - i * 0.2, i * (2 + level * 0.4)) for i in range(6)], WHITE, RED, z=z)
    if level == 4:
        m.figure(20, 20, 3, 6, group(emblem("star", 7), y=-2), z=z + 18)
    for x, y in ((5, 35), (35, 5), (35, 35), (10, 37))[:level + 1]:
        bush(m, x, y, blossom=RED)


def _stand(m, side, tiers, colour, crowd, roofed):
    """Rows of seats behind the pitch's far left ("x") or far right ("y") side."""
    def place(along, back, length, depth):
        return (along, back, length, depth) if side == "y" else (back, along, depth, length)

    for row in range(tiers):
        depth = 10 / tiers
        seats = m.box(*place(13, 12 - (row + 1) * depth, 42, depth), 2.4 * (row + 1), WHITE,
                      top=colour if row % 2 == 0 else lighten(colour, 0.3))
        if crowd:
            spots = [place(u, 12 - (row + 0.5) * depth, 0, 0)[:2]
                     for i, u in enumerate(spread(14, 54, 14)) if (i * 7 + row * 3) % 5]
            fans = [group(rect(-3, -7, 6, 7, BALL_COLOURS[(i + row) % 5], 2.5),
                          circle(0, -9, 2.7, ("#FFD9B8", "#C98E62")[i % 3 == 0]), x=left, y=top)
                    for i, (left, top) in enumerate(project(*spot, seats.peak) for spot in spots)]
            m.add([(*spot, seats.peak + up) for spot in spots for up in (0, 2)], fans, shadow=False)
    if roofed:
        m.box(*place(13, 1.2, 42, 0.8), 21, WHITE)
        roof = m.box(*place(12, 1, 44, 7), 1, colour, z=21, top=WHITE)
        roof.on_top([rect(*place(u - 2, 0, 4, 7), colour) for u in spread(0, 44, 5)])


def stadium(m, level):
    m.ground(PAVING if level else LAWN, KERB)
    m.floor(rect(13, 13, 43, 42, "#F0795E" if level >= 5 else "#6FD07F", 3), rect(15, 16, 39, 36, "#56C472"),
            [rect(15 + i * 9.75, 16, 4.9, 36, "#6AD282") for i in range(4)],
            line("M16 17H53V51H16ZM34.5 17V51M16 26h6v16h-6M53 26h-6v16h6", WHITE, 0.55), ring(34.5, 34, 5, WHITE, 0.55))
    for x in (16, 53):
        m.panel(x, 39, 10, 5, "right", rect(0, -5, 10, 5, WHITE, opacity=0.3), railing(10, WHITE, 5, 1.25, 0.15),
                line("M0 0V-5H10V0", WHITE, 0.7))
    m.figure(36, 36, 1.4, 3, group(emblem("football", 3), y=-1.4))
    if level >= 1:
        _stand(m, "y", 2 if level < 4 else 5, BLUE, level >= 3, level >= 7)
    if level >= 2:
        _stand(m, "x", 2 if level < 5 else 5, RED, level >= 3, level >= 8)
    if level >= 3:
        for wall in (m.box(13, 56, 44, 1, 2.6, WHITE).left, m.box(57, 13, 1, 44, 2.6, WHITE).right):
            wall.parts += [rect(u - 3.3, -2.2, 6.6, 1.8, BALL_COLOURS[i % 5], 0.4) for i, u in enumerate(spread(0, 44, 6))]
    if level >= 4:
        for x, y in ((6, 57.5), (57.5, 6)):
            m.figure(x - 0.5, y - 0.5, 1, 34, line("M0 0V-28", "#93A3C8", 0.9), rect(-3.6, -33.5, 7.2, 5.6, SLATE, 1),
                     [circle(dx, dy, 0.95, "#FFF3B8") for dx in (-2.2, 0, 2.2) for dy in (-31.9, -29.5)])
    if level >= 6:
        keep = m.box(2, 2, 10, 10, 22 + 3 * (level >= 8), WHITE).windows(window(bars=False)).flat(GOLD)
        m.figure(7, 7, 8, 9, rect(-9, -9, 18, 9, INK, 1.5, stroke=GOLD, stroke_width=0.8),
                 group(lettering("2:1", 7, GOLD), y=-4.5), z=keep.peak)
    if level == 9:
        m.figure(7, 7, 6, 13, group(emblem("football", 13), y=-6), z=keep.peak + 9)
        for i, at in enumerate((20, 34, 48)):
            flag(m, at, 3, BALL_COLOURS[i], 22)
            flag(m, 3, at, BALL_COLOURS[i + 2], 22)
        balloons(m, 57, 57, 2.6)


def supermarket(m, level):
    _paved(m)
    green = "#22B573"
    hall = m.box(4, 4, 30 if level < 2 else 42, 26, 12, "#FFF8EA").band(9.4, 1.6, ORANGE)
    hall.left.door(glass_door(green, 8), u=15).shopfront(BALL_COLOURS, end=10).shopfront(BALL_COLOURS, 20)
    hall.right.shopfront(BALL_COLOURS)
    hall.flat(green, MIST)
    top = hall
    if level >= 1:
        hall.left.awning(green, WHITE, height=9.2)
        for i, goods in enumerate((RED, ORANGE)):
            crate(m, 4 + 4.4 * i, 35, goods)
    if level >= 3:
        m.floor(rect(3, 41, 54, 16, ASPHALT, 1.5), line("".join(f"M{x} 42v11" for x in range(6, 57, 8)), WHITE, 0.45))
        car(m, 15.3, 42, RED, "y")
    if level >= 4:
        depot = m.box(46, 6, 11, 14, 9, ORANGE).planks().flat(WHITE)
        depot.left.door(rect(-4, -7, 8, 7, DEEP, 0.4))
        car(m, 49, 22, green, "y", WHITE)
    if level >= 5:
        top = m.house(4, 4, 28, 24, 1, WHITE, z=hall.peak).glazing().flat(ORANGE, MIST)
    if level >= 6:
        for y in (8, 15, 22):
            solar_panel(m, 35, y, hall.peak)
        car(m, 31.3, 42, BLUE, "y")
    if level >= 7:
        top = m.house(4, 4, 28, 24, 1, "#FFF8EA", z=top.peak).windows(window(5, 4, green, False), pitch=8).flat(green, LAWN)
    if level >= 8:
        car(m, 39.3, 42, GOLD, "y")
        m.figure(4.5, 54, 4, 27, line("M0 0V-20", WHITE, 1), group(circle(0, 0, 5, RED), lettering("%", 7), y=-22))
        bunting(m, (4.5, 55, 16), (56, 55, 12))
        m.rod((56, 55, 0), (56, 55, 12), WHITE)
    if level == 9:
        m.dome(12, 11, 6, GLASS, z=top.peak, finial=None)
        balloons(m, 44, 28, hall.peak)
        top.mascot("apple", 13, 7, -6)
    size = 10 + min(level, 6)
    top.signboard(roundel("cart", size, ORANGE), size + 6, size + 1, green)


BUILDINGS = {
    "apartment": apartment, "gas": petrol_station, "hamburg": burger_bar, "shop": corner_shop, "villa": villa, "gym": gym,
    "hotel": hotel, "office": office, "apartment_2": stepped_flats, "football": stadium, "supermarket": supermarket,
    "tower": tower,
    "house_blue": partial(family_house, wall="#CFE6FF", roof="#3F7FE0", shape="left"),
    "house_cyan": partial(family_house, wall="#D6F7F0", roof="#1FB5BC", shape="mansard"),
    "house_red": partial(family_house, wall="#FFD3D3", roof="#EC4A62", shape="right"),
    "house_yellow": partial(family_house, wall="#FFE58F", roof="#F5873A", shape="hip"),
    "residential_blue": partial(residential, wall="#A5CFFF", roof="#4A67B8", pitched=False),
    "residential_green": partial(residential, wall="#BDEFC4", roof="#23A06E", pitched=True),
    "residential_orange": partial(residential, wall="#FFCB8F", roof="#EE7440", pitched=False),
    "residential_red": partial(residential, wall="#FF9F9F", roof="#D8506E", pitched=True),
    "community_blue": partial(terrace, wall="#8FC2FF", roof="#5A7BDC"),
    "community_red": partial(terrace, wall="#F58678", roof="#C25A7C"),
    "community_yellow": partial(terrace, wall="#FFD75E", roof="#9F7FF0"),
}
