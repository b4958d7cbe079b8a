"""The third city: clay walls, turquoise domes and market cloths."""

from ..props import *

ADOBE = "#F7C58B"
ROSE = "#F5A381"
CHALK = "#FFF6E6"
TURQUOISE = "#22C3CB"
LAPIS = "#4472DD"
CRIMSON = "#E5485F"


def _courtyard(m):
    m.ground("#FCE7C2", "#FFF4DC", joints=5)


def _clay(m, x, y, width, depth, floors, colour, z=0):
    """A storeyed box with beam ends under its roof."""
    box = m.house(x, y, width, depth, floors, colour, z=z).masonry()
    for wall in box.walls:
        wall.parts += [circle(u, 1.7 - box.height, 0.5, TIMBER) for u in spread(0, wall.length, int(wall.length / 3))]
    return box


def _gate(colour, frame=CHALK, width=4.4, height=7):
    return pointed(width + 1.6, height + 1, frame) + pointed(width, height, colour) + line([0, 0, 0, 1 - height],
                                                                                           darken(colour, 0.3), 0.3)


def _frieze(box, colour):
    box.band(box.height - 2.6, 1.6, colour)
    for wall in box.walls:
        wall.parts += [group(rect(-0.45, -0.45, 0.9, 0.9, WHITE), x=u, y=1.8 - box.height, rotate=45)
                       for u in spread(0, wall.length, int(wall.length / 2.2))]
    return box


def _onion(m, x, y, radius, colour, z):
    m.cylinder(x, y, radius * 0.8, 2, CHALK, z)
    bulb = path("M-8 2C-15-8-4-12 0-19C4-12 15-8 8 2Q0 6.5-8 2Z", ball_fill(colour))
    ribs = line("M-3.6 3.8C-7-7-2-12 0-18C2-12 7-7 3.6 3.8", WHITE, 0.45, opacity=0.4)
    m.figure(x, y, 10, 24, line("M0-18V-23.5", GOLD, 0.9), circle(0, -20.5, 1.3, GOLD), bulb, ribs, z=z + 2, scale=radius / 8.6)


def _turret(m, x, y, height, colour=TURQUOISE):
    m.turned(x, y, [(2.8, 0), (2.4, height * 0.6), (2.4, height * 0.6 + 1.5), (2.2, height - 2), (3.4, height - 1),
                    (3.4, height)], CHALK, colour, CHALK, CHALK, GOLD)
    _onion(m, x, y, 2.9, colour, height)


def clay_house(m, level):
    _courtyard(m)
    home = _clay(m, 5, 5, 24, 22, 1, ADOBE)
    home.left.door(_gate(LAPIS), u=8)
    home.windows(keyhole(CHALK)).battlements()
    jar(m, 21, 31)
    if level == 0:
        rug(m, 8, 30, 9, 6, CRIMSON)
        jar(m, 20, 14, z=home.peak)
        return
    upper = _clay(m, 5, 5, 14, 16, 1, lighten(ADOBE, 0.25), home.peak)
    upper.windows(keyhole(LAPIS), pitch=6).battlements()
    home.left.awning(CRIMSON, CHALK, start=13, reach=5)
    palm(m, 35, 9, 0.9, -1, fruit=ORANGE)
    if level == 2:
        wind_tower = m.box(6, 6, 8, 8, 12, ADOBE, z=upper.peak).battlements()
        for wall in wind_tower.walls:
            wall.parts += [rect(u - 0.5, -10, 1, 6, DEEP, 0.5) for u in (2, 4, 6)]
        tent(m, 20.5, 8, 7, 13, TURQUOISE, CHALK, z=home.peak, height=7)
        rug(m, 7, 30, 9, 6, CRIMSON)
        cactus(m, 35, 33, 0.7, flower=PINK)


def domed_house(m, level):
    _courtyard(m)
    home = m.house(5, 5, 19, 19, 1 + (level == 2), CHALK).band(0, 1.8, LAPIS)
    home.left.door(_gate(TURQUOISE, LAPIS))
    home.windows(keyhole(LAPIS), pitch=6).flat(CHALK)
    m.dome(14.5, 14.5, 7.5, LAPIS, home.peak)
    pot(m, 6, 29, blossom=PINK)
    if level:
        wing = m.house(24, 8, 12, 14, 1, ROSE).masonry().windows(keyhole(CHALK)).flat(CHALK)
        m.dome(30, 15, 4.6, TURQUOISE, wing.peak)
        jar(m, 33, 28, colour=LAPIS)
    if level == 2:
        home.left.balcony(4, 15, 1, LAPIS)
        pool(m, 20, 30, 9, 6, LAPIS, 1)
        palm(m, 4, 36, 0.75, 1, fruit=ORANGE)


