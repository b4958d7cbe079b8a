"""The result dialog: bunting, progress cards, the tip after a failure and the trophy of the first levels."""
from art.kit import *
from art.kit.skeleton import Skeleton


def pennant(colour, motif):
    """Hangs from the origin."""
    cloth = polygon([(-33, -2), (33, -2), (0, 80)], r=7)
    pattern = [
        [circle(x, y, 4.5, WHITE, opacity=0.55) for x, y in ((-13, 19), (13, 19), (0, 36))],
        line("M-30 24L0 38L30 24", WHITE, 6, opacity=0.45),
        icon("star", 24, WHITE, 0, 27),
    ][motif]
    return clip(cloth, rect(-40, -4, 80, 90, linear(lighten(colour, 0.16), colour)),
                polygon([(0, 80), (14, 0), (40, 0)], darken(colour, 0.3), opacity=0.22), pattern,
                rect(-40, -4, 80, 11, darken(colour, 0.14)))


def bunting():
    """The game hangs the picture with its middle above the screen, so the string runs through its lower part."""
    def height(x):
        return 142 - x * x / 4200

    pennants = [
        group(pennant(BALL_COLOURS[i % 5], i % 3), x=i * 74, y=height(i * 74), rotate=-math.degrees(math.atan(i * 74 / 2100)))
        for i in range(-9, 10)
    ]
    string = line([(x, height(x)) for x in range(-700, 701, 20)], "#8FA2CC", 3.5)
    return svg(1400, 480, shadowed(pennants, dy=5, softness=3, opacity=0.16), string, centred=True)


def card_body(width, height, colour=WHITE):
    """Both sides of a card have this outline, inside a margin for the shadow."""
    return card(10, 4, width - 20, height - 14, colour, r=38, lip=10)


def card_front():
    """(52, 50, 1, 1). The picture's panel lies behind the card, and shows through its window."""
    rim = rect(8.5, 2.5, 88, 200, "#D5DEF2", 39)
    window = rect(32, 25, 41, 52, r=18)
    return svg(105, 210, cut(window, blur(3.5, rect(11, 10, 83, 193, INK, 38), opacity=0.2), rim, card_body(105, 210)))


def card_back():
    """(95, 90, 2, 2)."""
    corners = [sparkle(x, y, 13, CREAM) for x in (56, 136) for y in (50, 136)]
    return svg(192, 200, card_body(192, 200, PURPLE), rect(28, 22, 136, 142, darken(PURPLE, 0.12), 24, stroke=GOLD,
                                                           stroke_width=5), corners)


def bar_filling():
    stripes = [polygon([(x, 0), (x + 18, 0), (x - 6, 58), (x - 24, 58)], WHITE, opacity=0.2) for x in range(24, 290, 38)]
    return svg(254, 58, clip(rect(0, 0, 254, 58, r=16), rect(0, 0, 254, 58, linear("#FFE070", GOLD, "#FFB02E")), stripes,
                             rect(0, 52, 254, 6, "#F09A1A"), rect(10, 6, 234, 9, WHITE, 5, opacity=0.45)))


def tip_corner():
    """Lies in the top right corner of the tip's box."""
    bulb = [circle(0, -3, 10, WHITE), rect(-5, 4, 10, 8, WHITE, 2), rect(-4, 13.5, 8, 3.5, WHITE, 2),
            line("M-4-4A4.5 4.5 0 0 1 0-8", ORANGE, 2)]
    return svg(52, 52, path("M0 0H24A28 28 0 0 1 52 28V52H26A26 26 0 0 1 0 26Z", lit(ORANGE)), group(bulb, x=26, y=25))


def cup():
    bowl = path("M-104-96H104C104-10 68 44 0 52C-68 44-104-10-104-96Z")
    handle = line("M92-66C172-78 160 14 62 20", darken(GOLD, 0.14), 20)
    return svg(340, 330, mirrored(handle, line("M104-70C140-74 148-50 143-34", CREAM, 4, opacity=0.6)),
               toy(path("M-18 40H18C18 78 30 90 50 102H-50C-30 90-18 78-18 40Z"), darken(GOLD, 0.08)),
               toy(rect(-80, 96, 160, 52, r=14), SLATE, rect(-42, 111, 84, 20, GOLD, 7)),
               toy(bowl, GOLD, glow(-36, -56, 110, WHITE, 0.5), rect(-110, -96, 220, 20, darken(GOLD, 0.3), opacity=0.4),
                   line("M-76-62C-73-30-62-4-44 14", WHITE, 9, opacity=0.6), depth=11),
               toy(rect(-118, -112, 236, 28, r=14), lighten(GOLD, 0.15)), icon("star", 84, darken(GOLD, 0.25), 2, -18),
               icon("star", 84, CREAM, 0, -22), centred=True)


