"""Pictures that several screens share. The comments give the cap insets that each is drawn for."""

from art.kit import *

COIN_ROLL_FRAMES = 20


def tintable_button(width, height, r, lip, sink, gloss, shadow=0, tones=("#E6E6E6", "#A6A6A6")):
    """In greys, since the code multiplies it by the button's colour; only the gloss is white."""
    face = height - lip - shadow
    inset, top, thickness = gloss

    def layer(y, colour, **more):
        # The upper corners end above the row that is stretched.
        upper = min(r, 21)
        return path(f"M0 {y + upper}a{r} {upper} 0 0 1 {r} {-upper}H{width - r}a{r} {upper} 0 0 1 {r} {upper}"
                    f"V{y + face - r}a{r} {r} 0 0 1 {-r} {r}H{r}a{r} {r} 0 0 1 {-r} {-r}Z", colour, **more)

    return svg(width, height, shadow and layer(lip + shadow, BLACK, opacity=0.12), layer(lip, tones[1]),
               layer(sink, tones[0]),
               rect(inset, sink + top, width - 2 * inset, thickness, WHITE, thickness, opacity=0.6 if sink else 1))


def add_buttons(sheet):
    # Large: (48, 32, 2, 3), (45, 22, 1, 1) and, pressed, (45, 27, 1, 1). Small: (15, 24, 4, 2) and (16, 25, 1, 1).
    for name, shape, sink, gloss, shadow in (("l", (98, 86, 30, 14), 6, (18, 6, 10), 6), ("s", (34, 50, 15, 7), 4,
                                                                                          (7, 4, 8), 0)):
        sheet.add(f"voui/btn/bg_{name}_nor.png", tintable_button(*shape, 0, gloss, shadow))
        sheet.add(f"voui/btn/bg_{name}_click.png", tintable_button(*shape, sink, gloss, shadow, ("#CFCFCF", "#9A9A9A")))
        sheet.add(f"voui/btn/bg_{name}_disable.png", tintable_button(*shape, 0, gloss, shadow, ("#C5CCDA", GREY)))
    # (45, 22, 1, 100). The shine on a claim button, which is not tinted.
    face = path("M0 21A30 21 0 0 1 30 0H68A30 21 0 0 1 98 21V122H0Z", linear(("#F8FFC8", 0.24), ("#F8FFC8", 0)))
    sheet.add("voui/btn/gloss_l.png", svg(98, 151, face, rect(18, 6, 62, 10, WHITE, 5, opacity=0.24)))
    for state, colour in (("nor", ORANGE), ("click", darken(ORANGE, 0.14))):
        tag = card(-38, -30, 76, 62, r=19, lip=4) + rect(-33, -25, 66, 48, lit(colour), 14) + icon(
            "play", 30, WHITE, 0, -1)
        sheet.add(f"voui/btn/label_ad_{state}.png", svg(88, 76, group(tag, rotate=8), centred=True))


def add_coins(sheet):
    for size in (1, 2, 3):
        sheet.add(f"voui/coin/{size + 1}.png", svg(300, 270, coin_pile(0, 0, 296, size), centred=True), trim=True)
    sheet.add("voui/coin/hud_nor.png", svg(48, 48, coin(24, 24, 23)))
    sheet.add("voui/coin/hud_click.png", svg(48, 48, coin(24, 25, 21)))
    sheet.add("voui/coin/ic_btn.png", svg(56, 56, coin(28, 28, 27)))
    for frame in range(COIN_ROLL_FRAMES):
        sheet.add(f"voui/coin/roll/{frame + 1}.png", svg(64, 64, coin(32, 32, 31, 180 * frame / COIN_ROLL_FRAMES)))


def bake(out):
    voui = out.sheet("voui/voui")
    add_buttons(voui)
    add_coins(voui)
    voui.add("voui/dialog/bg.png", svg(60, 64, card(0, 0, 60, 64, r=26)))  # (29, 20, 2, 2)
    for state, colour in (("nor", MIST), ("click", LIP)):
        voui.add(f"voui/dialog/btn_close_{state}.png",
                 svg(60, 60, circle(30, 30, 29, colour), icon("close", 30, SLATE, 30, 30)))

    main = out.sheet("res/main")
    main.add("dialog/bg.png", svg(70, 80, card(0, 0, 70, 80, r=30, lip=10)))  # (30, 30, 10, 10)
    main.add("ic_close_white.png", svg(48, 48, icon("close", 40, WHITE, 24, 24)))
    # (12, 12, 8, 12). Opaque: a toast lies over whatever the screen shows, text and buttons too, and must stay
    # readable over all of it.
    main.add("toast_bg.png", svg(32, 36, rect(0, 0, 32, 36, INK, 12)))
    main.add("common/img_city_title_bg.png", svg(43, 43, rect(0, 0, 43, 43, INK, 21, opacity=0.86)))  # (21, 21, 1, 1)
    main.add("common/icon_new.png",
             svg(40, 40, badge(20, 19, 18, RED, line("M0-8V2", WHITE, 5), circle(0, 8.5, 2.8, WHITE))))
    main.add("common/icon_ad_skip.png", svg(52, 44, icon("video", 52, INK, 26, 22)))
    for ending in ("", "_nor", "_click"):
        main.add(f"common/img_coins_1{ending}.png", svg(168, 168, coin(84, 84, 82)))
    main.add("common/card.png", svg(60, 68, card(0, 0, 60, 68)))  # (29, 29, 2, 2)
    main.add("common/round.png", svg(42, 42, rect(0, 0, 42, 42, WHITE, 20)))  # (20, 20, 2, 2)
    for name in ("back", "close"):
        add_icon_button(main, f"common/btn_{name}", name)
