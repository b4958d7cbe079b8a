"""Pin skins: the handle on the left, the point on the right, and between them a plain piece that stretches."""

from art.kit import *

WIDTH, HEIGHT = 132, 60
THICKNESS = 14  # The same for all, so that no skin changes a level.
STRETCH_X = 88
HANDLE_X = 28


def rod(colour, *decoration, start=44, end=WIDTH - 2):
    """Along y = 0."""
    tube = linear((0, darken(colour, 0.3)), (0.12, colour), (0.34, lighten(colour, 0.65)), (0.56, colour),
                  (0.84, darken(colour, 0.12)), (1, darken(colour, 0.34)))
    box = (start, -THICKNESS / 2, end - start, THICKNESS)
    return rect(*box, tube, r=THICKNESS) + clip(rect(*box, r=THICKNESS), decoration)


def handle(outline, colour, *decoration, over=None):
    return group(outlined(darken(colour, 0.32), 1.5, toy(outline, colour, decoration, depth=3)), over, x=HANDLE_X)


def collar(x, colour, height=20):
    return toy(rect(x, -height / 2, 8, height, r=3.5), colour, depth=2)


def brass():
    return [
        rod(GOLD),
        handle(ring(0, 0, 18.5, width=11), GOLD, line("M-17-7A18.5 18.5 0 0 1-5-18", WHITE, 3, opacity=0.8)),
        collar(50, darken(GOLD, 0.1))
    ]


def key():
    silver = "#9FB4DC"
    bow = cut([circle(x, y, 5) for x, y in ((-11, 0), (4, -11), (4, 11))], circle(-11, 0, 13), circle(4, -12, 13),
              circle(4, 12, 13), circle(12, 0, 10))
    return [
        toy(rect(108, 0, 7, 15, r=2) + rect(119, 0, 7, 15, r=2), darken(silver, 0.1), depth=2),
        rod(silver),
        handle(bow, silver),
        collar(52, GOLD),
        collar(62, GOLD, 17)
    ]


def lollipop():
    swirl = around(4, path("M0 0C8-3 10-17-3-26L7-27C19-15 12 1 0 0Z", WHITE))
    bow = mirrored(polygon([(0, 0), (9, -14), (-7, -14)], TEAL, r=3))
    return [
        rod("#FFC2DC"),
        handle(circle(0, 0, 24), RED, swirl),
        group(bow, group(bow, rotate=180), sphere(0, 0, 5, TEAL), x=60)
    ]


def sword():
    edge = [(52, -7), (116, -7), (131, 0), (116, 7), (52, 7)]
    blade = clip(polygon(edge, r=2), rect(50, -7, 90, 7, "#E9F0FF"), rect(50, 0, 90, 7, "#B4C4E6"),
                 line(edge, "#7F94C4", 3))
    return [
        blade,
        rod("#8A4FD6", [line(f"M{x} 8l5-16", darken(PURPLE, 0.45), 2) for x in range(18, 48, 7)], start=10, end=54),
        handle(line("M28-22Q20 0 28 22", width=9) + circle(-17, 0, 9), GOLD, over=sphere(24, 0, 6, RED))
    ]


def arrow():
    feather = polygon([(2, -22), (34, -22), (52, -4), (18, -4)], r=4)
    vanes = toy([feather, group(feather, scale=(1, -1))], RED,
                [line(f"M{x}-24l18 24l-18 24", WHITE, 5) for x in (14, 28)], depth=2)
    return [
        vanes,
        rod("#D9975A", start=10, end=120),
        collar(56, TEAL, 17),
        toy(polygon([(108, -12), (133, 0), (108, 12), (112, 0)], r=3), "#8FA6DE", depth=2)
    ]


def daisy():
    return [
        toy(path("M54-3C56-20 72-24 82-21C80-8 68-2 54-3Z"), GREEN, depth=2),
        rod("#3FBF6F"),
        handle(around(8, ellipse(0, -15, 7.5, 10.5)), PINK, over=sphere(0, 0, 10, GOLD))
    ]


def wand():
    return [
        rod("#9A72F5", rect(112, -8, 20, 16, WHITE, opacity=0.9), start=36),
        collar(54, GOLD, 18),
        handle(group(polygon(star_points(29, 15), r=6), rotate=-90), GOLD, glow(-3, -4, 18, WHITE, 0.7)),
        sparkle(68, -18, 7, GOLD),
        sparkle(58, 21, 5, GOLD)
    ]


def pencil():
    body = clip(rect(30, -7, 84, 14), rect(30, -7, 90, 14, darken(BLUE)), rect(30, -6, 90, 8.5, BLUE),
                rect(30, -6, 90, 4, lighten(BLUE, 0.45)))
    point = clip(polygon([(112, -7), (133, 0), (112, 7)], r=1), rect(110, -8, 30, 16, "#F3CF9B"),
                 rect(123, -8, 12, 16, INK))
    return [
        body, point,
        handle(rect(-24, -17, 40, 34, r=12), PINK,
               over=[circle(-12, -3, 2.5, INK),
                     circle(2, -3, 2.5, INK),
                     line("M-9 4Q-5 8-1 4", INK, 2)]),
        collar(42, "#C3CFE8", 28),
        collar(49, "#C3CFE8", 22)
    ]


def sceptre():
    return [
        rod("#FFE9A0"),
        handle(circle(0, 0, 19) + around(8, circle(0, -20, 5)), GOLD, over=sphere(0, 0, 13, RED)),
        collar(52, GOLD, 22),
        collar(62, RED, 18)
    ]


PINS = {1: brass, 2: key, 3: lollipop, 4: sword, 5: arrow, 6: daisy, 7: wand, 8: pencil, 9999: sceptre}


def pictures(pin):
    """By the ending of their names: the pin, and the shadow that the game lays under it."""
    drawing = group(pin(), y=HEIGHT / 2)
    return {
        ".png": svg(WIDTH, HEIGHT, drawing),
        "_2.png": svg(WIDTH, HEIGHT, blur(1, silhouette(INK, drawing), y=1, opacity=0.2))
    }


def showcase(pin):
    drawing, extra = join(pin()), 26
    longer = [
        clip(rect(-4, -40, STRETCH_X + 5, 80), drawing),
        group(clip(rect(STRETCH_X, -40, 60, 80), drawing), x=extra),
        group(clip(rect(STRETCH_X, -40, 7, 80), drawing), x=-3 * STRETCH_X, scale=(4, 1))
    ]
    return shadowed(group(group(longer, x=-(WIDTH + extra) / 2), rotate=-24, scale=2.3, y=-14), dy=9, softness=5)


def settings(_):
    return {"physicsHeight": THICKNESS, "scale9Pos": (STRETCH_X, (HEIGHT - THICKNESS) // 2), "showBg": 1, "flipY": 1}


def bake(out):
    sheet = out.sheet("res/main")
    for number, pin in PINS.items():
        for ending, picture in pictures(pin).items():
            sheet.add(f"pin/pin_{number}/pin{ending}", picture)
