"""Measures the game against its limits, on the X display that it is given. docs/performance.md has the method."""

import argparse
import json
import os
import pathlib
import statistics
import subprocess
import sys

import moments
import sharpness
import windows

# Far enough in for the rush and the journey to have their entries in the level. It is won by pulls alone.
LATE_LEVEL = 57
# The longest that a player may wait for a frame, in milliseconds, once the first has been shown.
WORST_GAP = 50
# Of a window stretched from a small size beside one launched at the larger size, over the same screen.
SHARP_STRETCH = 0.98
# The most that the physics of any level within the bounds may take in its heaviest tenth of a second, in milliseconds
# of processor time a step: what is left of a frame of 16.7 ms is the rest of the frame's work.
HEAVIEST_STEP = 12


def benchmarks(build, pattern):
    words = [build / "bin/trundle-bench", f"--benchmark_filter={pattern}", "--benchmark_format=json"]
    return json.loads(subprocess.run(words, stdout=subprocess.PIPE, check=True).stdout)["benchmarks"]


def benchmark(build, name):
    return benchmarks(build, f"^{name}/")[0]


# Each of these yields rows of (what, figure, whether it is within its limit or None where it has none).


def ratio(what, ours, theirs, most):
    return f"{what} (at most {most}x)", f"{ours:.3g} / {theirs:.3g} ms = {ours / theirs:.2f}x", ours <= most * theirs


def frame(build):
    few, many = (benchmark(build, f"LevelFrame/{balls}") for balls in (20, 200))
    for caches, ours, prefix in (("warm", "frameMs", str.lower), ("cold", "coldFrameMs", "cold{}".format)):
        for world in ("Born", "Settled"):
            what = f"200-ball frame / bare step, {world.lower()}, {caches}"
            yield ratio(what, many[ours], many[prefix(world) + "Ms"], 2)
    yield ("draw calls with 20 and 200 balls (equal, under 40)", f"{few['drawCalls']:.0f} and {many['drawCalls']:.0f}",
           few["drawCalls"] == many["drawCalls"] < 40)


def heavy(build):
    for level in benchmarks(build, "^(HeaviestBuiltInLevel|HeavyLevel)/"):
        if level.get("error_occurred"):
            yield f"{level['name']}: {level['error_message']}", "", False
            continue
        built_in = level["name"].startswith("HeaviestBuiltInLevel")
        what = f"the heaviest built-in level, {level['label']}" if built_in else f"at the bounds: {level['label']}"
        figure = f"{level['spellMs']:.1f} ms a step, {level['meanMs']:.1f} on average, {level['frameMs']:.1f} at most"
        yield f"{what} (at most {HEAVIEST_STEP} ms)", figure, level["spellMs"] <= HEAVIEST_STEP


def first_launch(what, ours, theirs, load, runnable):
    """The first launch's ratio to the bare window and its limit, and the line that says which limit held."""
    # The game launches on two threads, and software GL draws on threads of its own, so once other work wants more than
    # half of the processors the game's launch suffers more than the bare window's. The load average is late to see a
    # busy spell and slow to forget it, and a count of runnable threads misses those waiting for the disk, so either
    # may say busy. Both count the whole machine's threads, so the rule does too, also where the measurement itself is
    # held to some processors (the one-processor launches are started on one of them).
    processors = os.cpu_count()
    busy = max(load, runnable) > processors / 2
    yield ratio(what, ours, theirs, 2 if busy else 1.5)
    why = f"{'busy' if busy else 'quiet'}: load or runnable threads {'over' if busy else 'at most'} {processors / 2:g}"
    yield f"  {why}", f"load {load:.1f}, {runnable:.0f} others runnable, {processors} processors", None


def window(build):
    with windows.save_at(build, LATE_LEVEL) as save:
        times = windows.launch_times(build, save)
        level, result, percent = windows.play(build, save, LATE_LEVEL)
    yield from first_launch("first launch to first frame / bare window", times["first"], times["bare"], times["load"],
                            times["runnable"])
    yield ratio("later launch to first frame / bare window", times["later"], times["bare"], 2)
    bare = windows.bare_megabytes(build)
    yield ("peak memory in a level - bare window (at most 120 MB)", f"{level:.0f} - {bare:.0f} = {level - bare:.0f} MB",
           level - bare <= 120)
    yield "the same with the win and its result dialog", f"{result:.0f} - {bare:.0f} = {result - bare:.0f} MB", None
    yield "processor while minimised (under 1 %)", f"{percent:.2f} %", percent < 1


