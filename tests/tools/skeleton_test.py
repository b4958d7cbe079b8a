"""The skeleton kit's arithmetic: where a picture sits on its bone, and which keys a timeline leaves."""

import sys
import unittest
from pathlib import Path
from types import SimpleNamespace

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from art.kit.skeleton import Skeleton

CENTRED = '<svg width="40" height="20" viewBox="-20 -10 40 20"/>'


class Recorder:
    """Stands in for the baker. Every picture comes out with only its top right quarter drawn."""

    def __init__(self):
        self.files = {}

    def render(self, picture, density):
        image = Image.new("RGBA", (40 * density, 20 * density))
        image.paste("red", (20 * density, 0, 40 * density, 10 * density))
        return image

    def atlas(self, path, images, density, levels=False):
        return {name: SimpleNamespace(rect=(0, 0, *image.size)) for name, image in images.items()}

    def json(self, path, value):
        self.files[path] = value


def baked(rig):
    out = Recorder()
    rig.bake(out, "rig")
    return out.files["rig.json"]


class SkeletonKit(unittest.TestCase):
    def test_trimming_keeps_the_pivot_on_the_bone(self):
        for pivot, box in ((None, [-1, -1, 22, 12]), ((20, -10), [-21, -11, 22, 12])):
            rig = Skeleton()
            rig.part("a", CENTRED, pivot=pivot)
            self.assertEqual(baked(rig)["slots"][0]["skins"]["default"]["a"]["box"], box)

    def test_a_move_starts_from_the_rest_pose_after_its_wait(self):
        rig = Skeleton()
        rig.part("a", CENTRED, x=5)
        animation = rig.animation("go")
        animation["a"].set(3, x=0)
        animation["a"].hold(1).to(2, "backOut", x=9)
        described = baked(rig)["animations"]["go"]
        self.assertEqual(described["duration"], 3)
        self.assertEqual(described["curves"][0]["keys"], [[0, 5], [1, 5], [2, 9, "backOut"], [3, 9], [3, 0, "sineInOut"]])

    def test_two_moves_of_one_property_may_not_overlap(self):
        rig = Skeleton()
        rig.part("a", CENTRED)
        animation = rig.animation("go")
        animation["a"].to(2, x=1)
        animation["a"].hold(1).to(3, x=2)
        self.assertRaisesRegex(ValueError, "overlap", baked, rig)


if __name__ == "__main__":
    unittest.main()
