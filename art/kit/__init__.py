"""The drawing kit that gives Trundle one look: rounded, bright and toy-like, lit from the top left.

    from art.kit import *

    picture = svg(200, 80, button(0, 0, 200, 80, GO), icon("play", 40, WHITE, 100, 36))

Every function answers a piece of SVG text. Coordinates are design pixels with y down; angles are degrees, clockwise.
"""

from .palette import *
from .shapes import *
from .shading import *
from .icons import *
from .widgets import *
from .props import *
