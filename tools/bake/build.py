"""One run of the baker: gather what every recipe makes, pack the shared sheets, and update the build folder."""

import json
import os
from collections import defaultdict
from pathlib import Path

from .cache import Cache, code_digest, digest, write_file
from .errors import BakeError, blame

BAKER = Path(__file__).parent


def claim(owners, name, source):
    if name in owners:
        raise BakeError(f"{source}: {name} is already made by {owners[name]}")
    owners[name] = source


class Build:
    def __init__(self, root, out, cache_folder):
        self.root = root
        self.out = out
        self.cache = Cache(cache_folder)
        self.font_files = sorted((root / "build/fonts").glob("*.ttf"))
        self.manifest_file = out / "bake-manifest.json"

    def run(self):
        stamp = self._stamp()
        manifest = self._read_manifest()
        if manifest["stamp"] == stamp and all(os.path.exists(f"{self.out}/{path}") for path in manifest["files"]):
            return
        files = self._bake()
        self._install(files, manifest["files"])
        write_file(self.manifest_file, json.dumps({"stamp": stamp, "files": files}, indent=0).encode())
        self.cache.prune()

    def _stamp(self):
        """Changes whenever any source is touched. It lets the usual run end before Pillow and NumPy are loaded."""
        entries = []
        for top in (BAKER, self.root / "art", self.root / "resources", self.root / "build/fonts"):
            for folder, _, names in os.walk(top):
                for name in names:
                    status = os.stat(f"{folder}/{name}")
                    entries.append((folder, name, status.st_size, status.st_mtime_ns))
        return digest(sorted(entries))

    def _read_manifest(self):
        try:
            return json.loads(self.manifest_file.read_bytes())
        except (OSError, ValueError):
            return {"stamp": None, "files": {}}

    def _bake(self):
        """Everything that belongs in the build folder, as path -> cache key."""
        from . import pictures, recipes, sheets

        fonts = {f"assets/fonts/{file.name}": self.cache.store(file.read_bytes()) for file in self.font_files}
        pictures.use_fonts(self.root / "build/fonts", fonts.values(), self.cache.folder / "fontconfig")
        tools = digest([code_digest(file) for file in sorted(BAKER.glob("*.py"))], fonts)

        files, owners = dict(fonts), dict.fromkeys(fonts, "build/fonts")
        frames, frame_owners = defaultdict(list), {}
        for source, made in recipes.run_all(self.root, self.cache, tools).items():
            for path, key in made["files"].items():
                claim(owners, path, source)
                files[path] = key
            for sheet, entries in made["sheets"].items():
                for entry in entries:
                    # The game keeps the frames of all its sheets in one table.
                    claim(frame_owners, f"frame {entry[0]}", source)
                    frames[sheet].append(sheets.Frame(*entry))

        for sheet, members in frames.items():
            with blame(sheet):
                for path, key in sheets.bake_sheet(self.cache, sheet, members).items():
                    claim(owners, path, "its frames")
                    files[path] = key
        return dict(sorted(files.items()))

    def _install(self, files, installed):
        # Should this be cut short, the next run must not trust what the manifest says of the folder.
        self.manifest_file.unlink(missing_ok=True)
        for top in ("assets", "server-content"):
            for path in sorted((self.out / top).rglob("*"), reverse=True):
                if not path.is_dir():
                    if path.relative_to(self.out).as_posix() not in files:
                        path.unlink()
                elif not any(path.iterdir()):
                    path.rmdir()
            (self.out / top).mkdir(parents=True, exist_ok=True)
        for path, key in files.items():
            if installed.get(path) != key or not (self.out / path).exists():
                write_file(self.out / path, self.cache.read(key))
