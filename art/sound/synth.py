"""The synthesis kit: signals are NumPy arrays at 44.1 kHz, times are seconds, pitches are note names such as "C5"."""

from functools import cache

import numpy as np

RATE = 44100
BLOCK = 4096  # A Fourier transform is many times quicker for a whole number of these.
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(note):
    return 12 * (int(note[-1]) + 1) + _SEMITONES[note[0]] + note.count("#") - note.count("b")


def hz(pitch):
    """Of a note name or a MIDI number."""
    return 440 * 2 ** (((midi(pitch) if isinstance(pitch, str) else pitch) - 69) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """Straight lines through evenly spaced values."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *pitches):
    """The frequencies of a slide through the pitches."""
    return np.exp(curve(seconds, *(np.log(hz(pitch)) for pitch in pitches)))


def oscillate(frequencies, *harmonics):
    """A tone that follows a frequency for each sample. `harmonics` are the strengths of its overtones."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(gain * np.sin(n * phase) for n, gain in enumerate((1, *harmonics), 1))


def faded(signal, attack=0.003, release=0.02):
    """Starts and ends at zero, so that it cannot click."""
    t = np.arange(len(signal)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def struck(signal, decay, attack=0.002):
    """Dies away by a factor of e every `decay` seconds."""
    return faded(signal * np.exp(-np.arange(len(signal)) / RATE / decay), attack, min(0.03, len(signal) / RATE / 3))


def whole_blocks(samples):
    return -(-round(samples) // BLOCK) * BLOCK


def filtered(signal, low=0, high=RATE):
    """Keeps the band between two frequencies, with gentle slopes. The signal is treated as a loop."""
    f = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    return np.fft.irfft(np.fft.rfft(signal) / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6)), len(signal))


def noise(seconds, low, high, seed=0):
    """A band of noise about as loud as a sine."""
    signal = filtered(np.random.RandomState(seed).standard_normal(whole_blocks(seconds * RATE)), low, high)
    return signal[:round(seconds * RATE)] / signal.std() * 0.5


def mix(*events):
    """Sums signals. An event is a signal, or a pair of its start time and itself."""
    events = [event if isinstance(event, tuple) else (0, event) for event in events]
    total = np.zeros(max(round(at * RATE) + len(signal) for at, signal in events))
    for at, signal in events:
        total[round(at * RATE):][:len(signal)] += signal
    return total


@cache
def room(seconds, seed):
    """The echo of a soft room, whose treble dies first."""
    t = times(seconds)
    echo = noise(seconds, 250, 2200, seed) * np.exp(-6.9 * t / seconds) + noise(seconds, 2200, 6000, seed + 1) * np.exp(
        -13 * t / seconds) * 0.6
    return faded(echo, 0.025, 0.05) / np.sqrt(np.sum(echo ** 2))


def convolve(signal, response, length):
    """What rings on past `length` comes round to the start."""
    return np.fft.irfft(np.fft.rfft(signal, length) * np.fft.rfft(response, length), length)


def loudness(signal, window=0.1):
    """The level of the loudest stretch in dB below full scale, with the bass discounted as the ear does."""
    span = round(window * RATE)
    channels = np.pad(signal.reshape(len(signal), -1), ((0, whole_blocks(len(signal) + span) - len(signal)), (0, 0))).T
    energy = np.cumsum(np.mean([filtered(channel, 150) ** 2 for channel in channels], axis=0))
    return 10 * np.log10(np.max(energy[span:] - energy[:-span]) / span)


def levelled(signal, decibels, window=0.1):
    """At that loudness, or as near to it as leaves the encoder some headroom."""
    return signal * min(10 ** ((decibels - loudness(signal, window)) / 20), 0.8 / np.abs(signal).max())


def finish(signal, decibels, echo=0.12):
    """An effect ready to bake: in a little room, at its loudness, and cut where it has died away."""
    response = room(0.7, 1)
    length = whole_blocks(len(signal) + len(response) + BLOCK)
    signal = np.pad(signal, (0, length - len(signal))) + echo * convolve(signal, response, length)
    signal = filtered(signal, 45, 11000)[:-BLOCK]  # The filter smears the attack round to the end.
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * 0.006)
    return levelled(faded(signal[:audible[-1] + 1], 0.001, 0.03), decibels)
