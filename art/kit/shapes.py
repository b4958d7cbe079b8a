"""SVG elements as functions.

Extra keywords become attributes (`stroke_width=2`, `opacity=0.5`). Parts may be nested lists, generators or None.
A shape that is given no colour takes that of what surrounds it, so it can serve as an outline for `toy` or `clip`.
"""

import hashlib as _hashlib
import math
import re as _re
from xml.sax.saxutils import escape as _escape

_definitions = {}
_relative_gradients = {}
_EVERYWHERE = {"x": -3000, "y": -3000, "width": 6000, "height": 6000}


def _format(value):
    if isinstance(value, (list, tuple)):
        return " ".join(map(_format, value))
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def join(*parts):
    return "".join(part if isinstance(part, str) else join(*part) for part in parts if part)


def element(tag, *parts, **attributes):
    listed = "".join(f' {name.rstrip("_").replace("_", "-")}="{_format(value)}"' for name, value in attributes.items()
                     if value is not None)
    return f"<{tag}{listed}>{join(*parts)}</{tag}>"


def define(tag, *parts, **attributes):
    """A reference to a gradient, mask or filter. `svg` adds the definitions that its parts refer to."""
    body = join(*parts)
    name = "d" + _hashlib.sha1(element(tag, body, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return f"url(#{name})"


def svg(width, height, *parts, centred=False):
    """A whole picture. Its origin is the top left corner, or the middle when `centred`."""
    body = join(*parts)
    used, unread = {}, [body]
    while unread:
        for name in _re.findall(r"url\(#(\w+)\)", unread.pop()):
            if name in _definitions and name not in used:
                used[name] = _definitions[name]
                unread.append(used[name])
    origin = (-width / 2, -height / 2) if centred else (0, 0)
    return element("svg", element("defs", used.values()), body, xmlns="http://www.w3.org/2000/svg", width=width,
                   height=height, viewBox=(*origin, width, height))


def _fitted(fill, x, y, width, height):
    """Ties a gradient to its shape's box, which librsvg would get wrong once the shape is rotated."""
    if fill not in _relative_gradients or not (width and height):
        return fill
    tag, stops, attributes = _relative_gradients[fill]
    return define(tag, stops, gradientUnits="userSpaceOnUse",
                  gradientTransform=f"matrix({_format((width, 0, 0, height, x, y))})", **attributes)


def rect(x, y, width, height, fill=None, r=None, **more):
    radius = r and min(r, width / 2, height / 2)
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=_fitted(fill, x, y, width, height),
                   **more)


def circle(x, y, r, fill=None, **more):
    return element("circle", cx=x, cy=y, r=r, fill=_fitted(fill, x - r, y - r, 2 * r, 2 * r), **more)


def ring(x, y, r, colour=None, width=4, **more):
    return circle(x, y, r, "none", stroke=colour or "currentColor", stroke_width=width, **more)


def ellipse(x, y, rx, ry, fill=None, rotate=0, **more):
    transform = f"rotate({_format((rotate, x, y))})" if rotate else None
    fill = _fitted(fill, x - rx, y - ry, 2 * rx, 2 * ry)
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, transform=transform, **more)


def path(d, fill=None, **more):
    return element("path", d=d, fill=fill, **more)


def line(d, colour=None, width=4, **more):
    """A stroke with round ends along path data or through a list of points."""
    style = {"stroke_linecap": "round", "stroke_linejoin": "round", **more}
    return path(d if isinstance(d, str) else ["M", *d], "none", stroke=colour or "currentColor", stroke_width=width,
                **style)


def polygon(points, fill=None, r=0, **more):
    """`r` rounds each corner from that far along its two edges."""
    points = list(points)
    xs, ys = zip(*points)
    fill = _fitted(fill, min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))

    def towards(corner, other):
        share = min(r / (math.dist(corner, other) or 1), 0.5)
        return [a + (b - a) * share for a, b in zip(corner, other)]

    if r:
        points = [[
            "L" if i else "",
            towards(corner, points[i - 1]), "Q", corner,
            towards(corner, points[(i + 1) % len(points)])
        ] for i, corner in enumerate(points)]
    return path(["M", *points, "Z"], fill, **more)


