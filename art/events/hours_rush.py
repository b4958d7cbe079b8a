"""The hours rush: its bar, its stopwatch and its prizes."""

from art.events.pieces import *

FLAME = "#FF7A45"


def stopwatch(x, y, r, rotate=0):
    knob = toy([rect(-4, -62, 8, 16), rect(-11, -69, 22, 11, r=4)], GOLD, depth=2)
    dial = [
        circle(0, 0, 39, radial((0.8, WHITE), (1, MIST))),
        path("M0 0V-34A34 34 0 0 1 29.4 17Z", "#FFE2B8"),
        around(12, line("M0-34v3", LIP, 2)),
        around(4, line("M0-34v5", SLATE, 3)),
        toy(polygon([(9, -28), (-17, 5), (-2, 5), (-8, 28), (18, -7), (3, -7)], r=2.5), ORANGE, glow(0, -8, 22, GOLD),
            depth=2),
    ]
    return group(knob, group(knob, rotate=42, scale=0.88), toy(circle(0, 0, 50), FLAME, depth=3.5),
                 circle(0, 0, 41.5, darken(FLAME, 0.2)), dial, line("M-41-19A45 45 0 0 1-20-41", WHITE, 3, opacity=0.6),
                 x=x, y=y, scale=r / 50, rotate=rotate)


def winged_watch():
    feathers = [
        toy(
            path("M0 20Q-6-22 50-26Q100-28 128-44Q128 10 60 22Z",
                 transform=f"translate(84 {y}) rotate({turn}) scale({size})"), WHITE, depth=4, shade=0.12)
        for y, turn, size in ((70, 16, 0.7), (38, 0, 0.86), (4, -16, 1))
    ]
    coins = [(-214, 76, 30, 30, -20), (-168, 128, 40, 10, -8), (176, 126, 42, 15, 10), (224, 62, 26, 45, 24),
             (-126, -118, 20, 50, -24), (150, -128, 24, 35, 18)]
    return svg(560, 360, shadowed(mirrored(feathers)),
               (group(coin(0, 0, r, turn), x=x, y=y, rotate=tilt) for x, y, r, turn, tilt in coins),
               shadowed(stopwatch(0, 22, 132, 6)), sparkle(-190, -112, 17), sparkle(228, -96, 13),
               sparkle(-74, -152, 10), centred=True)


def bake(out):
    main = out.sheet("res/main")
    capsule = [rect(0, 2, 298, 40, LIP, 20), rect(0, 0, 298, 39, WHITE, 20)]
    main.add("hoursrush/img_entry_bg.png", svg(298, 42, capsule))
    main.add("hoursrush/icon_watch.png", sticker(56, 62, stopwatch(0, 4, 21, -10), edge=2.5))
    main.add("hoursrush/img_progress_s.png", filling(164, 24, ORANGE))
    main.add("hoursrush/img_track_s.png", track(32, 30, SLATE))  # (15, 14, 2, 2)
    main.add("hoursrush/img_star.png", sticker(112, 112, star(0, 0, 48), edge=4))
    main.add("hoursrush/img_coins_2_s.png", small_change(80, 84, 1))
    main.add("hoursrush/img_coins_3_s.png", small_change(88, 80, 2))
    main.add("hoursrush/img_gift_box_s.png", sticker(90, 90, gift_box(0, -1, 78, TEAL)))

    out.picture("hoursrush/img_gift_box_l.png", svg(270, 270, gift_box(0, 0, 250, TEAL), centred=True))
    out.picture("hoursrush/img_progress.png", filling(452, 34, ORANGE))
    out.picture("res/hoursrush/img_hours_rush.png", winged_watch())
    out.picture("res/hoursrush/img_title.png", banner(FLAME))
    out.picture("res/hoursrush/img_light_c.png", sunburst(360), density=1)
