"""The recipe for resources/, where every file stands for the asset of the same path."""

import re
from collections import defaultdict
from pathlib import Path

from . import strings, texts
from .errors import BakeError, blame

FOLDER = Path("resources")
TEXT_SUFFIXES = {*texts.PARSERS, ".atlas", ".fnt", ".txt", ".html"}


def sources(folder):
    """Levels, and whatever has a name that starts with an underscore, are there for recipes to read."""
    for path in sorted(folder.iterdir()):
        if not path.name.startswith(("_", ".")) and path != FOLDER / "levels":
            yield from sources(path) if path.is_dir() else [path]


def bake_svg(out, path, svg):
    texts.PARSERS[".xml"](svg)
    name = path.removesuffix(".svg")
    if not name.endswith((".jpg", ".webp")):
        name += ".png"
    sheet, in_sheet, frame = name.partition(".sheet/")
    if in_sheet:
        out.sheet(sheet).add(frame, svg, mesh='data-mesh="1"' in svg)
    else:
        density = re.search(r'data-density="([\d.]+)"', svg)
        out.picture(name, svg, density=density and float(density[1]))


def bake(out):
    tables = defaultdict(dict)
    for file in sources(FOLDER) if FOLDER.is_dir() else []:
        path = file.relative_to(FOLDER)
        with blame(file):
            if file.suffix == ".svg":
                bake_svg(out, path.as_posix(), file.read_text("utf-8"))
            elif file.parent.name == "i18n":
                strings.merge(tables[path.parent.as_posix()], texts.parse_json(file.read_text("utf-8")))
            elif file.suffix in TEXT_SUFFIXES:
                out.text(path.as_posix(), file.read_text("utf-8"))
            else:
                raise BakeError("not a kind of source that the baker knows")
    for folder, table in tables.items():
        out.strings(folder, table)
