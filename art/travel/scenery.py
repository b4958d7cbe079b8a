"""What the postcards are painted with. A postcard is 1000 square, with its origin at the top left."""

import math
import random

from art.kit import *

SIDE = 1000


def lerp(a, b, share):
    return a + (b - a) * share


def across(*stops):
    """A fill from left to right."""
    return linear(*stops, end=(1, 0))


def haze(top, bottom, colour, opacity=0.8):
    """Air that thickens towards `bottom`, and pushes back what is painted before it."""
    return rect(0, top, SIDE, bottom - top, linear((colour, 0), (colour, opacity)))


def sky(*stops, horizon=SIDE):
    return rect(0, 0, SIDE, SIDE, linear(*stops, end=(0, horizon), absolute=True))


def sun(x, y, r, halo, core="#FFFBEA"):
    return [glow(x, y, r * 8, halo, 0.75), glow(x, y, r * 2.8, core, 0.9), circle(x, y, r, core)]


def stars(seed, count, bottom):
    chance = random.Random(seed)
    for i in range(count):
        x, y = chance.uniform(0, SIDE), bottom * chance.random()**1.4
        opacity = chance.uniform(0.5, 1) * (1 - y / bottom)
        yield sparkle(x, y, 8, opacity=opacity) if i % 14 == 0 else circle(x, y, chance.uniform(0.8, 2), WHITE,
                                                                           opacity=opacity)


def cumulus(seed, x, y, width, light, shade, opacity=1):
    """A heaped cloud standing on (x, y)."""
    chance, lumps = random.Random(seed), []
    for i in range(16):
        along = (i + chance.random()) / 16
        swell = math.sin(math.pi * along)**1.4
        r = width * (0.03 + 0.085 * swell * chance.uniform(0.6, 1.1))
        lumps.append((x + (along - 0.5) * width, y - r * 0.4 - width * 0.13 * swell * chance.random(), r))
    body = [[circle(*lump) for lump in lumps],
            ellipse(x, y, width * 0.56, width * 0.035),
            ellipse(x, y, width * 0.3, width * 0.14)]
    lit_side = [
        circle(cx - r * 0.16, cy - r * 0.3, r * 0.92, linear((0.45, light, 1), (1, light, 0)))
        for cx, cy, r in sorted(lumps, key=lambda lump: lump[1])
    ]
    return group(clip(rect(-500, y - 500, 2000, 500), clip(body, rect(-500, y - 500, 2000, 500, shade), lit_side)),
                 opacity=opacity)


def wisps(colour, *places, opacity=0.6):
    """Long, thin clouds at (x, y, width)."""

    def lens(x, y, w):
        return path(
            ["M", x - w / 2, y, "Q", x - w * 0.1, y - w * 0.085, x + w / 2, y, "Q", x, y + w * 0.022, x - w / 2, y])

    return blur(
        1.2,
        paint(colour,
              [[lens(x, y, w),
                lens(x + w * 0.24, y + w * 0.04, w * 0.7),
                lens(x - w * 0.16, y - w * 0.04, w * 0.45)] for x, y, w in places]), opacity=opacity)


def roughen(seed, points, amount=0.12, passes=4):
    """The line through the points, broken up like rock."""
    chance = random.Random(seed)
    for _ in range(passes):
        finer = points[:1]
        for a, b in zip(points, points[1:]):
            finer += [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + chance.uniform(-amount, amount) * math.dist(a, b)), b]
        points = finer
    return points


def ridge(seed, points, fill=None, bottom=SIDE, amount=0.1):
    return polygon([(points[0][0], bottom), *roughen(seed, points, amount), (points[-1][0], bottom)], fill)


def foliage(seed, x, y, rx, ry, tones, leaf=12, count=60):
    """A crown or a bush, in `tones` from its shade to its light."""
    chance = random.Random(seed)
    yield ellipse(x, y, rx * 0.92, ry * 0.92, tones[0])
    for layer, tone in enumerate(tones):
        lift = layer / len(tones)
        for _ in range(count):
            dx, dy = polar(math.sqrt(chance.random()) * (1 - 0.42 * lift), chance.uniform(0, 360))
            yield circle(x + rx * (dx - 0.24 * lift), y + ry * (dy - 0.46 * lift),
                         leaf * chance.uniform(0.55, 1.1) * (1 - 0.55 * lift), tone)


def flower(x, y, r, colour, heart, turn=0, petals=5):
    petal = ellipse(0, -r * 0.54, r * 1.9 / petals, r * 0.48, colour)
    return group(around(petals, petal), glow(0, 0, r * 0.62, heart, 0.9), circle(0, 0, r * 0.12, "#FFE9A0"), x=x, y=y,
                 rotate=turn)


