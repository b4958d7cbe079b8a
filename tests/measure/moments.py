"""The moments at which a player waits for the game: each begins with a tap in the real window, and its figure is the
longest wait for a frame until the next tap."""

import contextlib
import json
import pathlib
import shutil
import subprocess
import tempfile
import time

import windows

# A coin gift is due after this level, and it is won by pulls alone. The lucky draw, due every ten levels from the 12th,
# is moved there, so that one win shows the whole of the result dialog's chain.
LEVEL = 56
CONFIG = {"lucky_draw_start_index": LEVEL}
# What a tap shows is there within this many frames of the game, which are at least 1/60 s each. The driver checks it
# at the same pace before the window is shown, so that the window's taps fall where the driver's did.
SHORT, LONG = 120, 300
# Turning to another of the skin shop's pages: its cards are counted frame by frame, as the driver draws them.
TAB = "turning to a tab of the skin shop"

# (moment, what is tapped, frames until the next tap). A target is a node's name or class, the frontmost of them, or a
# class and which of its nodes on screen counts, from the first drawn; ("pull", N) is the middle of the level's pin N.
TOUR = (
    ("opening the home menu", "btn_home", SHORT),
    ("closing the home menu", "node_tap", SHORT),
    ("opening the home menu", "btn_home", SHORT),
    ("opening the city", "btn_building", LONG),
    ("opening the city list", "btn_cityList", SHORT),
    ("the second city", ("CityListItem", 1), LONG),
    ("opening the city list", "btn_cityList", SHORT),
    ("the third city", ("CityListItem", 2), LONG),
    ("back from the city", "btn_back", LONG),
    ("opening the skin shop", "btn_theme", SHORT),
    *((TAB, tab, 60) for tab in ("tab_ball", "tab_pin", "tab_car", "tab_emoji", "tab_wall", "tab_bg")),
    ("closing the skin shop", "btn_back", SHORT),
    ("opening the travel diary", "TravelEntry", SHORT),
    ("a postcard", ("TravelCard", 0), SHORT),
    ("closing the postcard, and the diary with it", "btn_continue", SHORT),
    *(("pulling a pin", ("pull", pin), SHORT) for pin in range(3)),
    # The balls roll in, the result dialog comes, and its gift is offered.
    ("the win, its result dialog and gift", ("pull", 3), 600),
    ("taking the gift, the lucky draw coming", "btn_plain", LONG),
    ("spinning the lucky draw", "btn_run", 420),
    # The prize stays 1.7 s if it is coins and 0.7 s if a skin, then fades for 0.3 s, and the close button shows 0.5 s
    # later: 2.5 s at most. The window has no seed, so its prize may not be the driver's, and the wait fits either.
    ("taking its prize", "btn_prize", LONG),
    ("moving on to the next level", "btn_close", LONG),
)
# Last, for the window's taps would fall elsewhere after it: the window grows by half, as a maximise might, and its
# pictures take the finer levels that the larger screen samples while it goes on drawing. Its figure begins with the
# first frame at the new size.
STRETCH = ("the stretch, as pictures take their finer levels", (windows.WIDTH * 3 // 2, windows.HEIGHT * 3 // 2), LONG)


class Driver:
    """The game without a window, one command and answer at a time."""

    def __init__(self, build, folder, *options):
        words = [build / "bin/trundle-drive", "--data-dir", folder, "--config", pathlib.Path(folder, "config.json"),
                 *options]
        self.process = subprocess.Popen(words, text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.stdin.close()
        self.process.wait()

    def run(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def point(self, target):
        """The middle of the target, in design pixels, y up."""
        name, which = (target, -1) if isinstance(target, str) else target
        if name == "pull":
            pin = json.loads((windows.LEVELS / f"{LEVEL:03}.json").read_text())["p"][which]
            return windows.pin_middle(pin)
        nodes = [node for node in self.run("tree")["nodes"] if name in (node["name"], node["class"])]
        if not nodes or which >= len(nodes):
            raise RuntimeError(f"no {name} on screen, in {self.run('state')}")
        x, y, width, height = nodes[which]["box"]
        return round(x + width / 2), round(y + height / 2)


@contextlib.contextmanager
def save(build):
    """A data folder at the level, whose player has built the first house of the city and may travel to the second
    and the third."""
    with tempfile.TemporaryDirectory() as folder:
        codes = pathlib.Path(folder, "server/codes.json")
        codes.parent.mkdir()
        # A reward code that puts the player at the start of the level.
        codes.write_text(json.dumps({"JUMP": {"type": "PUZZLEINDEX", "count": LEVEL}}))
        pathlib.Path(folder, "config.json").write_text(json.dumps(CONFIG))
        with Driver(build, folder) as game:
            # The code is redeemed, which its dialog confirms.
            for command in ("until Pin", "link zozeduvid://b/JUMP", "wait 4", "tap btn_ok", "wait 4"):
                game.run(command)
            # The city shows nothing else until its first house is built, which its tutorial's finger points at.
            for command in ("tap btn_home", "wait 2", "tap btn_building", "until City", "wait 3"):
                game.run(command)
            game.run("tap {} {}".format(*game.point("SpineAnimation")))
            for command in ("wait 1", "tap btn_buy", "wait 4", "tap btn_back", "until GameScene", "wait 4"):
                game.run(command)
        codes.unlink()
        settings = pathlib.Path(folder, "UserDefaults.json")
        # The number of cities open beyond the first, which the player would have finished.
        settings.write_text(json.dumps(json.loads(settings.read_text()) | {"cityUnlocked": 2}))
        windows.expect_level(build, folder, LEVEL)
        yield folder


def partly_shown(game, tab, frames):
    """Of the frames that follow a tap on a tab of the skin shop, those in which its page showed some of its cards but
    not all of them."""
    kind = tab.removeprefix("tab_") + "_"
    counts = []
    for _ in range(frames):
        game.run(f"wait {1 / 60}")
        nodes = game.run("tree")["nodes"]
        counts.append(sum(node["class"] == "ThemeCard" and node["name"].startswith(kind) for node in nodes))
    return sum(0 < count < counts[-1] for count in counts)


def plan(build, folder):
    """Where each tap of the tour falls, how many pictures the frames of each moment left out, and in how many frames
    a page of the shop showed in part. The driver takes the tour on a copy of the save as the window would, and fails
    if a target is not on screen when its tap is due."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(folder, copy, dirs_exist_ok=True)
        with Driver(build, copy, "--as-window") as game:
            game.run(f"wait {windows.FRAMES_INTO_LEVEL / 60}")
            points, left_out, in_part = [], {"launching into the level": game.run("state")["leftOut"]}, {TAB: 0}
            for moment, target, frames in TOUR:
                points.append(game.point(target))
                before = game.run("state")["leftOut"]
                game.run("tap {} {}".format(*points[-1]))
                if moment == TAB:
                    in_part[TAB] += partly_shown(game, target, frames)
                else:
                    game.run(f"wait {frames / 60}")
                left_out[moment] = left_out.get(moment, 0) + game.run("state")["leftOut"] - before
            moment, size, frames = STRETCH
            before = game.run("state")["leftOut"]
            game.run("resize {} {}".format(*size))
            game.run(f"wait {frames / 60}")
            left_out[moment] = game.run("state")["leftOut"] - before
            return points, left_out, in_part, game.run("state")


def play(build, folder):
    """The worst wait for a frame in each moment, in milliseconds: the launch's after its first frame, and each tap's
    from the frame before it until the next tap; the pictures left out in each moment, and the frames with a page in
    part, as the driver drew them; and as notes, what the main thread did in the launch's longest frame, and the wait
    into the first frame after the stretch, which is left out of the stretch's figure: the window system and GL take
    it over the new size, and a bare window waits as long (docs/performance.md)."""
    points, left_out, in_part, expected = plan(build, folder)
    worst = {}
    with windows.game(build, folder, "--config", pathlib.Path(folder, "config.json")) as program:
        program.await_frames()
        first = program.shown[0]
        program.await_frames(windows.FRAMES_INTO_LEVEL)
        worst["launching into the level"] = program.worst_gap(first)
        launch = program.account_of_worst(first)
        for (moment, _, frames), (x, y) in zip(TOUR, points):
            windows.click(x, y)
            tapped = time.monotonic()
            program.await_frames(frames)
            worst[moment] = max(worst.get(moment, 0), program.worst_gap(tapped))
        moment, size, frames = STRETCH
        across, worst[moment] = program.stretch(*size, frames)
    windows.expect_level(build, folder, expected["classicIndex"] + 1)
    return worst, left_out, in_part, {"launch": launch, "across": across}
