"""Skeletal animations from SVG parts. docs/effects.md has the whole story.

    rig = Skeleton()
    rig.part("lid", lid_svg, y=40, pivot=(0, 30))
    rig.part("shine", shine_svg, parent="lid", opacity=0, additive=True)
    opening = rig.animation("open")
    opening["lid"].to(0.1, scale=(1.1, 0.9)).to(0.4, "backOut", scale=1, rotation=-70)
    opening["shine"].hold(0.2).to(0.3, opacity=1).to(0.8, opacity=0)
    rig.bake(out, "spine/box")

A skeleton has the game's axes: y is up and rotation is clockwise, in degrees. Times are seconds.
"""

import math
import re
from pathlib import PurePosixPath

from .palette import rgb

EASES = {"linear", "step", "bounceOut", "elasticOut",
         *(family + way for family in ("sine", "quad", "cubic", "expo", "back") for way in ("In", "Out", "InOut"))}
BONE_REST = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 1}
SLOT_REST = {"red": 1, "green": 1, "blue": 1, "alpha": 1}
SAMPLES_PER_SECOND = 30
CLEAR_RIM = 2  # Texels around a part, without which its edges would be jagged when it turns.


def _channels(x=None, y=None, at=None, rotation=None, scale=None, scale_x=None, scale_y=None, opacity=None,
              colour=None, alpha=None):
    """The file's own properties for the ones that authors write."""
    if at is not None:
        x, y = at
    if scale is not None:
        scale_x, scale_y = scale if isinstance(scale, (tuple, list)) else (scale, scale)
    values = {"x": x, "y": y, "rotation": rotation, "scaleX": scale_x, "scaleY": scale_y, "opacity": opacity,
              "alpha": alpha, **dict(zip(("red", "green", "blue"), rgb(colour) if colour else ()))}
    return {name: _tidy(value) for name, value in values.items() if value is not None}


def _tidy(number):
    return round(float(number), 4)


def _drawn_area(image):
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return left - CLEAR_RIM, top - CLEAR_RIM, right + CLEAR_RIM, bottom + CLEAR_RIM


def _from_corner(picture, pivot, size):
    """How far a point in the picture's own coordinates lies from its top left corner."""
    if pivot is None:
        return size[0] / 2, size[1] / 2
    view = re.match(r'\s*<svg[^>]*viewBox="([^"]+)"', picture)
    left, top, width, height = map(float, view[1].split()) if view else (0, 0, *size)
    return (pivot[0] - left) * size[0] / width, (pivot[1] - top) * size[1] / height


class Timeline:
    """A pen that moves forward through one part's time. Take another from the animation for a motion that overlaps.

    Properties: x, y (or at=(x, y)), rotation, scale (a number or a pair), scale_x, scale_y, opacity (0..1, also of the
    parts below), and of this picture alone colour and alpha. Values are absolute, relative to the parent.
    """

    def __init__(self, animation, name):
        self._animation = animation
        self._name = name
        self._time = 0

    def hold(self, time):
        """Waits until `time`."""
        if time < self._time - 1e-6:
            raise ValueError(f"{self._name}: {time} s comes after {self._time} s; times count from the animation's start")
        self._time = time
        self._animation.reach(time)
        return self

    def set(self, time=None, **properties):
        """Jumps to the values at `time`, by default now."""
        return self.hold(self._time if time is None else time).to(self._time, **properties)

    def to(self, time, ease="sineInOut", **properties):
        """Moves the properties from what they are now, to arrive at `time`."""
        if ease not in EASES:
            raise ValueError(f"{self._name}: no ease {ease!r}; there are {', '.join(sorted(EASES))}")
        start = self._time
        self.hold(time)
        for channel, value in _channels(**properties).items():
            self._animation.add_move(self._name, channel, _tidy(start), _tidy(time), value, ease)
        return self

    def follow(self, time, motion):
        """Follows `motion(t)`, which answers a dict of properties, as t goes from 0 (now) to 1 (at `time`)."""
        start = self._time
        steps = max(math.ceil((time - start) * SAMPLES_PER_SECOND), 1)
        self.set(**motion(0))
        for step in range(1, steps + 1):
            self.to(start + (time - start) * step / steps, "linear", **motion(step / steps))
        return self

    def wave(self, time, cycles=1, phase=0, **swings):
        """Swings each property between (low, high) until `time`, from the middle; whole cycles loop without a seam."""
        def motion(t):
            share = 0.5 + 0.5 * math.sin(math.tau * (cycles * t + phase))
            return {name: low + (high - low) * share for name, (low, high) in swings.items()}
        return self.follow(time, motion)

    def show(self, attachment, time=None):
        """Swaps the part's picture for the one of that name, or for none."""
        self.hold(self._time if time is None else time)
        self._animation.add_swap(self._name, _tidy(self._time), attachment)
        return self


