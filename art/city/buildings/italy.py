"""The fourth city: shuttered houses under pantiles, arcades and bell towers."""

from functools import partial

from ..props import *

TERRACOTTA = "#EC7B52"
MARBLE = "#FFF8EE"
BRICK = "#E98A6B"
SHUTTER = "#35A583"
COPPER = "#5FCDB0"
WINE = "#C93F62"


def _piazza(m):
    m.ground("#F6E6D2", MARBLE, joints=4)


def _plaster(m, x, y, width, depth, floors, colour, z=0):
    return m.house(x, y, width, depth, floors, colour, z=z).masonry().courses(MARBLE)


def _arcade(wall, pitch=6.5, fill="#8A5A62"):
    for u in spread(0.5, wall.length - 0.5, int(wall.length / pitch)):
        wall.door(arch(5.6, 7.8, MARBLE) + arch(4.4, 7.1, fill), u)


def _vines(wall, u, height, blossom="#EE5FB0"):
    """Bougainvillea climbing from the foot of the wall."""
    wall.parts += [circle(u + math.sin(i * 2.4) * (0.6 + i * 0.09), -i * height / 16, 1.25 - i % 3 * 0.2,
                          blossom if i % 3 else LEAF) for i in range(1, 17)]


def cottage(m, level, wall, shutters, facing):
    _piazza(m)
    home = _plaster(m, 5, 6, 20, 19, 1 + bool(level), wall)
    home.left.door(door(shutters, MARBLE, arch))
    home.windows(shuttered(shutters, level == 2), pitch=6.2).gable(TERRACOTTA, 6.5, facing, "pantiles", porthole(1))
    pot(m, 9, 29)
    cypress(m, *((33, 10) if level < 2 else (4.5, 35)), 0.8 + 0.1 * level)
    if level:
        home.chimney(*((13, 3) if facing == "left" else (3, 11)), wall)
        _vines(home.left, 18.6, 17)
        pot(m, 21, 29, blossom=GOLD)
    if level == 2:
        wing = _plaster(m, 25, 8, 11, 15, 1, lighten(wall, 0.4)).windows(arched(MARBLE)).flat(MARBLE, "#F5B896").railing(IRON, 4)
        pergola(m, 26.5, 9.5, 8, 12, wing.peak)
        table(m, 31, 32)
        home.left.balcony(6, 14, 1, IRON)


def palazzo(m, level, wall, shutters, crown):
    _piazza(m)
    floors = 2 + level
    home = _plaster(m, 6, 6, 27, 22, floors, wall).quoins(MARBLE)
    _arcade(home.left)
    home.windows(shuttered(shutters, bool(level)))
    for floor in range(1, level + 1):
        home.left.balcony(8, 19, floor, IRON)
    if level < 2:
        home.hip(TERRACOTTA, 6, "pantiles").chimney(5, 14, wall)
    else:
        home.hip(TERRACOTTA, 4, "pantiles", inset=5)
        if crown == "pergola":
            pergola(m, 12, 12, 15, 10, home.peak, MARBLE)
            table(m, 19.5, 18, z=home.peak)
        elif crown == "loggia":
            loggia = m.house(12, 11.5, 15, 11, 1, wall, z=home.peak)
            for side in loggia.walls:
                _arcade(side, 5.4)
            loggia.hip(TERRACOTTA, 4, "pantiles")
        else:
            m.cylinder(19.5, 17, 5, 4, MARBLE, home.peak)
            m.dome(19.5, 17, 5.6, COPPER, home.peak + 4)
        _vines(home.right, 20, 26)
    for x in (8, 31, 19)[:level + 1]:
        pot(m, x, 34, 1.1, blossom=(RED, GOLD, PINK)[x % 3])


