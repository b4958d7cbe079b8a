"""Plants, furniture and vehicles. Each is put into a model `m` at (x, y), and most onto a height `z`."""

from .house import *

LEAF = "#4FC27D"
LAWN = "#8FDC8C"
WATER = "#5CCDF5"
STONE = "#EDE6DA"
IRON = "#3F4F7D"
CLAY = "#E2764A"
BARK = "#A26B47"
ASPHALT = "#8E9BC0"


def tree(m, x, y, scale=1, colour=LEAF, fruit=None, z=0):
    crown = [circle(cx, cy, r, ball_fill(colour))
             for cx, cy, r in ((0.2, -13, 4.4), (3, -9.2, 3.7), (-2.9, -9.4, 3.9), (0, -8.4, 3.5))]
    dots = fruit and [circle(cx, cy, 0.75, fruit)
                      for cx, cy in ((-3.8, -10), (-1, -14), (2.2, -12.6), (4, -8.6), (0.2, -8), (-2.4, -7.4))]
    m.figure(x, y, 6, 17.5, rect(-0.9, -7, 1.8, 7.3, BARK, 0.7), crown, dots, z=z, scale=scale)


def ball_tree(m, x, y, scale=1, colour=LEAF, stretch=1, z=0):
    m.figure(x, y, 4.6, 5 + 9.6 * stretch, rect(-0.7, -7, 1.4, 7.3, BARK, 0.6),
             ellipse(0, -5 - 4.8 * stretch, 4.8, 4.8 * stretch, ball_fill(colour)),
             glint(-1.8, -5 - 6.8 * stretch, 1.1, 0.4), z=z, scale=scale)


def fir(m, x, y, scale=1, colour="#2FA97C"):
    tiers = [path(["M", -r, -low, "Q", -r * 0.3, -low - 3, 0, -low - 8, "Q", r * 0.3, -low - 3, r, -low, "Q", 0, 3 - low, -r,
                   -low], rounded_fill(lighten(colour, low / 90)))
             for r, low in ((6, 4), (4.9, 8.4), (3.7, 12.6))]
    m.figure(x, y, 4.5, 21, rect(-0.8, -4, 1.6, 4.3, BARK, 0.6), tiers, scale=scale)


def cypress(m, x, y, scale=1, colour="#3C9C68"):
    m.figure(x, y, 2.6, 21, rect(-0.5, -3, 1, 3.2, BARK), path("M0-21C3-15 4.6-2 0-1.6C-4.6-2-3-15 0-21Z", rounded_fill(colour)),
             scale=scale)


def palm(m, x, y, scale=1, lean=2.5, colour="#35BE7A", fruit="#8A5A3C", z=0):
    frond = "M0 0C2-3.6 7-3.6 9.6 1L7.6 0L6.8-1L6 -.2L4.6-1.2L3.8-.3Q2-.8 0 0Z"
    crown = [group(path(frond, tone, stroke=tone, stroke_width=0.7, stroke_linejoin="round"), rotate=turn * side,
                   scale=(side * size, size))
             for turn, size, tone in ((-52, 0.72, darken(colour, 0.1)), (38, 0.8, darken(colour, 0.16)),
                                      (-18, 0.95, lighten(colour, 0.15)), (12, 1, colour)) for side in (1, -1)]
    trunk = f"M0 0Q{lean * 0.1} -9 {lean} -17"
    m.figure(x, y, 6, 24, line(trunk, "#C58F5A", 1.8),
             line(trunk, "#A26B47", 1.8, stroke_dasharray="0.4 1.8", stroke_linecap="butt"),
             group(crown, circle(-0.9, 0.9, 1, fruit), circle(0.9, 1.1, 1, fruit), x=lean, y=-17), scale=scale, z=z)


