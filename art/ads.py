"""The wait for a rewarded video, and the card that the desktop shows in a video's place."""

from art.kit import *

CARD_WIDTH, CARD_HEIGHT = 600, 720


def television():
    """About 300 x 300, centred on its screen."""
    aerial = mirrored(line("M0-104L48-156", SLATE, 9))
    screen = rect(-120, -80, 240, 160, r=34)
    return [
        aerial,
        sphere(-50, -158, 17, GREEN),
        sphere(50, -158, 17, ORANGE),
        toy(ellipse(0, -104, 42, 24), SLATE),
        mirrored(toy(group(rect(-13, 0, 26, 48, r=13), x=84, y=88, rotate=-18), SLATE)),
        toy(rect(-146, -106, 292, 216, r=54), RED, depth=9),
        paint(linear(darken(SLATE, 0.35), SLATE), screen),
        clip(screen, glow(0, 0, 130, BLUE, 0.9), polygon([(-130, -90), (-10, -90), (-130, 50)], WHITE, opacity=0.1)),
        shadowed(toy(icon("play", 96, None, x=4), WHITE, depth=5, shade=0.12)),
    ]


def stand_in_card():
    stage = rect(22, 22, CARD_WIDTH - 44, 390, r=30)
    balls = ((104, 356, 25, BLUE), (150, 372, 17, PURPLE), (458, 370, 19, RED))
    return svg(
        CARD_WIDTH,
        CARD_HEIGHT,
        card(0, 0, CARD_WIDTH, CARD_HEIGHT, r=48, lip=12),
        clip(
            stage,
            paint(linear(darken(SKY, 0.06), lighten(SKY, 0.5)), stage),
            rays(300, 230, 400, WHITE, count=16, opacity=0.75),
            ellipse(300, 450, 420, 112, linear(GRASS, darken(GRASS, 0.12))),
            ground_shadow(300, 372, 150, 16),
            [ground_shadow(x, y + r * 0.9, r * 1.1, r * 0.3) for x, y, r, _ in balls],
            group(television(), x=300, y=244, scale=0.94),
            [sphere(*ball) for ball in balls],
            group(coin(0, 0, 31), x=96, y=170, rotate=-14),
            group(coin(0, 0, 25), x=506, y=252, rotate=12),
            [sparkle(x, y, r) for x, y, r in ((146, 104, 16), (70, 250, 11), (478, 172, 14))],
        ),
        well(68, 628, 464, 40, r=20),
    )


def bake(out):
    out.sheet("res/main").add("common/img_icon_loading.png", svg(128, 128, group(television(), y=9, scale=0.4), centred=True))
    out.picture("res/ad_card/card.png", stand_in_card())
    out.picture("res/ad_card/bar.png", svg(30, 28, bar(0, 0, 30, 28)))
    for state, pressed in (("nor", False), ("click", True)):
        out.picture(f"res/ad_card/close_{state}.png", icon_button("close", 60, pressed=pressed))
