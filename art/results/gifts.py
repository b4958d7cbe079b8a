"""What goes with a gift: the multiplier slider, the flashes of a reveal, the daily gift box."""
from itertools import accumulate

from art.kit import *
from art.kit.particles import DOT, SPARKLE, STAR, particles
from art.kit.skeleton import Skeleton

SWEEP_SECONDS = 1.6  # There and back, as long as the ticking sound.
# From the rim to the middle and out again. The best zone is the narrowest.
ZONE_RANKS = (0, 1, 2, 3, 2, 1, 0)
ZONE_WIDTHS = (96, 88, 82, 78)
ZONE_COLOURS = (BLUE, GREEN, ORANGE, RED)
MULTIPLIERS = {"2345": (2, 3, 4, 5), "24810": (2, 4, 8, 10)}


def zone(rank, times):
    width, colour = ZONE_WIDTHS[rank], ZONE_COLOURS[rank]
    return svg(width, 72, button(1.5, 0, width - 3, 72, colour, r=15, lip=7),
               text(width / 2, 34, f"x{times}", 30 if times > 9 else 36, WHITE, outline=darken(colour, 0.32),
                    outline_width=3))


def slider():
    """The pointer's events are timed from the zones' edges, so the multiplier paid is the one drawn under its tip."""
    widths = [ZONE_WIDTHS[rank] for rank in ZONE_RANKS]
    edges = list(accumulate(widths, initial=-sum(widths) / 2))
    reach, length = edges[-1] - 20, sum(widths) + 22

    rig = Skeleton()
    rig.part("track", svg(length + 20, 124, shadowed(rect(8.5, 6.5, length + 3, 103, "#D5DEF2", 27)),
                          card(10, 8, length, 100, r=26, lip=7)), y=0)
    for i, rank in enumerate(ZONE_RANKS):
        faces = {f"times{table[rank]}": zone(rank, table[rank]) for table in MULTIPLIERS.values()}
        rig.part(f"zone{i}", faces, x=(edges[i] + edges[i + 1]) / 2, y=7)
    drop = path("M0 0C-8-12-23-22-23-39A23 23 0 0 1 23-39C23-22 8-12 0 0Z")
    rig.part("pointer", svg(76, 90, group(shadowed(outlined(WHITE, 4, toy(drop, SLATE, circle(0, -39, 9, WHITE), depth=4))),
                                          x=38, y=72)), pivot=(38, 72), x=-reach, y=30)

    half = SWEEP_SECONDS / 2
    outward = [half * (edge + reach) / (2 * reach) for edge in edges[1:-1]]
    entries = [(0, 0), *((time, i + 1) for i, time in enumerate(outward)),
               *((SWEEP_SECONDS - time, i) for i, time in reversed(list(enumerate(outward))))]
    for name, table in MULTIPLIERS.items():
        sweep = rig.animation(name)
        sweep["pointer"].to(half, "linear", x=reach).to(SWEEP_SECONDS, "linear", x=-reach)
        for i, rank in enumerate(ZONE_RANKS):
            sweep[f"zone{i}"].show(f"times{table[rank]}")
        for (time, i), (leaves, _) in zip(entries, [*entries[1:], (None, None)]):
            sweep.event(time, f"times{table[ZONE_RANKS[i]]}")
            swell = sweep[f"zone{i}"].set(time, scale=1.14)
            if leaves:
                swell.hold(leaves).to(leaves + 0.06, scale=1)
    return rig


