"""What a recipe is handed: `def bake(out)` calls the methods of `Output` to make its assets."""

import hashlib
import io
import json
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import PurePosixPath

from PIL import Image

from . import fonts, levels, pictures, sheets, sounds, strings, texts
from .errors import BakeError, blame

DEFAULT_DENSITY = 2
THREADS = 4  # For each recipe. The work is in child processes and in Pillow, so threads do run side by side.


class Baked:
    """A file that is being made. Asking for its content waits for it."""

    def __init__(self, cache, future):
        self._cache = cache
        self._future = future

    @property
    def key(self):
        return self._future.result()

    @property
    def data(self):
        return self._cache.read(self.key)

    @property
    def size(self):
        return len(self.data)

    @property
    def md5(self):
        return hashlib.md5(self.data).hexdigest()

    @property
    def image(self):
        return Image.open(io.BytesIO(self.data))


class Sheet:
    """One recipe's share of a sprite sheet."""

    def __init__(self, out, density):
        self._out = out
        self._density = density
        self._entries = []

    def add(self, name, picture, *, trim=False, mesh=False):
        """`trim` leaves the clear margins out of the texture; `mesh` trims too, and outlines the opaque area.

        `picture` may be what `Output.rendering` answered, at the sheet's density.
        """
        baked = picture if isinstance(picture, Baked) else self._out._render(name, picture, ".png", self._density)
        self._entries.append((name, baked, trim or mesh, mesh))

    def frames(self):
        return [sheets.Frame(name, baked.key, self._density, trim, mesh) for name, baked, trim, mesh in self._entries]


