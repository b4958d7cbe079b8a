"""Runs the real baker on small source trees."""

import hashlib
import json
import plistlib
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
import zipfile
from pathlib import Path

from PIL import Image

BAKER = Path(__file__).resolve().parents[2] / "tools/bake"
LANGUAGES = ("en", "fr", "ru", "de", "pt", "ja", "es", "zh", "zh_TW", "ko")


def square(colour, side=10, margin=0):
    size = side + 2 * margin
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}">'
            f'<rect x="{margin}" y="{margin}" width="{side}" height="{side}" fill="{colour}"/></svg>')


def recipe(body):
    return "def bake(out):\n" + textwrap.indent(textwrap.dedent(body), "    ")


def table(key, english, **others):
    return json.dumps({key: {**{language: f"{language} {english}" for language in LANGUAGES}, "en": english, **others}})


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "build/release"
        self.assets = self.out / "assets"

    def bake(self, sources, succeeds=True):
        for name, text in sources.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)
        result = subprocess.run([sys.executable, BAKER, "--root", self.root, "--cache", self.root / "build/cache"],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stderr

    def test_sources_share_a_sheet_whose_frames_are_extruded_trimmed_and_meshed(self):
        inset = square("blue", 12, 6)
        self.bake({"resources/res/main.sheet/a/red.svg": square("red"),
                   "art/blue.py": recipe(f"out.sheet('res/main').add('blue.png', {inset!r}, mesh=True)")})
        frames = plistlib.loads((self.assets / "res/main.plist").read_bytes())["frames"]
        with Image.open(self.assets / "res/main.png") as texture:
            self.assertEqual(texture.info["density"], "2")
            for name, colour in (("a/red.png", (255, 0, 0, 255)), ("blue.png", (0, 0, 255, 255))):
                x, y, w, h = map(int, frames[name]["rect"].split())
                self.assertEqual(set(texture.crop((x - 4, y - 4, x + w + 4, y + h + 4)).getdata()), {colour})
        blue = frames["blue.png"]
        self.assertEqual((blue["sourceSize"], blue["trim"]), ("48 48", "12 12"))
        self.assertEqual((blue["vertices"], blue["triangles"]), ("12 12 36 12 36 36 12 36", "0 1 2 0 2 3"))

    def test_only_what_changed_is_made_again_and_stale_files_go(self):
        self.bake({"art/kit/shapes.py": f"A = {square('red')!r}\nB = {square('blue')!r}",
                   "resources/levels/1.json": "1", "resources/old/gone.xml": "<a/>",
                   "art/both.py": "from pathlib import Path\nfrom art.kit import shapes\n" + recipe("""
                       out.picture('a.png', shapes.A)
                       out.picture('b.png', shapes.B)
                       levels = sorted(Path('resources/levels').glob('*'))
                       out.text('levels.txt', ''.join(level.read_text() for level in levels))""")})
        unchanged = (self.assets / "a.png").stat().st_ino
        shutil.rmtree(self.root / "resources/old")
        self.bake({"art/kit/shapes.py": f"A = {square('red')!r}\nB = {square('lime')!r}"})
        self.assertEqual((self.assets / "a.png").stat().st_ino, unchanged)
        with Image.open(self.assets / "b.png") as changed:
            self.assertEqual(changed.getpixel((0, 0)), (0, 255, 0, 255))
        self.assertFalse((self.assets / "old").exists())

        self.bake({"resources/levels/2.json": "2"})
        self.assertEqual((self.assets / "levels.txt").read_text(), "12")
        (self.assets / "a.png").unlink()
        self.bake({})
        self.assertTrue((self.assets / "a.png").exists())

    def test_a_bundle_has_the_same_bytes_every_time_and_its_digest_is_at_hand(self):
        sources = {"art/event.py": recipe(f"""
            bundle = out.bundle()
            bundle.picture('card.webp', {square('red')!r})
            bundle.sheet('skin/ball').add('ball.png', {square('blue')!r})
            bundle.font('digits.fnt', {{'1': {square('red')!r}}})
            bundle.sound('pop.mp3', [0.0, 0.5, -0.5] * 2000)
            out.server.json('list.json', out.server.zip('event.zip', bundle).md5)""")}
        self.bake(sources)
        archive = self.out / "server-content/event.zip"
        first = archive.read_bytes()
        self.assertEqual(json.loads(archive.with_name("list.json").read_text()), hashlib.md5(first).hexdigest())
        with zipfile.ZipFile(archive) as reader:
            self.assertCountEqual(reader.namelist(),
                                  ["card.webp", "skin/ball.png", "skin/ball.plist", "digits.fnt", "digits.png",
                                   "pop.mp3"])
        shutil.rmtree(self.root / "build")
        self.bake({})
        self.assertEqual(archive.read_bytes(), first)

    def test_string_tables_are_merged_by_language(self):
        self.bake({"resources/i18n/shop.json": table("BUY", "Buy %d"),
                   "resources/i18n/city.json": table("CITY", "City"),
                   "resources/velko/i18n/rate.json": table("RATE", "Rate")})
        self.assertEqual(json.loads((self.assets / "i18n/zh_TW.json").read_text()),
                         {"BUY": "zh_TW Buy %d", "CITY": "zh_TW City"})
        self.assertEqual(json.loads((self.assets / "velko/i18n/en.json").read_text()), {"RATE": "Rate"})

    def test_blanks_where_a_line_must_not_end_are_baked_as_no_break_ones(self):
        self.bake({"resources/i18n/mail.json": table("MAIL", "Mail us by e-mail", ru="Пишите в почту и ждите",
                                                     fr="Écris-nous par e-mail", ja="メールで")})
        read = lambda language: json.loads((self.assets / f"i18n/{language}.json").read_text())["MAIL"]
        self.assertEqual(read("ru"), "Пишите в\u00a0почту и\u00a0ждите")
        self.assertEqual(read("en"), "Mail us by e-\u2060mail")
        self.assertEqual(read("fr"), "Écris-nous par e-\u2060mail")
        self.assertEqual(read("ja"), "メールで")

    def test_a_bad_source_fails_with_its_name(self):
        self.bake({"resources/taken.json": "{}", "resources/i18n/a.json": table("TAKEN", "One thing")})
        for name, text in {
            "resources/layout/open.xml": "<Node>",
            "resources/config/comma.json": "[1,]",
            "resources/res/torn.svg": "<svg",
            "resources/photo.png": "",
            "resources/i18n/short.json": '{"A": {"en": "A"}}',
            "resources/i18n/format.json": table("A", "%d coins", fr="%s pièces"),
            "resources/i18n/clash.json": table("TAKEN", "Another thing"),
            "resources/i18n/unspaced.json": table("B", "Level %d", zh="第%d关"),
            "resources/i18n/spaced.json": table("C", "Level %d", ja="レベル %d"),
            "art/raises.py": recipe("1 / 0"),
            "art/torn.py": recipe("out.picture('a.png', '<svg')"),
            "art/loud.py": recipe("out.sound('a.mp3', [0, 1.5])"),
            "art/escapes.py": recipe("out.text('../a.txt', '')"),
            "art/twice.py": recipe("out.json('taken.json', 1)"),
        }.items():
            with self.subTest(name):
                self.assertIn(name, self.bake({name: text}, succeeds=False))
            (self.root / name).unlink()


if __name__ == "__main__":
    unittest.main()
