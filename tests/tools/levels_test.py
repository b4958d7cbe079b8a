"""What the built-in levels must look like. That they can be won is proved by tests/game/level/BuiltInLevelsTest.cpp."""

import sys
import unittest
from pathlib import Path
from statistics import mean

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/levels"))

import checks
import sources

LEVELS = sources.read_all()
CLASSIC = [source for label, source in LEVELS.items() if label.startswith("classic/")]


class BuiltInLevels(unittest.TestCase):
    def test_nothing_is_hidden_crowded_or_repeated(self):
        self.assertEqual(list(checks.faults(LEVELS)), [])
        self.assertGreaterEqual(len({source["machine"] for source in CLASSIC}), 40)

    def test_the_checks_notice_faults(self):
        level = CLASSIC[0]
        pin = level["p"][0]
        for expected, change in (
            ("hidden", {"p": [{"h": [30, 1000], "t": [300, 1000]}]}),
            ("too near", {"p": [pin, pin]}),
            ("truck", {"bp": [600, 216]}),
            ("inside a wall", {"bomb": [level["c"][0]["pts"][3]]}),
            # A long level starts with its foot in view, and there these rows lie under the title and the buttons.
            ("under the title", {"sz": [750, 1700], "p": [{"h": [300, 1250], "t": [450, 1250]}]}),
            ("under the title", {"sz": [750, 1700], "bomb": [[375, 1160]]}),
            ("under the title", {"sz": [750, 1700], "mag": [{"p": {"h": [560, 1100], "t": [560, 1200]}, "r": True}]}),
        ):
            self.assertIn(expected, " ".join(checks.faults_of_level({**level, **change})))

    def test_ideas_arrive_in_their_order(self):
        ideas = (
            (2, lambda source: not all(group["color"] for group in source["b"])),
            (7, lambda source: "bomb" in source),
            (17, lambda source: "stab" in source),
            (22, lambda source: source["sz"][1] > 1334),
            (27, lambda source: "prsp" in source),
            (36, lambda source: "mag" in source),
            (45, lambda source: "stp" in source),
        )
        for number, has_it in ideas:
            self.assertEqual(next(n for n, source in enumerate(CLASSIC, 1) if has_it(source)), number)

    def test_one_trick_does_not_take_over(self):
        self.assertLessEqual(sum(len(source.get("bomb", [])) > 1 for source in CLASSIC), len(CLASSIC) / 3)

    def test_challenges_take_more_moves_than_any_twenty_classic_levels(self):
        def moves(levels):
            return mean(len(source["win"]) for source in levels)

        challenges = [source for label, source in LEVELS.items() if label.startswith("challenge/")]
        self.assertGreater(moves(challenges), max(moves(CLASSIC[i : i + 20]) for i in range(len(CLASSIC) - 19)) + 1)

    def test_the_tutorial_finger_shows_the_winning_play(self):
        for source in CLASSIC[:3]:
            self.assertEqual(source["win"], [f"pull {i}" for i in range(len(source["p"]))])

    def test_a_bonus_level_is_a_shower(self):
        for label, source in LEVELS.items():
            if label.startswith("boss/"):
                balls = sum(group["n"] * (10 if group["min"] >= 40 else 1) for group in source["b"])
                self.assertTrue(150 <= balls <= 250, f"{label} has {balls} balls")


if __name__ == "__main__":
    unittest.main()