def bakery(m, level):
    _piazza(m)
    shop = _plaster(m, 6, 6, 27, 23, 1 + bool(level), "#FFE3B0")
    shop.left.door(door(shape=arch), u=22).shopfront((BUN, "#D98A3A", CREAM), end=17, frame=TIMBER).awning("#D98A3A", WHITE)
    shop.windows(shuttered(TIMBER, True)).hip(TERRACOTTA, 5, "pantiles", inset=6).mascot("bread", 18 + 2.5 * level)
    for i in range(level + 1):
        crate(m, 7 + 4.6 * i, 36, BUN)
    if level:
        table(m, 28, 42, shade="#D98A3A")
    if level == 2:
        oven = m.box(34, 12, 12, 13, 4, BRICK).masonry(MARBLE)
        m.box(36, 9, 3.4, 3, 22, BRICK).masonry(MARBLE).flat(MARBLE, DEEP, 0.4, 1)
        m.dome(40, 18.5, 5.6, BRICK, oven.peak, 6.5, None)
        m.panel(39, 25, 1, 1, "left", arch(5, 4.6, MARBLE), arch(3.8, 3.9, "#6B3430"), arch(2.2, 2.4, ORANGE), z=oven.peak)
        barrel(m, 42, 33)
        pot(m, 42, 42, 1.3)


def bookshop(m, level):
    _piazza(m)
    shop = _plaster(m, 6, 6, 30, 23, 1 + level, "#BFD9F5").band(0, STOREY, "#2F7F78")
    shop.left.door(door(GOLD, shape=arch), u=15).shopfront(BALL_COLOURS, end=12, frame=GOLD).shopfront(BALL_COLOURS[::-1], 18,
                                                                                                       frame=GOLD)
    shop.right.shopfront(BALL_COLOURS, frame=GOLD)
    shop.windows(arched(MARBLE)).hip(TERRACOTTA, 5, "pantiles", inset=6).mascot("book", 17 + level)
    for i in range(2 + level):
        book = m.box(37 + i % 2, 35 - i % 2 * 0.8, 8, 6, 2, BALL_COLOURS[(i + 3) % 5], z=2 * i)
        book.left.put(4, 1, rect(-3.6, -0.55, 7.6, 1.1, CREAM))
    if level:
        shop.left.awning("#2F9F92", WHITE, height=9.6)
        bench(m, 12, 42)
    if level == 2:
        ball_tree(m, 43, 14, 1.1)
        lamp(m, 25, 45)


def bank(m, level):
    _piazza(m)
    base = m.box(4, 4, 31, 29, 2, "#E4DCEB")
    steps(m, 11, 33, 17, 1, "#E4DCEB", 2)
    height = 13 + 4 * bool(level)
    hall = m.box(6, 5, 27, 20, height, "#F6EFE4", z=base.peak).masonry()
    hall.left.door(door(GOLD, shape=arch, width=5, height=8))
    hall.windows(arched(GOLD)).left.colonnade(4 + 2 * bool(level), 5.6, height, start=1.5, end=25.5, radius=1.15)
    roof = m.box(5.5, 4.5, 28, 28, 2.4, MARBLE, z=hall.peak).band(0.8, 0.7, GOLD).gable(COPPER, 8, "left",
                                                                                        ornament=emblem("coin", 6), overhang=0.8)
    if level:
        roof.mascot("coin", 10 + 2 * level, dy=0 if level == 1 else 11)
    if level == 2:
        m.cylinder(19.5, 13, 6.5, 7, MARBLE, roof.peak + 4)
        m.dome(19.5, 13, 7, GOLD, roof.peak + 11)
        for x in (6, 33):
            pot(m, x, 36.5, 1.1, MARBLE, None)