def bush(m, x, y, scale=1, colour=LEAF, blossom=None, z=0):
    m.figure(x, y, 3, 4.6,
             [circle(cx, cy, r, ball_fill(colour)) for cx, cy, r in ((0, -2.4, 2.3), (-1.9, -1.2, 1.7), (1.8, -1.1, 1.7))],
             blossom and [circle(cx, cy, 0.55, blossom)
                          for cx, cy in ((-2.2, -1.6), (-0.5, -3.4), (1.1, -2.5), (2.3, -1), (-0.3, -1.3))], z=z, scale=scale)


def cactus(m, x, y, scale=1, arms=(-1, 1), colour="#4DB87A", flower=None):
    limbs = [line(f"M0 {-5 - i * 2}H{side * 2.2}Q{side * 3.6} {-5 - i * 2} {side * 3.6} {-6.6 - i * 2}v-2.6",
                  darken(colour, 0.05 + 0.07 * side), 2.2) for i, side in enumerate(arms)]
    m.figure(x, y, 2.6, 15, limbs, rect(-1.7, -14, 3.4, 14.4, rounded_fill(colour), 1.7),
             line("M-.6-12V-1M.7-12V-1", darken(colour), 0.25),
             flower and circle(0, -14.2, 1, flower), scale=scale)


def pot(m, x, y, scale=1, colour=CLAY, blossom=RED, z=0):
    m.turned(x, y, [(1.1 * scale, 0), (1.6 * scale, 2.4 * scale)], colour, z=z)
    bush(m, x, y, 0.65 * scale, blossom=blossom, z=z + 2.4 * scale)


def jar(m, x, y, scale=1, colour=CLAY, z=0):
    m.figure(x, y, 1.8, 5, path("M-1.1-5H1.1L.8-4C3-3 2.2-.6 1.1.2H-1.1C-2.2-.6-3-3-.8-4Z", ball_fill(colour)),
             line("M-1.9-2.4Q0-1.5 1.9-2.4", CREAM, 0.4), ellipse(0, -5, 1.1, 0.4, darken(colour, 0.4)), z=z, scale=scale)


def rock(m, x, y, scale=1, colour="#B7C0D6"):
    m.figure(x, y, 4.5, 6, polygon([(-5, 0), (-3.8, -4), (-0.6, -6), (3.2, -4.6), (5, -0.4), (1, 1.6)], colour, r=1.2),
             polygon([(1, 1.6), (0.8, -3), (3.2, -4.6), (5, -0.4)], darken(colour, 0.16), r=0.8),
             polygon([(-3.8, -4), (-0.6, -6), (3.2, -4.6), (0.8, -3)], lighten(colour, 0.35), r=0.8), scale=scale)


def hedge(m, x, y, width, depth, colour=LEAF):
    Box(m, x, y, width, depth, 2.8, colour).masonry(lighten(colour, 0.2))


def flower_bed(m, x, y, width, depth, colours=(RED, GOLD, WHITE)):
    m.floor(rect(x, y, width, depth, "#55B872", 1.2))
    places = [(u, v) for u in spread(x, x + width, round(width / 2)) for v in spread(y, y + depth, round(depth / 2))]
    m.decals += [circle(*project(u, v, 0.5), 2.6, colours[i % len(colours)]) for i, (u, v) in enumerate(places)]


def fence(m, x, y, length, side, colour=WHITE):
    m.panel(x, y, length, 3.5, side, pickets(length, colour if side == "left" else darken(colour, 0.08)))


def walk(m, x, y, width, depth, colour=STONE):
    m.floor(rect(x, y, width, depth, colour, 0.6))


def pool(m, x, y, width, depth, edge=WHITE, r=2):
    m.floor(rect(x - 1.2, y - 1.2, width + 2.4, depth + 2.4, edge, r + 1), rect(x, y, width, depth, darken(WATER, 0.14), r),
            rect(x + 0.9, y + 0.9, width - 0.9, depth - 0.9, WATER, r),
            line([x + width * 0.25, y + depth * 0.4, "h", width * 0.25, "M", x + width * 0.5, y + depth * 0.7, "h", width * 0.3],
                 WHITE, 0.5, opacity=0.7))


