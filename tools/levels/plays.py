"""Plays levels in the real game, through `trundle-play`, and thinks up plays to try."""

import json
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from itertools import combinations

from sources import ROOT

PROGRAM = ROOT / "build/release/bin/trundle-play"
FAIL_REASONS = ("grey ball", "blast", "bomb in truck", "ball lost", "stuck")


def trial(label, source, moves, **conditions):
    return {"level": source, "bonus": label.startswith("boss/"), "moves": moves, **conditions}


def run(trials, jobs):
    """The result of each trial, in order."""

    def run_share(share):
        with tempfile.TemporaryDirectory() as folder:
            command = [PROGRAM, "--offline", "--data-dir", folder]
            lines = "".join(json.dumps(trial) + "\n" for trial in share)
            done = subprocess.run(command, input=lines, capture_output=True, text=True)
        if done.returncode:
            raise SystemExit(f"{PROGRAM.name} failed ({done.returncode}):\n{done.stderr[-2000:]}")
        return [json.loads(line) for line in done.stdout.splitlines()]

    size = max(4, min(60, len(trials) // (3 * jobs)))
    with ThreadPoolExecutor(jobs) as pool:
        shares = pool.map(run_share, [trials[start : start + size] for start in range(0, len(trials), size)])
        return [result for share in shares for result in share]


def top_to_bottom(source):
    """Every pin and press pin once, the highest first."""
    pins = [(f"pull {i}", pin) for i, pin in enumerate(source.get("p", []))]
    pins += [(f"press {i}", pin["p"]) for i, pin in enumerate(source.get("prsp", []))]
    return [move for move, pin in sorted(pins, key=lambda entry: -(entry[1]["h"][1] + entry[1]["t"][1]))]


def slips(source):
    """Mistakes that a player might make, the likeliest first."""
    win, every = source["win"], top_to_bottom(source)
    plays = [every]
    plays += [win[:i] + win[i + 1 :] for i in range(len(win) - 1)]
    plays += [win[:i] + [extra] + win[i:] for extra in every if extra not in win for i in (len(win) - 1, 0)]
    plays += [win[:i] + [win[j]] + win[i:j] + win[j + 1 :] for i, j in combinations(range(len(win)), 2)]
    return [list(play) for play in dict.fromkeys(map(tuple, plays)) if list(play) != win]
