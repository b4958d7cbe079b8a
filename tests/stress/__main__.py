"""Tries to break the game. docs/testing.md describes the trials."""

import argparse
import os
import pathlib
import sys
import tempfile
import time

import fuzzing
import trials
from bench import ROOT, Bench, Find

TRIALS = {
    "input": trials.random_input,
    "kills": trials.kills,
    "files": trials.damaged_files,
    "disk": trials.full_disk,
    "network": trials.bad_network,
    "threads": trials.threads,
    "readers": fuzzing.readers,
}


def main():
    parser = argparse.ArgumentParser(prog="tests/stress", description=__doc__)
    parser.add_argument("trials", nargs="*", metavar="TRIAL", help=f"{', '.join(TRIALS)} (default: all)")
    parser.add_argument("--long", action="store_true", help="the long form")
    parser.add_argument("--share", type=float, default=1, help="do this share of the long form")
    parser.add_argument("--seed", type=int, default=1, help="another one tries other things")
    parser.add_argument("--jobs", type=int, help="runs side by side (default: 2, and every processor in the long form)")
    parser.add_argument("--build", type=pathlib.Path, default=ROOT / "build/sanitize")
    options = parser.parse_args()
    if unknown := set(options.trials) - set(TRIALS):
        parser.error(f"no such trial: {', '.join(unknown)}")
    options.jobs = options.jobs or (os.cpu_count() if options.long else 2)

    finds = 0
    for name in options.trials or TRIALS:
        start = time.monotonic()
        with tempfile.TemporaryDirectory(prefix="trundle-stress-") as scratch:
            bench = Bench(name, pathlib.Path(scratch), options)
            try:
                summary = TRIALS[name](bench)
            except Find as find:
                bench.report(find)
                summary = "cut short"
        print(f"{name}: {summary}; {bench.finds} finds in {time.monotonic() - start:.0f} s", flush=True)
        finds += bench.finds
    return 1 if finds else 0


sys.exit(main())
