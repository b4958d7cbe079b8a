"""What shows the player the way: the tutorial's face, speech box and finger, the hint arrow and the stage column."""

from art.kit import *
from art.kit.skeleton import Skeleton

SUNNY = "#FFD23F"


def teacher():
    eyes = [[ellipse(x, -8, 6.5, 9, INK), circle(x - 2, -12, 2.6, WHITE)] for x in (-17, 21)]
    mouth = path("M-14 14H18Q16 34 2 34T-14 14Z")
    face = [circle(0, 0, 56, sphere_fill(SUNNY)), glint(-26, -33, 10), eyes,
            [ellipse(x, 12, 9, 6, RED, opacity=0.4) for x in (-33, 36)],
            clip(mouth, rect(-20, 10, 44, 30, "#7A2A33"), ellipse(2, 33, 10, 8, "#FF7F96"))]
    return svg(144, 144, shadowed(circle(0, 0, 62, WHITE)), face, centred=True)


def speech_box():
    """Its tail points left, and lies inside the top left corner that does not stretch."""
    shape = rect(20, 2, 78, 134, r=28) + polygon([(26, 48), (0, 70), (26, 88)], r=4)
    return svg(100, 144, paint(LIP, shape, y=7), paint(WHITE, shape))


def glove():
    """Pointing up, with the fingertip at (40, 8)."""
    hand = join(rect(27, 6, 27, 90, r=13.5), rect(50, 48, 24, 50, r=12), rect(70, 55, 23, 46, r=11.5), rect(89, 64, 21, 44, r=10.5),
                rect(27, 76, 83, 58, r=27), line("M15 84L44 116", width=25))
    creases = [line(f"M{x} {y}V{y + 15}", LIP, 3) for x, y in ((53, 62), (72, 66), (91, 73))]
    cuff = toy(rect(40, 126, 60, 22, r=9), BLUE, depth=3)
    return svg(132, 168, group(shadowed(outlined(INK, 3, toy(hand, WHITE, creases, depth=6, shade=0.12), cuff), dy=5), x=4, y=2))


def bake_finger(out):
    rig = Skeleton()
    rig.part("ripple", svg(100, 100, circle(0, 0, 44, WHITE, opacity=0.4), ring(0, 0, 44, BLUE, 7), centred=True), opacity=0)
    rig.part("hand", glove(), pivot=(44, 12), at=(10, -12), rotation=-22, scale=1.25)
    click = rig.animation("finger_click")
    click["hand"].to(0.2, scale=1.35, at=(16, -20)).to(0.42, "quadIn", scale=1.1, at=(0, 0), rotation=-28)
    click["hand"].hold(1.3).to(1.6, scale=1.25, at=(10, -12), rotation=-22)
    click["ripple"].set(0.42, opacity=1, scale=0.2).to(0.9, "cubicOut", scale=1.3)
    click["ripple"].hold(0.6).to(0.9, opacity=0)
    rig.bake(out, "spine/finger_click")


def bake_arrow(out):
    shape = polygon([(0, 0), (-38, -44), (-16, -44), (-16, -84), (16, -84), (16, -44), (38, -44)], r=7)
    rig = Skeleton()
    rig.part("arrow", svg(100, 112, group(shadowed(outlined(WHITE, 4, toy(shape, ORANGE))), x=50, y=94)), pivot=(50, 94), y=14)
    bounce = rig.animation("animation")["arrow"]
    for start in (0, 0.5):
        bounce.to(start + 0.22, "quadOut", y=48, scale=(0.95, 1.06)).to(start + 0.42, "quadIn", y=8, scale=(1.1, 0.88))
        bounce.to(start + 0.5, y=14, scale=1)
    rig.bake(out, "spine/arrow")


def add_stage_column(sheet):
    for name, size, colour, glyph in (("complete", 52, GREEN, "check"), ("now", 68, ORANGE, "flag"), ("lock", 52, GREY, "lock")):
        sheet.add(f"stage/img_{name}.png",
                  svg(size, size, badge(0, -1, size / 2 - 2, colour, icon(glyph, size * 0.46, WHITE)), centred=True))
    for name, colour in (("gray", "#8E9AB8"), ("white", WHITE)):
        sheet.add(f"stage/img_progress_{name}.png", svg(10, 10, rect(0, 0, 10, 10, colour)))


def bake(out):
    out.picture("res/img_tutorial_emoji.png", teacher())
    out.picture("tutorial/img_dialog_box.png", speech_box())
    bake_finger(out)
    bake_arrow(out)
    add_stage_column(out.sheet("res/main"))
