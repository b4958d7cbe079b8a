"""The game's real window beside a bare one, on an X display."""

import contextlib
import json
import os
import pathlib
import statistics
import subprocess
import tempfile
import time

WIDTH, HEIGHT = 750, 1334
LAUNCHES = 31
# Each a bare window and a first launch pinned to one processor, whose launch is watched into the level.
PINNED_LAUNCHES = 11
# A frame is at least 1/60 s of the game's time, however slow the machine.
FRAMES_INTO_LEVEL = 360
FRAMES_A_MOVE = 240
FRAMES_INTO_RESULT = 480
LEVELS = pathlib.Path(__file__).resolve().parents[2] / "resources/levels/classic"
WATCH_SECONDS = 5
# Ten seconds at 60 frames a second: past the making of the databases and the travel event's unpacking.
SLOW_DISK_FRAMES = 600


class Program:
    """A running window, whose frames the probe reports."""

    def __init__(self, build, *words, probes=(), stderr=subprocess.DEVNULL, title="^Trundle$", pinned=False):
        self.title = title
        preloaded = ":".join(str(build / f"lib/lib{probe}.so") for probe in ("frame-probe", *probes))
        environment = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", LC_ALL="C",
                           LD_PRELOAD=preloaded)
        self.started = time.monotonic()
        # taskset becomes the program, alone on the first processor that this measurement may use, so that
        # `taskset -c N ./check measure pinned` keeps it off processors that other work holds.
        self.process = subprocess.Popen([*(["taskset", "-c", str(min(os.sched_getaffinity(0)))] if pinned else []),
                                         build / "bin" / words[0],
                                         *map(str, words[1:])], env=environment, stdout=subprocess.PIPE, stderr=stderr)
        self.account = pathlib.Path(f"/proc/{self.process.pid}")
        self.shown = []  # Seconds on the monotonic clock, of each frame so far.
        # With each frame, the main thread's account so far: (nanoseconds on a processor, nanoseconds waiting for one,
        # faults of new memory, faults that read the disk, waits that gave the processor up), then the faults of new
        # memory of all the program's threads, and the nanoseconds in which a virtual machine's host ran other work on
        # its processors, all of them together, which the first leaves out.
        self.accounts = []
        self.sizes = []  # (width, height) in pixels, of each frame so far.

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.communicate()

    def await_frames(self, count=1):
        """Milliseconds from the launch to the last of them."""
        for _ in range(count):
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError(f"{self.process.args[0]} has ended")
            shown, *account, width, height = line.split()
            self.shown.append(float(shown))
            self.accounts.append(tuple(map(int, account)))
            self.sizes.append((int(width), int(height)))
        return 1000 * (self.shown[-1] - self.started)

    def worst_frame(self, start):
        """The index of the frame that was waited for longest since that moment of the monotonic clock, the wait
        across it included."""
        after = [index for index, shown in enumerate(self.shown) if shown > start and index > 0]
        return max(after, key=lambda index: self.shown[index] - self.shown[index - 1])

    def worst_gap(self, start):
        """Milliseconds, of the longest wait for a frame since that moment of the monotonic clock."""
        index = self.worst_frame(start)
        return 1000 * (self.shown[index] - self.shown[index - 1])

    def resized(self, start):
        """The index of the first frame since that moment whose size differs from the frame's before it."""
        changed = (index for index, shown in enumerate(self.shown)
                   if shown > start and index > 0 and self.sizes[index] != self.sizes[index - 1])
        if (index := next(changed, None)) is None:
            raise RuntimeError(f"{self.process.args[0]} drew no frame of another size")
        return index

    def stretch(self, width, height, frames):
        """Grows the window to that size as a window system would, and shows that many frames at it: the milliseconds
        of the wait into the first of them, which the window system and GL share, and the longest wait after it."""
        subprocess.run(["xdotool", "search", "--name", self.title, "windowsize", "--sync", "%1", str(width), str(height)],
                       check=True)
        asked = time.monotonic()
        self.await_frames(frames)
        first = self.resized(asked)
        across = 1000 * (self.shown[first] - self.shown[first - 1])
        return across, max(1000 * (now - then) for now, then in zip(self.shown[first + 1:], self.shown[first:]))

    def account_of_worst(self, start):
        """What the main thread did in the longest wait for a frame since that moment, in words."""
        index = self.worst_frame(start)
        gap = 1000 * (self.shown[index] - self.shown[index - 1])
        ran, waited, new, read, gave_up, all_new, stolen = (now - then for now, then in zip(self.accounts[index],
                                                                                           self.accounts[index - 1]))
        ran, waited, stolen = ran / 1e6, waited / 1e6, stolen / 1e6
        return (f"{gap:.0f} ms: ran {ran:.0f}, waited for a processor {waited:.0f}, for other threads or the disk "
                f"{max(gap - ran - waited, 0):.0f}; {new} faults of new memory, {read} of reads, "
                f"{gave_up} waits; {all_new - new} faults of new memory on other threads; the host took {stolen:.0f} "
                f"ms of all processors")

    def peak_megabytes(self):
        return int((self.account / "status").read_text().split("VmHWM:")[1].split()[0]) * 1024 / 1e6

    def processor_percent(self):
        """Of one processor, by all threads together, over the next few seconds."""

        def busy_seconds():
            return sum(int(task.read_text().split()[0]) for task in self.account.glob("task/*/schedstat")) / 1e9

        before = busy_seconds()
        time.sleep(WATCH_SECONDS)
        return 100 * (busy_seconds() - before) / WATCH_SECONDS


