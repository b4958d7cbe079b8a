"""Switches, boxes, stars and the other small parts of the settings, the feedback form and the rating pages."""

from pathlib import Path

from art.kit import *

ROW_ICONS = {
    "sound": ("sound", BLUE), "music": ("music", PINK), "vibrate": ("vibrate", ORANGE), "sign": ("cloud", GREEN),
    "lang": ("globe", TEAL), "feedback": ("chat", PURPLE), "about": ("info", "#7C93D6"),
    "update": ("download", GREEN), "term": ("menu", ORANGE), "privacy": ("shield", BLUE), "personal": ("user", PURPLE),
}
THUMBNAIL = 132


def tile(glyph, colour):
    return svg(72, 72, toy(rect(0, 0, 72, 72, r=22), colour, depth=4), icon(glyph, 40, darken(colour, 0.25), 36, 36.5),
               icon(glyph, 40, WHITE, 36, 34))


def switch(on):
    knob = 82 if on else 34
    mark = icon("check", 26, WHITE, 32, 35) if on else ring(84, 35, 9, WHITE, 5)
    return svg(116, 70, well(0, 2, 116, 64, GREEN if on else LIP, r=32), mark,
               circle(knob, 37, 26, INK, opacity=0.16), toy(circle(knob, 33.5, 26), WHITE, depth=3, shade=0.12))


def tick(outline, size):
    return svg(size, size, toy(outline, GREEN, depth=3), icon("check", size * 0.58, WHITE, size / 2, size / 2))


def add_settings(out):
    for name, (glyph, colour) in ROW_ICONS.items():
        out.picture(f"setting/tile_{name}.png", tile(glyph, colour))
    out.picture("setting/switch_on.png", switch(True))
    out.picture("setting/switch_off.png", switch(False))
    out.picture("setting/icon_arrow.png", svg(44, 44, icon("next", 32, GREY, 22, 22)))
    out.picture("setting/icon_sign_out.png", svg(44, 44, icon("exit", 42, "#F18231", 22, 22)))
    out.picture("setting/icon_delete.png", svg(36, 36, icon("trash", 32, darken(RED, 0.1), 18, 18)))
    # The language list ends 23 px from the middle of these.
    out.picture("setting/selectbox_sel.png", tick(circle(23, 23, 22.5), 46))
    out.picture("setting/selectbox_unsel.png", svg(46, 46, circle(23, 23, 20.5, "#F3F6FD", stroke=LIP, stroke_width=4)))


def add_feedback(out):
    out.picture("feedback/box.png", svg(44, 44, rect(2, 2, 40, 40, WHITE, 12, stroke=LIP, stroke_width=4)))
    out.picture("feedback/tick.png", tick(rect(0, 0, 44, 44, r=14), 44))
    out.picture("feedback/field.png", svg(44, 48, well(0, 0, 44, 48, "#EDF2FC", r=20)))  # (21, 24, 2, 2)
    out.picture("feedback/icon_mail.png", svg(40, 40, icon("mail", 38, "#8C9CC4", 20, 20)))
    out.picture("feedback/btn_clear.png", svg(40, 40, circle(20, 20, 19, GREY), icon("close", 20, WHITE, 20, 20)))
    out.picture("feedback/btn_delete.png", svg(48, 48, badge(24, 23, 22, RED, icon("close", 20, WHITE))))

    side = THUMBNAIL
    out.picture("feedback/add_picture.png", svg(
        side, side, rect(2, 2, side - 4, side - 4, "#F6F9FF", 22, stroke=LIP, stroke_width=4, stroke_dasharray="13 8.7"),
        icon("picture", 60, "#8C9CC4", 62, 62), badge(90, 88, 20, BLUE, icon("plus", 22, WHITE))))
    # Laid over a photo, it rounds the corners off with the panel's white.
    out.picture("feedback/picture_frame.png", svg(
        side, side, cut(rect(3, 3, side - 6, side - 6, r=21), rect(0, 0, side, side, WHITE)),
        rect(2, 2, side - 4, side - 4, "none", 22, stroke=LIP, stroke_width=4)))


def add_rating(out):
    stars = {"img_star": star(0, 2, 50), "img_star_gray": star(0, 2, 50, "#D5DDF0")}
    pictures = {name: svg(104, 104, drawing, centred=True) for name, drawing in stars.items()}
    for name, picture in pictures.items():
        out.picture(f"rateus/{name}.png", picture)

    # The game's pages and stars also serve under the names that the dialog uses when it is given none.
    out.picture("rate/star_sel.png", pictures["img_star"])
    out.picture("rate/star_unsel.png", pictures["img_star_gray"])
    for default, ours in (("greet", ""), ("comment", "_feedback"), ("thank", "_thanks")):
        out.text(f"layout/rate/rate_{default}.xml", Path(f"resources/layout/rate_us_dialog{ours}.xml").read_text())


def bake(out):
    add_settings(out)
    add_feedback(out)
    add_rating(out)
    out.sheet("res/gdpr").add("gdpr/bg.png", svg(33, 33, rect(0, 0, 33, 33, WHITE, 16)))  # (16, 16, 1, 1)