def polar(r, degrees):
    """The point at distance `r` from the origin; 0 degrees is straight up."""
    return r * math.sin(math.radians(degrees)), -r * math.cos(math.radians(degrees))


def star_points(outer, inner, count=5):
    return [polar(inner if i % 2 else outer, 180 * i / count) for i in range(2 * count)]


def text(x, y, content, size, fill=None, weight=900, anchor="middle", outline=None, outline_width=6, **more):
    """Lettering whose capitals are centred on `y`. Words that need translating belong in labels, not in pictures."""
    style = dict(x=x, y=y + size * 0.35, font_family="Nunito, Noto Sans", font_size=size, font_weight=weight,
                 text_anchor=anchor, **more)
    edge = outline and element("text", _escape(content), fill=outline, stroke=outline, stroke_width=outline_width * 2,
                               stroke_linejoin="round", **style)
    return join(edge, element("text", _escape(content), fill=fill, **style))


def group(*parts, x=0, y=0, scale=1, rotate=0, **more):
    """Scales (by a number or a pair) and rotates the parts about their origin, then moves it to (x, y)."""
    steps = [(x or y) and f"translate({_format((x, y))})", rotate and f"rotate({_format(rotate)})", scale != 1
             and f"scale({_format(scale)})"]
    return element("g", *parts, transform=join(*steps) or None, **more)


def paint(colour, *parts, **more):
    """Gives a colour to the parts that have none."""
    return group(*parts, fill=colour, color=colour, **more)


def mirrored(*parts):
    """The parts and their mirror image about x = 0."""
    body = join(*parts)
    return body + group(body, scale=(-1, 1))


def around(count, *parts, start=0):
    """Copies of the parts, turned evenly about the origin."""
    body = join(*parts)
    return join(group(body, rotate=start + 360 * i / count) for i in range(count))


def clip(outline, *parts):
    """Shows the parts only inside a colourless outline."""
    return group(*parts, mask=define("mask", paint("#fff", outline), maskUnits="userSpaceOnUse", **_EVERYWHERE))


def cut(holes, *parts):
    """Shows the parts only outside colourless holes."""
    return clip([element("rect", **_EVERYWHERE), paint("#000", holes)], *parts)


def _stops(stops):
    for i, stop in enumerate(stops):
        stop = (stop, ) if isinstance(stop, str) else stop
        offset, colour, *opacity = (i / (len(stops) - 1), *stop) if isinstance(stop[0], str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def _gradient(tag, stops, absolute, **attributes):
    stops = join(_stops(stops))
    fill = define(tag, stops, gradientUnits="userSpaceOnUse" if absolute else None, **attributes)
    if not absolute:
        _relative_gradients[fill] = tag, stops, attributes
    return fill


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A fill from top to bottom. A stop is a colour, (colour, opacity), (offset, colour) or (offset, colour, opacity).

    `start` and `end` are shares of the shape's box, or coordinates when `absolute`.
    """
    return _gradient("linearGradient", stops, absolute, x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), r=0.5, absolute=False):
    """A fill from the centre outwards, with the stops of `linear`."""
    return _gradient("radialGradient", stops, absolute, cx=centre[0], cy=centre[1], r=r)


def effect(primitives, *parts, **more):
    """The parts through a filter made of the given primitives."""
    return group(
        *parts, **more, filter=define("filter", primitives, filterUnits="userSpaceOnUse",
                                      color_interpolation_filters="sRGB", **_EVERYWHERE))


def blur(amount, *parts, **more):
    return effect(element("feGaussianBlur", stdDeviation=amount), *parts, **more)