def rug(m, x, y, width, depth, colour, trim=GOLD):
    m.floor(rect(x, y, width, depth, colour, 0.4),
            rect(x + 0.9, y + 0.9, width - 1.8, depth - 1.8, "none", stroke=trim, stroke_width=0.5),
            group(polygon([(-width * 0.3, 0), (0, -depth * 0.28), (width * 0.3, 0), (0, depth * 0.28)], trim),
                  circle(0, 0, 0.8, colour), x=x + width / 2, y=y + depth / 2))


def parasol(m, x, y, *colours, z=0, radius=5):
    m.rod((x, y, z), (x, y, z + 8), WHITE)
    m.cone(x, y, radius, 2.8, *colours, z=z + 8)


def table(m, x, y, colour=WHITE, shade=None, z=0):
    for dx, dy in ((-3, 0.6), (3, -0.6)):
        m.cylinder(x + dx, y + dy, 0.9, 1.8, shade or TIMBER, z)
    m.turned(x, y, [(0.4, 0), (0.4, 2.6), (2, 2.7), (2, 3.1)], colour, z=z)
    if shade:
        m.rod((x, y, z + 3.1), (x, y, z + 8), WHITE)
        m.cone(x, y, 4.6, 2.6, shade, WHITE, z=z + 8)


def lounger(m, x, y, colour, z=0):
    seat = Box(m, x, y + 2, 3, 5, 1.2, WHITE, z).on_top(rect(0.4, 0, 2.2, 4.7, colour))
    back = [(x, y + 2, seat.peak), (x + 3, y + 2, seat.peak), (x + 3, y, seat.peak + 2.4), (x, y, seat.peak + 2.4)]
    m.add(back, facet(back, colour), wire(back[1:] + back[:1], WHITE, 1.5))


def bench(m, x, y, colour=WOOD, legs=IRON):
    for dx in (-3, 2.3):
        Box(m, x + dx, y - 1, 0.7, 2, 1.6, legs)
    Box(m, x - 3.6, y - 1.1, 7.2, 2.4, 0.6, colour, 1.6)
    Box(m, x - 3.6, y - 1.6, 7.2, 0.5, 2.4, colour, 2.2).band(1.1, 0.25, darken(colour, 0.3))


def crate(m, x, y, goods=None, z=0, size=3.6):
    box = Box(m, x, y, size, size, size * 0.7, "#D9A066", z).planks()
    if goods:
        box.on_top([circle(u, v, size * 0.2, goods, stroke=darken(goods), stroke_width=0.2) for u in spread(0.2, size - 0.2, 2)
                    for v in spread(0.2, size - 0.2, 2)])


def barrel(m, x, y, z=0, colour=WOOD):
    m.turned(x, y, [(1.5, 0), (1.8, 1), (1.85, 1.4), (1.85, 2.8), (1.8, 3.2), (1.5, 4.2)], colour, IRON, z=z)


def lamp(m, x, y, colour=IRON, arms=(0,)):
    heads = [group(line(f"M{-dx} 2.6Q0 3 0 1", colour, 0.5), circle(0, 0, 1.5, ball_fill("#FFE9A0")),
                   path("M-1.5-.6Q0-2.8 1.5-.6Z", colour), x=dx, y=-12 + abs(dx) * 0.4) for dx in arms]
    m.figure(x, y, 1, 14.5, line("M0 0V-10", colour, 0.7), rect(-0.8, -1.8, 1.6, 2, colour, 0.5), heads)


def torch(m, x, y, z=0, colour=WOOD):
    m.figure(x, y, 1, 12, line("M0 0V-7", colour, 0.7), path("M0-12C2.4-9.6 1.8-8 0-8S-2.2-9.6 0-12Z", ORANGE),
             circle(0, -8.9, 0.7, "#FFE9A0"),
             polygon([(-1.3, -8.2), (1.3, -8.2), (0.5, -6), (-0.5, -6)], darken(colour)), z=z)