def bell_tower(m, level):
    _piazza(m)
    m.box(8, 8, 20, 20, 2, MARBLE)
    shaft = m.box(11, 11, 14, 14, 22 + 13 * level, BRICK, z=2).masonry().quoins(MARBLE)
    shaft.left.door(door(shape=arch))
    for wall in shaft.walls:
        wall.put(7, shaft.height - 6.5, emblem("clock", 9.5), 10).windows(arch(1.6, 4, DEEP, 2), pitch=12, first=1)
    shaft.flat(MARBLE, overhang=1)
    belfry = shaft.above(10, MARBLE, 0.6)
    for wall in belfry.walls:
        wall.door(arch(7.6, 8.6, DEEP) + group(icon("bell", 100, GOLD), y=-4.2, scale=0.06))
    if level == 0:
        belfry.hip(TERRACOTTA, 6, "pantiles")
    else:
        spire = belfry.flat(MARBLE, overhang=1).above(1 + 3 * (level == 2), BRICK, 0.6).hip(COPPER, 9 + 5 * level, overhang=0.4)
        cypress(m, 33, 12)
    if level == 2:
        m.figure(18, 18, 2.5, 6, group(emblem("star", 6), y=-2), z=spire.peak)
        cypress(m, 5, 33, 0.9)
        bench(m, 25, 34)
        flag(m, 35, 27, WINE, height=15)


def coffee_house(m, level):
    _piazza(m)
    cafe = _plaster(m, 5, 5, 24, 19, 1 + bool(level), "#D9A583")
    cafe.left.door(glass_door(), u=19).shopfront(None, end=14).awning(SHUTTER, WHITE)
    cafe.right.shopfront(None)
    cafe.windows(shuttered(MARBLE, True)).flat(MARBLE, "#9A6348").mascot("cup", 14 + 3 * level)
    for (x, y), shade in list(zip(((10, 33), (33, 32), (22, 35)), (SHUTTER, WINE, None)))[:level + 1]:
        table(m, x, y, shade=shade if level else None)
    if level == 2:
        cafe.right.awning(SHUTTER, WHITE).balcony(3, 16, 1, IRON)
        _vines(cafe.left, 1.4, 18)


def grand_hotel(m, level):
    _piazza(m)
    floors = 3 + level
    hotel = _plaster(m, 5, 5, 30, 23, floors, "#FFC9B8").band(0, STOREY, MARBLE).quoins(MARBLE)
    hotel.left.door(glass_door(GOLD, 7), width=8)
    hotel.windows(arched(MARBLE), pitch=5.6).hip("#6F8FD8", 6, inset=3.5)
    hotel.signboard([group(lettering("H", 8, GOLD), y=-1.6),
                     [group(emblem("star", 3.3), x=(i - 1 - level / 2) * 3.2, y=3.6) for i in range(level + 3)]], 17, 12, WINE, 8)
    hotel.left.awning(WINE, GOLD, start=9, end=21, reach=5, height=9.6)
    walk(m, 16.5, 28, 7, 10.8, WINE)
    for floor in range(2, 2 + level):
        hotel.left.balcony(3, 27, floor, GOLD)
    for x in (9, 31):
        ball_tree(m, x, 35, 0.55 + 0.1 * level)
    if level == 2:
        m.dome(29, 11, 3.2, GOLD, hotel.peak, 4)
        _vines(hotel.right, 21, 30)


def gift_shop(m, level):
    """Tied up with a ribbon like its wares."""
    _piazza(m)
    shop = m.house(6, 6, 24, 22, 1 + bool(level), "#9FE3DC")
    for wall in shop.walls:
        wall.parts.append(rect(wall.length / 2 - 2, -shop.height, 4, shop.height, RED))
    shop.left.door(door(GOLD, shape=arch), u=12).shopfront((RED, GOLD), end=9).shopfront((PURPLE, PINK), 15).awning(PINK, WHITE)
    shop.windows(arched(), pitch=10).flat(TEAL, "#C5F3EE", 1, 2.4)
    top = m.house(9, 9, 16, 15, 1, "#FFD6E6", z=shop.peak).windows(porthole(), pitch=7).flat(PURPLE,
                                                                                             WHITE) if level == 2 else shop
    top.mascot("gift", 15 + level)
    for (x, y), colour in list(zip(((8, 35), (35, 31), (27, 36)), (BLUE, PURPLE, GREEN)))[:level + 1]:
        m.figure(x, y, 3, 6, gift_box(0, -2.6, 6.5, colour))
    if level == 2:
        balloons(m, 36, 12)


