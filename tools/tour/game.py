"""A running trundle-drive, and the things that a player does again and again."""

import json
import os
import subprocess
import tempfile
from dataclasses import dataclass
from itertools import cycle, islice, pairwise
from pathlib import Path

FRIDAY_NOON = 1799409600  # The race is on.
DAY = 24 * 60 * 60
FILM_FRAMES = 8

LOCALES = {"en": "en_US", "de": "de_DE", "ru": "ru_RU", "ja": "ja_JP", "fr": "fr_FR", "es": "es_ES", "pt": "pt_BR",
           "ko": "ko_KR", "zh": "zh_CN", "zh_TW": "zh_TW"}

# Nothing comes up unless a chapter asks for it.
NEVER = 9999
QUIET = {"first_interstitial": NEVER, "bonus_start_index": NEVER, "Stage_start_index": NEVER, "rate_interval": "",
         "lucky_draw_start_index": NEVER, "login_guide_interval": "", "Travel_entry": 0, "Champion_entry": 0,
         "Hoursrush_entry": 0}

# The buttons that lead out of a dialog without a video, in the order in which they are tried.
WAYS_ON = ("btn_plain", "btn_prize", "btn_no", "btn_continue", "btn_OK", "btn_close", "btn_ok", "FlatButton1")


def middle(node):
    x, y, width, height = node["box"]
    return x + width / 2, y + height / 2


class Lost(Exception):
    """The game refused a command."""


@dataclass(frozen=True)
class Phone:
    size: str = "750x1334"
    language: str = "en"

    def __str__(self):
        return f"{self.language}-{self.size}"


class Game:
    """One install of the game. `watcher(game, name)` is called for every screen that a chapter points out."""

    def __init__(self, program, phone, watcher, as_window=False):
        self.phone = phone
        self._program = program
        self._as_window = as_window
        self._watcher = watcher
        self._folder = tempfile.TemporaryDirectory(prefix="tour-")
        self._process = None
        self._codes = 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._quit()
        self._folder.cleanup()

    def _quit(self):
        if self._process:
            self._process.communicate()

    def write(self, name, value):
        """Puts a JSON file into the data folder."""
        path = Path(self._folder.name, name)
        path.parent.mkdir(exist_ok=True)
        path.write_text(json.dumps(value))
        return path

    def launch(self, time=FRIDAY_NOON, **config):
        self._quit()
        command = [self._program, "--data-dir", self._folder.name, "--size", self.phone.size, "--seed", "7",
                   "--time", str(time), "--config", self.write("tour.json", QUIET | config),
                   *(["--as-window"] if self._as_window else [])]
        environment = os.environ | {"LC_ALL": LOCALES[self.phone.language] + ".UTF-8", "TZ": "UTC"}
        self._process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL, env=environment, text=True)

    def ask(self, command):
        print(command, file=self._process.stdin, flush=True)
        return json.loads(self._process.stdout.readline() or '{"ok": false, "error": "the game has ended"}')

    def run(self, command):
        answer = self.ask(command)
        if not answer["ok"]:
            raise Lost(f"{command}: {answer['error']}; {self.ask('state')}")
        return answer

    def wait(self, seconds):
        self.run(f"wait {seconds}")

    def until(self, target):
        self.run(f'until "{target}"')

    def press(self, *targets):
        for target in targets:
            self.until(target)
            self.wait(0.8)
            self.run(f'tap "{target}"')

    def find(self, target):
        """The nodes of that name or class, from back to front."""
        return [node for node in self.run("tree")["nodes"] if target in (node["name"], node["class"])]

    def find_in(self, target):
        """The first child of each node of that class, for those that leave their size to their picture."""
        nodes = self.run("tree")["nodes"]
        return [child for node, child in pairwise(nodes) if node["class"] == target and child["depth"] > node["depth"]]

    def tap(self, node):
        self.run("tap %s %s" % middle(node))

    def front_dialog(self):
        return next(reversed(self.run("state")["dialogs"]), None)

    def see(self, name, after=1.2):
        self.wait(after)
        self._watcher(self, name)

    def film(self, name, step, frames=FILM_FRAMES):
        for frame in range(frames):
            self.see(f"{name}.{frame}", step)

    @property
    def codes(self):
        """The number of the last reward code."""
        return self._codes

    def redeem(self, kind, count):
        """Opens the dialog of a fresh reward code."""
        self._codes += 1
        self.write("server/codes.json", {f"TOUR{self._codes}": {"type": kind, "count": count}})
        self.run(f"link zozeduvid://b/TOUR{self._codes}")
        self.until("BonusConfirmDialog")

    def grant(self, kind, count):
        self.redeem(kind, count)
        self.press("btn_ok")
        self.wait(4)

    def start_at(self, level, coins=0, **config):
        self.launch(**config)
        self.wait(4)
        if coins:
            self.grant("COIN", coins)
        self.grant("PUZZLEINDEX", level)

    def lose(self):
        """Pulls the pins from the bottom up, which is seldom the way to win."""
        for rod in sorted(self.find_in("Pin"), key=lambda node: node["box"][1]):
            if self.run("state")["playState"] == 0:
                self.tap(rod)
                self.wait(0.3)

    def go_on(self, to=None):
        """Dismisses dialogs until the one named is in front, or else until a level takes input."""
        for _ in range(120):
            self.wait(0.5)
            state = self.run("state")
            front = next(reversed(state["dialogs"]), None)
            if front == to and (to or state.get("playState") == 0):
                return
            if front:
                nodes = self.run("tree")["nodes"]
                start = max(i for i, node in enumerate(nodes) if node["class"] == front)
                names = {node["name"] for node in nodes[start:]}
                if way := next((button for button in WAYS_ON if button in names), None):
                    self.ask(f"tap {way}")
        raise Lost(f"no way on to {to or 'a level'}: {state}")

    def build_until(self, dialog):
        """Goes round the city's buildings and buys all that they offer, until that dialog opens."""
        x, y = middle(self.find("City")[0])
        for index in islice(cycle(range(len(self.find("Building")))), 600):
            plot = middle(self.find("Building")[index])
            across = f"{2 * x - plot[0]} {2 * y - plot[1]}"  # Dragging there brings the plot to the middle.
            for step in (f"down {x} {y}", f"move {across}", f"up {across}"):
                self.run(f"finger 0 {step}")
                self.wait(0.2)
            left, bottom, width, height = self.find("Building")[index]["box"]
            self.run(f"tap {left + width / 2} {bottom + height * 0.7}")  # Its foot may be behind a neighbour.
            self.wait(0.5)
            if self.front_dialog():
                self.wait(0.5)
                while self.ask("tap btn_buy")["ok"]:
                    self.wait(0.7)
                self.ask(f"until {dialog} 7")
            if self.front_dialog() == dialog:
                return
            if self.front_dialog():
                self.press("FlatButton1")
                self.wait(6)
        raise Lost(f"the city never showed {dialog}")

    def win(self):
        self.run("solve")
        self.go_on()
        self.wait(1.5)
