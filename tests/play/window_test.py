"""Plays the first level in a real window with a real mouse pointer. Needs an X display: window_test.py TRUNDLE"""

import contextlib
import json
import os
import pathlib
import sqlite3
import subprocess
import sys
import tempfile
import unittest

GAME = sys.argv.pop()
LEVEL = json.loads((pathlib.Path(__file__).parents[2] / "resources/levels/classic/001.json").read_text())
DESIGN_WIDTH, DESIGN_HEIGHT = 750, 1334


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True, timeout=120).stdout


def levels_won(folder):
    """Reads beside the game, which its commits never wait for; a read that would have to wait counts as none."""
    with contextlib.suppress(sqlite3.DatabaseError):
        with contextlib.closing(sqlite3.connect(f"file:{folder}/game.db?mode=ro", uri=True, timeout=0)) as database:
            return dict(database.execute("SELECT k, v FROM settings")).get("pIdx", 0)
    return 0


class WindowTest(unittest.TestCase):
    def test_the_mouse_wins_the_first_level_in_a_stretched_window(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        # The graphics driver leaks a little and is unloaded before the leak check could tell whose memory it was.
        environment = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="x11", ASAN_OPTIONS="detect_leaks=0")
        game = self.enterContext(
            subprocess.Popen([GAME, "--data-dir", folder, "--size", "375x667"], env=environment, stdout=subprocess.PIPE))
        self.addCleanup(game.kill)
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Trundle$").strip()

        # Wider than the picture, which then stands between two bars.
        width, height = 600, 480
        xdotool("windowsize", "--sync", window, width, height)
        scale = height / DESIGN_HEIGHT
        while levels_won(folder) == 0:
            self.assertIsNone(game.poll(), "the game has ended")
            for pin in LEVEL["p"]:
                x, y = ((head + tail) / 2 for head, tail in zip(pin["h"], pin["t"]))
                pixel = round(width / 2 + (x - DESIGN_WIDTH / 2) * scale), round(height - y * scale)
                xdotool("mousemove", "--window", window, *pixel, "click", 1)

        game.terminate()
        self.assertEqual(game.wait(), 0)
        self.assertEqual(game.stdout.read(), b"")


if __name__ == "__main__":
    unittest.main()