def trophy():
    """A cup that fills with balls, for the wins that come before there are any cards to show."""
    rig = Skeleton()
    rig.part("rays", svg(320, 320, rays(160, 160, 158, "#FFD75E", opacity=0.85)), y=20, scale=2.1)
    rig.part("shadow", svg(260, 50, ground_shadow(130, 25, 125, 22, 0.22)), y=-182)
    rig.bone("stand", y=-182)
    balls = [(-68, 270, RED), (0, 272, BLUE), (68, 270, GREEN), (-35, 326, PURPLE), (35, 326, ORANGE)]
    for i, (x, y, colour) in enumerate(balls):
        rig.part(f"ball{i}", svg(76, 76, sphere(38, 38, 36, colour)), "stand", x=x, y=y)
    rig.part("cup", cup(), "stand", pivot=(0, 148))
    twinkles = [(-200, 130), (190, 160), (215, -50), (-185, -85)]
    for i, (x, y) in enumerate(twinkles):
        rig.part(f"twinkle{i}", svg(52, 52, sparkle(26, 26, 25, GOLD)), x=x, y=y, scale=0)

    enter = rig.animation("enter")
    enter["stand"].set(scale=0).hold(0.15).to(0.55, "backOut", scale=1)
    enter["shadow"].set(scale=0).hold(0.15).to(0.55, "backOut", scale=1)
    for i, (_, y, _) in enumerate(balls):
        start = 0.45 + 0.07 * i
        enter[f"ball{i}"].set(y=190, scale=0).hold(start).set(scale=1).to(start + 0.22, "quadOut", y=y + 70).to(
            start + 0.65, "bounceOut", y=y)

    idle = rig.animation("idle", 2.4)
    idle["rays"].to(2.4, "linear", rotation=30)
    idle["stand"].wave(2.4, rotation=(-1.5, 1.5))
    for i in range(len(twinkles)):
        idle[f"twinkle{i}"].hold(0.45 * i).to(0.45 * i + 0.4, scale=1 - 0.12 * i).to(0.45 * i + 1, scale=0)
    return rig


def bake(out):
    out.picture("res/img_flag.png", bunting(), density=1.5)
    trophy().bake(out, "spine/done_trophy")

    main = out.sheet("res/main")
    main.add("done/img_done_card.png", card_front())
    main.add("done/card_back.png", card_back())
    main.add("done/card_back_star.png", svg(150, 150, shadowed(star(75, 70, 64), colour=darken(PURPLE, 0.6), opacity=0.4)))
    # (21, 35, 1, 1). White, for the game to tint.
    main.add("done/img_card_bg.png", svg(43, 71, rect(0, 0, 43, 71, WHITE, 18)))
    main.add("done/card_halo.png", svg(226, 226, rays(113, 113, 112, WHITE, opacity=0.6), circle(113, 113, 88, WHITE,
                                                                                                opacity=0.16)))
    main.add("done/card_progress_bg.png", svg(46, 72, well(0, 0, 46, 72, r=22)))  # (22, 35, 2, 2)
    main.add("done/card_progress.png", bar_filling())
    # (50, 43, 1, 1). A frame with a window, for a background's picture.
    main.add("done/img_skin_bg.png", svg(101, 100, cut(rect(34, 27, 33, 32, r=14), blur(3, rect(14, 12, 73, 78, INK, 30),
                                                                                      opacity=0.25),
                                                       card(14, 7, 73, 81, r=32, lip=9))))
    # (30, 30, 2, 2)
    main.add("done/img_tips_bg_2.png", svg(62, 62, rect(0, 0, 62, 62, "#FFDF9E", 28), rect(3, 3, 56, 54, "#FFFAEB", 25)))
    main.add("done/label_tips.png", tip_corner())
