"""The band. A pitched instrument takes a pitch and how long the note is held; struck ones ring on a little longer."""

from art.sound.synth import *

HIGHEST_PARTIAL = 12000


def modes(pitch, seconds, partials, attack=0.002):
    """A struck body: each partial is (frequency ratio, strength, decay in seconds)."""
    t, f = times(seconds), hz(pitch)
    tone = sum(gain * np.sin(2 * np.pi * f * ratio * t) * np.exp(-t / decay) for ratio, gain, decay in partials
               if f * ratio < HIGHEST_PARTIAL)
    return faded(tone, attack, seconds * 0.3)


@cache
def marimba(pitch, seconds=0.3):
    decay = 0.2 * (523 / hz(pitch)) ** 0.5
    return modes(pitch, seconds + 0.45, [(1, 1, decay), (2, 0.07, decay / 2), (4, 0.3, decay / 5), (9.9, 0.06, 0.012)])


@cache
def bell(pitch, seconds=0.4):
    return modes(pitch, seconds + 0.6, [(1, 0.8, 0.12 + seconds / 2), (2, 0.2, 0.16), (3, 0.08, 0.1),
                                        (5.4, 0.09, 0.035)])


@cache
def kalimba(pitch, seconds=0.4):
    return modes(pitch, seconds + 0.6, [(1, 0.9, 0.38), (2, 0.1, 0.15), (3, 0.04, 0.1), (6.3, 0.14, 0.02)], 0.004)


@cache
def pluck(pitch, seconds=0.3):
    """A nylon string, plucked a fifth of the way along."""
    partials = [(n * (1 + 0.0001 * n * n), abs(np.sin(n * np.pi * 0.19)) / n ** 1.35, 0.55 / (1 + 0.5 * n ** 1.2) * 1.5)
                for n in range(1, 13)]
    return modes(pitch, seconds + 0.12, partials, 0.003)


@cache
def keys(pitch, seconds=0.4):
    """An electric piano."""
    t, f = times(seconds + 0.15), hz(pitch)
    tone = np.sin(2 * np.pi * f * t + (0.5 + 1.1 * np.exp(-t / 0.12)) * np.sin(2 * np.pi * f * t))
    return faded(tone * np.exp(-t / 0.7), 0.004, 0.14) * 0.7


@cache
def bass(pitch, seconds=0.4):
    """With enough overtones to be heard from a phone's speaker."""
    return modes(pitch, seconds + 0.08, [(1, 1, 0.6), (2, 0.55, 0.3), (3, 0.25, 0.16), (4, 0.12, 0.1), (5, 0.05, 0.06)],
                 0.006)


def _breathed(pitch, seconds, scoop):
    """The frequencies of a blown note: it starts a little flat, and vibrato sets in as it is held."""
    t = times(seconds)
    return hz(pitch) * (1 - scoop * np.exp(-t / 0.03) +
                        0.005 * np.sin(2 * np.pi * 5.3 * t) * np.clip(t / 0.3 - 0.4, 0, 1))


@cache
def flute(pitch, seconds=0.4):
    length = seconds + 0.06
    tone = oscillate(_breathed(pitch, length, 0.012), 0.2, 0.08, 0.02) + noise(length,
                                                                               hz(pitch) * 1.5,
                                                                               hz(pitch) * 4) * 0.03
    return faded(tone * curve(length, 0.9, 1, 0.85, 0.7), 0.04, 0.1) * 0.55


@cache
def horn(pitch, seconds=0.3):
    """Soft brass, which brightens as it speaks."""
    length = seconds + 0.1
    t = times(length)
    phase = 2 * np.pi * np.cumsum(_breathed(pitch, length, 0.02)) / RATE
    brightness = 0.66 * (1 - np.exp(-t / 0.025)) * (0.78 + 0.22 * np.exp(-t / 0.25))
    tone = sum(brightness ** (n - 1) * np.sin(n * phase) for n in range(1, 10))
    return faded(tone * curve(length, 1, 0.85, 0.6), 0.018, 0.11) * 0.5


@cache
def pad(pitch, seconds=2):
    steady = np.full(len(times(seconds + 0.4)), hz(pitch))
    return faded(sum(oscillate(steady * detune, 0.3, 0.14, 0.05) for detune in (0.9965, 1, 1.004)), 0.3, 0.5) * 0.25


def bubble(pitch, seconds=0.12):
    """A pop that swoops up to its pitch."""
    t = times(seconds)
    return struck(oscillate(hz(pitch) * (1 - 0.5 * np.exp(-t / 0.011)), 0.08), seconds / 4)


def knock(pitch, seconds=0.1):
    """A wood block."""
    return modes(pitch, seconds, [(1, 1, seconds / 4.5), (2.6, 0.35, 0.009), (4.3, 0.15, 0.005)], 0.001)


def clink(pitch, seconds=0.3):
    """Glass, or a coin."""
    return modes(pitch, seconds, [(1, 1, seconds / 4), (1.004, 0.4, seconds / 3), (2.76, 0.3, seconds / 9),
                                  (5.4, 0.1, 0.012)], 0.001)


def thump(pitch="C2", seconds=0.25):
    """A soft drum."""
    t = times(seconds)
    return struck(oscillate(hz(pitch) * (1 + 2.2 * np.exp(-t / 0.022)), 0.2), seconds / 3.5)


def puff(seconds, low, high, seed=0):
    return struck(noise(seconds, low, high, seed), seconds / 4.5, 0.004)


def shaker(seed=0):
    return struck(noise(0.09, 4500, 9000, seed), 0.022, 0.014)


def clap():
    return mix(*[(0.009 * i, puff(0.05 + 0.05 * i, 900, 3200, i)) for i in range(3)]) * 0.6


def whoosh(seconds, start, end, peak=0.5):
    """Air whose colour moves from one frequency to another. It is loudest `peak` of the way through."""
    progress = curve(seconds, 0, 1)
    bands = [
        noise(seconds, f * 0.8, f * 1.25, i) * np.exp(-((progress - i / 7) * 6) ** 2)
        for i, f in enumerate(np.geomspace(start, end, 8))
    ]
    return faded(sum(bands) * np.sin(np.interp(progress, (0, peak, 1), (0, np.pi / 2, np.pi))) ** 2)


def slide(seconds, *pitches):
    """A slide whistle."""
    return faded(oscillate(glide(seconds, *pitches), 0.12, 0.04), 0.02, seconds * 0.4) * 0.6
