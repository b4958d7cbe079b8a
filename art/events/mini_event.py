"""The Starlight Festival, a mini event: the bundle that the local server offers, and what the game itself brings."""

import json
import random
from pathlib import Path

from art.events.pieces import *
from art.kit.skeleton import Skeleton

SOURCES = Path("resources/_mini_event")
NIGHT, DUSK = "#232A6B", "#7A55C8"
STARLIGHT = "#FF8FC0"


def star_ball(x, y, r):
    return [
        sphere(x, y, r, STARLIGHT),
        icon("star", r * 1.2, darken(STARLIGHT, 0.25), x + r * 0.07, y + r * 0.12),
        icon("star", r * 1.2, "#FFF7CF", x + r * 0.04, y + r * 0.04)
    ]


def shining_ball(x, y, r):
    return [glow(x, y, r * 2.3, "#FFD7EA", 0.7), star_ball(x, y, r)]


def lantern(x, y, colour):
    return group(glow(0, 20, 40, SUNBEAM, 0.55), rect(-7, 0, 14, 40, darken(GOLD, 0.2), 3),
                 ellipse(0, 20, 18, 16, sphere_fill(colour)),
                 ellipse(0, 20, 8, 16, "none", stroke=WHITE, stroke_width=1.5, opacity=0.45), x=x, y=y)


def festival_night():
    chance = random.Random(11)
    stars = [
        sparkle(chance.uniform(-270, 270), chance.uniform(-190, 30), chance.uniform(3, 8),
                opacity=chance.uniform(0.5, 1)) for _ in range(46)
    ]
    lanterns = [
        lantern(x, -128 - 62 * (x / 280)**2, colour)
        for x, colour in zip((-232, -140, -47, 47, 140, 232), (*BALL_COLOURS, ORANGE))
    ]
    falling = [[
        line([(x + 64 * size, y - 52 * size), (x, y)], WHITE, 26 * size, opacity=0.13),
        shining_ball(x, y, 24 * size)
    ] for x, y, size in ((-190, -14, 0.9), (176, -26, 1), (-112, -58, 0.55), (226, 34, 0.6))]
    fireflies = [[glow(x, y, 13, SUNBEAM, 0.6), circle(x, y, 2.4, CREAM)]
                 for x, y in ((-246, 132), (-204, 176), (-150, 104), (128, 100), (226, 172), (254, 112))]
    heap = [star_ball(x, y, 25) for x, y in ((-48, 6), (48, 6), (0, 2), (-24, -30), (26, -32))]
    basket = [
        toy(path("M-84 14H84L70 84Q68 94 56 94H-56Q-68 94-70 84Z"), WOOD,
            line("M-90 46H90M-90 70H90M-42 14l5 84M0 14v84M42 14l-5 84", darken(WOOD, 0.2), 3), depth=4),
        toy(rect(-94, 8, 188, 20, r=10), lighten(WOOD, 0.25), depth=3)
    ]
    return backdrop(560, 400, NIGHT, DUSK, stars, line("M-280-190Q0-66 280-190", "#B8A8F0", 2.5), lanterns,
                    path("M-280 70Q-170 20-40 66T280 50V200H-280Z", "#3F3F9E"), tree(-236, 88, 84, "#3C8FA8"),
                    tree(150, 84, 62, "#3C8FA8"), path("M-280 104Q0 56 280 104V200H-280Z", "#2A2F7A"), falling,
                    fireflies, glow(0, -8, 150, "#FFD7EA", 0.7), heap, basket, beams=0)


def crest():
    return svg(460, 210, glow(0, 20, 104, "#FFD7EA", 0.6),
               mirrored(group(star(0, 0, 32), x=168, y=52, rotate=18), sparkle(140, -34, 15)),
               shadowed(star_ball(-96, 48, 48), star_ball(96, 48, 48)), shadowed(star_ball(0, 12, 78)), centred=True)


