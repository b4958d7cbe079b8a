"""The animations that celebrate a finished building, block and city. Those on the map are drawn at twice the size."""

from art.kit import *
from art.kit.particles import *
from art.kit.skeleton import Skeleton

BALLOON_COLOURS = {"yellow": GOLD, "blue": BLUE, "green": GREEN, "red": RED}
FIREWORK_COLOURS = {"": ORANGE, "_g": GREEN, "_b": BLUE, "_p": PURPLE}


def scissors():
    """Cut the ribbon in front of a building."""
    rig = Skeleton()
    rig.bone("all", y=170, scale=2.4, opacity=0)
    band = svg(150, 28, rect(0, 2, 150, 24, lit(RED), 3), line("M2 6H148M2 22H148", GOLD, 2))
    rig.part("left", band, "all", pivot=(0, 14), x=-149)
    rig.part("right", band, "all", pivot=(150, 14), x=149)
    rig.bone("scissors", "all", y=-110)
    for name, side in (("blade", 1), ("other", -1)):
        blade = group(polygon([(-9, 14), (-10, -20), (3, -84), (9, -10), (4, 14)], linear(WHITE, "#A9B7D9", end=(1, 0)), r=4),
                      line("M0 10L10 30", ORANGE, 11),
                      ring(15, 46, 17, GOLD, 10), circle(0, 0, 5, ORANGE), scale=(side, 1))
        rig.part(name, svg(90, 180, blade, centred=True), "scissors", rotation=-24 * side)
    cut = rig.animation("animation")
    cut["all"].to(0.2, opacity=1).hold(1.3).to(1.6, opacity=0)
    cut["scissors"].to(0.45, "backOut", y=-40).hold(0.9).to(1.4, "quadIn", y=-120)
    for name, side in (("blade", 1), ("other", -1)):
        cut[name].hold(0.45).to(0.6, rotation=-34 * side).to(0.7, "quadIn", rotation=0)
    for name, side in (("left", 1), ("right", -1)):
        cut[name].hold(0.7).to(1.3, "bounceOut", rotation=72 * side, scale_x=0.6)
    return rig


def balloons():
    def balloon(colour):
        return svg(70, 150, line("M35 84q-9 16 0 32t0 30", WHITE, 2.5),
                   polygon([(35, 76), (42, 88), (28, 88)], darken(colour), r=2),
                   ellipse(35, 42, 32, 39, sphere_fill(colour)), glint(23, 24, 9))

    rig = Skeleton()
    rig.part("img_balloon_yellow", {f"img_balloon_{name}": balloon(colour) for name, colour in BALLOON_COLOURS.items()}, scale=0)
    for name, side in (("left", -1), ("right", 1)):
        flight = rig.animation(name)
        flight["img_balloon_yellow"].to(0.4, "backOut", scale=1.7).hold(2.2).to(2.8, opacity=0)
        flight["img_balloon_yellow"].follow(2.8, lambda t: dict(x=-side * (150 * t + 30 * math.sin(8 * t)), y=900 * t ** 1.5,
                                                                rotation=9 * side * math.sin(8 * t)))
    return rig


def firework(colour):
    rig = Skeleton()
    rig.part("rocket", svg(14, 70, rect(2, 0, 10, 70, linear(WHITE, (colour, 0)), 5)), y=-260, scale=1.6, opacity=0)
    streak = polygon([(0, -34), (-10, -84), (0, -96), (10, -84)], colour, r=5, stroke=WHITE, stroke_width=4) + circle(0, -106, 6,
                                                                                                                      WHITE)
    rig.part("outer", svg(230, 230, around(12, streak), centred=True), scale=0)
    rig.part("inner", svg(140, 140, around(9, sparkle(0, -52, 13, WHITE)), glow(0, 0, 44, lighten(colour, 0.6)), centred=True),
             scale=0)
    burst = rig.animation("animation")
    burst["rocket"].set(0, opacity=1).to(0.3, "quadOut", y=0).set(opacity=0)
    burst["outer"].hold(0.3).to(1.1, "expoOut", scale=2.2)
    burst["inner"].hold(0.34).to(1.1, "cubicOut", scale=1.9, rotation=30)
    for name in ("outer", "inner"):
        burst[name].hold(0.7).to(1.15, "quadIn", opacity=0, y=-36)
    return rig


