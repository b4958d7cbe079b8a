"""Keeps the baked assets and the names in the code in step, and the sounds in one mix."""

import json
import os
import plistlib
import re
import struct
import subprocess
import sys
import unittest
import zipfile
from io import BytesIO
from itertools import combinations
from pathlib import Path, PurePath
from xml.etree import ElementTree

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from art.sound.synth import loudness

BUILD = Path(os.environ.get("TRUNDLE_BUILD_DIR", ROOT / "build/release"))


def read_assets():
    """name -> bytes, with those of the timed events' bundles."""
    files = {str(path.relative_to(BUILD / "assets")): path.read_bytes()
             for path in (BUILD / "assets").rglob("*") if path.is_file()}
    for bundle in map(zipfile.ZipFile, (BUILD / "server-content/activity").glob("*.zip")):
        files = {name: bundle.read(name) for name in bundle.namelist()} | files
    return files


def matching(pattern):
    return {name: data for name, data in FILES.items() if re.fullmatch(pattern, name)}


FILES = read_assets()
FRAMES = {frame for sheet in matching(r"(?!particle/).*\.plist").values() for frame in plistlib.loads(sheet)["frames"]}
ELEMENTS = [element for layout in matching(r".*\.xml").values() for element in ElementTree.fromstring(layout).iter()]
CODE = "\n".join(line for folder in ("Velko", "game", "host") for path in (ROOT / folder).rglob("*")
                 if path.suffix in (".h", ".cpp") for line in path.read_text().splitlines()
                 if not line.lstrip().startswith(("//", "#include")))
LITERALS = {*re.findall(r'"((?:[^"\\\n]|\\.)*)"', CODE), *(value for e in ELEMENTS for value in e.attrib.values())}


def named(pattern):
    return set(re.findall(pattern, CODE))


class NamesTest(unittest.TestCase):
    maxDiff = None

    def assertAllIn(self, wanted, present):
        self.assertTrue(wanted)
        self.assertEqual(sorted(wanted - present), [])

    def test_every_path_is_a_file_or_a_frame(self):
        paths = {text for text in LITERALS if re.fullmatch(r"\w+/[\w/-]+\.(png|jpg|json|xml|plist|mp3|fnt)", text)}
        self.assertAllIn(paths, FILES.keys() | FRAMES)

    def test_every_text_key_is_in_a_table(self):
        tables = [*matching(r".*i18n/en\.json").values(), (ROOT / "resources/_mini_event/strings.json").read_bytes()]
        in_layouts = {e.get(name) for e in ELEMENTS for name in ("text", "label2Text", "placeHolderText")
                      if e.get(name) and "$" not in e.get(name) and not e.get("verbatim")}
        self.assertAllIn(named(r'L_(?:STR|FMT)\(\s*"([^"]*)"') | in_layouts,
                         {key for table in tables for key in json.loads(table)})

    def test_every_id_is_in_a_layout(self):
        self.assertAllIn(named(r'(?:findChildById(?:<[\w:]+>)?|onClick)\([^,"]*,\s*"([^"]*)"'),
                         {e.get("id") for e in ELEMENTS} | named(r'setName\("([^"]*)"'))

    def test_every_animation_is_in_a_skeleton(self):
        skeletons = [json.loads(FILES[name.removesuffix("atlas") + "json"]) for name in matching(r".*\.atlas")]
        in_layouts = {e.get("name") for e in ELEMENTS if e.tag in ("Animation", "SpineAction")}
        self.assertAllIn(named(r'(?:(?:set|add)Animation\(\w+, |playOnce\w*\([^"\n]*)"([^"]*)"') | in_layouts,
                         {name for skeleton in skeletons for name in skeleton["animations"]})

    def test_nothing_is_baked_that_nobody_names(self):
        """Names are often put together, so a file counts as named when its stem, less numbers, kinds and states, is."""
        data = b" ".join(matching(r"res/building/.*\.json").values()).decode()
        stock = (ROOT / "docs/widget-library.md").read_text()  # It offers pictures that no layout has taken up.
        words = " ".join([*LITERALS, data, stock])
        assets = {*matching(r".*\.(png|jpg|xml|plist|mp3|atlas)"), *FRAMES}
        companions = {re.sub(r"plist$|atlas$", "png", name) for name in assets if not name.endswith("png")}
        endings = r"(_?\d+|_(bg|ball|pin|car|emoji|wall)|_(nor|click|disable|on|off)|End)+$"
        stem = lambda name: re.sub(endings, "", PurePath(name).stem)
        self.assertEqual(sorted(name for name in assets - companions if stem(name) not in words), [])