class Output:
    """A folder of baked files: assets/, server-content/ (`out.server`) or the inside of a zip (`out.bundle()`)."""

    def __init__(self, cache, threads):
        self._cache = cache
        self._threads = threads
        self._files = {}
        self._sheets = []

    @classmethod
    def for_recipe(cls, cache):
        out = cls(cache, ThreadPoolExecutor(THREADS))
        out.server = out.bundle()
        return out

    def picture(self, path, picture, *, density=None, levels=False):
        """A PNG, JPEG or WebP, by the path's ending, from SVG text or from a Pillow image that has its final texels.

        `density` is texels for each design pixel: 2 for a PNG unless told, else 1. `levels` bakes a PNG's mip levels
        beside it too, which the game reads instead of decoding it: for the pictures of the first frame alone, since
        they take twenty to forty times the room.
        """
        suffix = PurePosixPath(path).suffix
        density = density or (DEFAULT_DENSITY if suffix == ".png" else 1)
        baked = self._add(path, self._render(path, picture, suffix, density))
        if levels:
            self._add_levels(path, lambda: baked.key)
        return baked

    def render(self, picture, *, density=1):
        """The picture as a Pillow image, for recipes that work on texels. Nothing is written."""
        return self._render("picture", picture, ".png", density).image.convert("RGBA")

    def rendering(self, name, picture, *, density=1):
        """The PNG of a picture while it is being made, for a recipe that needs its size before it chooses a sheet for
        it: `.image` waits for it. Nothing is written."""
        return self._render(name, picture, ".png", density)

    def sheet(self, path, *, density=DEFAULT_DENSITY):
        """The sheet `path`.plist with its PNG. In assets/, any number of recipes may add frames to the same sheet."""
        sheet = Sheet(self, density)
        self._sheets.append((path.removesuffix(".plist"), sheet))
        return sheet

    def atlas(self, path, named_pictures, *, density=DEFAULT_DENSITY, trim=False, levels=False):
        """Packs pictures into the PNG `path` and answers name -> `Placement`, for formats that keep their own index.

        `levels` as for `picture`.
        """
        sheet = Sheet(self, density)
        for name, picture in named_pictures.items():
            sheet.add(name, picture, trim=trim)
        frames = sheet.frames()
        with blame(path):
            key, placements = sheets.pack(self._cache, frames)
        self._add(path, self._start(path, lambda: key))
        if levels:
            self._add_levels(path, lambda: key)
        return placements

    def font(self, path, glyphs, *, spacing=0, advances=None, density=DEFAULT_DENSITY):
        """A bitmap font from character -> picture, all of one height.

        A glyph advances by its width, or by its entry in `advances`, plus `spacing`; all in design pixels.
        """
        page = PurePosixPath(path).with_suffix(".png")
        placements = self.atlas(str(page), glyphs, density=density, trim=True)
        return self.text(path, fonts.describe(page.name, placements, advances or {}, spacing, density))

    def sound(self, path, samples):
        """An MP3 from samples in -1..1 at 44.1 kHz: an array of shape (n,), or (n, 2) for stereo."""
        return self._add(path, self._start(path, lambda: sounds.bake_sound(self._cache, samples)))

    def data(self, path, content):
        """Bytes as they are, or a second copy of something baked."""
        if not isinstance(content, Baked):
            content = self._start(path, lambda content=bytes(content): self._cache.store(content))
        return self._add(path, content)

    def text(self, path, text):
        """UTF-8 text. JSON and the XML formats must be well formed."""
        with blame(path):
            texts.check(path, text)
        return self.data(path, text.encode())

    def json(self, path, value):
        return self.text(path, json.dumps(value, ensure_ascii=False, separators=(",", ":"), allow_nan=False))

    def strings(self, folder, table):
        """The ten string tables `folder`/<language>.json from key -> language -> text."""
        for language, entries in strings.split_by_language(table).items():
            self.json(f"{folder}/{language}.json", entries)

    def bundle(self):
        """An empty folder to fill and hand to `zip`."""
        return Output(self._cache, self._threads)

    def zip(self, path, bundle):
        """A zip of a bundle, or of a dict name -> bytes. Entries keep their order and carry no date."""
        entries = bundle if isinstance(bundle, dict) else bundle.contents()
        archive = io.BytesIO()
        with zipfile.ZipFile(archive, "w") as writer:
            for name, content in entries.items():
                entry = zipfile.ZipInfo(name)
                entry.external_attr = 0o100644 << 16
                writer.writestr(entry, content, zipfile.ZIP_DEFLATED)
        return self.data(path, archive.getvalue())

    def contents(self):
        """path -> bytes of all that this folder holds so far."""
        keys = {path: baked.key for path, baked in self._files.items()}
        for path, frames in self._frames_by_sheet().items():
            with blame(path):
                keys.update(sheets.bake_sheet(self._cache, path, frames))
        return {path: self._cache.read(key) for path, key in keys.items()}

    def finish(self):
        """For the baker: the recipe's files by their path in the build folder, and its frames, still to be packed."""
        files = {f"assets/{path}": baked.key for path, baked in self._files.items()}
        files.update({f"server-content/{path}": self._cache.store(data)
                      for path, data in self.server.contents().items()})
        return {"files": files,
                "sheets": {f"assets/{path}": frames for path, frames in self._frames_by_sheet().items()}}

    def _frames_by_sheet(self):
        frames = {}
        for path, sheet in self._sheets:
            frames.setdefault(path, []).extend(sheet.frames())
        return frames

    def _start(self, name, make_key):
        return Baked(self._cache, self._threads.submit(blame(name)(make_key)))

    def _render(self, name, picture, suffix, density):
        source = picture.copy() if isinstance(picture, Image.Image) else str(picture)
        return self._start(name, lambda: pictures.bake_picture(self._cache, source, suffix, density))

    def _add_levels(self, path, png_key):
        if PurePosixPath(path).suffix != ".png":
            raise BakeError(f"{path}: only a PNG has its levels baked")
        # Queued after the picture, which a thread has therefore taken up already.
        self._add(path + levels.SUFFIX, self._start(path, lambda: levels.bake_levels(self._cache, png_key())))

    def _add(self, path, baked):
        if path.startswith("/") or ".." in path.split("/"):
            raise BakeError(f"{path}: the path leaves its folder")
        if path in self._files:
            raise BakeError(f"{path}: made twice")
        self._files[path] = baked
        return baked
