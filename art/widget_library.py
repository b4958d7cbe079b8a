"""Pictures and effects of the widget library that no screen of the game shows. None is on a sheet that stays loaded."""

from art.kit import *
from art.kit.particles import CONFETTI, DOT, SPARKLE, STAR, STREAMER, particles
from art.kit.skeleton import Skeleton

# The slider's zones from left to right: multiplier, width and colour.
ZONES = ((2, 132, GREEN), (3, 108, BLUE), (5, 80, RED), (3, 108, BLUE), (2, 132, GREEN))
SWEEP_SECONDS = 0.9  # One way.


def add_widgets(sheet):
    sheet.add("voui/widget/bubble_name.png", svg(105, 105, rect(0, 0, 105, 105, INK, 32)))  # (50, 50, 5, 5)
    sheet.add("voui/widget/bubble_name_arrow.png", svg(20, 16, path("M0 0H20V4L12.5 14Q10 17 7.5 14L0 4Z", INK)))
    sheet.add("voui/widget/progress_bg.png", svg(52, 52, well(0, 0, 52, 52, r=25)))  # (25, 25, 2, 2)
    sheet.add("voui/widget/progress_fill.png", svg(400, 40, bar(0, 0, 400, 40)))
    sheet.add("voui/widget/heart_on.png", svg(64, 60, heart(32, 30, 30)))
    sheet.add("voui/widget/heart_off.png", svg(64, 60, group(toy(path(HEART), LIP, shade=0.1), x=32, y=30, scale=30 / 48)))


def gift_box_rig():
    """The origin is the middle of the box. The game lifts the gift out of its mouth 0.5 s into "box_open"."""
    body = toy(rect(-100, -62, 200, 156, r=22), PURPLE, rect(-22, -62, 44, 156, GOLD),
               [circle(x, y, 9, WHITE, opacity=0.3) for x, y in ((-74, -14), (-48, 22), (-74, 58), (74, -14), (48, 22),
                                                                 (74, 58))],
               rect(-100, -62, 200, 20, INK, opacity=0.16), depth=9)
    mouth = rect(-104, -18, 208, 36, lighten(PURPLE, 0.3), 16) + rect(-92, -11, 184, 20, linear("#FFE27A", CREAM), 10)
    loop = toy(path("M0-22C-20-100-104-98-94-50C-88-22-36-16 0-22Z"), GOLD,
               ellipse(-54, -51, 21, 11, darken(GOLD, 0.3), 30), depth=7)
    lid = join(mirrored(loop), toy(rect(-118, -26, 236, 56, r=18), lighten(PURPLE, 0.14), rect(-25, -26, 50, 56, GOLD),
                                   depth=7), toy(rect(-22, -52, 44, 34, r=14), GOLD, depth=5))

    rig = Skeleton()
    rig.part("light", svg(620, 620, rays(0, 0, 308, opacity=0.75), glow(0, 0, 230, GOLD, 0.7), centred=True), y=210,
             opacity=0, additive=True)
    rig.bone("box", y=-94)  # On the ground, so that it squashes downwards.
    rig.part("body", svg(208, 196, body, centred=True), "box", y=94)
    rig.part("mouth", svg(212, 40, mouth, centred=True), "box", y=158)
    rig.part("lid", svg(244, 200, lid, centred=True), "box", y=166)
    twinkles = [(f"twinkle{i}", x, y) for i, (x, y) in enumerate(((-215, 150), (205, 120), (-175, 380), (200, 350)))]
    for name, x, y in twinkles:
        rig.part(name, svg(56, 56, sparkle(28, 28, 26, CREAM)), x=x, y=y, scale=0)

    rig.animation("box_stop", 0.1)

    opening = rig.animation("box_open")
    opening["box"].wave(0.28, cycles=2, rotation=(-6, 6))
    opening["box"].hold(0.22).to(0.42, scale=(1.18, 0.76)).to(0.5, "quadOut", scale=(0.9, 1.14)).to(
        1.0, "elasticOut", scale=1)
    opening["lid"].hold(0.44).follow(0.95, lambda t: dict(x=330 * t, y=166 + 900 * t * (1 - 0.7 * t), rotation=110 * t))
    opening["lid"].hold(0.7).to(0.95, opacity=0)
    opening["light"].set(0.46, opacity=1, scale=0.1).to(0.85, "backOut", scale=1)

    still = rig.animation("box_still")
    still["lid"].set(opacity=0)
    still["light"].set(opacity=1).to(2.4, "linear", rotation=30)  # One ray on, so the loop has no seam.
    for i, (name, _, _) in enumerate(twinkles):
        still[name].hold(0.45 * i).to(0.45 * i + 0.4, scale=1).to(0.45 * i + 1, scale=0, rotation=90)
    return rig


