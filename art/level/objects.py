"""The pieces of a level that no skin changes: press pins, magnets, spikes and bombs."""

from art.kit import *
from art.kit.particles import DOT, STREAK, particles
from art.kit.skeleton import Skeleton

STEEL = "#C9D3E8"
BOMB = "#3B476B"
FLAME = "#FF7A2E"
POLES = {"r": ("red", "#F5475F"), "b": ("blue", "#2B9BF4")}


def tube(colour):
    """The fill of a round bar that lies along x."""
    return linear((0, darken(colour, 0.1)), (0.26, lighten(colour, 0.6)), (0.52, colour), (1, darken(colour, 0.3)))


def add_press_pin(sheet):
    # The rod is stretched from its first pixel to its sixteenth; the rest is its round tip.
    sheet.add("pin/img_pin_special.png", svg(24, 15, rect(-10, 0, 34, 15, darken(TEAL, 0.4), 7.5),
                                             rect(-10, 1.2, 32.8, 12.6, tube(TEAL), 6.3)))
    sheet.add("pin/btn_special.png", svg(72, 72, shadowed(circle(0, 0, 29, darken(TEAL, 0.4)), dy=2, softness=2),
                                         toy(circle(0, 0, 27.5), "#F4F8FF", depth=3), circle(0, 0, 22, darken(TEAL, 0.3)),
                                         toy(circle(0, -1, 20.5), TEAL, depth=3), centred=True))
    sheet.add("pin/arrow.png", svg(32, 32, line("M-9 0H8M1-8L9 0L1 8", WHITE, 5.5), centred=True))
    sheet.add("pin/img_pin_line.png", svg(24, 10, rect(0, 0, 24, 10, WHITE, 5, opacity=0.6),
                                          rect(1.5, 1.5, 21, 7, darken(TEAL, 0.15), 3.5, opacity=0.75)))


def horseshoe():
    """Its poles point down, into the bar."""
    arch = line("M-21 62V32A21 21 0 0 1 21 32V62", width=19, stroke_linecap="butt")
    halves = [rect(x, 0, 40, 70, colour) for x, (_, colour) in zip((-40, 0), POLES.values())]
    return svg(72, 68, group(outlined(INK, 1.5, toy(arch, WHITE, halves, rect(-40, 38, 80, 30, "#EDF2FC"), depth=3)), x=36, y=3))


def add_magnet(out, sheet):
    sheet.add("magnet/img_magnet.png", horseshoe())
    arrow = polygon([(0, -27), (25, 1), (10, 1), (10, 24), (-10, 24), (-10, 1), (-25, 1)], r=5)
    for letter, (name, colour) in POLES.items():
        sheet.add(f"magnet/pipe_{letter}.png", svg(22, 24, rect(0, 0, 22, 24, darken(colour, 0.4), 10),
                                                   rect(1.3, 1.3, 19.4, 21.4, tube(colour), 8.7)))
        sheet.add(f"magnet/pipe_2_{letter}.png", svg(22, 24, rect(0, 0, 22, 24, darken(colour, 0.5), 10, opacity=0.25)))
        sheet.add(f"magnet/img_arrow_{name}.png", svg(60, 62, outlined(WHITE, 2.5, paint(colour, arrow)), centred=True))
        particles(out, f"particle/magnet_{name}", [STREAK, STREAK, DOT], rate=14, life=(0.6, 0.8), area=(104, 6), angle=90,
                  speed=(80, 115), size=(9, 20), end_scale=0.6, align_to_motion=True, start_color=colour + "A0",
                  fade_in=0.3, fade_out=0.4)


def spike():
    """A little larger than the kite that collides, because its corners are rounded."""
    kite = polygon([(0, -30), (16, 10), (0, 29), (-16, 10)], r=3)
    facets = [polygon([(0, -30), (20, 10), (0, 10)], darken(STEEL, 0.2)), polygon([(0, -30), (-20, 10), (0, 10)], "#F7FAFF"),
              polygon([(-20, 10), (0, 10), (0, 32)], RED), polygon([(20, 10), (0, 10), (0, 32)], darken(RED, 0.25))]
    return svg(48, 76, shadowed(outlined("#3B476B", 2, clip(kite, facets)), dy=3, softness=1.5), centred=True)


def bomb_face(panicked):
    if panicked:
        return join([[circle(x, -2, 9, WHITE), circle(x, -2, 3, INK)] for x in (-12, 12)], ellipse(0, 18, 6, 7, WHITE))
    return join([[circle(x, 1, 7.5, WHITE), circle(x + 1, 2, 4, INK)] for x in (-12, 12)],
                mirrored(polygon([(1, -1), (23, -10), (21, -16), (2, -12)], BOMB), line("M5-3L20-9", "#161D33", 4)),
                line("M-7 20Q0 15 7 20", "#161D33", 3.5))