def pinned(build):
    runnable = windows.runnable_threads()
    first, bare, gaps, account, ran = windows.pinned_launches(build)
    yield from first_launch("one processor: first launch / bare window", first, bare, os.getloadavg()[0], runnable)
    gap = statistics.median(gaps)
    yield f"  worst gap after the first frame, median (at most {WORST_GAP} ms)", f"{gap:.0f} ms", gap <= WORST_GAP
    yield "  each launch's", ", ".join(f"{each:.0f}" for each in gaps), None
    yield "  the main thread in the worst of them", account, None
    yield "  the main thread's time on the processor in a frame, median", f"{ran:.0f} ms", None


def slow_disk(build):
    gap, account, flushed = windows.slow_disk_launch(build)
    yield f"first launch, flushes slowed to 300 ms: worst gap (at most {WORST_GAP} ms)", f"{gap:.0f} ms", gap <= WORST_GAP
    yield "  the main thread in that frame", account, None
    yield "  flushes on the main thread (none)", ", ".join(flushed) or "none", not flushed


def moments_(build):
    with moments.save(build) as save:
        worst, left_out, in_part, notes = moments.play(build, save)
        sharp = sharpness.after_stretch(build, save)
    _, size, frames = moments.STRETCH
    bare_across, _ = windows.bare_stretch(build, *size, frames)
    for moment, gap in worst.items():
        yield f"{moment} (at most {WORST_GAP} ms)", f"{gap:.0f} ms", gap <= WORST_GAP
        if moment == "launching into the level":
            yield "  the main thread in its longest frame", notes["launch"], None
        if moment == moments.STRETCH[0]:
            yield ("  the wait into its first frame, the game's and a bare window's", f"{notes['across']:.0f} and "
                   f"{bare_across:.0f} ms", None)
        yield f"  pictures left out (none)", f"{left_out[moment]}", left_out[moment] == 0
        if moment in in_part:
            yield f"  frames with its page in part (none)", f"{in_part[moment]}", in_part[moment] == 0
    for screen, (stretched, fresh) in sharp.items():
        yield (f"{screen} stretched, its sharpness / a fresh launch's (at least {SHARP_STRETCH})",
               f"{stretched:.2f} / {fresh:.2f} = {stretched / fresh:.3f}", stretched >= SHARP_STRETCH * fresh)


def long_play(build):
    play = benchmark(build, "LongPlay")
    early, late = play["earlyMB"], play["lateMB"]
    yield ("memory after 200 levels / after 20 (at most +5 %)",
           f"{late:.0f} / {early:.0f} MB = {100 * (late / early - 1):+.1f} %", late <= 1.05 * early)
    yield "most draw calls in play (under 40)", f"{play['levelDrawCalls']:.0f}", play["levelDrawCalls"] < 40
    for what, counter in (("draw calls", "DrawCalls"), ("MB", "MB")):
        places = ("level", "ending", "dialog", "city")
        yield f"most {what}", ", ".join(f"{place} {play[place + counter]:.0f}" for place in places), None
    screens = {name.removeprefix("drawCalls."): calls for name, calls in play.items() if name.startswith("drawCalls.")}
    most = sorted(screens, key=screens.get, reverse=True)[:3]
    yield "the screens with the most draw calls", ", ".join(f"{screen} {screens[screen]:.0f}" for screen in most), None
    earned = {name.removeprefix("earned."): coins for name, coins in play.items() if name.startswith("earned.")}
    yield ("coins in 200 levels without videos",
           f"{sum(earned.values()):.0f}: " + ", ".join(f"{way} {coins:.0f}" for way, coins in earned.items()), None)
    yield "bought with them", f"{play['skins']:.0f} skins, {play['upgrades']:.0f} building levels", None


GROUPS = {"frame": frame, "heavy": heavy, "window": window, "pinned": pinned, "slowdisk": slow_disk,
          "moments": moments_, "long": long_play}


def main():
    parser = argparse.ArgumentParser(prog="tests/measure", description=__doc__)
    parser.add_argument("groups", nargs="*", metavar="GROUP", help=f"{', '.join(GROUPS)} (default: all)")
    parser.add_argument("--build", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parents[2] / "build/release")
    options = parser.parse_args()
    if unknown := set(options.groups) - set(GROUPS):
        parser.error(f"no such group: {', '.join(unknown)}")

    missed = 0
    for name in options.groups or GROUPS:
        for what, figure, met in GROUPS[name](options.build):
            print(f"{ {True: 'met', False: 'MISSED', None: ''}[met]:8}{what:62}{figure}", flush=True)
            missed += met is False
    return 1 if missed else 0


sys.exit(main())
