"""A content-addressed store: whatever is baked is kept under the digest of all that went into it."""

import hashlib
import os
import tempfile
import time
from functools import cache
from pathlib import Path

KEEP_SECONDS = 14 * 24 * 3600


def digest(*parts):
    hasher = hashlib.sha1()
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        hasher.update(b"%d:" % len(data))
        hasher.update(data)
    return hasher.hexdigest()


@cache
def code_digest(file):
    """The digest of one of the baker's own modules, so that changing a step redoes that step and no other."""
    return digest(Path(file).read_bytes())


def write_file(path, data):
    """Readers, and other bakers that share the cache, see the whole file or none."""
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


class Cache:
    def __init__(self, folder):
        self.folder = folder

    def _path(self, key):
        return self.folder / key[:2] / key[2:]

    def has(self, key):
        """Also marks the entry as in use."""
        try:
            os.utime(self._path(key))
        except FileNotFoundError:
            return False
        return True

    def read(self, key):
        return self._path(key).read_bytes()

    def write(self, key, data):
        write_file(self._path(key), data)

    def memo(self, inputs, make):
        """The key of the bytes that `make()` gives; it is called only for `inputs` that were not seen before."""
        key = digest(*inputs)
        if not self.has(key):
            self.write(key, make())
        return key

    def store(self, data):
        return self.memo([data], lambda: data)

    def prune(self):
        """Drops entries that have not been used for a fortnight."""
        oldest = time.time() - KEEP_SECONDS
        for path in self.folder.glob("??/[!.]*"):
            if path.stat().st_mtime < oldest:
                path.unlink(missing_ok=True)
