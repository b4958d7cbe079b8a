"""The second city: huts on stilts, beach shops and a lighthouse."""

from functools import partial

from ..props import *

SAND = "#FFEDBE"
DECK = "#EDBE85"
THATCH = "#F2C55C"
BAMBOO = "#D9A85E"
NAVY = "#4A73C9"


def _beach(m):
    m.ground(SAND, "#FFF8E0")


def _boardwalk(m):
    m.ground(DECK, "#F8DDB0")
    m.floor(line("".join(f"M1.2 {y}H{m.size - 1.2}" for y in range(4, m.size - 1, 3)), darken(DECK, 0.13), 0.3))


def _stilts(m, x, y, width, depth, height=4):
    for u, v in [(u, y + depth - 1.6) for u in (x + 0.4, x + width / 2, x + width - 1.6)] + [(x + width - 1.6, v)
                                                                                             for v in (y + 0.4, y + depth / 2)]:
        m.box(u, v, 1.2, 1.2, height - 1, BARK)
    return m.box(x, y, width, depth, 1, BARK, z=height - 1, top=DECK).on_top(
        line("".join(f"M0 {v}H{width}" for v in range(2, int(depth), 2)), darken(DECK, 0.13), 0.25))


def _hut(m, x, y, radius, z=0, height=8):
    parts = m.cylinder(x, y, radius, height, BAMBOO, z)
    parts += [wire([(u, v, z), (u, v, z + height)], darken(BAMBOO, 0.2), 1.2)
              for u, v, _ in rim(x, y, 0, radius, 30) if u + v > x + y]
    parts.append(standing((x + radius * 0.2, y + radius * 0.98, z), "left", arch(4, 6, DEEP)))
    for i, share in enumerate((1, 0.72, 0.42)):
        r, base = (radius + 2.6) * share, z + height + i * radius * 0.36
        roof = m.turned(x, y, [(r, 0), (r, 0.7), (r * 0.5 if i < 2 else 0, radius * (0.42 if i < 2 else 0.62))],
                        darken(THATCH, 0.12), THATCH, z=base, cap=THATCH)
        roof += [wire([point, between(point, (x, y, base + radius * 0.75), 0.28)], darken(THATCH, 0.2), 1.6)
                 for point in rim(x, y, base + 0.5, r, 26) if sum(point[:2]) > x + y - r * 0.5]


def stilt_house(m, level, wall, roof, facing):
    _beach(m)
    deck = _stilts(m, 4, 4, 22 if level < 2 else 32, 26)
    home = m.house(5, 5, 19, 18, 1 + bool(level), wall, z=deck.peak).planks()
    home.left.door(door(WHITE, roof))
    home.windows(window(), pitch=6).gable(roof, 10, facing, ornament=emblem("lifebuoy", 4.5))
    steps(m, 12, 30, 6, 3, DECK)
    if level:
        home.left.balcony(2, 17, 1, reach=3.4)
        m.panel(4, 30, 8, 3, "left", railing(8), z=deck.peak)
        surfboard(m, 23, 34, roof, 8)
    if level < 2:
        palm(m, 33, 14, 0.75 + 0.25 * level)
    else:
        m.house(24, 7, 11, 13, 1, lighten(wall, 0.5), z=deck.peak).planks().windows(porthole()).hip(roof, 5)
        parasol(m, 31, 25, roof, WHITE, z=deck.peak, radius=4.4)
        m.panel(18, 30, 18, 3, "left", railing(18), z=deck.peak)
        boat(m, 31, 35, roof, 11)
        bush(m, 6, 35, blossom=PINK)


def thatched_cottage(m, level):
    _beach(m)
    m.floor([ellipse(16, y, 2.2, 1.2, WHITE) for y in (28, 32, 36)])
    if level == 2:
        deck = _stilts(m, 3, 3, 15, 15, 14)
        _hut(m, 10.5, 10.5, 6, deck.peak, 7)
        _hut(m, 10, 27, 6)
        _hut(m, 28, 19, 8)
    else:
        _hut(m, 13, 17, 8)
        if level:
            _hut(m, 30, 17, 5.5)
    palm(m, *((31, 10), (6, 33), (35, 5))[level], 0.9)
    if level:
        torch(m, 22, 35)
        barrel(m, 33, 33)


