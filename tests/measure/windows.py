"""The game's real window beside a bare one, on an X display."""

import contextlib
import json
import os
import pathlib
import shutil
import statistics
import subprocess
import tempfile
import threading
import time

WIDTH, HEIGHT = 750, 1334
LAUNCHES = 31
# A frame is at least 1/60 s of the game's time, however slow the machine.
FRAMES_INTO_LEVEL = 360
FRAMES_A_MOVE = 240
FRAMES_INTO_RESULT = 480
LEVELS = pathlib.Path(__file__).resolve().parents[2] / "resources/levels/classic"
WATCH_SECONDS = 5


class Program:
    """A running window, whose frames the probe reports."""

    def __init__(self, build, *words):
        environment = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", LC_ALL="C",
                           LD_PRELOAD=str(build / "lib/libframe-probe.so"))
        self.started = time.monotonic()
        self.process = subprocess.Popen([build / "bin" / words[0], *map(str, words[1:])], env=environment,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.account = pathlib.Path(f"/proc/{self.process.pid}")
        # Every frame's time, as the probe wrote it; read as it comes, so that no frame waits on a full pipe.
        self.frames = []
        self.seen = 0
        self.changed = threading.Condition()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()
        self.reader.join()
        self.process.stdout.close()

    def read(self):
        for line in self.process.stdout:
            with self.changed:
                self.frames.append(float(line))
                self.changed.notify_all()
        with self.changed:
            self.frames.append(None)
            self.changed.notify_all()

    def await_frames(self, count=1):
        """Milliseconds from the launch to the last of them."""
        with self.changed:
            self.changed.wait_for(lambda: len(self.frames) >= self.seen + count or None in self.frames)
            if None in self.frames[: self.seen + count]:
                raise RuntimeError(f"{self.process.args[0]} has ended")
            self.seen += count
            return 1000 * (self.frames[self.seen - 1] - self.started)

    def worst_gap(self, since):
        """The longest milliseconds between two of the frames seen, from the one numbered `since` on."""
        with self.changed:
            times = self.frames[max(since, 0) : self.seen]
        return max((1000 * (later - earlier) for earlier, later in zip(times, times[1:])), default=0)

    def peak_megabytes(self):
        return int((self.account / "status").read_text().split("VmHWM:")[1].split()[0]) * 1024 / 1e6

    def processor_percent(self):
        """Of one processor, by all threads together, over the next few seconds."""

        def busy_seconds():
            return sum(int(task.read_text().split()[0]) for task in self.account.glob("task/*/schedstat")) / 1e9

        before = busy_seconds()
        time.sleep(WATCH_SECONDS)
        return 100 * (busy_seconds() - before) / WATCH_SECONDS


def bare(build):
    return Program(build, "bare-window", WIDTH, HEIGHT)


def game(build, folder):
    return Program(build, "trundle", "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", folder)


def expect_level(build, save, level, script=()):
    """Runs the driver's script on the save, which must then be at that level."""
    drive = subprocess.run([build / "bin/trundle-drive", "--data-dir", save], input="\n".join([*script, "state\n"]),
                           capture_output=True, text=True, check=True)
    state = json.loads(drive.stdout.splitlines()[-1])
    if state["classicIndex"] + 1 != level:
        raise RuntimeError(f"the save is not at level {level}: {state}")


@contextlib.contextmanager
def save_at(build, level):
    """A data folder whose player has reached that level, and has joined the events that are on."""
    with tempfile.TemporaryDirectory() as folder:
        codes = pathlib.Path(folder, "server/codes.json")
        codes.parent.mkdir()
        codes.write_text(json.dumps({"JUMP": {"type": "PUZZLEINDEX", "count": level - 1}}))
        agree = ["wait 4", "tap btn_ok"] * 3
        win = ["solve", *["wait 3", "tap btn_continue", "tap btn_plain", "tap FlatButton1"] * 5]
        expect_level(build, folder, level, ["until Pin", "link zozeduvid://b/JUMP", *agree, *win, *agree])
        yield folder


def launch_times(build, save):
    """By kind of launch, the median milliseconds to the first frame. The kinds take turns, so that a busy spell hits them alike."""
    times = {"bare": [], "first": [], "later": []}
    for _ in range(LAUNCHES):
        with tempfile.TemporaryDirectory() as fresh:
            for kind, folder in (("bare", None), ("first", fresh), ("later", save)):
                with game(build, folder) if folder else bare(build) as program:
                    times[kind].append(program.await_frames())
    return {kind: statistics.median(each) for kind, each in times.items()}


def xdotool(*words):
    subprocess.run(["xdotool", "search", "--name", "^Trundle$", *map(str, words)], check=True)


def bare_megabytes(build):
    with bare(build) as program:
        program.await_frames(60)
        return program.peak_megabytes()


def click(x, y):
    """At design pixels, y up, which are the window's pixels."""
    xdotool("mousemove", "--window", "%1", x, HEIGHT - y, "click", 1)


HOME, SHOP, CITY, AWAY, CONTINUE = (68, 1268), (68, 1164), (375, 753), (375, 243), (375, 365)
# Each session launches the game into its level, and then goes through its moments: what is done, and for how many
# frames it is watched. Where a button is, the driver's `tree` tells.
SESSIONS = (
    (("opening the home menu", [HOME], 120), ("closing the home menu", [AWAY], 120),
     ("opening the skin shop", [SHOP], 180), ("closing the skin shop", [HOME], 180)),
    (("opening the city from the home menu", [HOME, CITY], 600),),
)
FRAMES_INTO_LAUNCH = 480
FRAMES_BETWEEN_TAPS = 60


def frame_gaps(build, save, level):
    """For each moment, the worst milliseconds between two of its frames. The launch counts from its first frame."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(save, copy, dirs_exist_ok=True)
        return worst_gaps(build, copy, level)


def worst_gaps(build, save, level):
    gaps = {}
    for session in SESSIONS:
        with game(build, save) as program:
            program.await_frames()
            first = program.seen
            program.await_frames(FRAMES_INTO_LAUNCH)
            gaps["launching into the level"] = max(gaps.get("launching into the level", 0), program.worst_gap(first))
            for what, taps, frames in session:
                since = program.seen
                for i, tap in enumerate(taps):
                    program.await_frames(FRAMES_BETWEEN_TAPS if i else 0)
                    click(*tap)
                program.await_frames(frames)
                gaps[what] = program.worst_gap(since)
    with game(build, save) as program:
        program.await_frames(FRAMES_INTO_LAUNCH)
        since = program.seen
        win(program, level)
        program.await_frames(FRAMES_INTO_RESULT)
        gaps["the win and its result dialog"] = program.worst_gap(since)
        since = program.seen
        click(*CONTINUE)
        program.await_frames(FRAMES_INTO_LEVEL)
        gaps["moving on to the next level"] = program.worst_gap(since)
    return gaps


def win(program, level):
    """Pulls the pins of the level's recorded win with the mouse."""
    puzzle = json.loads((LEVELS / f"{level:03}.json").read_text())
    for move in puzzle["win"]:
        program.await_frames(FRAMES_A_MOVE)
        pin = puzzle["p"][int(move.removeprefix("pull "))]
        click(*((head + tail) // 2 for head, tail in zip(pin["h"], pin["t"])))


def play(build, save, level):
    """Wins the save's level with the mouse, and then puts the window away. Answers the peak memory up to the last move
    and up to the result, and the use of the processor afterwards."""
    with game(build, save) as program:
        program.await_frames(FRAMES_INTO_LEVEL)
        win(program, level)
        in_level = program.peak_megabytes()
        program.await_frames(FRAMES_INTO_RESULT)
        in_result = program.peak_megabytes()

        # With no window manager there is nobody to minimise a window, but this is what one does to it.
        xdotool("windowunmap", "--sync")
        time.sleep(1)
        percent = program.processor_percent()
    expect_level(build, save, level + 1)
    return in_level, in_result, percent
