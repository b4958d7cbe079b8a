"""A small sequencer for music that loops.

A line is written in eighth notes, with bars parted by "|": a note starts, "-" holds it, and "." is a rest. Harmony has
one or two chord names to a bar. An accompaniment is one bar whose digits pick notes of the chord, from its root up.
"""

import random

from art.sound.synth import *

CHORDS = {"C": "C E G", "Dm": "D F A", "Em": "E G B", "F": "F A C", "G": "G B D", "Am": "A C E"}
LOUDNESS = -25  # Well under the effects.


def bars(text):
    return [bar.split() for bar in text.split("|")]


def lift(name, lowest):
    """The first note of that name from `lowest` up."""
    return midi(lowest) + (midi(f"{name}4") - midi(lowest)) % 12


class Loop:

    def __init__(self, tempo, bar_count, steps=8, swing=0):
        """`tempo` is in quarter notes a minute, `steps` the eighths in a bar, `swing` how late every second one is."""
        length = whole_blocks(bar_count * steps * 30 / tempo * RATE)
        self._step = length / RATE / (bar_count * steps)
        self._steps = steps
        self._swing = swing
        self._chance = random.Random(tempo)
        self._channels = np.zeros((2, length))

    def _add(self, step, signal, gain, pan, delay=0):
        """A player's hand is never quite even, and leans on the beat. What rings past the end sounds at the start."""
        at = (step + self._swing * (step % 2)) * self._step + delay + self._chance.uniform(0, 0.006)
        gain *= self._chance.uniform(0.88, 1) * (0.86 if step % 2 else 1)
        indices = (round(at * RATE) + np.arange(len(signal))) % self._channels.shape[1]
        self._channels[:, indices] += np.outer(np.sqrt([1 - pan, 1 + pan]), signal * gain)

    def _notes(self, first_bar, rows):
        """(step, word, seconds) for each note."""
        if any(len(row) != self._steps for row in rows):
            raise ValueError(f"a bar does not have {self._steps} steps in {rows}")
        words = [word for row in rows for word in row] + ["."]
        for i, word in enumerate(words):
            if word not in "-.":
                held = next(n for n, later in enumerate(words[i + 1:], 1) if later != "-")
                yield first_bar * self._steps + i, word, held * self._step * 0.9

    def line(self, first_bar, text, instrument, gain, pan=0, octave=0):
        for step, note, seconds in self._notes(first_bar, bars(text)):
            self._add(step, instrument(midi(note) + 12 * octave, seconds), gain, pan)

    def accompany(self, first_bar, harmony, pattern, instrument, lowest, gain, pan=0):
        """In the pattern, "x" strums the whole chord in close position above `lowest`."""
        chords = bars(harmony)
        for step, word, seconds in self._notes(first_bar, [pattern.split()] * len(chords)):
            names = chords[step // self._steps - first_bar]
            tones = CHORDS[names[step % self._steps * len(names) // self._steps]].split()
            if word == "x":
                pitches = sorted(lift(tone, lowest) for tone in tones)
            else:
                root, (octave, degree) = lift(tones[0], lowest), divmod(int(word) - 1, 3)
                pitches = [root + (lift(tones[degree], lowest) - root) % 12 + 12 * octave]
            for i, pitch in enumerate(pitches):
                self._add(step, instrument(pitch, seconds), gain, pan, 0.011 * i)

    def beat(self, first_bar, bar_count, pattern, signal, gain, pan=0):
        for step, _, _ in self._notes(first_bar, [pattern.split()] * bar_count):
            self._add(step, signal, gain, pan)

    def mixdown(self, echo=0.22):
        """Stereo samples. The room's echo also goes round the loop, so the seam is like any other moment."""
        wet = [dry + echo * convolve(dry, room(1.4, 10 * side), len(dry)) for side, dry in enumerate(self._channels)]
        # An MP3 ticks where it starts or stops in mid-wave. The first beat hides these few milliseconds of fade.
        channels = [faded(filtered(channel, 40, 12000), 0.003, 0.005) for channel in wet]
        return levelled(np.stack(channels, axis=1), LOUDNESS, window=3)
