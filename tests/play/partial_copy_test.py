"""The programs copied without their lib/ folder, which holds the local server's HTTP module: partial_copy_test.py BUILD"""

import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD = pathlib.Path(sys.argv.pop())


class PartialCopyTest(unittest.TestCase):
    def setUp(self):
        self.copy = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.copy / "bin").mkdir()
        (self.copy / "assets").symlink_to(BUILD / "assets")
        self.module = self.copy / "lib/libtrundle-http-listener.so"

    def run_copy(self, program, **settings):
        shutil.copy(BUILD / "bin" / program, self.copy / "bin")
        words = [self.copy / "bin" / program, "--data-dir", self.copy / "data"]
        return subprocess.run(words, capture_output=True, text=True, timeout=120, **settings)

    def test_the_server_says_what_it_lacks_and_ends_before_touching_the_disk(self):
        run = self.run_copy("trundle-server")
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr.splitlines()[-1], f"trundle-server: cannot load {self.module}")
        self.assertFalse((self.copy / "data").exists())

    def test_the_game_plays_without_its_server(self):
        run = self.run_copy("trundle-drive", input="wait 3\nstate\n")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn(f"Playing without the server: cannot load {self.module}", run.stderr)
        self.assertEqual(json.loads(run.stdout.splitlines()[-1])["scene"], "GameScene")


if __name__ == "__main__":
    unittest.main()
