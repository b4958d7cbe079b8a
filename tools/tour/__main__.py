"""A tour of every screen: `/usr/bin/python3 tools/tour COMMAND`. See docs/tour.md."""

import argparse
import re
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import proofread
import sheets
from chapters import CHAPTERS, motion, showcase
from game import FILM_FRAMES, LOCALES, Game, Lost, Phone

SIZES = ("750x1334", "750x1668", "1000x1334")
SHEET_COLUMNS = 6
SHEET_HEIGHT = 580  # Of each screenshot.


def walk(options, chapters, phones, camera=None):
    """Plays each chapter on each phone. Prints what is wrong, and answers the screenshots of each phone in order."""

    def play(visit):
        chapter, phone = visit
        shots, faults = [], []

        def watch(game, screen):
            nodes = game.run("tree")["nodes"]
            front = game.front_dialog()
            found = [*proofread.faults(nodes, front), *proofread.shrunk(nodes, front), *proofread.lone_words(nodes),
                     *proofread.own_breaks(nodes, phone.language), *proofread.bare_prepositions(nodes, phone.language)]
            found += [f"{name} is missing" for name in game.run("events")["missing"]]
            faults.extend(f"{screen}: {fault}" for fault in found)
            if camera:
                shots.append(camera / str(phone) / f"{screen}.png")
                game.run(f'shot "{shots[-1]}"')

        with Game(options.program, phone, watch, options.as_window) as game:
            try:
                chapter(game)
            except Lost as error:
                faults.append(f"{chapter.__name__}: {error}")
        return shots, faults

    visits = [(chapter, phone) for phone in phones for chapter in chapters if re.search(options.only, chapter.__name__)]
    shots, faults = defaultdict(list), defaultdict(list)
    with ThreadPoolExecutor(options.jobs) as pool:
        for (_, phone), (taken, found) in zip(visits, pool.map(play, visits)):
            shots[phone] += taken
            for fault in found:
                faults[fault].append(str(phone))
    for fault, where in faults.items():
        print(f"{fault} ({', '.join(where)})")
    options.failed = bool(faults)
    return shots


def phones(options, languages, sizes):
    return [Phone(size, language) for language in options.languages or languages for size in options.sizes or sizes]


def shoot(options):
    """contact sheets of all screens"""
    for phone, shots in walk(options, CHAPTERS, phones(options, ("en", "de", "ru", "ja"), SIZES), options.out).items():
        for page, first in enumerate(range(0, len(shots), 2 * SHEET_COLUMNS), 1):
            sheet = sheets.contact_sheet(shots[first:first + 2 * SHEET_COLUMNS], SHEET_COLUMNS, SHEET_HEIGHT)
            sheet.save(options.out / f"{phone}-{page}.png")


def film(options):
    """film strips of the main animations"""
    for phone, shots in walk(options, [motion], phones(options, ["en"], SIZES[:1]), options.out).items():
        for first in range(0, len(shots), FILM_FRAMES):
            sheet = sheets.contact_sheet(shots[first:first + FILM_FRAMES], FILM_FRAMES // 2, SHEET_HEIGHT)
            sheet.save(options.out / f"{phone}-{shots[first].name.split('.')[0]}.png")


def read(options):
    """proofread all screens in all languages, without drawing"""
    walk(options, CHAPTERS, phones(options, LOCALES, SIZES[:1]))


def strip(options):
    """docs/screenshots.jpg"""
    shots = walk(options, [showcase], [Phone()], options.out)[Phone()]
    if not options.failed:
        font = Path(options.program).parent / "../assets/fonts/Nunito-Black.ttf"
        sheets.store_strip(shots, font).save("docs/screenshots.jpg", quality=88, subsampling=0, optimize=True)


def main():
    commands = {command.__name__: command for command in (shoot, film, read, strip)}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("command", choices=commands, help="; ".join(f"{n}: {c.__doc__}" for n, c in commands.items()))
    parser.add_argument("--only", default="", metavar="REGEX", help="the chapters to play")
    parser.add_argument("--languages", nargs="+", choices=LOCALES)
    parser.add_argument("--sizes", nargs="+", metavar="WxH")
    parser.add_argument("--out", type=lambda path: Path(path).resolve(), default="build/tour")
    parser.add_argument("--program", default="build/release/bin/trundle-drive")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--as-window", action="store_true",
                        help="draw every frame as the window does, and shoot each as it was drawn")
    options = parser.parse_args()
    commands[options.command](options)
    return options.failed


sys.exit(main())
