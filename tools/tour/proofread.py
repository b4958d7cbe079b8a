"""Finds texts that leave the screen or what they are written on, or run into one another."""

import re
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
# A text drawn at less than this share of the size of its siblings looks squeezed in beside them.
SHRUNK = 0.75
RUSSIAN_ONE_LETTER_PREPOSITIONS = ("в", "к", "с", "о", "у")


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


def in_front(nodes, front_dialog):
    """The nodes of the front dialog and those before it; whatever lies behind it is not read."""
    start = max((i for i, node in enumerate(nodes) if node["class"] in (front_dialog, *VEILS)), default=0)
    return nodes[start:]


def faults(nodes, front_dialog):
    """`nodes` is the driver's tree."""
    screen = edges(next(node for node in nodes if node["depth"] == 0))
    shown = []
    for node, ancestors in texts(in_front(nodes, front_dialog)):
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


def shrunk(nodes, front_dialog):
    """A text that its label shrinks far below the size it is set at, or far more than its siblings, as a long word
    among short ones on buttons alike. Siblings are the texts under one parent, or in parents of one class under one
    grandparent, whatever size each is set at: a label set smaller than its neighbours is still seen shrunk."""
    families = {}
    found = set()
    for node, ancestors in texts(in_front(nodes, front_dialog)):
        if node["shrink"] < SHRUNK and node["text"] not in found:
            found.add(node["text"])
            yield f"{node['text']!r} is drawn at {node['shrink']:.0%} of the size it is set at"
        if not ancestors:
            continue
        parent, grandparent = ancestors[-1], ancestors[-2] if len(ancestors) > 1 else None
        families.setdefault(("parent", id(parent)), []).append(node)
        if grandparent:
            families.setdefault(("cousin", id(grandparent), parent["class"]), []).append(node)
    for family in families.values():
        largest = max(family, key=lambda node: node["shrink"])
        for node in family:
            if node["shrink"] < SHRUNK * largest["shrink"] and node["text"] not in found:
                found.add(node["text"])
                share = node["shrink"] / largest["shrink"]
                yield f"{node['text']!r} is shrunk to {share:.0%} of the size of {largest['text']!r}"


def paragraphs(node):
    """Each paragraph of a text, which its own line feeds end, with the lines in which the width sets it."""
    lines = iter(node["lineTexts"])
    for paragraph in node["text"].split("\n"):
        taken = [next(lines, "")]
        while len("".join(taken)) < len(paragraph) and (line := next(lines, None)) is not None:
            taken.append(line)
        yield paragraph, taken


def lone_words(nodes):
    """A paragraph that the width wraps so that its last line is one word under several, as in "Réessaie plus |
    tard." or "…сохраняется | автоматически."."""
    for node in nodes:
        for paragraph, lines in paragraphs(node):
            last, rest = lines[-1].strip(), "".join(lines[:-1]).strip()
            if len(lines) < 2 or len(words(last)) > 1 or len(words(rest)) < 2:
                continue  # It fits one line, or ends on several words, or is two words on two lines.
            yield f"{node['text']!r} leaves {last!r} alone on its last line"


def words(line):
    """The words of a line, without the marks that stand apart from them, as the French "!" does."""
    return [word for word in re.split("[ \u00a0]+", line) if any(letter.isalnum() for letter in word)]


def bare_prepositions(nodes, language):
    """A Russian line that ends on a preposition of one letter, which belongs with the word after it: "…к | победам!"."""
    if language != "ru":
        return
    for node in nodes:
        for _, lines in paragraphs(node):
            for line in lines[:-1]:
                ending = words(line)[-1:]
                if ending and ending[0].lower() in RUSSIAN_ONE_LETTER_PREPOSITIONS:
                    yield f"{node['text']!r} ends the line {line.strip()!r} on its preposition"
