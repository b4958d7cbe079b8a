"""The pictures at the head of the support dialogs, in which the balls have faces, and the settings' landscape."""

from art.kit import *
from art.logo import logo

WIDTH, HEIGHT = 540, 260
STEEL = "#8FA3D9"

# Faces for a ball of radius 50.
_EYES = mirrored(ellipse(16, -3, 5.5, 7.5, INK)) + join(circle(x - 1.6, -6, 2.2, WHITE) for x in (-16, 16))
_SHUT_EYES = mirrored(line("M9-1Q16-12 23-1", INK, 4.5))
_BROWS = mirrored(line("M10-20L23-14", INK, 3.5))
_GRIN = clip(path("M-13 11H13A13 15 0 0 1-13 11Z"), rect(-14, 10, 28, 18, "#7A2B3A"), ellipse(0, 27, 9, 7, PINK))
FACES = {
    "glad": _EYES + line("M-10 14Q0 24 10 14", INK, 4.5),
    "eager": _EYES + _GRIN,
    "joyful": _SHUT_EYES + _GRIN,
    "worried": _EYES + _BROWS + line("M-9 22Q0 13 9 22", INK, 4.5),
    "alarmed": _EYES + _BROWS + ellipse(0, 21, 6.5, 8, "#7A2B3A"),
}


def buddy(x, y, r, colour, mood, tilt=0):
    cheeks = mirrored(ellipse(29, 11, 7, 4.5, WHITE, opacity=0.3))
    return sphere(x, y, r, colour) + group(cheeks, FACES[mood], x=x + r * 0.04, y=y + r * 0.08, scale=r / 50, rotate=tilt)


def standing(x, r, colour, mood, tilt=0, floor=104):
    return ground_shadow(x, floor, r * 1.05) + buddy(x, floor - r, r, colour, mood, tilt)


def vignette(sky, *parts, height=HEIGHT, floor=78):
    """The parts on a little stage, centred on the origin."""
    left, top = -WIDTH / 2, -height / 2
    stage = [rect(left, top, WIDTH, height, linear(darken(sky, 0.04), lighten(sky, 0.5))), rays(0, 20, 330, WHITE, 14, 0.8),
             floor and ellipse(0, floor + 120, 480, 120, linear(lighten(sky, 0.75), lighten(sky, 0.3)))]
    return svg(WIDTH, height, clip(rect(left, top, WIDTH, height, r=24), stage, parts), centred=True)


def twinkles(*places):
    return [sparkle(x, y, r) for x, y, r in places]


def tilted(drawing, x, y, degrees):
    return group(drawing, x=x, y=y, rotate=degrees)


def rate():
    stars = [tilted(star(0, 0, r), x, y, turn) for x, y, r, turn in ((-104, -56, 33, -18), (104, -56, 33, 18), (0, -72, 46, 0))]
    return vignette(SKY, twinkles((-200, -70, 16), (-228, -28, 9), (204, -82, 12), (226, -40, 8)), shadowed(stars, opacity=0.14),
                    standing(-128, 46, GREEN, "glad", 10), standing(128, 46, PURPLE, "glad", -10), standing(0, 62, RED, "eager"))


def thanks():
    hearts = [tilted(heart(0, 0, r, colour), x, y, turn) for x, y, r, colour, turn in (
        (0, -66, 46, RED, 0), (-108, -58, 24, PINK, -20), (112, -50, 27, PINK, 18), (-196, -22, 15, RED, -14), (200, -84, 14, RED, 20))]
    return vignette("#FFDDE8", twinkles((-190, -84, 14), (214, -18, 12)), shadowed(hearts, opacity=0.12),
                    standing(-124, 45, BLUE, "joyful", -12), standing(124, 45, GREEN, "joyful", 12), standing(0, 60, ORANGE, "joyful"))


def delete():
    lid = toy([rect(-74, -11, 148, 24, r=11), rect(-24, -25, 48, 24, r=10)], STEEL, depth=4)
    can = toy(polygon([(-64, -22), (64, -22), (53, 106), (-53, 106)], r=14), STEEL,
              line("M-29 10L-25 80M0 10V80M29 10L25 80", darken(STEEL, 0.17), 10), depth=6)
    treasure = [tilted(coin(0, 0, 31), -26, -32, -16), tilted(star(0, 0, 30, PINK), 30, -34, 20)]
    return vignette("#FFE4BC", twinkles((-206, -74, 14), (212, -60, 11)), ground_shadow(0, 104, 84), treasure, can,
                    tilted(lid, 24, -82, 17), standing(-152, 48, BLUE, "worried", 8), standing(150, 40, GREEN, "worried", -10))