def flag(m, x, y, colour, z=0, height=10):
    m.figure(x, y, 1, height, line([0, 0, 0, -height], WHITE, 0.5),
             group(path("M0 0Q1.6-.9 3 0T5.6 0V3.2Q4.4 4.1 3 3.2T0 3.2Z", colour), x=0.2, y=0.4 - height), z=z, shadow=False)


def bunting(m, start, end, colours=BALL_COLOURS, lanterns=False):
    count = round(math.dist(start, end) / 2.8)
    string = [(x, y, z - 7 * t * (1 - t)) for t in (i / count for i in range(count + 1)) for x, y, z in [between(start, end, t)]]
    shape = (lambda colour: circle(0, 3.5, 3.6, colour)) if lanterns else (lambda colour: polygon([(-3.6, 0), (3.6, 0), (0, 9)],
                                                                                                  colour))
    m.add([start, end], wire(string, WHITE, 1.2),
          [group(shape(colours[i % len(colours)]), x=x, y=y)
           for i, (x, y) in enumerate(project(*point) for point in string[1:-1])], shadow=False)


def balloons(m, x, y, z=0, colours=(RED, GOLD, BLUE)):
    m.figure(x, y, 2.5, 14, [line([0, 0, dx, dy], WHITE, 0.25) + ellipse(dx, dy, 1.9, 2.3, ball_fill(colour))
                             for (dx, dy), colour in zip(((0.2, -11.6), (-2, -8.6), (2.1, -8.2)), colours)], z=z, shadow=False)


def surfboard(m, x, y, colour, tilt=0, z=0):
    m.figure(x, y, 1.4, 11,
             group(path("M-1 0C-2.4-4-1.8-9 0-11C1.8-9 2.4-4 1 0Z", rounded_fill(colour)), line("M0-.5V-10", WHITE, 0.6),
                   rotate=tilt), z=z)


def cooler(m, x, y, z):
    """An air conditioner."""
    Box(m, x, y, 4.5, 4.5, 2.6, MIST, z).on_top(circle(2.25, 2.25, 1.6, "#93A3C8"),
                                                line("M1.2 2.25h2.1M2.25 1.2v2.1", WHITE, 0.4))


def solar_panel(m, x, y, z, width=8):
    corners = [(x, y + 4, z + 0.5), (x + width, y + 4, z + 0.5), (x + width, y, z + 2.4), (x, y, z + 2.4)]
    m.add(corners, _panel_cells(corners), wire(corners + corners[:1], WHITE, 1.5), shadow=False)


def _panel_cells(corners):
    a, b, c, d = corners
    return join(facet(corners, "#3E6FD0"), [wire([between(a, b, t), between(d, c, t)], "#9CC3FF", 1) for t in (0.25, 0.5, 0.75)])


def car(m, x, y, colour, along="x", cargo=None, z=0):
    """(x, y) is its far corner. It is 11 long, or 16 with a `cargo` box of that colour."""
    def part(start, length, inset, height, base, tone):
        place = (x + start, y + inset, length, 5.4 - 2 * inset) if along == "x" else (x + inset, y + start, 5.4 - 2 * inset,
                                                                                      length)
        box = Box(m, *place, height, tone, z + base)
        return box, *(box.walls if along == "x" else box.walls[::-1])

    length = 16 if cargo else 11
    _, flank, nose = part(0, length, 0, 2.4, 0.8, colour)
    for u in (2.4, length - 2.4):
        flank.put(u, 0.4, circle(0, 0, 1.35, INK) + circle(0, 0, 0.6, MIST))
    for u in (1, 4.4):
        nose.put(u, 1.4, circle(0, 0, 0.55, "#FFF3B8"))
    if cargo:
        part(0, 10.5, 0, 5, 3.2, cargo)[0].band(1.6, 1.2, colour)
    cabin = part(11, 4, 0.3, 3, 3.2, colour)[0] if cargo else part(1.8, 6, 0.4, 2.3, 3.2, colour)[0]
    for wall in cabin.walls:
        wall.put(wall.length / 2, cabin.height / 2 - 0.1, rect(0.5 - wall.length / 2, -0.8, wall.length - 1, 1.7, "#DDF3FF", 0.4))


