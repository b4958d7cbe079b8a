"""The level files under resources/levels/."""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDER = ROOT / "resources/levels"
PACKAGES = ("classic", "boss", "stage", "challenge")
NOTES = ("name", "machine", "win", "lose")


def read_all():
    """label, such as "classic/007" -> source."""
    files = [file for package in PACKAGES for file in sorted((FOLDER / package).glob("*.json"))]
    return {f"{file.parent.name}/{file.stem}": json.loads(file.read_text()) for file in files}


def short(label):
    """For captions: "7" for a classic level, and "B7", "S7" or "C7" for one of the other packages."""
    package, number = label.split("/")
    return ("" if package == "classic" else package[0].upper()) + str(int(number))


def to_text(source):
    """A line for each key, or for each record of a list."""

    def value(item):
        if isinstance(item, list) and isinstance(item[0], dict):
            return "[\n" + ",\n".join("    " + json.dumps(record, separators=(",", ":")) for record in item) + "\n  ]"
        return json.dumps(item)

    return "{\n" + ",\n".join(f'  "{key}": {value(item)}' for key, item in source.items()) + "\n}\n"


def write(label, source):
    file = FOLDER / f"{label}.json"
    file.parent.mkdir(exist_ok=True)
    file.write_text(to_text(source))


def level_map(source):
    return {key: value for key, value in source.items() if key not in NOTES}


def raise_build_numbers(packages):
    """A player's downloaded copy of a package gives way only to a higher build."""
    file = FOLDER / "packages.json"
    settings = json.loads(file.read_text())
    for package in packages:
        settings[package]["buildNum"] += 1
    file.write_text(to_text(settings))
