"""Finds texts that leave the screen or what they are written on, or run into one another."""

from itertools import combinations

LEADING = 0.2  # The part of a one-line box, above and below, that holds no ink.
LINE = 50  # A higher box has several lines, and no more leading than one of this height.
SLACK = 2
VEILS = ("PrizeShowcase", "LuckyTicket")  # They hide what is behind them, as a dialog does.
SCROLLERS = ("ScrollView", "ListView", "TableView", "PageView", "TileMap")
GROUNDS = ("Scale9Sprite", "ClaimButton")
CAPTIONED = ("progress_bg",)  # Grounds whose texts hang below them.
# Languages written without blanks between words, which a line may end inside of: their texts carry their own breaks.
UNSPACED = ("ja", "zh", "zh_TW")


def ink(node):
    x, y, width, height = node["box"]
    leading = LEADING * min(height, LINE)
    return x + SLACK, y + leading, x + width - SLACK, y + height - leading


def edges(node):
    x, y, width, height = node["box"]
    return x, y, x + width, y + height


def holds(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def meet(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def texts(nodes):
    """Each text with its ancestors, the nearest last."""
    for i, node in enumerate(nodes):
        if not node["text"].strip():
            continue
        ancestors, depth = [], node["depth"]
        for earlier in reversed(nodes[:i]):
            if earlier["depth"] < depth:
                ancestors.insert(0, earlier)
                depth = earlier["depth"]
        if not any(ancestor["text"] for ancestor in ancestors):
            yield node, ancestors


def ground_of(ancestors):
    """The panel or button that a text has to stay on. A caption on a picture may reach over its edge."""
    for ancestor in reversed(ancestors):
        if ancestor["class"] == "Sprite" or ancestor["name"] in CAPTIONED:
            return None
        if ancestor["class"] in GROUNDS:
            return ancestor


def faults(nodes, front_dialog):
    """`nodes` is the driver's tree. Whatever lies behind the front dialog is not read."""
    screen = edges(next(node for node in nodes if node["depth"] == 0))
    start = max((i for i, node in enumerate(nodes) if node["class"] in (front_dialog, *VEILS)), default=0)
    shown = []
    for node, ancestors in texts(nodes[start:]):
        classes = [ancestor["class"] for ancestor in ancestors]
        if "Toast" in classes:
            continue
        scrolls = any(name.endswith(SCROLLERS) for name in classes)
        if not meet(screen, ink(node)):
            continue  # It waits to be scrolled to.
        if not scrolls and not holds(screen, ink(node)):
            yield f"{node['text']!r} leaves the screen"
        ground = None if scrolls else ground_of(ancestors)
        if ground and meet(edges(ground), ink(node)) and not holds(edges(ground), ink(node)):
            yield f"{node['text']!r} leaves its {ground['name'] or ground['class']}"
        shown.append(node)
    for a, b in combinations(shown, 2):
        # A text drawn twice is its own shadow.
        if a["text"] != b["text"] and meet(ink(a), ink(b)):
            yield f"{a['text']!r} runs into {b['text']!r}"


def own_breaks(nodes, language):
    """In a language without blanks, a text that the width wraps may be cut inside a word, as in 请稍|后再试."""
    if language not in UNSPACED:
        return
    for node in nodes:
        if node["lines"] > node["text"].count("\n") + 1:
            yield f"{node['text']!r} wraps where it has no break of its own"
