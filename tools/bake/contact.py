"""A contact sheet: baked pictures and frames side by side, with their names and design sizes."""

import plistlib
from fnmatch import fnmatch
from functools import cache

from PIL import Image, ImageDraw, ImageFont

from .errors import BakeError

WIDTH = 1800
GAP = 10
CAPTION = 26


@cache
def load(file):
    """The picture and its density."""
    image = Image.open(file)
    density = image.info.get("density") or image.info.get("comment", b"density=1").partition(b"=")[2]
    return image.convert("RGBA"), float(density)


def cut_frame(file, entry):
    (x, y, w, h), size, trim = ([*map(int, entry[key].split())] for key in ("rect", "sourceSize", "trim"))
    texture, density = load(file)
    frame = Image.new("RGBA", size)
    frame.paste(texture.crop((x, y, x + w, y + h)), trim)
    return frame, density


def find_pictures(out, patterns):
    def wanted(name):
        return any(fnmatch(name, pattern) for pattern in patterns)

    for top in (out / "assets", out / "server-content"):
        for file in sorted(top.rglob("*")):
            name = file.relative_to(top).as_posix()
            if file.suffix in (".png", ".jpg", ".webp") and wanted(name):
                yield name, *load(file)
            elif file.suffix == ".plist" and file.with_suffix(".png").exists():
                frames = plistlib.loads(file.read_bytes()).get("frames")  # In a particle file it is a count.
                for frame, entry in frames.items() if isinstance(frames, dict) else ():
                    if wanted(frame):
                        yield frame, *cut_frame(file.with_suffix(".png"), entry)


def draw_contact_sheet(out, patterns, cell, ground):
    """Pictures are shown texel for texel, unless they are larger than `cell`."""
    found = list(find_pictures(out, patterns))
    if not found:
        raise BakeError(f"no picture matches {' '.join(patterns)}")
    font = ImageFont.load_default()
    placed, x, y, bottom = [], GAP, GAP, 0
    for name, image, density in found:
        caption = f"{name.rpartition('/')[2][:-4][-24:]}\n{image.width / density:g}x{image.height / density:g}"
        image = image.copy()
        image.thumbnail((cell, cell), Image.LANCZOS)
        width = max(image.width, *(int(font.getlength(line)) for line in caption.split("\n")))
        if x + width > WIDTH:
            x, y = GAP, bottom + GAP
        placed.append((image, caption, x, y))
        x, bottom = x + width + GAP, max(bottom, y + CAPTION + image.height)
    sheet = Image.new("RGBA", (WIDTH, bottom + GAP), ground)
    for image, caption, x, y in placed:
        ImageDraw.Draw(sheet).text((x, y), caption, "#27324D", font, spacing=0)
        sheet.alpha_composite(image, (x, y + CAPTION))
    return sheet.convert("RGB")