def bough(seed, points, width, wood, tones, heart, size=17, spread=42, petals=5):
    """A flowering branch that tapers along the points."""
    chance = random.Random(seed)
    points = roughen(seed, points, 0.1, 2)
    twigs, flowers = [], []
    for i, (a, b) in enumerate(zip(points, points[1:])):
        twigs.append(line([a, b], wood, max(width * (1 - i / len(points)), 2.5)))
        dx, dy = polar(spread * chance.uniform(0.6, 1.3), chance.uniform(0, 360))
        twigs.append(line([b, (b[0] + dx, b[1] + dy)], wood, 2.5))
        for _ in range(7):
            along = chance.uniform(0.1, 1.15)
            flowers.append((chance.randrange(len(tones)), b[0] + dx * along + chance.gauss(0, size * 0.8),
                            b[1] + dy * along + chance.gauss(0, size * 0.8), size * chance.uniform(0.65, 1.15),
                            chance.uniform(0, 72)))
    return [twigs, [flower(x, y, r, tones[tone], heart, turn, petals) for tone, x, y, r, turn in sorted(flowers)]]


def drifting_petals(seed, count, colour):
    chance = random.Random(seed)
    return [
        ellipse(chance.uniform(20, 980), chance.uniform(120, 900), r, r * 0.55, colour, chance.uniform(0, 180),
                opacity=0.9) for r in (chance.uniform(3.5, 8) for _ in range(count))
    ]


def palm(x, y, height, lean, trunk, tones):

    def frond(angle, length, colour):
        reach, rise = math.sin(math.radians(angle)) * length, math.cos(math.radians(angle)) * length
        spine = [(reach * t, -rise * t + length * 0.5 * t * t) for t in (i / 18 for i in range(19))]
        blades = [
            line([(px, py), (px + reach * 0.1, py + side * length * 0.2 * math.sin(math.pi * (0.12 + i / 22)))], colour,
                 length * 0.035) for i, (px, py) in enumerate(spine[2:]) for side in (1, -0.35)
        ]
        return [line(spine, colour, length * 0.03), blades]

    stem = ["M", 0, 0, "Q", lean * 0.1, -height * 0.6, lean, -height]
    crown = [
        frond(angle, height * 0.4, tones[i % len(tones)])
        for i, angle in enumerate((-108, 106, -18, 20, -80, 78, -48, 50))
    ]
    return group(
        line(" ".join(map(str, stem)), trunk, height * 0.045),
        line(" ".join(map(str, stem)), darken(trunk, 0.25), height * 0.045, stroke_dasharray="3 9",
             stroke_linecap="butt"), group(crown, x=lean, y=-height), x=x, y=y)


def reflection(y, *parts, squash=1, wobble=26, opacity=0.55):
    """The parts mirrored in water whose shore is at `y`."""
    waves = [
        element("feTurbulence", type="fractalNoise", baseFrequency="0.006 0.13", numOctaves=2, seed=3),
        element("feColorMatrix", values=(1, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), result="waves"),
        element("feDisplacementMap", in_="SourceGraphic", in2="waves", scale=wobble, xChannelSelector="R",
                yChannelSelector="G"),
        element("feGaussianBlur", stdDeviation="1.6 0.7")
    ]
    return clip(rect(0, y, SIDE, SIDE),
                effect(waves, group(parts, y=y * (1 + squash), scale=(1, -squash)), opacity=opacity))


def ripples(seed, top, bottom, colour, count=80, x=500, spread=520, opacity=0.5):
    """Glints on water, which grow as they come nearer."""
    chance = random.Random(seed)
    for _ in range(count):
        near = chance.random()**1.5
        yield ellipse(x + chance.triangular(-1.3, 1.3) * spread * lerp(0.7, 1.2, near), lerp(top, bottom, near),
                      lerp(9, 42, near) * chance.uniform(0.5, 1.3), lerp(0.8, 2.4, near), colour,
                      opacity=opacity * chance.uniform(0.5, 1))


def birds(colour, *places):
    """At (x, y, wingspan)."""
    wings = path("M0 0Q-9-13-24-7Q-10-7 0 5Q9-9 24-11Q8-15 0 0Z", colour)
    return [group(wings, x=x, y=y, scale=span / 48, rotate=(x * 7 % 30) - 15) for x, y, span in places]


