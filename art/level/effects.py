"""What sparkles, smokes and flutters in a level."""

from art.kit import *
from art.kit.particles import CONFETTI, DOT, PETAL, PUFF, SPARKLE, STAR, STREAMER, particles
from art.kit.skeleton import Skeleton

PARTY = (*BALL_COLOURS, GOLD)


def bake_particles(out):
    # Every ball plays this as it lands, so it stays very small.
    particles(out, "particle/color", [DOT, SPARKLE], burst=3, life=(0.25, 0.4), speed=(80, 260), drag=4, size=(9, 17),
              end_scale=0.2)
    particles(out, "particle/box_smoke", PUFF, burst=6, life=(0.6, 1), area=(110, 16), angle=(65, 115), speed=(90, 230), drag=2,
              size=(26, 46), end_scale=1.9, spin=(-60, 60), start_color="#7C869F", end_color="#C3CAD9", fade_out=0.6)

    exhaust = dict(trail=True, angle=(150, 195), drag=3, gravity=(0, 90), spin=(-90, 90))
    particles(out, "particle/car_smoke", PUFF, rate=26, life=(0.45, 0.8), speed=(90, 220), size=(22, 34), end_scale=2.3,
              fade_out=0.6, **exhaust)
    particles(out, "particle/car_smoke_2", DOT, rate=22, life=(0.3, 0.6), speed=(140, 320), size=(6, 13), end_scale=0.3,
              start_color=LIP, **exhaust)

    from_the_bed = dict(area=(110, 10), angle=(62, 118), drag=2.2, gravity=(0, -620), palette=PARTY)
    particles(out, "particle/fireworks_s", [CONFETTI, STREAMER], burst=36, life=(0.9, 1.3), speed=(600, 1200), size=(16, 24),
              spin=(-300, 300), flutter=(1, 3), **from_the_bed)
    particles(out, "particle/fireworks_s_2", [STAR, SPARKLE], burst=14, life=(0.6, 1), speed=(600, 1100), size=(24, 40),
              end_scale=0.4, spin=(-200, 200), **from_the_bed)

    from_the_side = dict(angle=(48, 82), drag=2.6, gravity=(0, -760), spin=(-260, 260), palette=PARTY)
    particles(out, "particle/fireworks0", [CONFETTI, CONFETTI, STREAMER], burst=60, life=(1.8, 2.8), speed=(800, 2500),
              size=(18, 30), flutter=(0.8, 2.2), sway=14, **from_the_side)
    particles(out, "particle/fireworks1", [STAR, DOT], burst=22, life=(1.3, 2.1), speed=(800, 2200), size=(12, 28), **from_the_side)

    particles(out, "particle/done_flower", [CONFETTI, PETAL, STREAMER], rate=9, life=8, area=(1000, 0), angle=270,
              speed=(170, 290), sway=22, size=(16, 26), spin=(-150, 150), flutter=(0.4, 1.2), palette=PARTY, fade_out=0.15)
    particles(out, "particle/new_light", [SPARKLE, STAR], burst=30, life=(0.7, 1.2), radius=(110, 190), speed=(200, 620), drag=3,
              size=(26, 60), end_scale=0.2, spin=(-120, 120), palette=(WHITE, CREAM, GOLD))


def bake_ring(out, path, colour):
    """Rings and sparks that mark where something has landed."""
    rig = Skeleton()
    burst = rig.animation("animation")
    for i, (tint, start) in enumerate(((colour, 0), (WHITE, 0.1))):
        name = rig.part(f"ring{i}", svg(200, 200, ring(0, 0, 92, tint, 12 - 4 * i), centred=True), opacity=0)
        burst[name].set(start, opacity=1, scale=0.4).to(start + 0.45, "cubicOut", scale=2.1)
        burst[name].hold(start + 0.15).to(start + 0.45, opacity=0)
    for i in range(8):
        name = rig.part(f"spark{i}", svg(60, 60, sparkle(0, 0, 28, colour), centred=True), scale=0)
        burst[name].set(0.05, at=polar(70, 45 * i + 22), scale=1.2).to(0.6, "cubicOut", at=polar(240, 45 * i + 22))
        burst[name].hold(0.25).to(0.6, "quadIn", scale=0, rotation=90)
    rig.bake(out, path)


def bake(out):
    bake_particles(out)
    bake_ring(out, "spine/circle", GOLD)
    bake_ring(out, "spine/circle_lucky", lighten(GOLD, 0.2))