def beach_bar(m, level):
    _boardwalk(m)
    bar = m.house(5, 5, 28, 22, 1, BAMBOO).planks()
    for wall in bar.walls:
        wall.put(wall.length / 2, 6, join(rect(2 - wall.length / 2, -2.5, wall.length - 4, 5, "#6B4430", 0.5),
                                          [rect(u, -0.6, 1, 3, BALL_COLOURS[i % 5], 0.4) for i, u in enumerate(range(-7, 8, 2))]))
        wall.annex(1, wall.length - 1, 2.5, 3.6, TEAL, top=WHITE)
    for x in (9, 16, 23, 30):
        m.turned(x, 33, [(0.4, 0), (0.4, 2), (1.3, 2.1), (1.3, 2.8)], WHITE, WHITE, RED, cap=RED)
    roof = bar
    if level >= 3:
        bar.flat(BARK, DECK, 2)
        roof = m.house(6, 6, 22, 17, 1, TEAL, z=bar.peak).planks().windows(porthole(2))
        bar.railing(WHITE, 4.5)
    roof.hip(THATCH, 8, "thatch", 3, inset=6).mascot("cocktail", 13 + 2 * level)
    table(m, 14, 48, shade=RED if level else None)
    if level >= 1:
        table(m, 27, 52, shade=GOLD)
        palm(m, 54, 6, 1.1, -2)
    if level >= 2:
        m.floor([rect(37 + 4.5 * i, 37 + 4.5 * j, 4.3, 4.3, lighten(BALL_COLOURS[(i + 2 * j) % 5], 0.15), 0.6) for i in range(4)
                 for j in range(4)])
        for x, y in ((35, 56), (56, 35)):
            torch(m, x, y)
    if level >= 3:
        palm(m, 4, 54, 1)
    if level == 4:
        stage = m.box(39, 12, 17, 17, 2, PURPLE)
        tent(m, 40, 13, 15, 9, PINK, WHITE, z=stage.peak, height=10)
        for x in (40, 51):
            m.box(x, 24, 4, 3.5, 6, INK, z=stage.peak).left.put(2, 2, ring(0, 0, 1.1, MIST, 0.5) + circle(0, -2.5, 0.6, MIST))
        bunting(m, (5, 54, 15), (35, 56, 9), lanterns=True)


def surf_shop(m, level):
    _beach(m)
    shop = m.house(5, 6, 24, 19, 1 + (level == 2), "#7FE0DA").planks()
    shop.left.door(door(ORANGE), u=5).shopfront((RED, GOLD, BLUE), 9).awning(ORANGE, WHITE)
    shop.windows(porthole()).gable(ORANGE, 8, ornament=emblem("sun", 5))
    for i in range(2 + level):
        surfboard(m, 14 + 4.6 * i, 34, BALL_COLOURS[i], -6 + 4 * i)
    if level:
        m.figure(17, 16, 9, 8,
                 group(path("M-2 0C-4.8-8-3.6-18 0-22C3.6-18 4.8-8 2 0Z", lit(RED)), line("M0-1V-20", WHITE, 1.4), x=-10, y=-1,
                       rotate=74), z=shop.peak + 8)
        palm(m, 35, 9, 0.9, -1.5)
    if level == 2:
        shop.right.balcony(2, 17, 1)
        parasol(m, 5, 34, PINK, WHITE, radius=4)


