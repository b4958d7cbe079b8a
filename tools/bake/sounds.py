"""Samples to MP3."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .cache import code_digest
from .errors import BakeError


def encode(pcm, stereo):
    # LAME goes back to note the exact length in the first frame, which gapless loops need; a pipe would not let it.
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder, "sound.mp3")
        result = subprocess.run(["lame", "--silent", "-r", "-s", "44.1", "--resample", "44.1", "--little-endian",
                                 "-m", "j" if stereo else "m", "-V", "3", "-", file], input=pcm, capture_output=True)
        if result.returncode != 0:
            raise BakeError(result.stderr.decode().strip())
        return file.read_bytes()


def bake_sound(cache, samples):
    samples = np.asarray(samples, float)
    if samples.size == 0 or samples.shape[1:] not in ((), (2,)):
        raise BakeError("a sound is an array of shape (n,) or (n, 2)")
    if not np.abs(samples).max() <= 1:
        raise BakeError("the sound clips")
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    return cache.memo([code_digest(__file__), samples.ndim, pcm], lambda: encode(pcm, samples.ndim == 2))
