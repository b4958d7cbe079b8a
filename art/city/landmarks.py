"""What is drawn into a city's ground and never changes. `m` is the ground's model, and places are cells."""

from .props import *


def field(m, u, v, width, depth, soil, crop, dotted=False):
    rows = "".join(f"M{u + 0.6} {v + i + 0.5}h{width - 1.2}" for i in range(depth))
    m.floor(group(rect(u - 0.25, v - 0.25, width + 0.5, depth + 0.5, darken(soil, 0.07), 0.7),
                  rect(u, v, width, depth, soil, 0.5),
                  [line(rows, tone, 0.5, transform=f"translate({shift} {shift})",
                        stroke_dasharray="0.01 0.49" if dotted else None)
                   for tone, shift in ((darken(crop, 0.13), 0.05), (crop, -0.08))], scale=CELL))


def barn(m, u, v, wall="#F0655F", roof="#6783CF"):
    x, y = u * CELL, v * CELL
    shed = Box(m, x, y, 20, 26, 12, wall).planks()
    shed.left.door(rect(-4.5, -8, 9, 8, WHITE) + rect(-3.8, -7.3, 7.6, 7.3, darken(wall)) + line("M-3.6-7L3.6 0M3.6-7L-3.6 0",
                                                                                                 WHITE, 0.6), width=9)
    shed.windows().gable(roof, 10, "left", ornament=porthole())
    m.cylinder(x + 28, y + 6, 5, 22, MIST)
    m.dome(x + 28, y + 6, 5.2, roof, 22, finial=None)
    for dx, dy in ((26, 22), (32, 19)):
        m.dome(x + dx, y + dy, 3, GOLD, height=5, finial=None)


def windmill(m, u, v):
    x, y = u * CELL, v * CELL
    m.turned(x, y, [(8, 0), (5, 26)], "#FFF3DC").append(standing((x + 2, y + 7.6, 0), "left", door(shape=arch)))
    m.turned(x, y, [(6.4, 0), (0, 8)], RED, z=26)
    sail = line("M0 0V-18", BARK, 0.8) + rect(0.4, -18, 4, 13, WHITE, 0.4) + line("M.6-14.8h3.6M.6-11.5h3.6M.6-8.2h3.6", LIP,
                                                                                  0.35)
    m.panel(x, y + 8.5, 1, 1, "left", around(4, sail, start=25), circle(0, 0, 1.3, BARK), z=27)


def train(m, u, v):
    """Stands on a track along u, with its engine in front."""
    for i, colour in enumerate((GOLD, BLUE, GREEN, RED)):
        x, y = u * CELL + 21 * i, v * CELL - 4
        wagon = Box(m, x, y, 19 if i < 3 else 8, 8, 8 if i < 3 else 10, colour, 1.5)
        wagon.windows(window(3, 2.8, bars=False), pitch=5.5).flat(WHITE, WHITE, thickness=1)
        wagon.left.parts += [circle(at, 0, 1.7, INK) + circle(at, 0, 0.7, MIST) for at in (3.5, wagon.width - 3.5)]
    Box(m, x + 8, y + 0.8, 12, 6.4, 6, RED, 1.5).band(2.4, 0.8, GOLD).left.parts += [circle(at, 0, 1.7, INK) for at in (3, 9)]
    m.turned(x + 16.5, y + 4, [(1.1, 0), (1.8, 4)], IRON, z=7.5)
    m.figure(x + 16.5, y + 4, 4, 12, [circle(-2.2 * i, -2 - 2.4 * i, 1.6 + 0.6 * i, WHITE, opacity=0.9) for i in range(3)],
             z=11.5, shadow=False)


def pier(m, u, v, length):
    """Runs along v."""
    x, y = u * CELL, v * CELL
    for along in range(2, length * CELL, 9):
        for dx in (0.8, 11.2):
            m.cylinder(x + dx, y + along, 0.8, 2, BARK)
    deck = Box(m, x, y, 12, length * CELL, 1, BARK, 2, top="#EDBE85")
    deck.on_top(line("".join(f"M0 {i * 2.5}h12" for i in range(1, length * 4)), "#D9A566", 0.35))