def caravanserai(m, level):
    _courtyard(m)
    main = _frieze(m.house(5, 5, 38, 20, 2 + level, ROSE).courses(CHALK), TURQUOISE)
    main.left.door(_gate(DEEP, GOLD, 7, 9), width=9)
    main.windows(keyhole(CHALK), pitch=6).battlements(CHALK)
    main.signboard([group(lettering("H", 8), y=-1.5),
                    [group(emblem("star", 3.4), x=(i - 1 - level / 2) * 3.2, y=3.6) for i in range(level + 3)]], 17, 12, LAPIS)
    rug(m, 20.5, 26, 7, 21, CRIMSON)
    palm(m, 45, 33, 0.9, -1, fruit=ORANGE)
    if level:
        wing = _frieze(m.house(5, 25, 12, 19, level, CHALK), ROSE).windows(keyhole(TURQUOISE), pitch=6).battlements(ROSE)
        _onion(m, 11, 36, 4.6, TURQUOISE, wing.peak)
        pool(m, 32, 36, 11, 9, TURQUOISE, 1)
    if level == 2:
        for x in (10, 38):
            _onion(m, x, 11, 5.4, GOLD, main.peak)
        main.left.balcony(15, 35, 2, GOLD)


def temple(m, level):
    """A stepped pyramid with a sun on its summit."""
    _courtyard(m)
    z, tiers = 0, 2 + level
    for tier in range(tiers):
        step = m.box(4 + 3.2 * tier, 3 + 3.2 * tier, 31 - 6.4 * tier, 29 - 6.4 * tier, 6, "#F5BC6A", z=z)
        step.masonry().band(4.2, 1, (TURQUOISE, CRIMSON)[tier % 2])
        z = step.peak
    low, high = [(x, 38.5, 0) for x in (16.5, 22.5)], [(x, step.y + step.depth, z) for x in (16.5, 22.5)]
    m.add(low + high, facet([low[1], high[1], (22.5, 32, 0)], darken(ADOBE, 0.2)), facet(low + high[::-1], CHALK),
          [wire([between(low[0], high[0], t), between(low[1], high[1], t)], ADOBE, 1.5) for t in spread(0, 1, 5 * tiers)])
    cella = m.box(15.5, 13.5, 8, 8, 7, CHALK, z=z)
    cella.left.door(rect(-1.8, -5, 3.6, 5, DEEP))
    cella.flat(GOLD if level else CRIMSON).mascot("sun", 8 + 3 * level)
    for x in (7, 32)[:level * 2]:
        if level == 1:
            torch(m, x, 36)
        else:
            m.box(x - 1.5, 34.5, 3, 3, 14, CHALK).band(2, 1, TURQUOISE).hip(GOLD, 4, None, 0.1)


def carpet_store(m, level):
    _courtyard(m)
    store = _clay(m, 5, 5, 26, 20, 1 + bool(level), "#FFD98F")
    store.left.door(_gate(DEEP), u=21).shopfront((CLAY, TURQUOISE, GOLD), end=16, frame=TIMBER).awning(PURPLE, GOLD)
    for u, colour in zip((4, 10, 16), (CRIMSON, LAPIS, "#22B573")):
        store.right.put(u, store.height - 6,
                        join(rect(-2.4, -3.6, 4.8, 8, colour), rect(-1.8, -3, 3.6, 6.8, "none", stroke=GOLD, stroke_width=0.4),
                             polygon([(0, -2), (1.2, 0.4), (0, 2.8), (-1.2, 0.4)], GOLD)), 6)
    store.windows(keyhole(PURPLE)).battlements()
    top = _clay(m, 6, 6, 15, 14, 1, ROSE, store.peak).windows(keyhole(CHALK)).battlements() if level == 2 else store
    top.mascot("vase", 13 + 1.5 * level)
    rug(m, 6, 30, 11, 7, CRIMSON)
    for i, colour in enumerate((CLAY, TURQUOISE, LAPIS, GOLD)[:2 + level]):
        jar(m, 35, 33 - 6 * i, 1.2, colour)
    if level == 2:
        rug(m, 19, 30, 11, 7, LAPIS)


def bazaar(m, level):
    _courtyard(m)
    stalls = ((5, 6, CRIMSON, (ORANGE, RED, GOLD)), (23, 8, TURQUOISE, ("#7BD854", PURPLE, ORANGE)),
              (6, 25, PURPLE, (GOLD, CLAY, RED)))
    for x, y, cloth, spices in stalls[:level + 1]:
        counter = m.box(x + 0.6, y + 6, 11.8, 4, 3.4, "#D9A066").planks()
        for u, spice in zip(spread(x + 0.6, x + 12.4, 3), spices):
            m.turned(u, y + 8, [(1.7, 0), (0, 2.4)], spice, z=counter.peak)
        tent(m, x, y, 13, 8, cloth, CHALK, height=11)
    rug(m, 24, 25, 12, 10, LAPIS)
    jar(m, 33, 29, 1.1)
    crate(m, 22, 21, ORANGE)
    if level:
        jar(m, 27, 32, 0.9, TURQUOISE)
    if level == 2:
        palm(m, 20, 3.5, 1.35, 0.5, fruit=ORANGE)
        m.rod((37, 37, 0), (37, 37, 12), TIMBER)
        bunting(m, (19.6, 34, 11), (37, 37, 12), lanterns=True)