def bake_bomb(out):
    """The blast comes when "animation" ends, so its length is part of the rules."""
    def body(colour, panicked):
        return svg(80, 80, circle(0, 0, 36, sphere_fill(colour)), bomb_face(panicked), glint(-16, -22, 6.5, 0.6), centred=True)

    rig = Skeleton()
    rig.bone("bomb", y=2)
    rig.bone("neck", "bomb", rotation=28)
    rig.part("fuse", svg(30, 28, line("M5 26Q4 8 22 6", darken(WOOD, 0.1), 6), line("M5 26Q4 8 22 6", "#E9BE86", 3.5)),
             "neck", pivot=(5, 26), y=40)
    rig.part("cap", svg(24, 16, toy(rect(1, 1, 22, 14, r=4), "#98A5C6", depth=3)), "neck", y=37)
    rig.part("body", {"sulking": body(BOMB, False), "panicked": body(BOMB, True)}, "bomb")
    rig.part("heat", body("#FF4538", True), "bomb", opacity=0)
    rig.part("spark", svg(44, 44, glow(0, 0, 22, FLAME, 0.8), polygon(star_points(14, 6, 7), FLAME, r=1),
                          circle(0, 0, 5.5, "#FFF0A8"), centred=True), "neck", at=(17, 60), scale=0.55)

    lit_fuse = rig.animation("animation", 0.5)
    lit_fuse["body"].show("panicked", 0)
    lit_fuse["bomb"].wave(0.5, cycles=4, rotation=(-7, 7))
    lit_fuse["spark"].to(0.06, scale=1.3).to(0.45, "linear", at=(0, 44), rotation=500)
    lit_fuse["fuse"].hold(0.06).to(0.45, "linear", scale=0.1)
    lit_fuse["heat"].to(0.1, opacity=0.8).to(0.2, opacity=0.1).to(0.3, opacity=0.9).to(0.38, opacity=0.4).to(0.46, opacity=1)
    rig.bake(out, "spine/bomb")


def bake_blast(out):
    def puff(colour):
        return svg(100, 100, toy([circle(x, y, r) for x, y, r in ((-20, 8, 26), (0, -16, 30), (22, 6, 25), (2, 22, 24))],
                                 colour, depth=7, shade=0.12), centred=True)

    rig = Skeleton()
    blast = rig.animation("bomb", 0.75)
    rig.part("wave", svg(160, 160, ring(0, 0, 74, WHITE, 8), centred=True), opacity=0)
    blast["wave"].set(0, opacity=0.9, scale=0.4).to(0.35, "cubicOut", scale=2.8, opacity=0)
    for layer, (colour, count, reach, size, life) in enumerate((("#8E9AB8", 8, 105, 1.05, 0.75), (FLAME, 6, 62, 0.95, 0.5))):
        for i in range(count):
            name = rig.part(f"puff{layer}{i}", puff(colour), scale=0)
            wobble = 1 + 0.18 * math.sin(i * 2.4)
            x, y = polar(reach * wobble, 360 * i / count + 20 * layer)
            blast[name].to(life, "expoOut", at=(x, y + 14), rotation=40 * math.cos(i * 1.7))
            blast[name].to(0.12, "cubicOut", scale=size * wobble).to(life, "quadIn", scale=0)
    rig.part("flash", svg(200, 200, polygon(star_points(98, 58, 10), GOLD, r=4), polygon(star_points(62, 40, 10), "#FFFBE6", r=4),
                          centred=True), scale=0)
    blast["flash"].set(0, scale=0.5).to(0.08, "cubicOut", scale=1.25).to(0.3, "quadIn", scale=0, rotation=30)
    for i in range(7):
        name = rig.part(f"shard{i}", svg(22, 22, polygon([(2, 4), (20, 8), (8, 20)], BOMB, r=3)), opacity=0)
        x, y = polar(190 + 30 * (i % 3), 360 * i / 7 + 10)
        blast[name].set(0, opacity=1).to(0.6, "cubicOut", at=(x, y), rotation=400)
        blast[name].hold(0.35).to(0.6, opacity=0)
    rig.bake(out, "spine/smoke")


def bake(out):
    sheet = out.sheet("res/main")
    add_press_pin(sheet)
    add_magnet(out, sheet)
    sheet.add("game/img_stab.png", spike())
    bake_bomb(out)
    bake_blast(out)
