"""Keeps the skins' art and catalogue in step with what the game assumes of them."""

import re
import sys
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT), str(ROOT / "tools")]
sys.dont_write_bytecode = True

from art.kit import RED, svg
from art.skins import balls, catalogue
from bake.pictures import rasterise

BALL_RADIUS = 48
DIRECTIONS = np.array([(np.cos(angle), np.sin(angle)) for angle in np.radians(range(0, 360, 5))]).T


def outlines():
    """id -> points, from the game's table."""
    rows = re.split(r"// (\d+): ", (ROOT / "game/level/objects/BallOutlines.cpp").read_text())[1:]
    return {int(number): np.array(re.findall(r"\{(-?\d+), (-?\d+)\}", row), int)
            for number, row in zip(rows[::2], rows[1::2])}


class SkinsTest(unittest.TestCase):
    def test_every_ball_reaches_as_far_as_its_outline_in_every_direction(self):
        table = outlines()
        self.assertEqual([*table, catalogue.BONUS_ID], list(balls.BALLS))
        for number, outline in table.items():
            picture = rasterise(svg(balls.SIDE, balls.SIDE, balls.BALLS[number].draw(RED), centred=True), 1)
            rows, columns = np.nonzero(np.asarray(picture.getchannel("A")) > 127)
            opaque = np.stack([columns - balls.SIDE / 2, balls.SIDE / 2 - rows], axis=1)
            reach = (outline @ DIRECTIONS).max(axis=0) if len(outline) else BALL_RADIUS
            with self.subTest(ball=number):
                self.assertLess(np.abs((opaque @ DIRECTIONS).max(axis=0) - reach).max(), 7)

    def test_every_skin_can_be_come_by_and_one_gift_is_pending_at_a_time(self):
        spans = []
        for kind, _, skins in catalogue.KINDS:
            offers = catalogue.terms(kind, list(skins))
            self.assertCountEqual(offers, list(skins)[1:None if kind == "emoji" else -1])
            spans += [(offer["level"], offer["unlockLevel"]) for offer in offers.values() if "price" not in offer]
        levels = [level for span in sorted(spans) for level in span]
        self.assertEqual(len(spans), len(catalogue.UNLOCKS))
        self.assertEqual(levels, sorted(levels))


if __name__ == "__main__":
    unittest.main()
