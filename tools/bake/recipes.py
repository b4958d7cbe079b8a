"""Finds the recipes, and runs those whose inputs have changed, each in a process of its own."""

import importlib
import json
import multiprocessing
import os
import re
import sys
import traceback
from functools import cache, partial
from pathlib import Path

from . import resources
from .cache import digest
from .errors import BakeError
from .output import Output

RESOURCES = "resources"  # The folder of hand-written sources is baked like one more recipe.
REMEMBERED_RUNS = 12  # For each recipe, so that going back and forth between branches runs nothing again.
MAX_PROCESSES = 6


def find_recipes(root):
    files = sorted((root / "art").rglob("*.py"))
    return [file.relative_to(root).as_posix() for file in files if re.search(rb"(?m)^def bake\(", file.read_bytes())]


@cache
def input_digest(path):
    """Of a file's bytes or a folder's names; None for what is not there."""
    if path.is_dir():
        return digest(sorted(os.listdir(path)))
    return digest(path.read_bytes()) if path.exists() else None


def watch_inputs(root):
    """A set that gains every source file opened, and every folder of resources/ listed, by this process."""
    seen = set()
    watched = {"open": ("art/", "resources/"), "os.scandir": ("resources/",), "os.listdir": ("resources/",)}

    def hook(event, arguments):
        if event in watched and isinstance(arguments[0], (str, os.PathLike)):
            path = os.path.relpath(arguments[0], root)
            if f"{path}/".startswith(watched[event]) and "__pycache__" not in path:
                seen.add(path)

    sys.addaudithook(hook)
    return seen


def run_recipe(root, store, source):
    """What the recipe made and which inputs it read. It changes the process for good, so it gets a fresh one."""
    os.chdir(root)
    sys.path.insert(0, str(root))
    sys.pycache_prefix = os.devnull  # Modules are then always read from their source, where the watch sees them.
    inputs = watch_inputs(root)
    try:
        out = Output.for_recipe(store)
        recipe = resources if source == RESOURCES else importlib.import_module(source[:-3].replace("/", "."))
        recipe.bake(out)
        made = out.finish()
    except BakeError as error:
        raise BakeError(error if source == RESOURCES else f"{source}: {error}") from None
    except Exception as error:
        trace = "".join(traceback.format_exception(error, limit=-4))
        raise BakeError(f"{source}: {error}\n{trace}") from None
    return {**made, "inputs": {path: input_digest(root / path) for path in sorted(inputs)}}


def is_current(root, store, made):
    keys = [*made["files"].values(), *(frame[1] for frames in made["sheets"].values() for frame in frames)]
    return all(input_digest(root / path) == known
               for path, known in made["inputs"].items()) and all(map(store.has, keys))


def run_all(root, store, tools):
    """source -> what it makes. `tools` is the digest of all that goes into every recipe's work."""
    results, pending = {}, {}
    for source in [RESOURCES, *find_recipes(root)]:
        key = digest("runs", tools, source, input_digest(root / source))
        runs = json.loads(store.read(key)) if store.has(key) else []
        results[source] = next((made for made in runs if is_current(root, store, made)), None)
        if results[source] is None:
            pending[source] = key, runs
    if pending:
        processes = min(len(pending), os.cpu_count(), MAX_PROCESSES)
        with multiprocessing.get_context("fork").Pool(processes, maxtasksperchild=1) as pool:
            for source, made in zip(pending, pool.imap(partial(run_recipe, Path(root), store), pending)):
                key, runs = pending[source]
                store.write(key, json.dumps([made, *runs][:REMEMBERED_RUNS]).encode())
                results[source] = made
    return results
