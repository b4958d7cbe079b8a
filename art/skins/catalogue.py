"""config/skins.json, and the skins' pictures for the shop."""

from art.kit import svg
from art.skins import backgrounds, balls, cars, emoji, pins, walls

BONUS_ID = 9999

# In the order of the game's kind numbers. The first skin of each is its default.
KINDS = (("ball", balls, balls.BALLS), ("car", cars, cars.CARS), ("emoji", emoji, emoji.EMOJI),
         ("bg", backgrounds, backgrounds.BACKGROUNDS), ("pin", pins, pins.PINS), ("wall", walls, walls.WALLS))

# Given away, one after the other, at these levels. None falls on the end of a group of levels (7, 16, 26 and so on),
# whose coin gift would take its place.
FIRST_SPAN_START = 3
UNLOCKS = {
    ("ball", 1): 9,
    ("bg", 1): 19,
    ("car", 1): 29,
    ("pin", 3): 39,
    ("wall", 1): 49,
    ("ball", 6): 59,
    ("emoji", 1): 69,
    ("bg", 6): 79,
    ("car", 7): 89,
    ("ball", 13): 99,
    ("pin", 7): 109,
    ("ball", 23): 119
}

# The first and the last price of each kind. Without videos, ten levels pay 150 coins (a gift of 50 and a bonus level of
# 100), and the lucky draw a little more.
PRICES = {
    "ball": (100, 220),
    "car": (150, 250),
    "emoji": (150, 180),
    "bg": (150, 250),
    "pin": (100, 180),
    "wall": (120, 200)
}


def as_text(value):
    """The game reads every setting from text: numbers, "x,y" and "#AARRGGBB"."""
    if isinstance(value, tuple):
        return ",".join(map(str, value))
    return str(value).replace("#", "#FF")


def skin_data(module, skin):
    return {key: as_text(value) for key, value in module.settings(skin).items()}


def terms(kind, numbers):
    """id -> how the skin is come by, for all but the default and the bonus skin."""
    starts = dict(zip(UNLOCKS, (FIRST_SPAN_START, *UNLOCKS.values())))
    offers = {n: {"level": starts[kind, n], "unlockLevel": UNLOCKS[kind, n]} for n in numbers if (kind, n) in UNLOCKS}
    for_sale = [n for n in numbers[1:] if n != BONUS_ID and n not in offers]
    first, last = PRICES[kind]
    for place, number in enumerate(for_sale):
        offers[number] = {"price": int(round(first + (last - first) * place / (len(for_sale) - 1), -1))}
    return offers


def shop_picture(module, skin):
    return svg(400, 320, module.showcase(skin), centred=True)


def bake(out):
    pages = []
    for type_number, (kind, module, skins) in enumerate(KINDS):
        offers = terms(kind, list(skins))
        pages.append({
            "type": type_number,
            "data": [{
                "id": number,
                **offers.get(number, {}), "data": skin_data(module, skin)
            } for number, skin in skins.items()]
        })
        for number, skin in skins.items():
            out.picture(f"res/theme/theme_{kind}_{number}.png", shop_picture(module, skin), density=1.25)
    out.json("config/skins.json", {"page": pages})
