"""Closes the real window as a player does, at each moment of play, and finds the game ended as at any quit.

Needs an X display with no window manager: close_test.py TRUNDLE FRAME_PROBE"""

import contextlib
import ctypes
import ctypes.util
import json
import os
import pathlib
import signal
import sqlite3
import subprocess
import sys
import tempfile
import unittest

PROBE = sys.argv.pop()
GAME = sys.argv.pop()
LEVEL = json.loads((pathlib.Path(__file__).parents[2] / "resources/levels/classic/001.json").read_text())
DESIGN_WIDTH, DESIGN_HEIGHT = 750, 1334
WIDTH, HEIGHT = 375, 667
# A close ends the game in a fraction of a second. The bound only tells a game that goes on from one that ends late
# on a busy machine, and keeps the test from waiting for ever.
ENDS_WITHIN_SECONDS = 10
# Of the game's time, a frame being at least 1/60 s: past the splash and into the level.
FRAMES_INTO_LEVEL = 360
# After the win, past the truck's drive and into the result dialog.
FRAMES_INTO_RESULT = 300


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("client", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def ask_to_close(window):
    """What a window manager sends when the player clicks the window's close button or presses its keys for it."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    assert display, "no X display"
    event = XEvent()
    kClientMessage = 33
    event.client = XClientMessageEvent(type=kClientMessage, window=window, format=32,
                                       message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", False))
    event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    event.client.data[1] = 0  # CurrentTime
    assert x11.XSendEvent(display, window, False, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True, timeout=120).stdout


def levels_won(folder):
    """Reads beside the game, which its commits never wait for; a read that would have to wait counts as none."""
    with contextlib.suppress(sqlite3.DatabaseError):
        with contextlib.closing(sqlite3.connect(f"file:{folder}/game.db?mode=ro", uri=True, timeout=0)) as database:
            return int(dict(database.execute("SELECT k, v FROM settings")).get("pIdx", 0))
    return 0


class Game:
    """The desktop game in its window, whose every presented frame the probe tells on a line of standard output."""

    def __init__(self, test, folder, alone=False):
        """Alone, on one processor and with its own server, which then starts once the frames have begun."""
        self.folder = folder
        # A driver's cache of its own, new: the warm-up then builds every state, for some seconds.
        cache = test.enterContext(tempfile.TemporaryDirectory())
        # The graphics driver leaks a little and is unloaded before the leak check could tell whose memory it was. The
        # probe, preloaded, comes before the sanitizers' runtime, which is linked into the game.
        environment = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="x11",
                           ASAN_OPTIONS="detect_leaks=0:verify_asan_link_order=0", MESA_SHADER_CACHE_DIR=cache,
                           LD_PRELOAD=PROBE)
        options = [] if alone else ["--offline"]
        pinned = (lambda: os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})) if alone else None
        self.process = test.enterContext(
            subprocess.Popen([GAME, "--data-dir", folder, "--size", f"{WIDTH}x{HEIGHT}", *options], env=environment,
                             stdout=subprocess.PIPE, preexec_fn=pinned))
        test.addCleanup(self.process.kill)
        self.window = int(xdotool("search", "--sync", "--onlyvisible", "--name", "^Trundle$").split()[0])
        self.frames = 0

    def await_frames(self, count):
        for _ in range(count):
            if not self.process.stdout.readline():
                raise AssertionError("the game has ended")
        self.frames += count

    def win_the_first_level(self):
        scale = HEIGHT / DESIGN_HEIGHT
        while levels_won(self.folder) == 0:
            self.await_frames(30)
            for pin in LEVEL["p"]:
                x, y = ((head + tail) / 2 for head, tail in zip(pin["h"], pin["t"]))
                pixel = round(WIDTH / 2 + (x - DESIGN_WIDTH / 2) * scale), round(HEIGHT - y * scale)
                xdotool("mousemove", "--window", self.window, *pixel, "click", 1)

    def close(self, way):
        if way == "WM_DELETE_WINDOW":
            ask_to_close(self.window)
        elif way == "Alt+F4":
            # With no window manager to take them, the keys go to the window under the pointer.
            xdotool("mousemove", "--window", self.window, WIDTH // 2, HEIGHT // 2, "key", "alt+F4")
        else:
            self.process.send_signal(getattr(signal, way))

    def ended(self):
        """Its status, once it has ended; the frames that it still shows are read on the way."""
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.process.communicate(timeout=ENDS_WITHIN_SECONDS)
        return self.process.poll()


class CloseTest(unittest.TestCase):
    def test_each_way_of_closing_ends_the_game_at_any_moment_with_the_save_written(self):
        # (moment, way): each way of closing once at least, and the window manager's at every moment.
        cases = [("the splash, while the warm-up builds", "WM_DELETE_WINDOW"),
                 ("the splash, while the warm-up builds", "SIGTERM"),
                 ("the splash on one processor, right after its first frame", "WM_DELETE_WINDOW"),
                 ("in the level", "WM_DELETE_WINDOW"),
                 ("in the level", "SIGINT"),
                 ("the result dialog open after the win", "WM_DELETE_WINDOW"),
                 ("the result dialog open after the win", "Alt+F4"),
                 ("minimised after the win", "WM_DELETE_WINDOW"),
                 ("minimised after the win", "SIGHUP")]
        for moment, way in cases:
            with self.subTest(moment=moment, way=way), tempfile.TemporaryDirectory() as folder:
                game = Game(self, folder, alone=moment.startswith("the splash on one processor"))
                game.await_frames(1)
                won = 0
                if not moment.startswith("the splash"):
                    game.await_frames(FRAMES_INTO_LEVEL)
                if moment.endswith("after the win"):
                    game.win_the_first_level()
                    won = 1
                    game.await_frames(FRAMES_INTO_RESULT)
                if moment.startswith("minimised"):
                    # With no window manager there is nobody to minimise a window, but this is what one does to it.
                    xdotool("windowunmap", "--sync", game.window)
                game.close(way)
                self.assertEqual(game.ended(), 0, "the game goes on, or ends otherwise than by quitting")
                self.assertEqual(levels_won(folder), won)
                # A quit writes the log of commits into the save itself, as the game ends.
                log = pathlib.Path(folder, "game.db-wal")
                self.assertFalse(log.exists() and log.stat().st_size > 0, "the save's log was left to the next launch")


if __name__ == "__main__":
    unittest.main()
