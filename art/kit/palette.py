"""The game's colours, and their lit and shaded tones."""

import colorsys

WHITE = "#FFFFFF"
BLACK = "#000000"
INK = "#27324D"  # Text and shadows.
SLATE = "#4A5F96"  # Icons and walls.
MIST = "#E3EAF8"  # Wells and tracks on white.
LIP = "#C3CFE8"  # The lower edge of what is white.
SKY = "#BFE6FF"
GRASS = "#A9E3C0"
GOLD = "#FFC93C"
CREAM = "#FFF4D6"
WOOD = "#B9794A"

RED = "#FF5D73"
ORANGE = "#FFB02E"
GREEN = "#3DD68C"
BLUE = "#38A9FF"
PURPLE = "#A974FF"
BALL_COLOURS = (RED, ORANGE, GREEN, BLUE, PURPLE)
GREY = "#A7AFBF"
PINK = "#FF8FC0"
TEAL = "#2FCFD0"

GO = "#35AB09"  # The button that claims or continues.
ACTION = "#1877F2"  # The button that buys or confirms.


def rgb(colour):
    """Red, green and blue in 0..1."""
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def from_rgb(*channels):
    return "#" + "".join(f"{round(min(max(channel, 0), 1) * 255):02X}" for channel in channels)


def mix(a, b, share=0.5):
    return from_rgb(*(x + (y - x) * share for x, y in zip(rgb(a), rgb(b))))


def lighten(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darken(colour, amount=0.2):
    """A shade that stays colourful: yellows turn to amber and whites to blue, where black would make mud."""
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb(colour))
    if saturation < 0.08:
        return mix(colour, "#33467F", amount * 1.2)
    if 0.06 < hue < 0.19:
        hue -= 0.12 * amount
        amount *= 0.75
    return from_rgb(*colorsys.hsv_to_rgb(hue, min(saturation * (1 + amount) + amount * 0.15, 1), value * (1 - amount)))