def upgrade_flash():
    rig = Skeleton()
    rig.part("ring", svg(300, 300, ring(150, 150, 140, WHITE, 12)), opacity=0)
    flash = rig.animation("animation")
    flash["ring"].set(0, opacity=0.9, scale=0.3).to(0.5, "cubicOut", opacity=0, scale=1.6)
    for i in range(10):
        x, y = polar(210 + i % 2 * 50, 36 * i + 10)
        rig.part(f"star{i}", svg(56, 56, star(28, 28, 24) if i % 2 else sparkle(28, 28, 26)), opacity=0)
        flight = flash[f"star{i}"].set(0, opacity=1, scale=0.4)
        flight.to(0.55, "cubicOut", at=(x, y * 0.8), scale=1, rotation=120).to(0.7, scale=0, opacity=0)
    return rig


def gift():
    """A pink box that jumps open; the game raises the coins out of it."""
    box = "#FF7FB2"
    bow = toy(path("M0 0C-18-70-92-70-82-26C-78 0-32 4 0 0Z"), GOLD, ellipse(-48, -26, 19, 10, darken(GOLD, 0.3), 30))
    rig = Skeleton()
    rig.part("light", svg(360, 360, rays(180, 180, 180), glow(180, 180, 120, CREAM, 0.8)), y=240, scale=2.1, opacity=0)
    rig.bone("box", y=-110)
    dots = [circle(x, y, 9, WHITE, opacity=0.55) for x, y in ((38, 76), (72, 112), (44, 148), (202, 76), (168, 112), (196, 148))]
    front = toy(polygon([(4, 30), (236, 30), (222, 186), (18, 186)], r=22), box, dots, rect(96, 0, 48, 190, lit(GOLD)),
                rect(0, 30, 240, 26, INK, opacity=0.14), depth=10)
    mouth = polygon([(20, 2), (220, 2), (242, 46), (-2, 46)], lighten(box, 0.45),
                    r=12) + polygon([(28, 10), (212, 10), (226, 36), (14, 36)], linear("#B23C74", GOLD), r=7)
    rig.part("body", svg(240, 190, front, mouth), "box", pivot=(120, 186))
    rig.part("lid", svg(280, 140, group(mirrored(bow),
                                        toy(rect(-134, -6, 268, 66, r=18), lighten(box, 0.15), rect(-27, -8, 54, 70, GOLD),
                                            depth=8), sphere(0, -8, 20, GOLD), x=140, y=74)),
             "box", pivot=(140, 130), y=138)
    opening = rig.animation("box_pink_open")
    opening["box"].wave(0.4, 2, rotation=(-7, 7)).to(0.55, scale=(1.18, 0.8)).to(1.1, "elasticOut", scale=1)
    opening["lid"].hold(0.58).follow(1.1, lambda t: dict(x=330 * t, y=138 + 1100 * t * (1 - 0.7 * t), rotation=110 * t))
    opening["lid"].hold(0.9).to(1.1, opacity=0)
    opening["light"].hold(0.6).to(1.1, "quadOut", opacity=1)
    rig.animation("light_loop")["light"].set(0, opacity=1).to(3, "linear", rotation=60)
    return rig


def cheering_balls():
    """They start below the screen and leap into view."""
    def face(colour):
        return svg(170, 170, sphere(85, 85, 82, colour), line("M46 76q12-18 24 0M100 76q12-18 24 0", INK, 8),
                   path("M54 98H116C114 138 56 138 54 98Z", INK),
                   ellipse(85, 121, 15, 7, "#FF8FA0"), [ellipse(x, 98, 11, 7, WHITE, opacity=0.35) for x in (34, 136)])

    rig = Skeleton()
    cheer = rig.animation("city_done")
    for i, colour in enumerate(BALL_COLOURS):
        x, height, name = (i - 2) * 140, 700 - abs(i - 2) * 70, f"ball{i}"
        rig.part(name, face(colour), x=x, y=-40, scale=1 - abs(i - 2) * 0.1)
        cheer[name].hold(0.1 + 0.09 * (i * 3 % 5)).follow(1.8, lambda t: dict(y=-40 + height * abs(math.sin(math.pi * t)) ** 0.7,
                                                                              rotation=16 * math.sin(9 * t + i)))
    return rig


def bake(out):
    scissors().bake(out, "spine/city_scissors", density=1)
    balloons().bake(out, "spine/city_balloons", density=1)
    for suffix, colour in FIREWORK_COLOURS.items():
        firework(colour).bake(out, f"spine/city_fireworks/city_fireworks{suffix}", density=1)
    upgrade_flash().bake(out, "spine/city_upgrade")
    gift().bake(out, "spine/gift_box")
    cheering_balls().bake(out, "spine/city_done_emoji")
    particles(out, "particle/building_complete", [CONFETTI, STAR, STREAMER], burst=60, life=(1.1, 1.9), area=(300, 60),
              angle=(50, 130), speed=(900, 2000),
              gravity=(0, -1100), drag=2.4, size=(36, 64), spin=(-300, 300), flutter=(0.5, 2), palette=BALL_COLOURS)
