"""The level's buttons and trimmings, the lucky ticket, and the pictures of the home menu and the bonus intro."""

from art.kit import *


def add_trimmings(sheet):
    for name, glyph in (("home", "home"), ("restart", "restart"), ("theme", "shirt")):
        add_icon_button(sheet, f"game/btn_{name}", glyph)
    sheet.add("game/btn_quit.png", icon_button("exit"))
    sheet.add("game/img_pickup_shadow.png", svg(160, 28, ground_shadow(80, 9, 74, 8, 0.34)))
    sheet.add("game/img_road_shadow.png",
              svg(52, 52, rect(0, 0, 52, 52, linear((INK, 0), (INK, 0.4), (INK, 0), start=(0, 0), end=(1, 0)))))
    # The full mark takes the place of the live percentage once every ball is in. Its figure has no percent sign,
    # which each language writes its own way ("100%", "100 %"), and the live one has just shown.
    figures = text(0, 0, "100", 60, linear("#FFF3B0", GOLD), outline=darken(ORANGE, 0.45), outline_width=4.5)
    sheet.add("game/img_100.png", svg(250, 84, figures, sparkle(-84, -14, 14), sparkle(84, 12, 11), sparkle(76, -24, 7), centred=True))


def ticket():
    notches = [circle(x, 0, 22) for x in (-180, 180)]
    face = toy(rect(-180, -92, 360, 184, r=22), darken(PURPLE, 0.1), rays(0, 0, 230, WHITE, 14, 0.16), depth=7)
    border = rect(-144, -68, 288, 136, "none", 14, stroke=lighten(GOLD, 0.2), stroke_width=4, stroke_dasharray="12 9",
                  stroke_linecap="round")
    stars = [star(x, y, r) for y in (-44, 44) for x, r in ((-34, 9), (0, 13), (34, 9))]
    return svg(392, 220, shadowed(outlined(WHITE, 5, cut(notches, face)), border, stars), centred=True)


def bonus_picture():
    """A golden crown on a heap of coins; the dialog's label supplies the words."""
    crown = outlined(darken(ORANGE, 0.3), 3, toy(icon("crown", 230, None), GOLD, depth=9))
    gems = [sphere(x, 28, r, colour) for x, r, colour in ((-56, 13, BLUE), (0, 19, RED), (56, 13, GREEN))]
    flying = [group(coin(0, 0, r, turn), x=x, y=y, rotate=tilt)
              for x, y, r, turn, tilt in ((-215, -70, 36, 35, -25), (210, -110, 30, 50, 20), (232, 20, 24, 20, 35), (-160, -180, 22, 55, 30))]
    twinkles = [sparkle(x, y, r, GOLD) for x, y, r in ((140, -195, 22), (-245, 30, 16), (-70, -222, 13), (170, -30, 12))]
    return svg(560, 560, coin_pile(0, 90, 420), group(shadowed(crown, gems, dy=8, softness=5), y=-100, rotate=-7), flying, twinkles,
               centred=True)


def menu_token(glyph, colour):
    return svg(104, 104, circle(0, 3, 47, INK, opacity=0.18), circle(0, 0, 47, WHITE), toy(icon(glyph, 62, None), colour, depth=3),
               centred=True)


def spinner():
    dots = [circle(*polar(40, 36 * i), 5 + 0.55 * i, WHITE, opacity=0.2 + 0.089 * i) for i in range(10)]
    return svg(108, 108, dots, centred=True)


def bake(out):
    add_trimmings(out.sheet("res/main"))
    out.picture("loading.png", spinner())
    out.picture("luckydraw/img_lucky_ticket.png", ticket())
    out.picture("res/img_light_ticket.png", svg(1000, 1000, rays(0, 0, 500), centred=True), density=1)
    out.picture("res/bonus/img_bonus.png", bonus_picture())
    out.picture("res/bonus/img_bonus_light.png", svg(900, 900, rays(0, 0, 450, "#FFD95E", 14, 0.8), centred=True), density=1)
    out.picture("res/bonus/img_trinket.png", svg(96, 96, shadowed(outlined(WHITE, 4, coin(0, 0, 36)), dy=3, softness=2), centred=True))
    for name, glyph, colour in (("setting", "gear", BLUE), ("building", "city", ORANGE), ("challenge", "trophy", PURPLE)):
        out.picture(f"res/home/ic_{name}.png", menu_token(glyph, colour))
