"""Emoji skins: the faces that cheer from the car after a win, and the one that cries after a loss.

A head is drawn around the origin, about 100 across, and is handed the features to wear.
"""

from art.kit import *

MOUTH = "#7A2740"
TEAR = "#6CC8FF"


def open_mouth(width=19, depth=27, y=10):
    outline = path(
        f"M{-width} {y + 3}Q{-width} {y} {3 - width} {y}H{width - 3}Q{width} {y} {width} {y + 3}C{width - 1} {y + depth} {1 - width} {y + depth} {-width} {y + 3}Z"
    )
    return clip(outline, rect(-30, 0, 60, 50, MOUTH), ellipse(0, y + depth * 0.8, 11, 8, "#FF7F96"),
                rect(-30, y - 1, 60, 5.5, WHITE))


def laughing(ink):
    return mirrored(line("M11-5Q19-17 27-5", ink, 5)) + open_mouth()


def in_love(_):
    return join(heart(x, -8, 12) for x in (-19, 19)) + open_mouth(14, 22, 13)


def winking(ink):
    return join(ellipse(-19, -8, 6, 8, ink), circle(-21, -11, 2.4, WHITE), line("M27-14L13-7L27-3", ink, 4.5),
                rect(1, 20, 14, 15, "#FF7F96", 7), line("M-18 14Q0 30 19 14", MOUTH, 4.5))


def starstruck(_):
    return join(icon("star", 26, "#FF8A1F", x, -9) for x in (-19, 19)) + open_mouth(17, 29)


def crying(ink):
    stream = path("M12-2H26Q29 22 30 40Q22 48 14 44Q14 20 12-2Z", linear(
        (TEAR, 1), (TEAR, 0.75))) + line("M18 6V22", WHITE, 2, opacity=0.7)
    drop = path("M0-8Q7 2 5 5A5.5 5.5 0 0 1-5 5Q-7 2 0-8Z", TEAR)
    mouth = clip(path("M-12 29C-13 8 13 8 12 29Q12 33 8 32Q0 30-8 32Q-12 33-12 29Z"), rect(-20, 0, 40, 40, MOUTH),
                 ellipse(0, 32, 8, 7, "#FF7F96"))
    return mirrored(stream, line("M10-5Q19 1 28-5", ink, 4.5), line("M11-22Q17-16 27-16", ink, 3),
                    group(drop, x=56, y=12, rotate=-50)) + mouth


SMILES = (laughing, in_love, winking, starstruck)
CHEEKS = mirrored(ellipse(33, 10, 8, 5.5, RED, opacity=0.35))


def sunny(features):
    return [circle(0, 0, 48, sphere_fill("#FFD23F")), glint(-22, -32, 9, 0.6), CHEEKS, features("#6B3A1E")]


def cat(features):
    fur = "#FFAE5C"
    head = ellipse(0, 3, 50, 44) + mirrored(polygon([(8, -34), (42, -58), (48, -8)], r=9))
    return [
        toy(head, fur, mirrored(polygon([(23, -34), (38, -45), (40, -22)], PINK, r=3)), ellipse(0, 27, 28, 21, CREAM),
            line("M-9-40V-30M0-41V-27M9-40V-30", darken(fur), 4), depth=4),
        mirrored(line("M38 12L57 8M38 19L56 22", "#8A5230", 2)),
        features("#6B3A1E"),
        polygon([(-6, 2), (6, 2), (0, 9)], RED, r=2)
    ]


def frog(features):
    skin = "#74D162"
    crown = group(toy(icon("crown", 34, None), GOLD, depth=2), y=-50)
    return [
        crown,
        toy(
            ellipse(0, 10, 54, 38) + mirrored(circle(22, -17, 24)), skin, ellipse(0, 44, 40, 24, lighten(skin, 0.55)),
            depth=4),
        mirrored(circle(20, -12, 17, "#F4FFE9")), CHEEKS,
        features("#24502A")
    ]


def robot(features):
    shell = "#9DB6EC"
    return [
        line("M0-40V-52", SLATE, 4),
        sphere(0, -55, 7, RED),
        mirrored(toy(rect(42, -12, 14, 30, r=6), ORANGE, depth=2)),
        toy(rect(-48, -42, 96, 90, r=26), shell, depth=4),
        well(-39, -31, 78, 70, "#DFF8FF", 18),
        features("#2450A8")
    ]


EMOJI = {0: sunny, 1: cat, 2: frog, 3: robot}


def add_frames(sheet, folder, head):
    for number, smile in enumerate(SMILES):
        # The game centres this on the cab's roof, so the face sits in the upper half and floats above it.
        face = group(outlined(WHITE, 5, head(smile)), y=-42, scale=0.8)
        sheet.add(f"{folder}/done_pic_smile_{number}.png", svg(120, 210, shadowed(face, dy=3, softness=2),
                                                               centred=True), trim=True)
    sheet.add(f"{folder}/done_pic_cry_2.png",
              svg(280, 280, shadowed(group(head(crying), scale=2.05, y=2), dy=8, softness=6), centred=True), trim=True)


def showcase(head):
    return [
        ground_shadow(0, 128, 110),
        group(head(laughing), scale=2.2, y=8, rotate=-6),
        sparkle(-148, -60, 20, GOLD),
        sparkle(150, 30, 15, GOLD)
    ]


def settings(_):
    return {"smileMax": len(SMILES) - 1}


def bake(out):
    for number, head in EMOJI.items():
        add_frames(out.sheet(f"res/emoji/emoji_{number}"), f"emoji_{number}", head)
