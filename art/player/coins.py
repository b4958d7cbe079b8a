"""The coin counter, and what shines around a prize."""

from art.kit import *
from art.kit.particles import CONFETTI, DOT, SPARKLE, STAR, particles


def bake(out):
    main = out.sheet("res/main")
    # (40, 35, 2, 2). The rim keeps it apart from light and dark grounds alike.
    pill = [rect(2, 0, 70, 60, WHITE, 30), rect(5, 3, 64, 54, SLATE, 27)]
    main.add("common/img_coin_bg.png", svg(72, 60, pill))
    # (20, 35, 2, 2). Its tip points up at the counter.
    tip = [rect(0, 10, 100, 50, r=18), polygon([(28, 14), (44, -2), (60, 14)], r=4)]
    main.add("common/img_coins_bg.png", svg(100, 60, paint(SLATE, tip)))

    out.picture("luckydraw/icon_coin_2.png", svg(260, 230, coin_pile(0, 0, 262, 2), centred=True))
    out.picture("res/img_light.png", svg(420, 420, rays(210, 210, 208, "#FFE585", opacity=1)), density=1)

    particles(out, "particle/gift_star", SPARKLE, burst=5, rate=12, duration=3, life=(0.6, 1.1), radius=(50, 150),
              speed=(10, 40), size=(26, 58), end_scale=0.3, rotation=0, spin=(-50, 50), fade_in=0.25,
              palette=(WHITE, "#FFE585", GOLD))
    particles(out, "particle/lucky_draw_gift", [STAR, CONFETTI, DOT], burst=56, life=(0.8, 1.4), radius=(20, 60),
              speed=(450, 1100), drag=3.2, gravity=(0, -420), size=(16, 36), end_scale=0.6, spin=(-360, 360),
              palette=(*BALL_COLOURS, GOLD, GOLD))