def warning():
    sign = toy(polygon([(0, -124), (124, 98), (-124, 98)], r=38), GOLD, depth=8)
    return vignette("#FFD3D8", ground_shadow(0, 102, 124), sign, line("M0-42V24", INK, 22), circle(0, 62, 13, INK),
                    standing(-178, 44, PURPLE, "alarmed", 10), standing(178, 44, RED, "alarmed", -10))


def photo(x, y, turn, sky, *subject):
    view = clip(rect(-66, -66, 132, 112, r=8), rect(-66, -66, 132, 112, sky), subject)
    return tilted(shadowed(rect(-78, -78, 156, 156, WHITE, 14), opacity=0.2) + view, x, y, turn)


def permission():
    hills = [circle(32, -36, 15, GOLD), ellipse(-34, 52, 76, 52, GRASS), ellipse(48, 58, 70, 42, "#5CC48C"), tree(-26, 22, 62)]
    return vignette("#E3D6FF", twinkles((-208, -68, 16), (-230, -24, 9), (210, -78, 12)), photo(-74, -2, -12, "#8FD3FF", hills),
                    photo(66, -4, 9, CREAM, buddy(0, -4, 42, RED, "glad")), badge(150, 68, 44, ORANGE, icon("lock", 44, WHITE)),
                    floor=None)


def update():
    """A ball in a rocket."""
    fins = mirrored(toy(path("M36 20Q88 46 84 112Q60 88 34 84Z"), RED))
    flame = [path("M-30 92Q-40 150 0 196Q40 150 30 92Z", linear(GOLD, "#F18231")), path("M-16 92Q-20 130 0 158Q20 130 16 92Z", CREAM)]
    hull = toy(path("M0-150C56-106 72-10 46 88Q0 100-46 88C-72-10-56-106 0-150Z"), WHITE,
               path("M-70-160H70V-92Q0-70-70-92Z", lit(RED)), rect(-70, 56, 140, 14, GOLD), depth=9, shade=0.14)
    porthole = [circle(0, -14, 43, STEEL), circle(0, -14, 36, INK), buddy(0, -14, 33, ORANGE, "eager")]
    rocket = group(flame, fins, rect(-32, 80, 64, 26, SLATE, 9), hull, porthole, x=6, y=-22, rotate=32, scale=0.94)
    return vignette("#9ED8FF", twinkles((-190, -110, 18), (-140, -60, 10), (206, 10, 14), (-226, -30, 8)),
                    sphere(196, -112, 24, PURPLE), sphere(-194, 40, 19, GREEN), tilted(coin(0, 0, 27), 150, 76, 14),
                    shadowed(rocket, dy=8, softness=7, opacity=0.16), cloud(-160, 186, 260), cloud(196, 190, 220), cloud(10, 200, 200),
                    height=360, floor=None)


def coming_soon():
    """A ball in a hard hat, behind a barrier."""
    stripes = [polygon([(x, -24), (x + 26, -24), (x + 2, 24), (x - 24, 24)], "#F18231") for x in range(-130, 170, 52)]
    hat = toy([path("M-58 0A58 54 0 0 1 58 0Z"), rect(-72, -8, 144, 17, r=8)], GOLD, rect(-9, -60, 18, 50, lighten(GOLD, 0.4), 8))
    legs = mirrored(toy(rect(96, 40, 20, 80, r=8), STEEL, depth=3))
    return svg(340, 270, ground_shadow(0, 118, 160, 13), legs, buddy(0, -22, 66, BLUE, "glad"), tilted(hat, -6, -60, -9),
               group(shadowed(toy(rect(-150, -22, 300, 46, r=12), CREAM, stripes)), y=54), centred=True)


def landscape():
    """As wide as the widest screen."""
    far, near = lighten(GRASS, 0.42), GRASS
    return svg(1000, 260, path("M0 110Q170 30 380 96T720 84T1000 70V260H0Z", far), tree(196, 126, 104), tree(258, 122, 66),
               tree(812, 112, 92), tree(60, 110, 80), path("M0 150Q220 104 500 136T1000 122V260H0Z", linear(near, darken(near, 0.05))),
               ground_shadow(722, 160, 24), buddy(722, 137, 23, RED, "joyful", 10), ground_shadow(770, 166, 18),
               buddy(770, 149, 17, ORANGE, "glad", -8))


def bake(out):
    out.picture("rateus/img_greet.png", rate())
    out.picture("rateus/img_thanks.png", thanks())
    out.picture("setting/img_delete.png", delete())
    out.picture("setting/img_warning.png", warning())
    out.picture("setting/img_permission.png", permission())
    out.picture("setting/img_coming_soon.png", coming_soon())
    out.picture("setting/img_landscape.png", landscape(), density=1.5)
    out.picture("setting/img_cloud.png", svg(200, 110, cloud(100, 106, 190)), density=1)
    out.picture("res/img_update.png", update())
    out.picture("res/logo_about.png", svg(480, 236, group(logo(), scale=0.75), centred=True))