class Animation:
    def __init__(self, rig, duration):
        self._rig = rig
        self._duration = duration
        self._end = 0
        self._moves = {}
        self._swaps = []
        self._events = []

    def __getitem__(self, name):
        """A new `Timeline` for the part or bone, starting at 0 s."""
        if name not in self._rig.bones:
            raise KeyError(f"no part or bone {name!r}")
        return Timeline(self, name)

    def event(self, time, name, value=0):
        """Tells the game's event listener, which gets the name and the whole number."""
        self.reach(time)
        self._events.append({"time": _tidy(time), "name": name, "value": value})
        return self

    def reach(self, time):
        self._end = max(self._end, time)

    def add_move(self, name, channel, start, end, value, ease):
        self._moves.setdefault((name, channel), []).append((start, end, value, ease))

    def add_swap(self, name, time, attachment):
        if attachment and not any(attachment in skin for skin in self._rig.slots[name]["skins"].values()):
            raise KeyError(f"{name} has no picture {attachment!r}")
        self._swaps.append({"time": time, "slot": name, "shows": attachment or ""})

    def describe(self):
        curves = [self._describe_curve(name, channel, moves) for (name, channel), moves in self._moves.items()]
        duration = self._end if self._duration is None else self._duration
        return {"duration": _tidy(duration), "curves": curves, "swaps": self._swaps, "events": self._events}

    def _describe_curve(self, name, channel, moves):
        kind, targets, rest = ("bone", self._rig.bones, BONE_REST) if channel in BONE_REST else (
            "slot", self._rig.slots, SLOT_REST)
        keys = [[0, targets[name].get(channel, rest[channel])]]
        for start, end, value, ease in sorted(moves, key=lambda move: move[:2]):
            if start < keys[-1][0]:
                raise ValueError(f"{name}: two moves of {channel} overlap at {start} s")
            if start > keys[-1][0]:
                keys.append([start, keys[-1][1]])
            keys.append([end, value] if ease == "linear" else [end, value, ease])
        return {kind: name, "property": channel, "keys": keys}


class Skeleton:
    """Parts are drawn in the order in which they are made, unless `z` says otherwise."""

    def __init__(self):
        self.bones = {}
        self.slots = {}
        self._pivots = {}
        self._depths = {}
        self._animations = {}

    def bone(self, name, parent=None, **rest):
        """A joint without a picture, for moving or fading several parts as one."""
        if name in self.bones or (parent and parent not in self.bones):
            raise ValueError(f"{name}: the name is taken, or its parent {parent!r} has not been made yet")
        channels = {channel: value for channel, value in _channels(**rest).items() if channel in BONE_REST}
        self.bones[name] = {"name": name, **({"parent": parent} if parent else {}), **channels}
        return name

    def part(self, name, picture, parent=None, *, pivot=None, z=0, additive=False, **rest):
        """A bone with a slot of the same name, in its rest pose (the properties of `Timeline`).

        `picture` is SVG text, or a dict attachment name -> SVG text, whose first entry shows. `pivot` is the point of
        the picture, in its own coordinates, that sits on the bone: its middle unless told.
        """
        self.bone(name, parent, **rest)
        pictures = picture if isinstance(picture, dict) else {name: picture}
        channels = {channel: value for channel, value in _channels(**rest).items() if channel in SLOT_REST}
        self.slots[name] = {"name": name, "bone": name, "shows": next(iter(pictures)), "additive": additive,
                            **channels, "skins": {"default": pictures}}
        self._pivots[name] = pivot
        self._depths[name] = z
        return name

    def skin(self, name, pictures):
        """Other pictures for some parts: part name -> what `part` takes."""
        for part, picture in pictures.items():
            slot = self.slots[part]
            slot["skins"][name] = picture if isinstance(picture, dict) else {slot["shows"]: picture}

    def animation(self, name, duration=None):
        """It lasts until its last key, unless told."""
        self._animations[name] = Animation(self, duration)
        return self._animations[name]

    def bake(self, out, path, *, density=2, levels=False):
        """Writes `path` with .json, .atlas and .png. Large soft pictures want `density=1`, or drawing small. `levels`
        as for `out.picture`."""
        path = path.removesuffix(".json")
        regions = {}  # SVG text -> the name of its first use.
        for slot in self.slots.values():
            for skin, pictures in slot["skins"].items():
                for name, picture in pictures.items():
                    regions.setdefault(str(picture), f"{skin}/{slot['name']}/{name}")
        images = {name: out.render(picture, density=density) for picture, name in regions.items()}
        crops = {name: _drawn_area(image) for name, image in images.items()}
        places = out.atlas(f"{path}.png", {name: images[name].crop(crops[name]) for name in images}, density=density,
                           levels=levels)

        def attach(picture, pivot):
            region = regions[str(picture)]
            x, y = _from_corner(str(picture), pivot, [side / density for side in images[region].size])
            left, top, right, bottom = (texels / density for texels in crops[region])
            return {"region": region, "box": [_tidy(n) for n in (left - x, y - bottom, right - left, bottom - top)]}

        slots = [{**slot, "skins": {skin: {name: attach(picture, self._pivots[part]) for name, picture in pictures.items()}
                                    for skin, pictures in slot["skins"].items()}}
                 for part, slot in sorted(self.slots.items(), key=lambda item: self._depths[item[0]])]
        out.json(f"{path}.json", {"bones": list(self.bones.values()), "slots": slots, "animations": {
            name: animation.describe() for name, animation in self._animations.items()}})
        out.json(f"{path}.atlas", {"picture": f"{PurePosixPath(path).name}.png",
                                   "regions": {name: place.rect for name, place in places.items()}})