def whale(m, u, v):
    m.floor(ellipse(u * CELL, v * CELL, 13, 13, "none", stroke=WHITE, stroke_width=0.7, stroke_dasharray="9 4", opacity=0.6))
    m.figure(u * CELL, v * CELL, 10, 18,
             path("M-11 1C-12-11 3-12 7-3Q10-2 11-6L8.6-8.6Q12-9 12.4-7.4Q14-9.6 16-8L13.6-5.4Q13 2 6 2.4Q-4 4-11 1Z",
                  ball_fill("#4A73C9")),
             circle(-5.6, -2.6, 0.7, WHITE), line("M-10.4-.4Q-6 1.6-3-.4", WHITE, 0.4),
             group(mirrored(line("M0 0Q.4-8 4-5", WHITE, 0.9)), x=-3, y=-8.6), shadow=False)


def pyramid(m, u, v, cells):
    side = cells * CELL
    base = Box(m, u * CELL - side / 2, v * CELL - side / 2, side, side, 0.2, "#F5BC6A")
    base.hip("#F7C06E", side * 0.62, overhang=0, inset=side * 0.44)
    base.above(0.1, GOLD, side * 0.44).hip(GOLD, side * 0.085, None, 0)


def dune(m, u, v, width, colour):
    x, y = project(u * CELL, v * CELL)
    m.decals.append(group(path("M-50 0Q-24-4-4-17Q-12-6 6 2Q-24 7-50 0Z", lighten(colour, 0.3)),
                          path("M-4-17Q20-4 50 0Q26 6 6 2Q-12-6-4-17Z", darken(colour, 0.07)), x=x, y=y, scale=width / 100))


def outcrop(m, u, v):
    for dx, dy, scale, colour in ((0, 0, 5.5, "#E8A06A"), (22, -10, 3.4, "#E08A5C"), (-4, 22, 2.6, "#F0B07A"),
                                  (20, 14, 1.6, "#E08A5C")):
        rock(m, u * CELL + dx, v * CELL + dy, scale, colour)


def camp(m, u, v, colour):
    x, y = u * CELL, v * CELL
    m.cylinder(x, y, 8, 6, "#FFF6E6").append(standing((x + 2, y + 7.7, 0), "left", pointed(4.4, 5.6, DEEP)))
    m.cone(x, y, 9.4, 7, colour, "#FFF6E6", z=6)
    flag(m, x, y, colour, 13, 6)


def arched_bridge(m, u, v, side):
    """Over a canal of three cells, showing its arch to the "left" or the "right"."""
    def at(along, across, z):
        return (u * CELL + along, v * CELL + across, z) if side == "left" else (u * CELL + across, v * CELL - along, z)

    def curve(across, lift=0, span=20, rise=6):
        return [at(span * t / 8, across, lift + rise * (1 - (t / 8) ** 2)) for t in range(-8, 9)]

    brick = "#EE9A7A" if side == "left" else "#D9805F"
    far, near = curve(-6), curve(6)
    parapet = [facet(curve(across) + curve(across, 2.6)[::-1], brick) + wire(curve(across, 2.6), WHITE, 4) for across in (-6, 6)]
    m.add(far + near, parapet[0],
          [facet([far[i], far[i + 1], near[i + 1], near[i]], ("#FFF8EE", "#F2E4D2")[i % 2]) for i in range(16)],
          facet(near + [at(15, 6, 0), *curve(6, -1.5, 15, 5.5)[::-1], at(-15, 6, 0)], brick),
          wire(curve(6, -1.5, 15, 5.5), WHITE, 3), parapet[1])


def aqueduct(m, u, v, arches):
    """Runs along u."""
    span, stone = 14, "#F2D2A6"
    x, y = u * CELL, v * CELL
    for i in range(arches + 1):
        Box(m, x + i * span, y, 4, 6, 14, stone).masonry()
    outline = "h4a5 5 0 0 1 10 0" * arches
    m.panel(x, y + 6, arches * span + 4, 6, "left", path(f"M0 .2{outline}h4V-6.2H0Z", stone), z=14)
    Box(m, x + arches * span, y, 4, 6, 6, stone, 14)
    channel = Box(m, x - 0.5, y - 0.5, arches * span + 5, 7, 3, stone, 20)
    channel.band(0, 0.8, CLAY).on_top(rect(0, 2, arches * span + 5, 3, WATER))


def farmhouse(m, u, v):
    x, y = u * CELL, v * CELL
    Box(m, x, y, 10, 10, 27, "#FFE3B0").masonry().windows(arched()).hip("#EC7B52", 4, "pantiles")
    home = Box(m, x + 10, y, 20, 15, 12, "#FFD08A").masonry()
    home.left.door(door(shape=arch))
    home.windows(shuttered("#35A583")).gable("#EC7B52", 5, covering="pantiles")