def fishmonger(m, level):
    _boardwalk(m)
    shop = m.house(5, 5, 22, 20, 1 + bool(level), WHITE).planks().band(0, 2, NAVY)
    shop.left.door(door(NAVY), u=17.5).shopfront((BLUE, "#FF9A7A"), end=14).awning(NAVY, WHITE)
    shop.right.put(10, 5, emblem("lifebuoy", 5), 5)
    shop.windows(porthole(frame=NAVY)).hip(NAVY, 5, inset=5).mascot("fish", 15 + 2 * level)
    for i in range(level + 1):
        crate(m, 5 + 4.6 * i, 31, ("#9FD8FF", "#FF9A7A", WHITE)[i])
    if level:
        barrel(m, 26, 34)
    if level == 2:
        tent(m, 29, 12, 8, 12, RED, WHITE)
        crate(m, 31, 20, BLUE)
        barrel(m, 34, 33)


def seafood_restaurant(m, level):
    _boardwalk(m)
    hall = m.house(5, 5, 30, 21, 1, "#FFB59B").planks()
    hall.left.door(glass_door(), u=24).shopfront(None, end=19).awning(RED, WHITE)
    hall.right.shopfront(None)
    top = hall
    if level == 2:
        hall.flat(WHITE, DECK).railing(WHITE, 4.5)
        top = m.house(5, 5, 21, 18, 1, "#FFF3DC", z=hall.peak).planks().windows(arched(RED), pitch=6)
        table(m, 31, 18, shade=TEAL, z=hall.peak)
    top.hip("#F2685E", 6, "pantiles", inset=6).mascot("shell", 14 + 2 * level)
    for (x, y), shade in list(zip(((12, 40), (41, 38), (27, 42)), (RED, TEAL, GOLD)))[:level + 1]:
        table(m, x, y, shade=shade)
    if level:
        grill = m.box(38, 10, 8, 14, 4, "#B7C0D6").masonry().on_top(rect(1, 1, 6, 12, INK, 1),
                                                                    [ellipse(4, v, 2.2, 1, ORANGE) for v in (3.5, 7, 10.5)])
        tent(m, 38, 8, 8, 8, GOLD, WHITE, z=grill.peak, height=6)
        palm(m, 4, 45, 0.8)


def cinema(m, level):
    _boardwalk(m)
    walk(m, 14, 26, 9, 12.8, "#E8486A")
    hall = m.house(5, 4, 27, 23, 2 + (level == 2), "#8F6BE8").band(0, 1.5, INK)
    hall.left.door(glass_door(GOLD, 8), width=9)
    for wall, us in ((hall.left, (4, 23)), (hall.right, (5, 11.5, 18))):
        for i, u in enumerate(us):
            wall.put(u, 5, rect(-2.3, -3, 4.6, 6, GOLD, 0.4) + rect(-1.8, -2.5, 3.6, 5,
                                                                    (NAVY, RED, TEAL)[i]) + emblem(("star", "sun", "fish")[i],
                                                                                                   3.2))
    for wall in hall.walls:
        film = [rect(u - 1.7, -1.5, 3.4, 3, WHITE, 0.4) for u in spread(0, wall.length, 5)] + [rect(u - 0.3, v, 0.6, 0.6, WHITE)
                                                                                               for u in spread(0, wall.length, 18)
                                                                                               for v in (-2.5, 1.9)]
        wall.put(0, hall.height - 4.4, join(rect(0, -3, wall.length, 6, INK), film))
    hall.flat(GOLD, "#6C4FC4").mascot("popcorn", 13 + 3.5 * level)
    if level:
        marquee = hall.left.annex(4, 23, 5, 3.4, RED, 8.4, top=GOLD)
        for wall in marquee.walls:
            wall.parts += [circle(u, v, 0.4, "#FFF3B8") for u in spread(0, wall.length, int(wall.length / 1.5))
                           for v in (-0.6, -2.8)]
        for x in (11, 26):
            pot(m, x, 36, colour=GOLD)
    if level == 2:
        for wall in hall.walls:
            for u in spread(0, wall.length, 3):
                wall.put(u, 16, emblem("star", 5))
        palm(m, 36, 8, 1, -1)


