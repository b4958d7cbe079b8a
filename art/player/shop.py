"""The skin shop's tabs and cards. The comments give the cap insets that each picture is drawn for."""

from art.kit import *

TAB_SIZE = (76, 68)


def tab_pictures():
    """One emblem for each kind, centred on the origin."""
    window = rect(-28, -22, 56, 44, r=8)
    landscape = clip(window, rect(-30, -24, 60, 48, linear("#6CC4FF", SKY)), circle(14, -9, 7, GOLD),
                     ellipse(20, 24, 34, 19, "#7FDDA8"), ellipse(-16, 24, 32, 24, "#35BE7C"))
    pin = toy([ring(-22, 0, 12, width=9), rect(-12, -5, 50, 10, r=5)], GOLD, depth=2.5)
    truck = [sphere(-22, -13, 7, BLUE), sphere(-1, -13, 7, GREEN), sphere(-11, -17, 7, ORANGE),
             toy([rect(-33, -10, 42, 27, r=5), path("M11-20H20Q24-20 26-16L33-2V12Q33 17 28 17H7V-16Q7-20 11-20Z")], RED,
                 path("M13-14H21L27-2H13Z", "#E4F6FF"), depth=3),
             [circle(x, 17, 9, INK) + circle(x, 17, 4, MIST) for x in (-18, 18)]]
    face = [circle(0, 0, 28, sphere_fill(GOLD)), mirrored(ellipse(10, -7, 3.4, 5, INK), ellipse(18, 4, 4.5, 3, RED, opacity=0.45)),
            clip(path("M-12 5H12A12 12 0 0 1-12 5Z"), rect(-14, 0, 28, 20, "#7A2B3A"), ellipse(0, 17, 8, 6, RED))]
    funnel = mirrored(line("M25-22V-9Q25-2 18 2Q11 6 11 13V22", width=12))
    return {
        "bg": [card(-33, -27, 66, 56, SLATE, r=13, lip=2), landscape],
        "ball": [sphere(0, -13, 17, BLUE), sphere(-16, 12, 17, RED), sphere(16, 12, 17, ORANGE)],
        "pin": group(pin, rotate=-36),
        "car": truck,
        "emoji": face,
        "wall": [toy(funnel, "#6C86D2", depth=3), sphere(0, -14, 10, GREEN)],
    }


def muted(picture):
    """The picture in tones of slate, by its lightness."""
    rows = [(*(weight * (light - dark) for weight in (0.3, 0.59, 0.11)), 0, dark)
            for dark, light in zip(rgb("#52659C"), rgb("#DDE5F6"))]
    return effect(element("feColorMatrix", values=(*rows, 0, 0, 0, 1, 0)), picture)


def card_face(border, colour):
    """A card with a window for the skin's picture. Only the window stretches: all below it is the lower cap."""
    width, height = 56 + 2 * border, 129 + 2 * border
    edge = max(border, 1.5)
    body = [rect(0, 4, width, height - 4, darken(colour, 0.16 if border else 0.03), 27 + border),
            rect(0, 0, width, height - 4, colour, 27 + border),
            rect(edge, edge, width - 2 * edge, height - 4 - 2 * edge, WHITE, 27 + border - edge)]
    return svg(width, height, cut(rect(16 + border, 15 + border, 24, 29, r=12), body))


def add_card(sheet):
    sheet.add("theme/skin_list_unselected.png", card_face(0, "#D3DDF0"))  # (27, 27, 2, 2)
    sheet.add("theme/skin_list_selected.png", card_face(5, "#4CC41C"))  # (32, 32, 2, 2)
    # (6, 6, 1, 1). It pales downwards, because the words of the "coming soon" card run over its lower edge; but it
    # stays more than half opaque, because it is also the stencil of a background's picture.
    sheet.add("theme/img_bg_color.png", svg(13, 164, rect(0, 0, 13, 164, linear((0, "#B4E4FF"), (0.9, "#E4F8FF", 0.56)), 6)))
    for state, sink in (("nor", 0), ("click", 4)):  # (16, 25, 1, 1)
        sheet.add(f"theme/btn_skin_unuse_{state}.png", svg(34, 50, rect(0, 7, 34, 43, LIP, 15), rect(0, sink, 34, 43, MIST, 15)))

    sheet.add("theme/icon_selected_nor.png", svg(44, 48, icon("check", 38, WHITE, 22, 22)))
    sheet.add("theme/icon_unselected_nor.png", svg(44, 48, icon("check", 38, "#93A3CB", 22, 21)))
    sheet.add("theme/icon_coin_blue_s.png", svg(40, 40, coin(20, 20, 19)))
    sheet.add("theme/icon_lock.png", svg(32, 36, icon("lock", 28, "#8A93A8", 13, 21)))

    mystery = [ground_shadow(0, 47, 50, opacity=0.14), muted(gift_box(0, 0, 96, "#9AB0E0", WHITE)),
               sparkle(-58, -24, 11), sparkle(58, -34, 8), sparkle(62, 8, 6, "#B5C6EA")]
    sheet.add("theme/icon_coming.png", svg(150, 120, mystery, centred=True))

    # (45, 20, 1, 1). It lies across a corner at 45 degrees, so its ends are cut to run along the card's edges.
    band = polygon([(40, 2), (51, 2), (87, 38), (4, 38)], r=2)
    folds = [polygon([(4, 37), (11, 44), (18, 37)]), polygon([(87, 37), (80, 44), (73, 37)])]
    sheet.add("theme/img_event_mark.png", svg(91, 45, paint(darken(RED, 0.4), folds), paint(lit(RED, 0.15), band)))


def bake(out):
    main = out.sheet("res/main")
    for kind, picture in tab_pictures().items():
        main.add(f"theme/icon_{kind}.png", svg(*TAB_SIZE, group(muted(picture), scale=0.86), centred=True))
        main.add(f"theme/icon_{kind}_click.png", svg(*TAB_SIZE, picture, centred=True))
    main.add("theme/img_theme_slide.png", svg(7, 7, rect(0, 0, 7, 7, ACTION, 3)))  # (3, 3, 1, 1)
    main.add("theme/img_icon_gap.png", svg(4, 4, rect(0.5, 0, 3, 4, MIST, 1)))  # (1, 1, 1, 1)
    main.add("theme/img_tittle_bg.png", svg(4, 24, rect(0, 6, 4, 18, linear((SLATE, 0.2), (0.3, SLATE, 0.07), (SLATE, 0)))))
    add_card(main)

    dots = (circle(*polar(27, -40 * i), 8 - 0.6 * i, SLATE, opacity=1 - 0.11 * i) for i in range(8))
    out.picture("img_loading.png", svg(72, 72, dots, centred=True))