class StringTablesTest(unittest.TestCase):
    LANGUAGES = ("en", "fr", "ru", "de", "pt", "ja", "es", "zh", "zh_TW", "ko")

    @staticmethod
    def tables(language):
        """folder -> key -> text: the framework's, the game's and the mini event's tables."""
        mini = json.loads((ROOT / "resources/_mini_event/strings.json").read_text("utf-8"))
        return {"velko/i18n": json.loads(FILES[f"velko/i18n/{language}.json"]),
                "i18n": json.loads(FILES[f"i18n/{language}.json"]),
                "mini event": {key: texts[language] for key, texts in mini.items()}}

    def test_each_key_is_in_one_table(self):
        # All tables merge into one lookup, where the later one wins: a second copy hides the first one's texts.
        tables = self.tables("en")
        for (a, first), (b, second) in combinations(tables.items(), 2):
            with self.subTest(f"{a} and {b}"):
                self.assertEqual(sorted(first.keys() & second.keys()), [])

    def test_french_has_a_no_break_space_before_high_punctuation(self):
        for folder, table in self.tables("fr").items():
            bare = {key: text for key, text in table.items() if re.search(r"(?<![\u00a0\u202f])[!?:]", text)}
            self.assertEqual(bare, {}, folder)

    def test_every_postcard_place_is_in_every_table(self):
        archives = [zipfile.ZipFile(path) for path in sorted((BUILD / "server-content/event").glob("*.zip"))]
        places = [json.loads(archive.read("config.json"))["location"] for archive in archives]
        self.assertTrue(places)
        for language in self.LANGUAGES:
            table = self.tables(language)["i18n"]
            with self.subTest(language):
                self.assertEqual([place for place in places if place not in table], [])
                # The card shows what stands before the comma large, and what follows it small.
                self.assertEqual({place: table[place] for place in places
                                  if table.get(place, place).count(",") != place.count(",")}, {})


class SoundsTest(unittest.TestCase):
    def test_as_encoded_none_clips_and_each_is_as_loud_as_its_kind(self):
        # The pattern, the seconds over which it is measured, and its least and greatest loudness in dB.
        kinds = ((r"sfx/\w*bg\.mp3", 3, -27, -23), (r"sfx/pop_(meet|target)/.*", 0.1, -30, -25),
                 (r"sfx/.*", 0.1, -28, -15))
        for name, mp3 in matching(r".*\.mp3").items():
            window, least, greatest = next(kind[1:] for kind in kinds if re.fullmatch(kind[0], name))
            wave = subprocess.run(["lame", "--silent", "--decode", "--mp3input", "-", "-"], input=mp3,
                                  capture_output=True, check=True).stdout
            samples = np.frombuffer(wave, "<i2", offset=44).reshape(-1, wave[22]) / 32768
            with self.subTest(name):
                self.assertLess(np.abs(samples).max(), 0.9)
                self.assertTrue(least <= (level := loudness(samples, window)) <= greatest, level)


class PicturesTest(unittest.TestCase):
    def test_none_is_so_large_that_its_upload_stutters(self):
        # Software GL clears a texture's storage in one call, mipmaps included, which a frame cannot share out. Nearly
        # all of that is page faults of memory that the game touches for the first time, a few microseconds for each
        # 4 KB page: 4.6 million texels are some 20 ms, and a sheet or a map that would pass it is cut in parts.
        most = 4_600_000
        sizes = {name: struct.unpack(">II", png[16:24]) for name, png in matching(r".*\.png").items()}
        self.assertEqual({name: size for name, size in sizes.items() if size[0] * size[1] > most}, {})


    def test_a_toast_hides_what_lies_behind_it(self):
        # A toast comes up over buttons and their texts, which must not show through it in any language.
        sheet = plistlib.loads(FILES["res/main.plist"])["frames"]
        x, y, width, height = map(int, sheet["toast_bg.png"]["rect"].split())
        with Image.open(BytesIO(FILES["res/main.png"])) as texture:
            alpha = np.asarray(texture.convert("RGBA"))[y : y + height, x : x + width, 3]
        corner = int(texture.info.get("density", 1)) * 12  # Its rounded corners are left out.
        self.assertEqual(alpha[corner:-corner].min(), 255)
        self.assertEqual(alpha[:, corner:-corner].min(), 255)

if __name__ == "__main__":
    unittest.main()
