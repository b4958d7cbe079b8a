"""Checks of text assets, so that a typing slip fails the build and not the game."""

import json
from pathlib import PurePosixPath
from xml.etree import ElementTree

from .errors import BakeError


def _unique_keys(pairs):
    members = {}
    for key, value in pairs:
        if key in members:
            raise BakeError(f'the key "{key}" appears twice')
        members[key] = value
    return members


def parse_json(text):
    return json.loads(text, object_pairs_hook=_unique_keys)


PARSERS = {".json": parse_json, **dict.fromkeys((".xml", ".plist", ".tmx", ".tsx"), ElementTree.fromstring)}


def check(path, text):
    if parse := PARSERS.get(PurePosixPath(path).suffix):
        parse(text)