def gift_rig():
    """A gift box that throws its lid off. What it held is shown some 240 above its origin."""
    body = toy(rect(-105, -70, 210, 160, r=20), PINK, rect(-24, -70, 48, 160, GOLD),
               rect(-105, -70, 210, 22, INK, opacity=0.16),
               mirrored(icon("star", 34, WHITE, 64, -4), icon("star", 22, WHITE, 56, 52)), depth=9)
    mouth = [
        toy(rect(-112, -84, 224, 34, r=15), lighten(PINK, 0.3), depth=4),
        rect(-98, -77, 196, 17, linear("#B92467", "#FFD76A"), 8)
    ]
    loop = toy(path("M0-26C-20-104-104-104-94-56C-88-26-36-20 0-26Z"), GOLD,
               ellipse(-54, -55, 21, 11, darken(GOLD, 0.3), 30), depth=6)
    lid = [
        mirrored(loop),
        toy(rect(-122, -28, 244, 58, r=17), lighten(PINK, 0.12), rect(-27, -28, 54, 58, GOLD), depth=7),
        toy(rect(-23, -54, 46, 34, r=15), GOLD, depth=5)
    ]

    rig = Skeleton()
    rig.part("light", svg(240, 240, rays(0, 0, 118, SUNBEAM, opacity=0.8), centred=True), y=200, opacity=0,
             additive=True)
    rig.bone("box", y=-110)
    rig.part("body", svg(232, 190, body, mouth, centred=True), "box", y=90)
    rig.part("lid", svg(256, 200, lid, centred=True), "box", y=175)

    opening = rig.animation("box_pink_open")
    opening["box"].to(0.14, scale=(1.12, 0.86)).to(0.26, rotation=-7).to(0.38, rotation=7).to(0.48, rotation=-5)
    opening["box"].hold(0.48).to(0.6, scale=(1.2, 0.76), rotation=0).to(1.1, "elasticOut", scale=1)
    opening["lid"].hold(0.62).follow(1.1, lambda t: dict(x=330 * t, y=175 + 900 * t - 620 * t * t, rotation=110 * t))
    opening["lid"].hold(0.9).to(1.1, opacity=0)
    opening["light"].set(0.64, opacity=1, scale=0).to(1.0, "backOut", scale=2.8)
    rig.animation("light_loop")["light"].set(0, opacity=1, scale=2.8).to(1.2, "linear", rotation=30)
    return rig


def bundle(out):
    folder = out.bundle()
    folder.text("config.json", (SOURCES / "config.json").read_text(encoding="utf-8"))
    folder.text("layout/dialog_mini_event.xml", (SOURCES / "dialog_mini_event.xml").read_text(encoding="utf-8"))
    folder.strings("i18n", json.loads((SOURCES / "strings.json").read_text(encoding="utf-8")))
    folder.picture("res/img_event_picture.png", festival_night())
    folder.picture("res/img_title_event.png", crest())
    folder.picture("res/img_title_bg_event.png", banner("#F0629F"))

    sheet = folder.sheet("res/minievent")
    sky = circle(0, 0, 41, linear(NIGHT, DUSK))
    sheet.add(
        "minievent/btn_event.png",
        sticker(100, 104, sky, clip(circle(0, 0, 41), shining_ball(0, -3, 24)), sparkle(-27, -20, 6),
                sparkle(29, 12, 5), edge=4))
    sheet.add("minievent/img_lock_black.png", svg(84, 84, circle(42, 42, 41, INK, opacity=0.62)))
    sheet.add("minievent/icon_event_lock.png", svg(48, 48, icon("lock", 44, WHITE, 24, 24)))
    # (13, 30, 2, 2). The entry mirrors it, so its tip is drawn at the far end.
    sheet.add("minievent/img_coins_bg.png",
              svg(72, 46, paint(SLATE, rect(0, 12, 72, 34, r=13), polygon([(32, 14), (46, -2), (60, 14)], r=4))))
    sheet.add("minievent/event_ball.png", svg(40, 40, star_ball(20, 20, 19.5)))
    sheet.add("minievent/icon_ball.png", sticker(72, 72, star_ball(0, 0, 29)))
    sheet.add("minievent/icon_time.png", svg(36, 36, icon("clock", 34, WHITE, 18, 18)))
    sheet.add("minievent/img_progress.png", filling(372, 34, STARLIGHT))
    sheet.add("minievent/img_track.png", track(44, 42, "#161A4A"))  # (21, 20, 2, 2)
    sheet.add("minievent/img_coins_event.png", small_change(88, 80, 2))
    sheet.add("minievent/img_gift_box_event.png", sticker(92, 92, gift_box(0, -1, 80, PINK)))
    return folder


def bake(out):
    out.server.zip("activity/1.zip", bundle(out))
    out.server.json("activities.json", {"bundles": [{"id": 1, "name": "starlight_festival", "file": "activity/1.zip"}]})

    gift_rig().bake(out, "spine/first_win_box")
    main = out.sheet("res/main")
    main.add("game/img_progress_yellow.png", filling(88, 20, ORANGE))
    main.add("game/img_progress_g_bg.png", svg(98, 30, rect(0, 0, 98, 30, WHITE, 15), rect(3, 3, 92, 24, SLATE, 12)))