def bare(build, **options):
    return Program(build, "bare-window", WIDTH, HEIGHT, title="^Bare$", **options)


def bare_stretch(build, width, height, frames):
    """The bare window's waits as it grows to that size: into its first frame at it, and the longest after that."""
    with bare(build) as program:
        program.await_frames(60)
        return program.stretch(width, height, frames)


def game(build, folder, *words, **options):
    return Program(build, "trundle", "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", folder, *words, **options)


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


def runnable_threads():
    """Of other programs than this, on the processors or waiting for one, now."""
    running = pathlib.Path("/proc/loadavg").read_text().split()[3]
    return int(running.split("/")[0]) - 1


def launch_times(build, save):
    """By kind of launch, the median milliseconds to the first frame; as "runnable" the median number of other threads
    that wanted a processor as each round began, and as "load" the load average of the minute that ends with the last.
    The kinds take turns, so that a busy spell hits them alike."""
    times = {"bare": [], "first": [], "later": [], "runnable": []}
    for _ in range(LAUNCHES):
        times["runnable"].append(runnable_threads())
        with tempfile.TemporaryDirectory() as fresh:
            for kind, folder in (("bare", None), ("first", fresh), ("later", save)):
                with game(build, folder) if folder else bare(build) as program:
                    times[kind].append(program.await_frames())
    return {kind: statistics.median(each) for kind, each in times.items()} | {"load": os.getloadavg()[0]}


def pinned_launches(build):
    """A bare window and a first launch into an empty folder, each on the first processor alone, taking turns: the
    median milliseconds to the first frame of each, the longest wait for a frame in each launch's 360 frames after
    its first, what the main thread did in the worst of those, and the median of its milliseconds on the processor in
    each frame, nearly all of them software GL's drawing where it has no other processor to draw on."""
    bare_times, first_times, gaps, accounts, ran = [], [], [], [], []
    for _ in range(PINNED_LAUNCHES):
        with bare(build, pinned=True) as program:
            bare_times.append(program.await_frames())
        with tempfile.TemporaryDirectory() as fresh, game(build, fresh, pinned=True) as program:
            first_times.append(program.await_frames())
            program.await_frames(FRAMES_INTO_LEVEL)
            gaps.append(program.worst_gap(program.shown[0]))
            accounts.append(program.account_of_worst(program.shown[0]))
            ran += [(now[0] - then[0]) / 1e6 for now, then in zip(program.accounts[2:], program.accounts[1:])]
    return (statistics.median(first_times), statistics.median(bare_times), gaps,
            accounts[max(range(len(gaps)), key=gaps.__getitem__)], statistics.median(ran))


def slow_disk_launch(build):
    """A first launch, into an empty folder, with every flush slowed to 300 ms: the longest wait for a frame in the
    frames after the first, in milliseconds, what the main thread did in it, and the files that the main thread flushed among those frames (the end,
    which flushes what is left, comes after them)."""
    with tempfile.TemporaryDirectory() as fresh, tempfile.TemporaryFile("w+") as told:
        with game(build, fresh, probes=("slow-flush",), stderr=told) as program:
            program.await_frames(SLOW_DISK_FRAMES)
            first, last = program.shown[0], program.shown[-1]
            gap, account = program.worst_gap(first), program.account_of_worst(first)
        told.seek(0)
        # "slow-flush: SECONDS CALL on the main thread: PATH"
        flushes = [line.split(maxsplit=2)[1:] for line in told if line.startswith("slow-flush:")]
    return gap, account, [os.path.relpath(rest.rsplit(": ", 1)[1].strip(), fresh) for at, rest in flushes
            if first < float(at) < last]


def xdotool(*words):
    subprocess.run(["xdotool", "search", "--name", "^Trundle$", *map(str, words)], check=True)


def bare_megabytes(build):
    with bare(build) as program:
        program.await_frames(60)
        return program.peak_megabytes()


def pin_middle(pin):
    """Of a pin of a level's map, in design pixels, y up."""
    return tuple((head + tail) // 2 for head, tail in zip(pin["h"], pin["t"]))


def click(x, y):
    """At a point in design pixels, y up, which are the window's pixels at its size."""
    xdotool("mousemove", "--window", "%1", x, HEIGHT - y, "click", 1)


def play(build, save, level):
    """Wins the save's level with the mouse, and then puts the window away. Answers the peak memory up to the last move
    and up to the result, and the use of the processor afterwards."""
    puzzle = json.loads((LEVELS / f"{level:03}.json").read_text())
    with game(build, save) as program:
        program.await_frames(FRAMES_INTO_LEVEL)
        for move in puzzle["win"]:
            program.await_frames(FRAMES_A_MOVE)
            click(*pin_middle(puzzle["p"][int(move.removeprefix("pull "))]))
        in_level = program.peak_megabytes()
        program.await_frames(FRAMES_INTO_RESULT)
        in_result = program.peak_megabytes()

        # With no window manager there is nobody to minimise a window, but this is what one does to it.
        xdotool("windowunmap", "--sync")
        time.sleep(1)
        percent = program.processor_percent()
    expect_level(build, save, level + 1)
    return in_level, in_result, percent
