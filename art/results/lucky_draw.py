"""The lucky draw: a fairground board of twelve slots, with chasing bulbs and a ball that peeps over its banner."""
from art.kit import *
from art.kit.particles import DOT, SPARKLE, STAR, particles
from art.kit.skeleton import Skeleton

BOARD = 700
CABINET = "#8B52F0"


def bulb_places():
    """Clockwise round the board's rim, y down."""
    side, rim, corner = [-264 + 66 * i for i in range(9)], 328, 316
    edge = [*((x, -rim) for x in side), (corner, -corner)]
    for _ in range(4):
        yield from edge
        edge = [(-y, x) for x, y in edge]


def board():
    half = BOARD / 2
    return svg(BOARD, BOARD + 32, rect(-half, -half + 16, BOARD, BOARD, darken(CABINET, 0.4), 74),
               toy(rect(-half, -half, BOARD, BOARD, r=74), CABINET, glow(-200, -300, 520, PINK, 0.55), depth=6),
               rect(-311, -311, 622, 622, linear("#FFE58A", ORANGE), 38), well(-306, -306, 612, 612, "#3B2484", 34),
               (circle(x, y + 1, 12, darken(CABINET, 0.42)) + circle(x, y, 9, "#CDB2FF") for x, y in bulb_places()),
               centred=True)


def bulbs():
    rig = Skeleton()
    chase = rig.animation("animation", 0.9)
    lamp = svg(56, 56, glow(28, 28, 28, "#FFE27A"), circle(28, 28, 9.5, "#FFFBE6"))
    for i, (x, y) in enumerate(bulb_places()):
        rig.part(f"bulb{i}", lamp, x=x, y=-y)
        chase[f"bulb{i}"].wave(0.9, phase=-i / 4, opacity=(0.05, 1))
    return rig


def hub(pressed):
    """The big button in the middle. Its word is a label."""
    sink = 9 if pressed else 0
    arrow = [line("M-76-52A92 92 0 0 1 62-68", WHITE, 11), polygon([(84, -44), (44, -52), (76, -90)], WHITE, r=5)]
    face = [circle(0, 0, 118, radial((0, "#FF93A0"), (0.6, RED), (1, darken(RED, 0.1)), centre=(0.38, 0.28), r=0.8)),
            group(around(2, arrow), opacity=0.55)]
    return svg(290, 290, rect(-145, -145, 290, 290, "#4F32A6", 28), clip(rect(-145, -145, 290, 290, r=28),
                                                                       rays(0, 0, 260, "#B48CFF", 12)),
               toy(circle(0, 0, 137), GOLD), circle(0, 3, 122, darken(RED, 0.42)), group(face, y=sink - 7), centred=True)


def banner():
    """The peeping ball's eyes are a skeleton of their own."""
    friends = [sphere(x, y, r, colour) for x, y, r, colour in ((-205, 4, 30, PURPLE), (205, 4, 30, RED),
                                                              (-140, -10, 46, BLUE), (140, -10, 46, GREEN))]
    face = [mirrored(ellipse(62, -16, 15, 9, RED, opacity=0.45)), path("M-19-20Q0-14 19-20Q16 4 0 4Q-16 4-19-20Z", "#7A2B3A")]
    return svg(680, 270, friends, circle(0, -30, 98, sphere_fill(GOLD)), glint(-48, -96, 17), face, ribbon(-340, 5, 680, 130),
               mirrored(toy(ellipse(92, 8, 22, 16), GOLD, depth=3), star(262, -44, 20), sparkle(172, -92, 14, CREAM)),
               centred=True)


def eyes():
    rig = Skeleton()
    play = rig.animation("animation")
    for side, x in (("left", -32), ("right", 32)):
        rig.part(side, svg(52, 60, ellipse(26, 30, 23, 27, WHITE)), x=x)
        rig.part(f"{side}_pupil", svg(32, 36, ellipse(16, 18, 13, 15, INK), circle(11, 11, 4.5, WHITE)), side, y=-3)
        play[f"{side}_pupil"].to(0.25, at=(-8, -8)).hold(0.6).to(0.9, at=(8, -8)).hold(1.25).to(1.5, at=(0, -3))
        play[side].hold(1.55).to(1.63, scale_y=0.08).to(1.75, scale_y=1).to(1.83, scale_y=0.08).to(1.95, scale_y=1)
    return rig


def win_rings():
    rig = Skeleton()
    play = rig.animation("animation")
    for i, colour in enumerate((WHITE, GOLD)):
        rig.part(f"ring{i}", svg(180, 180, rect(8, 8, 164, 164, "none", 40, stroke=colour, stroke_width=8)), opacity=0)
        play[f"ring{i}"].set(0.18 * i, opacity=1, scale=0.9).to(0.55 + 0.18 * i, "quadOut", scale=2, opacity=0)
    return rig


def treasure():
    """The largest sum: a heap with a crown on top."""
    crown = toy(polygon([(-38, 22), (-46, -20), (-20, -2), (0, -30), (20, -2), (46, -20), (38, 22)], r=5), RED,
                rect(-50, 10, 100, 14, darken(RED, 0.18)), circle(0, 0, 6, CREAM), depth=3)
    return svg(300, 250, coin_pile(0, 12, 270, 3), group(crown, x=2, y=-96, rotate=8, scale=0.85), centred=True)


def bake(out):
    out.picture("res/img_title_bg.png", banner())
    out.picture("luckydraw/img_board.png", board(), density=1.5)
    out.picture("luckydraw/img_rays.png", svg(512, 512, rays(256, 256, 255, "#9B6BFF", 16, 0.9)), density=1)
    out.picture("luckydraw/btn_run_nor.png", hub(False))
    out.picture("luckydraw/btn_run_click.png", hub(True))
    out.picture("luckydraw/icon_coin_1.png", svg(260, 230, coin_pile(4, -20, 320, 1), centred=True))
    out.picture("luckydraw/icon_coin_3.png", treasure())
    bulbs().bake(out, "spine/lucky_draw_light")
    eyes().bake(out, "spine/eyes")
    win_rings().bake(out, "spine/lucky_draw_circle")

    main = out.sheet("res/main")
    for name, colour in (("plain", "#F4F0FF"), ("rich", "#FFD9E6"), ("skin", "#BFEBFF")):  # (28, 28, 2, 2)
        main.add(f"luckydraw/img_slot_{name}.png", svg(58, 66, card(0, 0, 58, 66, colour, r=26, lip=7)))
    # (32, 32, 2, 2)
    main.add("luckydraw/img_yellow.png", svg(66, 66, rect(3, 3, 60, 60, "#FFDF4F", 28, stroke=WHITE, stroke_width=6)))

    gold = (WHITE, CREAM, GOLD)
    particles(out, "particle/lucky_draw_star", SPARKLE, burst=4, life=(0.25, 0.45), radius=(45, 75), speed=(30, 110),
              size=(20, 38), end_scale=0.2, palette=gold)
    particles(out, "particle/lucky_draw_star_2", [STAR, SPARKLE], burst=26, life=(0.5, 0.9), radius=(40, 70),
              speed=(300, 720), drag=4, size=(22, 44), end_scale=0.3, spin=(-240, 240), palette=gold)
    particles(out, "particle/lucky_draw_gift_2", [STAR, SPARKLE, DOT], burst=44, life=(0.5, 0.8), radius=(10, 60),
              speed=(500, 1200), drag=4, size=(20, 46), end_scale=0.2, spin=(-240, 240), palette=(*gold, SKY, PINK))
