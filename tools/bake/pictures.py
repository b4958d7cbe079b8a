"""SVG to PNG, JPEG and WebP. A file says how many texels it has for each design pixel."""

import io
import os
import subprocess
from xml.sax.saxutils import escape

from PIL import Image, PngImagePlugin

from .cache import code_digest, digest, write_file
from .errors import BakeError

LOSSY_QUALITY = 90

_fonts_digest = None


def use_fonts(folder, keys, scratch):
    """Lets text in pictures use the fonts of `folder`, whose cache keys are `keys`, beside the system's."""
    global _fonts_digest
    _fonts_digest = digest(*keys)
    configuration = scratch / f"{digest(str(folder))}.conf"
    write_file(configuration,
               f"""<fontconfig><dir>{escape(str(folder))}</dir><cachedir>{escape(str(scratch))}</cachedir>
        <include ignore_missing="yes">/etc/fonts/fonts.conf</include></fontconfig>""".encode())
    os.environ["FONTCONFIG_FILE"] = str(configuration)


def rasterise(svg, density):
    result = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise BakeError(result.stderr.decode().strip())
    return Image.open(io.BytesIO(result.stdout))


def encode(image, suffix, density):
    file = io.BytesIO()
    if suffix == ".png":
        info = PngImagePlugin.PngInfo()
        info.add_text("density", f"{density:g}")
        image.convert("RGBA").save(file, "PNG", pnginfo=info)
    elif suffix == ".jpg":
        image.convert("RGB").save(file, "JPEG", quality=LOSSY_QUALITY, subsampling=0, comment=f"density={density:g}")
    elif suffix == ".webp" and density == 1:
        image.save(file, "WEBP", quality=LOSSY_QUALITY)
    else:
        raise BakeError("a picture is a .png, a .jpg, or a .webp of density 1")
    return file.getvalue()


def bake_picture(cache, source, suffix, density):
    """The cache key of the picture file for `source`, which is SVG text or a Pillow image."""
    inputs = [code_digest(__file__), suffix, density]
    if isinstance(source, Image.Image):
        return cache.memo([*inputs, source.mode, source.size, source.tobytes()],
                          lambda: encode(source, suffix, density))
    return cache.memo([*inputs, source.encode(), "<text" in source and _fonts_digest],
                      lambda: encode(rasterise(source, density), suffix, density))
