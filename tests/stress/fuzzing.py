"""The readers' trial. The short form replays the seeds; the long form lets libFuzzer loose on them."""

import io
import re
import zipfile

from bench import ROOT, Find, Run

CORPUS = ROOT / "tests/stress/fuzz/corpus"
# The game's own files are the best seeds. The corpus adds what they don't show, and every input that once broke it.
OWN_FILES = {
    "level": ["resources/levels/*/0?5.json"],
    "layout": ["resources/**/layout/**/*.xml"],
    "action": ["resources/trans/*.xml"],
    "link": [],
    "zip": [],
    "reply": [],
}


def make_zip(method, *names):
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as entries:
        for name in names:
            entries.writestr(zipfile.ZipInfo(name), b"" if name.endswith("/") else b"roll " * 20, method)
    return archive.getvalue()


ZIPS = [
    make_zip(zipfile.ZIP_DEFLATED, "index", "folder/", "folder/picture.png"),
    make_zip(zipfile.ZIP_STORED, "a/b", "a", "a/../../out", "/out"),
]


def write_seeds(target, folder):
    """A corpus file named *.rows holds an input on each line."""
    inputs = list(ZIPS) if target == "zip" else []
    own = [path for pattern in OWN_FILES[target] for path in ROOT.glob(pattern)]
    for path in sorted([*(CORPUS / target).glob("*"), *own]):
        inputs += path.read_bytes().splitlines() if path.suffix == ".rows" else [path.read_bytes()]
    folder.mkdir()
    for number, content in enumerate(inputs):
        (folder / f"seed-{number:03}").write_bytes(content)
    return sorted(folder.iterdir())


def readers(bench):
    counts = {}

    def feed(target):
        with bench.save() as folder:
            seeds = write_seeds(target, folder / "corpus")
            if bench.options.long:
                words = [bench.build.parent / "fuzz/bin/trundle-fuzz", folder / "corpus", f"-seed={bench.options.seed}",
                         f"-max_total_time={bench.amount(10, 300)}", "-max_len=8192", "-timeout=20",
                         "-malloc_limit_mb=512", "-detect_leaks=0", "-print_final_stats=1"]
            else:
                words = [bench.build / "bin/trundle-fuzz", *seeds]
            run = Run(words, folder=folder, TRUNDLE_FUZZ=target)
            tried = re.search(r"number_of_executed_units: (\d+)", run.log)
            counts[target] = int(tried[1]) if tried else len(seeds)
            run.files = {path.name: path.read_bytes() for path in folder.glob("*-*")}
            try:
                run.require_success()
            except Find as find:
                raise Find(f"{target}: {find}", run) from None

    bench.each([(target,) for target in OWN_FILES], feed)
    return ", ".join(f"{count} inputs to {target}" for target, count in counts.items())