def flare(colour, y=0, glare=1):
    """Rings, rays and sparks that burst from `y` above the origin."""
    rig = Skeleton()
    rig.bone("middle", y=y)
    rig.part("rays", svg(260, 260, rays(130, 130, 128, colour, 10, 1)), "middle", opacity=0)
    rig.part("glow", svg(128, 128, glow(64, 64, 64)), "middle", opacity=0)
    play = rig.animation("animation")
    play["rays"].set(opacity=glare, scale=0.5).to(0.45, "cubicOut", scale=3.2).to(1.1, opacity=0)
    play["rays"].to(1.1, "linear", rotation=40)
    play["glow"].set(opacity=glare, scale=1).to(0.2, "quadOut", scale=5).to(0.5, opacity=0)
    for i, tint in enumerate((colour, WHITE)):
        rig.part(f"ring{i}", svg(260, 260, ring(130, 130, 122, tint, 7 - 3 * i)), "middle", opacity=0)
        play[f"ring{i}"].set(0.1 * i, opacity=1, scale=0.3).to(0.6 + 0.1 * i, "cubicOut", scale=2.5 - 0.4 * i, opacity=0)
    for i in range(10):
        x, y = polar(300 - 70 * (i % 2), 36 * i + 10)
        rig.part(f"spark{i}", svg(56, 56, sparkle(28, 28, 27, colour), sparkle(28, 28, 14)), "middle", scale=0)
        play[f"spark{i}"].set(0.05, scale=1.2).to(0.7, "cubicOut", at=(x, y), rotation=90).to(0.95, scale=0)
    return rig


def daily_gift():
    coins = [group(coin(0, 0, r, turn), x=x, y=y, rotate=tilt)
             for x, y, r, turn, tilt in ((-178, -70, 30, 35, -20), (182, -96, 25, 50, 25), (-150, 128, 40, 0, -12),
                                         (160, 134, 35, 20, 14))]
    sparks = [sparkle(x, y, r, GOLD) for x, y, r in ((-140, -148, 18), (140, -160, 13), (200, 20, 16), (-200, 30, 11))]
    return svg(440, 400, ground_shadow(0, 166, 190, 26), gift_box(0, 6, 330), coins, sparks, centred=True)


def settings_sheet():
    """A phone's settings with the switch that matters turned on. It has no words, so it serves every language."""
    def row(y, name, colour, on):
        return [rect(22, y, 52, 52, colour, 14), icon(name, 32, WHITE, 48, y + 26), rect(92, y + 17, 170 + 50 * on, 18, LIP, 9),
                rect(372, y + 3, 84, 46, GREEN if on else LIP, 23), circle(395 + 38 * on, y + 26, 19, WHITE)]

    return svg(480, 250, well(0, 0, 480, 250, r=28), row(20, "bell", GREY, 0),
               rect(10, 87, 460, 76, WHITE, 22, stroke=GOLD, stroke_width=5), row(99, "shield", BLUE, 1),
               row(178, "globe", GREY, 0))


def bake(out):
    slider().bake(out, "spine/2345")
    flare("#5CC8FF", y=100).bake(out, "spine/light_blue")
    flare(GOLD, glare=0.5).bake(out, "spine/bonus_coin_light")
    out.picture("res/bonus/bonus_coin_circle.png",
                svg(520, 520, circle(260, 260, 256, radial((0.6, GOLD, 0), (0.92, GOLD, 0.8), (0.96, CREAM), (1, GOLD, 0)))),
                density=1)
    particles(out, "particle/diary_gift_star_2", [SPARKLE, STAR, DOT], burst=18, rate=10, duration=3, life=(0.7, 1.3),
              radius=(130, 220), speed=(20, 90), size=(18, 44), end_scale=0.2, spin=(-90, 90), fade_in=0.25,
              palette=(GOLD, GOLD, "#5CC8FF", PINK))

    out.picture("res/firstwin/img_gift_box.png", daily_gift())
    out.picture("res/firstwin/img_light.png", svg(480, 480, rays(240, 240, 238, "#FFD75E", 14)), density=1)
    out.picture("res/firstwin/img_ribbon.png", svg(700, 140, ribbon(0, 0, 700, 140, BLUE)))
    out.picture("res/img_setting_en.png", settings_sheet())
    main = out.sheet("res/main")
    main.add("done/img_coin.png", svg(88, 88, coin(44, 44, 43)))
    main.add("att/img_gift_s.png", svg(100, 100, shadowed(gift_box(50, 49, 84), dy=3, softness=2)))