def tea_house(m, level):
    _courtyard(m)
    hall = _frieze(m.house(5, 5, 31, 21, 1, CHALK), CRIMSON)
    for wall in hall.walls:
        for u in spread(0, wall.length, int(wall.length / 7)):
            wall.door(pointed(5.6, 7.2, CLAY) + pointed(4.4, 6.4, "#8A4A52") + circle(0, -3.6, 0.8, GOLD), u)
    hall.battlements(ROSE)
    top = hall
    if level:
        top = _frieze(m.house(5, 5, 19, 17, level, ROSE, z=hall.peak), TURQUOISE)
        top.windows(keyhole(CHALK), pitch=6).battlements(CHALK)
    top.mascot("teapot", 16 + level)
    for (x, y), colour in list(zip(((8, 34), (23, 36), (38, 30)), (CRIMSON, LAPIS, PURPLE)))[:level + 1]:
        rug(m, x - 1, y - 1, 11, 11, colour)
        table(m, x + 4.5, y + 4.5, GOLD)
    if level:
        tent(m, 26, 8, 8, 13, GOLD, CRIMSON, z=hall.peak, height=7)
    if level == 2:
        tent(m, 6, 31, 13, 9, CRIMSON, CHALK, height=9)
        palm(m, 44, 10, 1.1, -1, fruit=ORANGE)


def shrine(m, level):
    _courtyard(m)
    m.box(4, 4, 48, 36, 2, ADOBE, top=CHALK)
    steps(m, 21, 40, 14, 1, ADOBE)
    if level:
        wing = _frieze(m.house(6, 12, 10, 20, 1, CHALK, z=2), TURQUOISE).windows(keyhole(TURQUOISE)).flat(CHALK)
        _onion(m, 11, 24, 4.2, TURQUOISE, wing.peak)
    hall = _frieze(m.house(16, 9, 24, 24, 2, CHALK, z=2), LAPIS).windows(keyhole(TURQUOISE)).battlements(GOLD)
    porch = hall.left.annex(5, 19, 3, 22, LAPIS).flat(GOLD, thickness=1)
    porch.left.door(join(rect(-6, -20, 12, 20, TURQUOISE), pointed(10, 17, CHALK), pointed(8, 15, DEEP),
                         _gate(GOLD))).put(7, 11, emblem("sun", 3.5))
    _onion(m, 28, 20, 9 + level, GOLD if level == 2 else TURQUOISE, hall.peak)
    if level:
        wing = _frieze(m.house(40, 12, 10, 20, 1, CHALK, z=2), TURQUOISE).windows(keyhole(TURQUOISE)).flat(CHALK)
        _onion(m, 45, 24, 4.2, TURQUOISE, wing.peak)
        pool(m, 23, 45, 10, 11, LAPIS, 1)
    if level == 2:
        _turret(m, 6, 45, 36)
        _turret(m, 56, 7, 40)
        flower_bed(m, 37, 45, 12, 10, (PINK, WHITE))
    palm(m, 55, 46, 0.8, fruit=ORANGE)
    if level < 2:
        palm(m, 8, 49, 0.9, fruit=ORANGE)


def hospital(m, level):
    _courtyard(m)
    green = "#22B573"
    ward = m.house(5, 5, 28, 24, 2 + level, WHITE).courses(TURQUOISE)
    ward.left.door(glass_door(green, 7), width=8).sign("cross", 9, green)
    ward.windows(keyhole(TURQUOISE, GLASS), pitch=6.5).battlements(TURQUOISE)
    ward.left.awning(green, WHITE, start=8, end=20, height=9)
    m.figure(19, 17, 7, 15, group(roundel("cross", 15, green), y=-7), z=ward.peak)
    palm(m, 6, 43, 0.85, fruit=ORANGE)
    if level:
        wing = m.house(33, 7, 13, 20, level, CHALK).windows(keyhole(TURQUOISE, GLASS), pitch=6).flat(WHITE)
        m.dome(39.5, 17, 5, TURQUOISE, wing.peak)
        bench(m, 15, 44, TURQUOISE)
    if level == 2:
        car(m, 28, 38, green, cargo=WHITE)
        m.panel(33, 43.5, 1, 1, "left", emblem("cross", 4), z=6)


BUILDINGS = {
    "desert_hotel": caravanserai, "desert_dwellings1": clay_house, "desert_dwellings2": domed_house, "temple": temple,
    "desert_store": carpet_store, "stall": bazaar, "dining_room": tea_house, "shrine": shrine, "hospital": hospital,
}
