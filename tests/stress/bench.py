"""Runs trundle-monkey on saves, side by side, and keeps the evidence when a run goes wrong."""

import collections
import concurrent.futures
import contextlib
import json
import os
import pathlib
import random
import re
import shlex
import shutil
import signal
import subprocess
import tempfile
import threading

ROOT = pathlib.Path(__file__).resolve().parents[2]
# A run that takes longer than this many seconds hangs.
PATIENCE = 1500
SANITIZERS = {
    # GCC 12's leak checker can misread the thread-local storage of the graphics driver, and then crashes at exit.
    "ASAN_OPTIONS": "handle_abort=1 intercept_tls_get_addr=0",
    "UBSAN_OPTIONS": "print_stacktrace=1",
    # The programs built for ThreadSanitizer carry their suppressions (threads.supp) within.
    "TSAN_OPTIONS": "halt_on_error=1",
}
CLUE = re.compile(r"found: |runtime error|SUMMARY|Assertion|Aborting|terminate called|what\(\)|^trundle-\w+: ")


class Find(Exception):
    """Something that the game must not do."""

    def __init__(self, what, run=None):
        super().__init__(what)
        self.run = run


class Run:
    """A program that has run to its end, or has been killed after `lifetime` seconds."""

    def __init__(self, words, language="C", lifetime=PATIENCE, folder=None, **variables):
        variables = {"LC_ALL": language, "TZ": "UTC", **variables}
        words = [str(word) for word in words]
        self.command = shlex.join([*(f"{name}={value}" for name, value in variables.items()), *words])
        environment = {**os.environ, **SANITIZERS, **variables}
        with subprocess.Popen(words, env=environment, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              text=True, errors="replace") as process:
            try:
                self.script, self.log = process.communicate(timeout=lifetime)
            except subprocess.TimeoutExpired:
                process.kill()
                self.script, self.log = process.communicate()
        self.status = process.returncode
        self.killed = self.status == -signal.SIGKILL

    def remarks(self, kind):
        return re.findall(rf"^# {kind} (.*)\n", self.script, re.MULTILINE)

    def progress(self):
        """The player's progress at the launch and after each change."""
        return [json.loads(line) for line in self.remarks("progress")]

    def inputs(self):
        return sum(map(int, self.remarks("inputs")))

    def require_success(self):
        if self.status != 0:
            clues = [line for line in self.log.splitlines() if CLUE.search(line)]
            raise Find(clues[0] if clues else "it hangs" if self.killed else f"exit status {self.status}", self)
        return self


class Bench:
    def __init__(self, trial, scratch, options):
        self.trial = trial
        self.scratch = scratch
        self.options = options
        self.build = options.build.resolve()
        self.random = random.Random(f"{trial} {options.seed}")
        self.finds = 0
        self.inputs = 0
        self.screens = collections.Counter()
        self._lock = threading.Lock()

    def amount(self, short, long):
        return max(short, round(long * self.options.share)) if self.options.long else short

    def seed(self):
        return self.random.randrange(1_000_000)

    @contextlib.contextmanager
    def save(self, original=None):
        """A data folder, empty or a copy, for the length of a `with`."""
        with tempfile.TemporaryDirectory(dir=self.scratch) as folder:
            if original:
                shutil.copytree(original, folder, dirs_exist_ok=True)
            yield pathlib.Path(folder)

    def monkey(self, save, *words, **settings):
        """Runs the monkey on `save`. A find keeps the save as it was before."""
        with self.save(save) as before:
            run = Run([self.build / "bin/trundle-monkey", "--data-dir", save, *words], **settings)
            run.files = {path.relative_to(before): path.read_bytes() for path in before.rglob("*") if path.is_file()}
        run.command = run.command.replace(str(save), "save")
        with self._lock:
            self.inputs += run.inputs()
            self.screens.update(run.remarks("screen"))
        return run

    def each(self, cases, work):
        """Calls `work(*case)` for each case. A `Find` that it raises is reported, and ends that case alone."""

        def attempt(case):
            try:
                work(*case)
            except Find as find:
                self.report(find)

        with concurrent.futures.ThreadPoolExecutor(self.options.jobs) as pool:
            list(pool.map(attempt, cases))

    def report(self, find):
        with self._lock:
            self.finds += 1
            folder = self.build / "finds" / f"{self.trial}-{self.options.seed}-{self.finds}"
        shutil.rmtree(folder, ignore_errors=True)
        (folder / "save").mkdir(parents=True)
        if run := find.run:
            for name, content in getattr(run, "files", {}).items():
                (folder / "save" / name).parent.mkdir(parents=True, exist_ok=True)
                (folder / "save" / name).write_bytes(content)
            for name, text in (("command", run.command + "\n"), ("script", run.script), ("log", run.log)):
                (folder / name).write_text(text)
        # The short form's reader may have nothing but this output.
        details = f"\n{run.command}\n{run.log[-4000:]}" if run and not self.options.long else ""
        print(f"FOUND {find} ({os.path.relpath(folder)}){details}", flush=True)