def arch(x, y, width, height, fill=None, point=0, **more):
    """An opening that stands on (x, y). With `point` above 0 its top is pointed."""
    half, top = width / 2, y - height
    spring = top + half * (1 + point)
    shoulder = top + half * point * 0.9
    return path([
        "M", x - half, y, "V", spring, "C", x - half,
        lerp(spring, top, 0.55), x - half * 0.55, shoulder, x, top, "C", x + half * 0.55, shoulder, x + half,
        lerp(spring, top, 0.55), x + half, spring, "V", y, "Z"
    ], fill, **more)


def skyline(seed, left, right, y, heights, colour, lights=None, widths=(18, 44)):
    chance, x = random.Random(seed), left
    while x < right:
        width, height = chance.uniform(*widths), chance.uniform(*heights)
        yield rect(x, y - height, width + 1, height, mix(colour, WHITE, chance.uniform(0, 0.07)))
        yield rect(x + width * 0.3, y - height - 6, width * 0.4, 7, colour)
        for row in range(int(y - height + 7), int(y - 4), 9) if lights else ():
            yield [
                rect(column, row, 3.4, 4.4, lights, opacity=chance.uniform(0.4, 1))
                for column in range(int(x + 4), int(x + width - 4), 7) if chance.random() < 0.5
            ]
        x += width


def sailboat(x, y, height, sail=WHITE, jib=RED):
    return group(ellipse(-8, 2, 58, 3, WHITE, opacity=0.45), line("M0-8V-102", "#5A4A55", 2.2),
                 path("M-3-98Q-16-50-42-17H-3Z", across(sail, darken(sail, 0.14))),
                 path("M3-92Q32-54 36-15Q18-20 3-16Z", jib), path("M-42-11H44L32 1H-34Z", WHITE),
                 path("M-37-3H36L32 1H-34Z", SLATE), x=x, y=y, scale=height / 100)


def person(x, y, height, colour, dark="#3A2F4F"):
    return group(line("M-5 0L-3-42M7 0L3-42", dark, 8), path("M-13-36L-11-72Q0-84 11-72L13-36Z", colour),
                 circle(0, -90, 10, dark), x=x, y=y, scale=height / 100)


def street_lamp(x, y, height, iron, light="#FFE9A8"):
    lantern = join(glow(0, -14, 52, light, 0.75),
                   polygon([(-11, -27), (11, -27), (7, 0), (-7, 0)], "#FFF8DC", stroke=iron, stroke_width=1.8),
                   path("M-14-27Q-4-32 0-43Q4-32 14-27Z", iron), rect(-7, -1, 14, 4, iron, 1), line("M0-27V0", iron, 1))
    post = path("M-13 0V-8L-8-14V-44L-4-54L-2.5-212H2.5L4-54L8-44V-14L13-8V0Z", iron)
    return group(
        post, [rect(-7, level, 14, 4, iron, 2) for level in (-58, -120, -160)],
        mirrored(line("M0-160C14-186 20-150 34-164Q38-170 38-180", iron, 3.2), group(lantern, x=38,
                                                                                     y=-182, scale=0.85)),
        group(lantern, y=-212), x=x, y=y, scale=height / 255)


def balloon(x, y, r, colour, stripe=WHITE):
    skin = path("M0 34C-10 22-24 12-24-4A24 24 0 0 1 24-4C24 12 10 22 0 34Z")
    shade = radial((0, WHITE, 0.3), (0.5, WHITE, 0), (0.6, INK, 0), (1, INK, 0.4), centre=(0.35, 0.3), r=0.75)
    return group(
        line("M-6 27L-4 39M6 27L4 39", WOOD, 1.2), rect(-5.5, 37, 11, 9, WOOD, 2),
        clip(skin, rect(-24, -28, 48, 62, colour), ellipse(0, 3, 17, 31, stripe), ellipse(0, 3, 7, 31, colour),
             rect(-24, -28, 48, 62, shade)), x=x, y=y, scale=r / 24)


def postcard(*layers):
    """The finished picture, with the slight grain and the darker corners of a print."""
    grain = [
        element("feTurbulence", type="fractalNoise", baseFrequency=0.7, numOctaves=1, seed=1),
        element("feColorMatrix", values=(1, 0, 0, 0, 0) * 3 + (0, 0, 0, 0, 1))
    ]
    return svg(SIDE, SIDE, layers, effect(grain, rect(0, 0, SIDE, SIDE), opacity=0.16, style="mix-blend-mode:overlay"),
               rect(0, 0, SIDE, SIDE, radial((0.62, "#1B1640", 0), (1, "#1B1640", 0.2), r=0.74)))
