"""The empty plots, the signs that stand on the map, and the pictures of the city's dialogs."""

from .buildings import fountains
from .catalogue import PLOT_CELLS
from .props import *


def empty_plot(cells):
    """Centred on the middle of the plot."""
    plot = Plot(cells)
    side = plot.size
    plot.ground("#EED3A4", "#DDB982")
    plot.floor(rect(4, 4, side - 8, side - 8, "none", 1.5, stroke=WHITE, stroke_width=0.9, stroke_dasharray="3 2.4",
                    stroke_linecap="round"),
               [ellipse(side * x, side * y, 1.3, 0.9, "#E0BF8A")
                for x, y in ((0.25, 0.7), (0.3, 0.76), (0.72, 0.3), (0.7, 0.74), (0.28, 0.3))])
    for x, y in ((4, side - 4), (side - 4, 4), (side - 4, side - 4)):
        plot.turned(x, y, [(1.5, 0), (1.1, 1.2), (0.8, 2.3), (0.3, 3.8)], "#FF8A3C", WHITE)
    return svg(2 * (side * RUN + Plot.MARGIN), 2 * plot.foot(), group(plot.drawing(), y=-side * RUN / 2), centred=True)


def for_sale_sign():
    return svg(140, 132, ellipse(64, 122, 26, 8, SHADOW, opacity=0.18), rect(54, 60, 12, 64, rounded_fill(BARK), 5),
               card(4, 4, 112, 82, WHITE, 20, 7), rect(11, 11, 98, 61, lit(GREEN), 14), coin(42, 41, 22),
               icon("plus", 38, WHITE, 86, 41))


def padlock(size):
    return svg(size, size, circle(size / 2, size / 2, size * 0.48, INK, opacity=0.3),
               icon("lock", size * 0.56, WHITE, size / 2, size * 0.48))


def upgrade_hint(colour):
    """The game centres it on the building, so it is drawn high in its picture to leave a small house in view."""
    return svg(76, 170, polygon([(20, 60), (56, 60), (38, 86)], WHITE, r=4), badge(38, 36, 33, colour, icon("up", 40, WHITE)))


def card_frame(colour):
    """A nine-slice frame with a hole for the city's picture: 20 at the sides, 14 at the top and 34 at the bottom."""
    return svg(115, 125, cut(rect(21, 15, 73, 75, r=24), card(8, 2, 99, 112, colour, 34, 10)))


def skyline():
    """Along the foot of the city list."""
    def row(colour, count, tallest, shift):
        width = 1000 / count
        towers = [(i * width - shift, tallest * (0.45 + 0.55 * (i * 0.618 % 1))) for i in range(count + 1)]
        return [[rect(x, 260 - height, width - 6, height + 20, colour, 10),
                 [rect(u - 5, y, 10, 13, WHITE, 3, opacity=0.5) for u in spread(x + 6, x + width - 12, 3)
                  for y in range(int(276 - height), 240, 26)]]
                for x, height in towers]

    return svg(1000, 300, row("#C9E0FA", 11, 250, 30), row("#AFCDF2", 13, 150, 10), ellipse(500, 330, 760, 90, GRASS))


def bake(out):
    on_map = out.sheet("res/building/city", density=1)
    for number, cells in enumerate(PLOT_CELLS):
        on_map.add(f"icons/img_ground_locked_{number}.png", empty_plot(cells), mesh=True)
    on_map.add("icons/img_forsale.png", for_sale_sign())
    on_map.add("icons/icon_building_locked.png", padlock(68))
    on_map.add("icons/img_update.png", upgrade_hint("#3FBF1F"), trim=True)
    on_map.add("icons/img_update_nocoins.png", upgrade_hint(GREY), trim=True)
    for frame in range(fountains.JET_FRAMES):
        on_map.add(f"city/water_{frame + 1}.png", fountains.jet(frame), trim=True)

    # Files of their own: the sheet's density would blur them.
    pictures = {
        "img_pop_black": svg(43, 43, rect(0, 0, 43, 43, INK, 21, opacity=0.94)),
        "img_pop_white": svg(43, 43, rect(1.5, 1.5, 40, 40, "#3D4C78", 19.5, stroke=WHITE, stroke_width=3)),
        "img_city_frame": card_frame(WHITE),
        "img_city_click": card_frame(GOLD),
        "img_lock_bg": svg(101, 101, rect(0, 0, 101, 101, INK, 22, opacity=0.58)),
        "img_coming_bg": svg(61, 61, rect(0, 0, 61, 61, "#93A3C8", 22)),
        "img_continue_bg": svg(61, 50, path("M0 0H61V27A23 23 0 0 1 38 50H23A23 23 0 0 1 0 27Z", GO),
                               rect(0, 0, 61, 4, WHITE, opacity=0.3)),
        "icon_lock_city": svg(72, 72, icon("lock", 68, WHITE, 36, 36)),
        "icon_coming_soon": svg(84, 84, icon("clock", 80, WHITE, 42, 42)),
        "img_block_title": svg(620, 200, ribbon(0, 22, 620, 136, "#F2674F")),
        "img_upgrade_stage": svg(520, 344, rect(0, 0, 520, 344, linear("#9FD8FF", "#DFF3FF"), 26),
                                 clip(rect(0, 0, 520, 344, r=26), rays(260, 180, 330, WHITE, 14, 0.8), cloud(80, 96, 110),
                                      cloud(450, 70, 84))),
    }
    for name, picture in pictures.items():
        out.picture(f"city/{name}.png", picture)
    out.picture("city/img_skyline.png", skyline(), density=1)
    for state, pressed in (("nor", False), ("click", True)):
        out.picture(f"city/btn_city_list_{state}.png", icon_button("map", 104, pressed=pressed))
