"""The level packer: resources/levels/<package>/NNN.json into the built-in packages, and the same for the server."""

import base64
import hashlib
import json
from pathlib import Path

import msgpack

SOURCES = Path("resources/levels")
MAP_KEYS = ("c", "b", "p", "prsp", "bomb", "stab", "mag", "bp", "sz", "stp", "bbmin", "bbmax")
NOTE_KEYS = ("name", "machine", "win", "lose")  # For people and for the tests; the game never sees them.


def pack(value):
    return msgpack.packb(value, use_single_float=True)


def read_source(file):
    try:
        source = json.loads(file.read_text("utf-8"))
    except ValueError as error:
        raise ValueError(f"{file}: {error}") from None
    if unknown := set(source) - {*MAP_KEYS, *NOTE_KEYS}:
        raise ValueError(f"{file}: unknown keys {sorted(unknown)}")
    if not source.get("b"):
        raise ValueError(f"{file}: no balls")
    if any(len(curve["pts"]) % 3 != 1 or len(curve["pts"]) < 4 for curve in source.get("c", [])):
        raise ValueError(f"{file}: a curve needs 4, 7, 10... points")
    return source


def level_map(source):
    return {key: source[key] for key in MAP_KEYS if key in source}


def read_package(folder, first_id):
    """id -> source, in the order of play."""
    files = sorted((SOURCES / folder).glob("*.json"))
    for number, file in enumerate(files, 1):
        if file.stem != f"{number:03}":
            raise ValueError(f"{file}: expected {number:03}.json here")
    return {first_id + index: read_source(file) for index, file in enumerate(files)}


def bake_package(out, folder, package, levels):
    ids, cut = list(levels), package["cutSize"]
    chunks, offered = [], []
    for start in range(0, len(ids), cut):
        entries = {"index": pack({"p": ids[start : start + cut]})}
        entries.update({f"p{id}": pack(level_map(levels[id])) for id in ids[start : start + cut]})
        data = out.bundle().zip("chunk", entries).data
        digest = base64.b64encode(hashlib.md5(data).digest()).decode()
        name = f"{folder}/{hashlib.md5(digest.encode()).hexdigest()}"
        out.data(name, data)
        out.server.data(f"levels/{name}", data)
        chunks.append({"size": len(data), "md5": digest, "url": ""})
        offered.append({**chunks[-1], "url": f"levels/{name}"})

    meta = {"buildNum": package["buildNum"], "cutSize": cut, "versionTag": f"1.{package['buildNum']}"}
    out.data(f"{folder}/data.meta", pack({**meta, "resources": chunks, "download": chunks}))
    out.server.json(f"levels/{package['serverName']}.json", {**meta, "resources": offered})


def bake(out):
    plays = {}
    for folder, package in json.loads((SOURCES / "packages.json").read_text("utf-8")).items():
        levels = read_package(folder, package["firstId"])
        bake_package(out, folder, package, levels)
        plays.update({id: source.get("win", []) for id, source in levels.items()})
    out.server.json("levels/plays.json", plays)  # For the driver's `solve`. It stays off the player's device.