def boat(m, x, y, colour, length=14, inside="#E8BE86", z=0):
    """Lies along x, centred on (x, y)."""
    def outline(height, size):
        return [(x + length / 2 * t * size, y + side * length * 0.19 * size * (1 - abs(t) ** 2.4), z + height + 1.2 * t ** 4)
                for side in (1, -1) for t in (side * (i / 6 - 1) for i in range(12))]
    keel, gunwale = outline(0, 0.82), outline(2.2, 1)
    m.add(keel + gunwale, polygon(hull(project(*point) for point in keel + gunwale), darken(colour, 0.08)),
          facet(gunwale, lighten(colour, 0.4)),
          facet(outline(2.2, 0.8), inside),
          [wire([(x + dx, y - length * 0.13, z + 2.2), (x + dx, y + length * 0.13, z + 2.2)], BARK, 4) for dx in (-2, 2)])


def pergola(m, x, y, width, depth, z=0, colour=WOOD, vine=LEAF):
    for u in (x, x + width):
        for v in (y, y + depth):
            m.rod((u, v, z), (u, v, z + 7.5), colour, 3)
    beams = [[(u, y - 1, z + 7.5), (u, y + depth + 1, z + 7.5)] for u in spread(x - 1, x + width + 1, round(width / 2.2))]
    leaves = vine and [circle(*project(x + width * (i * 0.618 % 1), y + depth * (i * 0.29 % 1), z + 8), 6 - i % 3,
                              lighten(vine, i % 3 * 0.12) if i % 4 else PURPLE) for i in range(14)]
    m.add(sum(beams, []), [wire([(x, v, z + 7.3), (x + width, v, z + 7.3)], darken(colour), 3) for v in (y, y + depth)],
          [wire(beam, lighten(colour, 0.2), 2.6) for beam in beams], leaves, shadow=False)


def tent(m, x, y, width, depth, *colours, z=0, height=8):
    """A striped cloth on four poles, sloping towards the left front."""
    for u in (x, x + width):
        m.rod((u, y, z), (u, y, z + height), TIMBER)
        m.rod((u, y + depth, z), (u, y + depth, z + height), TIMBER)
    count = round(width / 2.4) | 1
    parts, low = [], z + height
    for i in range(count):
        u0, u1, colour = x - 0.6 + (width + 1.2) * i / count, x - 0.6 + (width + 1.2) * (i + 1) / count, colours[i % len(colours)]
        ridge = [(u1, y + depth * 0.4, low + 2.6), (u0, y + depth * 0.4, low + 2.6)]
        parts += [facet([(u0, y - 0.6, low), (u1, y - 0.6, low), *ridge], darken(colour, 0.12)),
                  facet([(u0, y + depth + 0.6, low), (u1, y + depth + 0.6, low), *ridge], lighten(colour, 0.08)),
                  standing((u0, y + depth + 0.6, low), "left",
                           path(["M0 0v.5a", (u1 - u0) / 2, 1, 0, 0, 0, u1 - u0, 0, "v-.5Z"], darken(colour, 0.08)))]
    m.add([(u, v, h) for u in (x, x + width) for v, h in ((y, low), (y + depth * 0.4, low + 2.6), (y + depth, low))], parts)


def steps(m, x, y, width, count, colour=STONE, tread=1.4, rise=1):
    """Descends from (x, y) towards the left front."""
    for i in range(count):
        Box(m, x, y + i * tread, width, tread, (count - i) * rise, colour)
