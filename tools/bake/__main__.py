"""Bakes Trundle's assets, or lays baked pictures out on a contact sheet."""

import argparse
import os
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[0] = str(ROOT / "tools")
sys.dont_write_bytecode = True  # Byte code is dated to the second, so a quick edit could go unseen.

from bake.build import Build
from bake.errors import BakeError


def parse_arguments():
    parser = argparse.ArgumentParser(prog="tools/bake", description=__doc__)
    parser.add_argument("--root", type=Path, default=ROOT, help="the folder that holds resources/ and art/")
    parser.add_argument("--out", type=Path, help="the build folder (default: build/release)")
    parser.add_argument("--cache", type=Path, default=os.environ.get("TRUNDLE_BAKE_CACHE"),
                        help="default: $TRUNDLE_BAKE_CACHE, else build/bake-cache")
    parser.add_argument("--contact", nargs="+", metavar=("FILE", "PATTERN"),
                        help="after baking, draw the pictures and frames whose names match the patterns into FILE")
    parser.add_argument("--cell", type=int, default=200, help="the contact sheet's cell size in pixels")
    parser.add_argument("--ground", default="#CFDAEE", help="the contact sheet's background colour")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    root = arguments.root.resolve()
    out = (arguments.out or root / "build/release").resolve()
    try:
        Build(root, out, (arguments.cache or root / "build/bake-cache").resolve()).run()
        if arguments.contact:
            from bake.contact import draw_contact_sheet
            file, *patterns = arguments.contact
            draw_contact_sheet(out, patterns or ["*"], arguments.cell, arguments.ground).save(file)
    except BakeError as error:
        sys.exit(f"bake: error: {error}")


main()