def cake_shop(m, level):
    """Its upper storeys are the tiers of a cake."""
    _boardwalk(m)
    shop = m.house(5, 5, 25, 23, 1, "#FFD6E6")
    shop.left.door(door(TEAL, shape=arch), u=20).shopfront((PINK, CREAM, TIMBER), end=16).awning(PINK, WHITE)
    shop.right.shopfront((CREAM, PINK))
    shop.flat(WHITE, "#FFE9F2")
    z = shop.peak
    for radius, sponge in ((10, "#B9794A"), (7, "#FFE29A"))[:level]:
        tier = m.turned(17.5, 16.5,
                        [(radius, 0), (radius, 2), (radius, 3), (radius, 5.5), (radius + 0.3, 5.6), (radius + 0.3, 7)], sponge,
                        CREAM, sponge, PINK, PINK, z=z, cap="#FFC4DD")
        tier += [circle(*project(*point), 4.5, PINK)
                 for point in rim(17.5, 16.5, z + 5.6, radius + 0.1, 18) if sum(point[:2]) > 35]
        tier += [sphere(*project(*point), 4, WHITE) for point in rim(17.5, 16.5, z + 7.5, radius - 1.2, 12)]
        z += 7
    m.figure(17.5, 16.5, 6, 13, group(emblem("cupcake", 13), y=-5.6), z=z)
    if level:
        table(m, 33, 34, shade=PINK)
    if level == 2:
        balloons(m, 5, 35, colours=(PINK, TEAL, GOLD))
        shop.right.awning(TEAL, WHITE)


def juice_bar(m, level):
    _beach(m)
    bar = m.house(7, 7, 18 + 5 * bool(level), 17, 1, "#B6EC72").planks()
    for wall in bar.walls:
        wall.shopfront((ORANGE, RED, GOLD)).annex(1, wall.length - 1, 2, 2.6, WHITE)
    bar.left.awning(ORANGE, WHITE, height=9.4)
    bar.flat(ORANGE, CREAM)
    top = m.house(8, 8, 15, 13, 1, "#FFE58F", z=bar.peak).windows(porthole(2, ORANGE)).flat("#7BD854",
                                                                                            CREAM) if level == 2 else bar
    top.mascot("juice", 15 + 3 * level)
    crate(m, 6, 31, ORANGE)
    if level:
        table(m, 23, 34, shade="#7BD854")
        crate(m, 10.5, 31, GOLD)
    if level == 2:
        palm(m, 35, 9, 1, -1, fruit=ORANGE)
        table(m, 34, 29, shade=ORANGE)


def lighthouse(m, level):
    m.ground(LAWN, SAND)
    x, y, bands = 17, 17, 3 + 2 * level
    m.turned(x, y, [(11, 0), (10, 3)], "#B7C0D6")
    shaft = m.turned(x, y, [(8 - 3 * i / bands, 7.5 * i) for i in range(bands + 1)], RED, WHITE, z=3)
    shaft += [standing((x + 2, y + 7.6, 3), "left", door(NAVY, shape=arch, width=3.2, height=5.4))]
    shaft += [standing((x + 2, y + 7.6 - 3 * i / bands, 6.8 + 7.5 * i), "left", porthole(1.1, NAVY)) for i in range(1, bands, 2)]
    z = 3 + 7.5 * bands
    m.turned(x, y, [(5, 0), (7, 1.5), (7, 2.4)], IRON, z=z, cap=MIST)
    lantern = m.cylinder(x, y, 3.8, 6, "#FFE27A", z + 2.4)
    left, top = project(x, y, z + 5.4)
    beams = [polygon([(left, top), (left + side * 130, top - 30), (left + side * 130, top + 30)],
                     linear(("#FFF3A0", 0.95), ("#FFF3A0", 0), start=(left, 0), end=(left + side * 130, 0), absolute=True))
             for side in (-1, 1)]
    lantern += [level == 2 and beams, glow(left, top, 34, WHITE, 0.9),
                [wire([point, (*point[:2], z + 8.4)], IRON, 1.6)
                 for point in rim(x, y, z + 2.4, 3.8, 8) if sum(point[:2]) > x + y],
                wire((rim(x, y, z + 5, 6.8, 24) * 2)[20:35], WHITE, 2)]
    m.dome(x, y, 4.8, RED, z + 8.4, 4)
    rock(m, 6, 33, 0.8)
    if level:
        cabin = m.house(26, 21, 11, 13, 1, WHITE).planks()
        cabin.left.door(door(RED))
        cabin.windows().gable(NAVY, 5, "left", overhang=1)
    if level == 2:
        fence(m, 11, 37.5, 12, "left")
        flag(m, 34, 7, BLUE, height=18)