def trulli(m, level):
    """Round white huts under cones of grey stone."""
    _piazza(m)
    for x, y, r in ((13, 13, 8.5), (29.5, 16, 6.5), (13, 30, 6))[:level + 1]:
        wall = m.cylinder(x, y, r, 8, MARBLE)
        wall.append(standing((x + r * 0.25, y + r * 0.96, 0), "left", door(BLUE, shape=arch, width=3.2, height=5.4)))
        wall.append(standing((x + r * 0.96, y + r * 0.25, 4.4), "right", porthole(1, SHUTTER)))
        m.turned(x, y, [((r + 0.7) * (1 - i / 7.6), r * 0.29 * i) for i in range(7)], "#9CA9CC", "#AEB9D6", z=8)
        m.figure(x, y, 1.5, 5, polygon([(-2.3, 0.6), (0, -3), (2.3, 0.6)], WHITE, r=0.8), circle(0, -3.6, 1.2, ball_fill(WHITE)),
                 z=8 + r * 1.74, scale=r / 8)
    pot(m, 24, 27, blossom=PINK)
    if level:
        tree(m, 35, 29, 0.65, "#8FBF84", "#5A4A7A")
    if level == 2:
        flower_bed(m, 22, 33, 12, 4, (PURPLE, "#C9B4FF"))


def turreted_manor(m, level):
    _piazza(m)

    def turret(x, y, radius, height):
        parts = m.turned(x, y, [(radius, 0), (radius, height - 3), (radius + 0.8, height - 2), (radius + 0.8, height)], "#FFE9CF",
                         MARBLE, MARBLE)
        parts += [standing((x + radius * 0.3, y + radius * 0.95, z), "left", arched(WINE, width=2))
                  for z in range(7, int(height) - 5, 9)]
        m.turned(x, y, [(radius + 1.6, 0), (radius * 0.5, radius * 1.2), (0, radius * 3)], "#7C7FE0", z=height)
        flag(m, x, y, GOLD, height + radius * 2.9, 6)

    if level == 2:
        turret(9, 8, 4.6, 38)
    hall = _plaster(m, 6, 9, 22, 18, 1 + bool(level), "#FFE9CF")
    hall.left.door(door(WINE, MARBLE, arch), u=8)
    hall.windows(arched(WINE)).gable("#7C7FE0", 10, ornament=porthole())
    turret(29, 26, 5, 15 + 6 * level)
    if level:
        hedge(m, 4, 34, 7, 2.5)
        hall.skylight(6, 13)
    if level == 2:
        _vines(hall.left, 1.5, 17, RED)
        cypress(m, 35, 9)


BUILDINGS = {
    "bakery": bakery, "bookstore": bookshop, "bank": bank, "bell_tower": bell_tower, "coffee": coffee_house,
    "italy_hotel": grand_hotel, "gift_shop": gift_shop, "spire_room_1": trulli, "spire_room_2": turreted_manor,
    "house_italy_yellow": partial(cottage, wall="#FFDD7A", shutters=SHUTTER, facing="right"),
    "house_italy_green": partial(cottage, wall="#BFE6A8", shutters=WINE, facing="left"),
    "house_italy_purple": partial(cottage, wall="#D5BDFF", shutters="#5F6FD0", facing="right"),
    "house_italy_yellow_middle": partial(palazzo, wall="#FFD65E", shutters="#3E8FE0", crown="loggia"),
    "house_italy_orange_middle": partial(palazzo, wall="#FFB070", shutters=SHUTTER, crown="pergola"),
    "house_italy_red_middle": partial(palazzo, wall="#F5807E", shutters="#2F7F78", crown="dome"),
}
