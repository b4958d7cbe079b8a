"""The level designer's bench: `/usr/bin/python3 tools/levels COMMAND`. See docs/levels.md."""

import argparse
import os
import re
import sys
from collections import Counter, defaultdict
from multiprocessing import Pool

sys.dont_write_bytecode = True
os.environ["OPENBLAS_NUM_THREADS"] = "1"

import checks
import plays
import preview
import sources
from machine import LEVELS, SCREEN

FIRST_WITH_A_LOSS = 4
FIRST_WITHOUT_LUCK = 10
LOSS_SEEDS = 4
LEAST_HEADROOM = 110  # The height of the title and buttons.


def chosen(options):
    """The levels whose label, name or machine matches."""
    return {
        label: source
        for label, source in sources.read_all().items()
        if any(re.search(options.levels, text) for text in (label, source["name"], source["machine"]))
    }


def compose(title):
    return LEVELS[title].to_source()


def build(options):
    """Write the level files from the designs."""
    from designs.order import ORDER

    old = sources.read_all()
    titles = {f"{package}/{number:03}": title for package in ORDER for number, title in enumerate(ORDER[package], 1)}
    with Pool(options.jobs) as pool:
        new = dict(zip(titles, pool.map(compose, titles.values())))
    old_by_name = {source["name"]: source for source in old.values()}
    for label, source in new.items():
        known = old_by_name.get(source["name"], {})
        if "lose" in known and sources.level_map(known) == sources.level_map(source):
            source["lose"] = known["lose"]
        sources.write(label, source)
    changed = [label for label in new if sources.level_map(new[label]) != sources.level_map(old.get(label, {}))]
    sources.raise_build_numbers({label.split("/")[0] for label in changed})
    print(f"{len(changed)} of {len(new)} levels changed")
    return check(options)


def check(options):
    """Look for faults that show without playing."""
    faults = list(checks.faults(chosen(options)))
    print("\n".join(faults) or "no faults")
    return bool(faults)


def lose(options):
    """Record a plausible losing play for each level that needs one."""
    levels = {
        label: source
        for label, source in chosen(options).items()
        if "lose" not in source and not label.startswith("boss/")
        if not label.startswith("classic/") or int(label[-3:]) >= FIRST_WITH_A_LOSS
    }
    untried = {label: plays.slips(source) for label, source in levels.items()}
    while attempts := {
        label: slips.pop(0) for label, slips in untried.items() if slips and "lose" not in levels[label]
    }:
        trials = [
            plays.trial(label, levels[label], moves, seed=seed)
            for label, moves in attempts.items()
            for seed in range(LOSS_SEEDS)
        ]
        results = iter(plays.run(trials, options.jobs))
        for label, moves in attempts.items():
            endings = {(result["outcome"], result["moves"]) for result in (next(results) for _ in range(LOSS_SEEDS))}
            outcome, made = max(endings)
            if outcome in plays.FAIL_REASONS and all(other == outcome for other, _ in endings):
                levels[label]["lose"] = {"moves": moves[:made], "reason": outcome}
                sources.write(label, levels[label])
    unbeaten = [f"{label} ({source['name']})" for label, source in levels.items() if "lose" not in source]
    print("no sure way to lose:", ", ".join(unbeaten) or "none")
    return bool(unbeaten)


def sweep(options):
    """Play the winning plays under many seeds, skins and paces, and name the levels that lose."""
    levels = chosen(options)
    seeds = range(options.first_seed, options.first_seed + options.seeds)
    runs = [(label, seed) for label in levels for seed in seeds]
    trials = [
        plays.trial(label, levels[label], levels[label]["win"], seed=seed, dress=True, linger=seed % 2 * 2)
        for label, seed in runs
    ]
    losses = defaultdict(list)
    for (label, seed), result in zip(runs, plays.run(trials, options.jobs)):
        if result["outcome"] != "won":
            losses[label].append({**result, "seed": seed})

    for label, lost in losses.items():
        how = Counter(f"{result['outcome']} after move {result['moves']}" for result in lost)
        first = lost[0]
        print(
            f"{label} ({levels[label]['name']}) wins {1 - len(lost) / len(seeds):.0%}:",
            dict(how),
            f"seed {first['seed']}, ball {first['ballSkin']}",
        )
    if losses and options.picture:
        pictures = [
            preview.draw_level(sources.short(label), {**levels[label], "bomb": lost[0]["bombs"]}, lost[0]["balls"])
            for label, lost in losses.items()
        ]
        preview.save_sheet(options.picture, pictures, min(8, len(pictures)), 300)
    share = 1 - sum(map(len, losses.values())) / len(runs)
    print(f"{share:.2%} of {len(runs)} plays won")
    return share < 0.99 or any(len(lost) > len(seeds) / 10 for lost in losses.values())


