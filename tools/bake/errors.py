from contextlib import contextmanager


class BakeError(Exception):
    """A fault in a source. On its way out the message gains the names of the asset and of the source file."""


@contextmanager
def blame(name):
    """Puts `name` in front of the message of whatever goes wrong inside."""
    try:
        yield
    except (BakeError, ValueError, SyntaxError, OSError) as error:
        raise BakeError(f"{name}: {error}") from None
