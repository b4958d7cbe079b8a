"""The challenge list with its cards and medals, and the pictures of a challenge's result."""

from art.events.pieces import *

CARD_WIDTH, CARD_HEIGHT = 225, 295
LEAF = "#46BE4F"


def card_picture(colour, *parts):
    """A card at the size that the list gives it, with a gap to its neighbours."""
    box = (4, 2, CARD_WIDTH - 8, CARD_HEIGHT - 4)
    return svg(CARD_WIDTH, CARD_HEIGHT, card(*box, colour), clip(rect(*box[:3], box[3] - 8, r=28), parts))


def level_card():
    """The number goes on the tab, from which the medal hangs; the terms go on the button."""
    window = rect(14, 12, 197, 156, r=20)
    return card_picture(
        WHITE,
        clip(window, rect(14, 12, 197, 156, linear("#5FB8FF", SKY)), rays(112.5, 134, 130, WHITE, 10, 0.55),
             cloud(40, 170, 76), cloud(190, 170, 64), sparkle(42, 92, 8), sparkle(186, 78, 6)),
        shadowed(outlined(WHITE, 3.5, card(66, 19, 93, 55, LEAF, 20, 5)), dy=2, softness=2),
        button(14, 176, 197, 100, GO, r=22, lip=8))


def peaks():
    """A range of mountains with flags on them, as wide as the widest screen."""

    def peak(x, top, spread, colour, flag=None):
        outline = polygon([(x - spread, 300), (x, top), (x + spread, 300)], r=22)
        snow = polygon([(x - 90, top - 10), (x + 90, top - 10), (x + 60, top + 62), (x + 22, top + 46), (x, top + 68),
                        (x - 22, top + 46), (x - 60, top + 62)], WHITE, r=6, opacity=0.92)
        pole = flag and [
            line([(x, top + 14), (x, top - 32)], WHITE, 4),
            polygon([(x + 2, top - 34), (x + 40, top - 21), (x + 2, top - 8)], flag, r=4)
        ]
        return [
            pole,
            clip(outline, paint(colour, outline), snow,
                 polygon([(x, top), (x + spread, 300), (x + 30, 300)], INK, opacity=0.13))
        ]

    far, near = "#7FA9F5", "#5B7FE0"
    return svg(1000, 280, rays(500, 130, 420, WHITE, 14, 0.4), cloud(250, 62, 110, opacity=0.75),
               cloud(60, 110, 90, opacity=0.6), cloud(930, 120, 100, opacity=0.6), peak(60, 130, 170, far),
               peak(320, 104, 190, far), peak(690, 110, 190, far), peak(960, 140, 160, far),
               peak(178, 92, 190, near, GOLD), peak(826, 130, 170, near, RED),
               path("M0 246Q250 214 500 226T1000 238V280H0Z", "#4463C4"), sparkle(420, 44, 13), sparkle(586, 70, 10),
               shadowed(outlined(WHITE, 4, medal(500, 68, 116))))


def crying_ball():
    drop = path("M0-20Q14 0 12 8A12.500 12.500 0 0 1-12 8Q-14 0 0-20Z", "#AEE6FF")
    splashes = [group(drop, x=168, y=-4, rotate=-70), group(drop, x=196, y=52, rotate=-35, scale=0.75)]
    return svg(460, 340, ellipse(0, 138, 170, 24, "#7CCBFF", opacity=0.85), ellipse(0, 134, 128, 14, "#C9F1FF"),
               ball_with_face(0, -4, 140, BLUE, "crying"), mirrored(splashes), centred=True)


def leaving():
    return backdrop(540, 260, "#8FC8FF", "#DFF1FF", cloud(-200, -50, 96), cloud(214, -72, 76),
                    path("M-270 84Q-120 56 20 80T270 74V130H-270Z", GRASS), ground_shadow(-66, 100, 84),
                    ground_shadow(116, 100, 56), ball_with_face(-66, 18, 82, ORANGE, "worried", 6),
                    group(shadowed(medal(0, 0, 140)), x=116, y=6, rotate=10), sparkle(186, -22, 14),
                    sparkle(50, -66, 10), beams=0.5)


def bake(out):
    out.picture("challenge/img_challenge_frame.png", level_card())
    out.picture("challenge/img_challenge_frame_2.png", card_picture("#BCC8E0", rays(112.5, 98, 130, WHITE, 10, 0.4)))
    out.picture("challenge/icon_medal_s.png", svg(96, 100, medal(48, 49, 94)))
    out.picture("challenge/icon_medal_s_2.png", svg(96, 100, medal(48, 49, 94, "#B4BDD0", ("#8893AD", "#9CA6BD"))))
    out.picture("challenge/img_medal_light.png",
                svg(60, 180, rect(0, 0, 60, 180, linear((WHITE, 0), (WHITE, 0.95), (WHITE, 0), end=(1, 0)))), density=1)
    out.picture("challenge/icon_cs_c.png", sticker(104, 104, icon("lock", 84, "#8797BF"), edge=4))
    out.picture("challenge/icon_coin_c.png", svg(36, 36, coin(18, 18, 17)))
    out.picture(
        "challenge/icon_ad_c.png",
        svg(46, 38, rect(0, 3, 46, 35, "#16641F", 10), rect(0, 0, 46, 35, WHITE, 10), icon("play", 22, GO, 24, 17.5)))

    out.picture("challenge/img_header.png", peaks(), density=1.5)
    out.picture("challenge/img_mask.png", svg(8, 8, rect(0, 0, 8, 8, linear((INK, 0.28), (INK, 0)))))  # (1, 1, 6, 6)
    out.picture(
        "challenge/img_bottom_c.png",  # (12, 18, 34, 172)
        svg(58, 194, rect(0, 0, 58, 14, linear((INK, 0), (INK, 0.16))), rect(0, 12, 58, 182, WHITE)))
    out.picture("challenge/img_title_list.png", banner(RED, 560, 100))
    out.picture("challenge/img_title_bg_c.png", banner("#FF8A2B", 680, 150))
    out.picture("challenge/img_title_bg_c_2.png", banner("#98A4BE", 680, 150))

    out.picture("res/challenge/img_cry.png", crying_ball())
    out.picture("res/challenge/img_quit.png", leaving())
    out.picture("res/challenge/img_light_c.png", sunburst(560), density=1)
    out.picture("res/challenge/img_gift_light.png", sunburst(300), density=1)