def luck(options):
    """Count the levels that fall to pulling every pin at once, or from top to bottom."""
    levels = {
        label: source
        for label, source in chosen(options).items()
        if label.startswith("challenge/") or label.startswith("classic/") and int(label[-3:]) >= FIRST_WITHOUT_LUCK
    }
    runs = [(label, rush, seed) for label in levels for rush in (True, False) for seed in range(options.seeds)]
    trials = [
        plays.trial(label, levels[label], plays.top_to_bottom(levels[label]), seed=seed, rush=rush)
        for label, rush, seed in runs
    ]
    won = {
        (label, rush)
        for (label, rush, _), result in zip(runs, plays.run(trials, options.jobs))
        if result["outcome"] == "won"
    }

    too_easy = False
    for package, allowed in (("classic", 1 / 3), ("challenge", 0)):
        labels = [label for label in levels if label.startswith(package)]
        for way, rushes in (("at once", [True]), ("top to bottom", [False]), ("either way", [True, False])):
            fallen = [label[-3:] for label in labels if any((label, rush) in won for rush in rushes)]
            print(f"{package}, {way}: {len(fallen)} of {len(labels)}", *fallen)
            too_easy |= len(fallen) > allowed * len(labels)
    return too_easy


def view(options):
    """Name the long levels whose view comes to rest with balls behind the title."""
    levels = {label: source for label, source in chosen(options).items() if source["sz"][1] > SCREEN[1]}
    runs = [(label, made) for label in levels for made in range(1, len(levels[label]["win"]))] * options.seeds
    trials = [
        plays.trial(label, levels[label], levels[label]["win"][:made], seed=seed)
        for seed, (label, made) in enumerate(runs)
    ]
    faults = [
        f"{label} ({levels[label]['name']}): {result['headroom']:.0f} from the top after move {made}"
        for (label, made), result in zip(runs, plays.run(trials, options.jobs))
        if result["headroom"] < LEAST_HEADROOM
    ]
    print("\n".join(faults) or "the balls stay in view")
    return bool(faults)


def sheet(options):
    """Draw a contact sheet."""
    pictures = [preview.draw_level(sources.short(label), source) for label, source in chosen(options).items()]
    preview.save_sheet(options.picture, pictures, options.columns, options.width)


def main():
    parser = argparse.ArgumentParser(prog="tools/levels", description=__doc__)
    commands = parser.add_subparsers(required=True)
    for command in (build, check, lose, sweep, luck, view, sheet):
        sub = commands.add_parser(command.__name__, help=command.__doc__)
        sub.set_defaults(run=command)
        sub.add_argument("levels", nargs="?", default="", help='a pattern, such as "classic/01" or "teapot"')
        sub.add_argument("--jobs", type=int, default=min(6, os.cpu_count()))
        if command in (sweep, luck, view):
            sub.add_argument("--seeds", type=int, default=20 if command is sweep else 3)
        if command is sweep:
            sub.add_argument("--first-seed", type=int, default=1000)
            sub.add_argument("--picture", help="a PNG of where the losing plays left the balls")
        if command is sheet:
            sub.add_argument("--picture", required=True)
            sub.add_argument("--columns", type=int, default=8)
            sub.add_argument("--width", type=int, default=240, help="of one level, in pixels")
    options = parser.parse_args()
    return options.run(options)


sys.exit(main())