def barber(m, level):
    _boardwalk(m)
    shop = m.house(6, 6, 30, 24, 1 + bool(level), "#CFE6FF").planks()
    shop.left.door(door(RED), u=24).shopfront(None, end=19).awning(RED, WHITE, BLUE, WHITE)
    shop.right.shopfront(None)
    shop.windows(shuttered(NAVY)).flat(NAVY, WHITE)
    top = m.house(7, 7, 20, 17, 1, WHITE, z=shop.peak).planks().windows(arched(NAVY), pitch=6).flat(RED,
                                                                                                    WHITE) if level == 2 else shop
    top.mascot("scissors", 17 + level)
    for x, y in ((42, 34), (5, 42))[:1 + (level == 2)]:
        stripes = [polygon([(-2, -v), (2, -v - 2.4), (2, -v - 4), (-2, -v - 1.6)], (RED, BLUE)[i % 2])
                   for i, v in enumerate((2, 5.2, 8.4, 11.6))]
        m.figure(x, y, 2, 20, rect(-2, -16, 4, 16, rounded_fill(WHITE)), stripes, rect(-2.5, -2, 5, 2.4, IRON, 1),
                 circle(0, -18, 2, ball_fill(GOLD)), rect(-2.5, -17, 5, 1.6, IRON, 0.8))
    bench(m, 18, 40, NAVY, WHITE)
    if level:
        pot(m, 33, 43, 1.3, WHITE, PINK)
        palm(m, 44, 10, 0.8 + 0.15 * level)


def gazebo(m, level):
    m.ground(LAWN, SAND)
    walk(m, 17, 28, 6, 10.8, SAND)
    radius, height = 8 + 1.6 * level, 11
    m.turned(20, 19, [(radius + 2.5, 0), (radius + 2.5, 1), (radius + 1, 1.01), (radius + 1, 2)], WHITE, cap=DECK)
    for x, y, _ in rim(20, 19, 0, radius, 8):
        m.cylinder(x, y, 0.6, height, WHITE, 2)
    m.cylinder(20, 19, 2.2, 2.6, PINK, 2)
    z = 2 + height
    m.cone(20, 19, radius + 2.6, 7, TEAL, lighten(TEAL, 0.3) if level else TEAL, z=z, sides=8)
    if level:
        m.cylinder(20, 19, 3.6, 3.5, WHITE, z + 4.6)
        m.cone(20, 19, 6, 4.5, TEAL, lighten(TEAL, 0.3), z=z + 8.1, sides=8)
        for x in (6, 26):
            flower_bed(m, x, 33, 8, 4, (PINK, WHITE, RED))
    if level == 2:
        m.figure(20, 19, 3, 6, group(emblem("heart", 6), y=-2.4), z=z + 12.6)
        tree(m, 35, 6, 0.8, PINK)
        tree(m, 4, 33, 0.7, PINK)
        lamp(m, 36, 30, WHITE)


BUILDINGS = {
    "bar": beach_bar, "seaside_shop": surf_shop, "seaside_shop_2": fishmonger, "food_store": seafood_restaurant,
    "thatched_cottage": thatched_cottage, "cinema": cinema, "cake_shop": cake_shop, "beverage_store": juice_bar,
    "lighthouse": lighthouse, "barber_shop": barber, "gazebo": gazebo,
    "wooden_house_red": partial(stilt_house, wall="#FF8F8A", roof="#E0506A", facing="left"),
    "wooden_house_yellow": partial(stilt_house, wall="#FFDD6B", roof="#2FBFB8", facing="right"),
    "wooden_house_blue": partial(stilt_house, wall="#8FCBFF", roof="#5580E0", facing="left"),
}
