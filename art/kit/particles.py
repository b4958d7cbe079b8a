"""Particle effects. docs/effects.md explains every setting.

    particles(out, "particle/pop", [SPARKLE, DOT], burst=24, speed=(200, 500), drag=4, palette=BALL_COLOURS)

A pair (low, high) gives each particle a value of its own. The shapes are white, so that they take any tint.
"""

import math
import plistlib
from pathlib import PurePosixPath

from PIL import Image

from .palette import rgb

ENDLESS = -1


def _shape(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="-24 -24 48 48" fill="#FFF">{body}</svg>'


def _soft_disc(*stops):
    ramp = "".join(f'<stop offset="{at}" stop-color="#FFF" stop-opacity="{opacity}"/>' for at, opacity in stops)
    return f'<radialGradient id="soft">{ramp}</radialGradient><circle r="22" fill="url(#soft)"/>'


_STAR_POINTS = " ".join(f"{radius * math.sin(i * math.pi / 5):.1f},{1.5 - radius * math.cos(i * math.pi / 5):.1f}"
                        for i, radius in enumerate((19, 9.5) * 5))

DOT = _shape('<circle r="20"/>')
RING = _shape('<circle r="17" fill="none" stroke="#FFF" stroke-width="6"/>')
GLOW = _shape(_soft_disc((0, 1), (0.25, 0.75), (0.6, 0.2), (1, 0)))
SPARKLE = _shape(_soft_disc((0, 0.6), (0.7, 0)) + '<path d="M0-22Q3-3 22 0Q3 3 0 22Q-3 3-22 0Q-3-3 0-22Z"/>')
STAR = _shape(f'<polygon points="{_STAR_POINTS}" stroke="#FFF" stroke-width="5" stroke-linejoin="round"/>')
CONFETTI = _shape('<rect x="-20" y="-11" width="40" height="22" rx="6"/>')
STREAMER = _shape('<path d="M-18 5Q-9-14 0 0T18-5" fill="none" stroke="#FFF" stroke-width="8" stroke-linecap="round"/>')
PETAL = _shape('<path d="M-21 0Q-4-19 14-12Q24-6 17 0Q24 6 14 12Q-4 19-21 0Z"/>')
STREAK = _shape('<path d="M-22 0L17-4.5A4.5 4.5 0 0 1 17 4.5Z"/>')  # Its head is on the right: for align_to_motion.
PUFF = _shape("".join(f'<circle cx="{x + shift}" cy="{y + shift}" r="{r - inset}" fill="{fill}"/>'
                      for fill, shift, inset in (("#DDE3EE", 0, 0), ("#FFF", -1, 1.5))
                      for x, y, r in ((-10, 4, 11), (0, -7, 13), (11, 2, 11), (1, 9, 11))))

DEFAULTS = {
    "burst": 0, "rate": 0, "duration": 0, "life": (0.6, 1), "trail": False,
    "area": (0, 0), "radius": 0, "angle": (0, 360), "speed": (80, 240), "gravity": (0, 0), "drag": 0, "sway": 0,
    "size": (16, 28), "end_scale": 1, "rotation": (0, 360), "spin": 0, "flutter": 0, "align_to_motion": False,
    "start_color": "#FFFFFF", "end_color": None, "palette": (), "fade_in": 0, "fade_out": 0.35, "additive": False,
}


def _channels(colour):
    """From "#RRGGBB" or "#RRGGBBAA"."""
    return [round(channel, 4) for channel in (*rgb(colour), int(colour[7:] or "FF", 16) / 255)]


def _plist_key(name):
    first, *others = name.split("_")
    return first + "".join(word.title() for word in others)


def _strip(out, pictures, density):
    """The pictures side by side, each in the middle of a cell that fits the largest."""
    images = [out.render(picture, density=density) for picture in pictures]
    width, height = max(image.width for image in images), max(image.height for image in images)
    strip = Image.new("RGBA", (width * len(images), height))
    for index, image in enumerate(images):
        strip.paste(image, (index * width + (width - image.width) // 2, (height - image.height) // 2))
    return strip


def particles(out, path, picture=DOT, *, density=2, **settings):
    """Writes `path` with .plist and .png. `picture` is SVG text with a clear margin, or a list to pick from."""
    path = path.removesuffix(".plist")
    if unknown := settings.keys() - DEFAULTS.keys():
        raise ValueError(f"{path}: no setting {', '.join(sorted(unknown))}; there are {', '.join(DEFAULTS)}")
    implied = {"duration": ENDLESS} if settings.get("rate") else {}
    if settings.get("align_to_motion"):
        implied["rotation"] = 0
    settings = {**DEFAULTS, **implied, **settings}
    if not (settings["burst"] or settings["rate"]):
        raise ValueError(f"{path}: give it a burst or a rate")

    settings["end_color"] = _channels(settings["end_color"] or settings["start_color"])
    settings["start_color"] = _channels(settings["start_color"])
    settings["palette"] = [_channels(colour) for colour in settings["palette"]]
    longest_life = max(settings["life"]) if isinstance(settings["life"], (tuple, list)) else settings["life"]
    pictures = picture if isinstance(picture, (tuple, list)) else [picture]

    out.picture(f"{path}.png", _strip(out, pictures, density), density=density)
    out.data(f"{path}.plist", plistlib.dumps({
        "texture": f"{PurePosixPath(path).name}.png", "frames": len(pictures),
        "maxParticles": settings["burst"] + math.ceil(settings["rate"] * longest_life) + 1,
        **{_plist_key(name): value for name, value in settings.items()}}))
