"""The champion race: its cup, its standings and its prizes, and the star that carries a win into an event."""

from art.events.pieces import *
from art.kit.particles import DOT, SPARKLE, STAR, particles


def brimming_cup():
    heap = [(-25, -49, 11, GREEN), (25, -49, 11, PURPLE), (-13, -62, 11.5, ORANGE), (12, -63, 11.5, BLUE),
            (-8, -48, 11, BLUE), (9, -48, 11, RED), (-1, -76, 11.5, RED)]
    # Down the right-hand laurel branch: x, y, turn and size.
    sprigs = [(152, 22, 4, 0.9), (146, 62, 52, 0.9), (140, 70, -8, 0.95), (122, 104, 72, 0.95), (114, 110, 8, 1),
              (84, 134, 90, 1), (76, 136, 30, 1)]
    leaf = path("M0 0Q-17-22 0-50Q17-22 0 0Z")
    leaves = [
        group(toy(leaf, "#5CC48C" if i % 2 else GREEN, depth=3), x=x, y=y, rotate=turn, scale=size)
        for i, (x, y, turn, size) in enumerate(sprigs)
    ]
    return svg(520, 340, confetti(500, 260, 18, 3, keep_clear=165),
               mirrored(line("M40 146Q140 126 152 24", "#2FA36C", 6), leaves),
               shadowed(trophy(0, 48, 236, inside=[sphere(*ball) for ball in heap])), sparkle(-118, -104, 20),
               sparkle(112, -124, 14), sparkle(86, -20, 13), centred=True)


def podium():

    def step(x, height, place, colour):
        top = 150 - height
        return [
            toy(rect(x - 76, top, 152, height + 30, r=14), colour, rect(x - 76, top, 152, 16, lighten(colour, 0.45)),
                depth=4),
            text(x, top + 18 + (height - 18) * 0.48, str(place), 30 + height * 0.26, WHITE,
                 outline=darken(colour, 0.28), outline_width=3),
        ]

    crown = [
        toy(polygon([(-30, 14), (-37, -24), (-16, -8), (0, -32), (16, -8), (37, -24), (30, 14)], r=5), GOLD, depth=3),
        [sphere(x, y, 6, GOLD) for x, y in ((-36, -25), (0, -33), (36, -25))],
    ]
    steps = [step(-150, 84, 2, SILVER), step(150, 64, 3, BRONZE), step(0, 116, 1, GOLD)]
    winners = [
        ball_with_face(-150, 21, 46, BLUE, rotate=8),
        ball_with_face(150, 44, 43, GREEN, rotate=-8),
        ball_with_face(0, -21, 56, RED),
        group(crown, x=8, y=-80, scale=0.9, rotate=9),
    ]
    return backdrop(560, 276, "#8E62F2", "#D3B6FF", confetti(540, 240, 24, 5, keep_clear=70),
                    group(steps, shadowed(winners), y=-14))


def place_badge(place):
    colour = (GOLD, SILVER, BRONZE, None, None)[place - 1]
    if not colour:
        return svg(68, 72, text(0, 0, str(place), 38, "#8797BF"), centred=True)
    rosette = toy([circle(0, 0, 27), around(12, circle(0, -25.5, 6.5))], colour, depth=3)
    return svg(68, 72, shadowed(rosette, dy=1.5, softness=1), circle(0, 0, 21, darken(colour, 0.12)),
               text(0, 0, str(place), 32, WHITE, outline=darken(colour, 0.36), outline_width=2), centred=True)


def bake(out):
    main = out.sheet("res/main")
    main.add("bubblecup/btn_cup.png", sticker(100, 98, trophy(0, 0, 84, emblem=False)))
    # (24, 13, 1, 1)
    main.add(
        "bubblecup/img_time_bg_game.png",
        svg(40, 27, rect(0, 0, 40, 27, WHITE, 14), rect(1.5, 1.5, 37, 24, "#6A48C9", 12),
            icon("clock", 16, WHITE, 14, 13.5)))
    main.add("bubblecup/img_star.png", sticker(112, 112, star(0, 0, 48, "#B98BFF"), edge=4))
    particles(out, "particle/star_tail", [SPARKLE, STAR, DOT], rate=70, life=(0.3, 0.55), radius=(0, 34),
              speed=(10, 70), size=(16, 38), end_scale=0.15, spin=(-180, 180), trail=True,
              palette=(GOLD, SUNBEAM, WHITE, ORANGE))

    out.picture("res/bubblecup/img_bubble_cup.png", brimming_cup())
    out.picture("res/bubblecup/img_podium.png", podium())
    out.picture("res/bubblecup/img_title_2.png", banner("#9560F5"))
    out.picture("res/bubblecup/img_light_c.png", sunburst(360), density=1)

    for place in range(1, 6):
        main.add(f"bubblecup/img_place_{place}.png", place_badge(place))
    main.add("bubblecup/img_track.png", track(44, 42, "#8797BF"))  # (21, 20, 2, 2)
    out.picture("bubblecup/img_progress.png", filling(252, 34, GREEN))
    main.add("bubblecup/icon_time.png", svg(34, 34, icon("clock", 32, SLATE, 17, 17)))
    main.add("bubblecup/img_coin.png", svg(36, 36, coin(18, 18, 17)))
    main.add("bubblecup/img_tips_bg.png", svg(52, 52, rect(0, 0, 52, 52, WHITE, 25), rect(3, 3, 46, 46, INK,
                                                                                          22)))  # (25, 30, 2, 2)
    for small, large, gift in (("img_gift_box_s", "img_gift_box_l", gift_box), ("img_gift_s_b", "img_gift_l_b",
                                                                                gift_bag)):
        main.add(f"bubblecup/{small}.png", sticker(88, 88, gift(0, -1, 76)))
        out.picture(f"bubblecup/{large}.png", svg(270, 270, gift(0, 0, 250), centred=True))
