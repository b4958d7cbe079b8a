"""The pictures of the dialogs about the account. A cloud stands for the saved game, and wears how things went."""

from art.kit import *

WIDTH, HEIGHT = 540, 260


def saved_game(mouth, ground=SKY):
    """The cloud in its piece of sky, with treasure peeping out from behind it."""
    puffs = [rect(-135, -6, 270, 88, r=44), circle(-58, -8, 52), circle(20, -26, 66), circle(86, 14, 44)]
    face = [mirrored(ellipse(30, 16, 7, 10, INK), circle(28, 12, 2.6, WHITE), ellipse(56, 38, 13, 8, PINK, opacity=0.55)), mouth]
    treasure = [sphere(-112, -30, 28, RED), sphere(-66, -68, 23, GREEN), group(coin(0, 0, 37), x=98, y=-50, rotate=14),
                sphere(139, -2, 21, PURPLE)]
    return [clip(rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, r=24),
                 rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, linear(darken(ground, 0.04), lighten(ground, 0.5))),
                 rays(0, 10, 300, WHITE, 14, 0.8), cloud(-232, 136, 170, opacity=0.8), cloud(236, 140, 150, opacity=0.8)),
            sparkle(-196, -66, 16), sparkle(-222, -22, 9), sparkle(206, -80, 12),
            group(treasure, shadowed(toy(puffs, WHITE, depth=9, shade=0.1), dy=7, softness=6, opacity=0.18), face, y=10)]


def bake(out):
    smile = line("M-14 38Q0 52 14 38", INK, 6)
    grin = clip(path("M-18 34H18A18 19 0 0 1-18 34Z"), rect(-20, 30, 40, 26, "#7A2B3A"), ellipse(0, 54, 12, 9, RED))
    frown = line("M-13 48Q0 36 13 48", INK, 6)
    scenes = {
        "save": (saved_game(smile), BLUE, "up"),
        "success": (saved_game(grin, "#BDF0D2"), GO, "check"),
        "error": (saved_game(frown, "#D9DFEC"), RED, "close"),
        "leave": (saved_game(ellipse(0, 44, 8, 9, INK), "#FFE4BC"), "#F18231", "exit"),
    }
    for name, (scene, colour, glyph) in scenes.items():
        mark = badge(122, 72, 42, colour, icon(glyph, 42, WHITE))
        out.picture(f"sign/img_{name}.png", svg(WIDTH, HEIGHT, scene, mark, centred=True))

    for name, letter, colour in (("facebook", "f", ACTION), ("google", "G", "#E5493A"), ("apple", "A", INK)):
        out.picture(f"sign/icon_{name}.png", svg(52, 52, circle(26, 26, 25, WHITE), text(26, 26, letter, 36, colour)))