def slider_rig():
    """The origin is the middle of the bar. An event gives each zone's multiplier as the marker enters it."""
    width = sum(zone[1] for zone in ZONES)
    edges = [sum(zone[1] for zone in ZONES[:i]) - width / 2 for i in range(len(ZONES) + 1)]
    fields = [join(rect(left, -30, span, 60, lit(colour)), rect(left - 2, -30, 4, 60, WHITE) if left > edges[0] else "",
                   text(left + span / 2, 0, f"×{rate}", 40 if rate == 5 else 34, WHITE, outline=darken(colour, 0.35)))
              for left, (rate, span, colour) in zip(edges, ZONES)]
    track = card(-width / 2 - 8, -38, width + 16, 82, r=38, lip=6) + clip(rect(-width / 2, -30, width, 60, r=30), fields)
    pointer = outlined(WHITE, 4, toy(polygon([(0, -22), (23, 18), (-23, 18)], r=9), GOLD, depth=4))

    rig = Skeleton()
    reach = width / 2 - 28
    rig.part("track", svg(width + 20, 92, track, centred=True))
    rig.part("marker", svg(60, 56, pointer, centred=True), x=-reach, y=-42)

    sweep = rig.animation("sliding_block")
    sweep["marker"].to(SWEEP_SECONDS, "linear", x=reach).to(2 * SWEEP_SECONDS, "linear", x=-reach)
    sweep.event(0, "zone", ZONES[0][0])
    for edge, before, after in zip(edges[1:], ZONES, ZONES[1:]):
        crossing = SWEEP_SECONDS * (edge + reach) / (2 * reach)
        sweep.event(crossing, "zone", after[0]).event(2 * SWEEP_SECONDS - crossing, "zone", before[0])
    return rig


def add_fireworks(out):
    """1 and 2 are shot from the left edge, 3 and 4 from the right."""
    for first, angle in ((1, (48, 82)), (3, (98, 132))):
        flight = dict(angle=angle, drag=2.4, gravity=(0, -760), palette=BALL_COLOURS)
        particles(out, f"particle/Endfire{first}", [CONFETTI, STREAMER, CONFETTI], burst=70, speed=(700, 2500),
                  life=(2, 3), size=(20, 32), sway=18, spin=(-260, 260), flutter=(0.6, 1.8), **flight)
        particles(out, f"particle/Endfire{first + 1}", [STAR, SPARKLE, DOT], burst=10, rate=70, duration=0.35,
                  speed=(900, 2200), life=(0.9, 1.5), size=(16, 38), end_scale=0.4, spin=(-200, 200), **flight)


def bake(out):
    add_widgets(out.sheet("voui/widget"))
    out.picture("voui/reward_light.png", svg(400, 400, rays(0, 0, 198, GOLD, opacity=0.6), glow(0, 0, 180, CREAM),
                                             centred=True), density=1)
    out.picture("calendar/selector.png", svg(70, 70, toy(circle(35, 35, 33), BLUE, depth=4)))
    gift_box_rig().bake(out, "voui_spine/gift_box")
    slider_rig().bake(out, "voui_spine/sliding_block")
    add_fireworks(out)
    particles(out, "particle/progress_sparks", [SPARKLE, DOT], rate=26, area=(4, 30), angle=(120, 240), speed=(20, 90),
              life=(0.35, 0.7), size=(10, 26), end_scale=0.2, palette=[WHITE, CREAM, GOLD, ORANGE])
