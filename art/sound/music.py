"""The three tunes: for the levels, the city and the travel diary."""

from art.sound.instruments import *
from art.sound.score import Loop


def rolling_along():
    """Easy-going, since it plays while the player thinks: tune, tune again, a flute's answer, and a quiet verse."""
    opening = "E5 - G5 - A5 G5 E5 - | C5 - E5 - . . A4 C5 | D5 C5 A4 - C5 - F5 E5 | D5 - - - . . G4 A4 |"
    tune = opening + "E5 - G5 - A5 G5 C6 - | B5 - G5 - E5 - . G5 | A5 G5 F5 - E5 - C5 - | D5 - - - . . . ."
    close = opening + "E5 - G5 - A5 G5 C6 - | B5 - G5 - E5 - . G5 | A5 G5 F5 - G5 F5 D5 - | C5 - - - . . . ."
    answer = """A5 - - G5 A5 - C6 - | B5 - - A5 G5 - D5 - | G5 - - E5 G5 - B5 - | A5 - - - E5 - . . |
                F5 - - E5 F5 - A5 - | G5 - - E5 B4 - E5 - | A5 - G5 - F5 - E5 - | D5 - - - - - . ."""
    quiet = """. . E5 - . . A5 - | G5 - E5 - . . . . | . . C5 - F5 - A5 - | G5 - - - . . . . |
               . . F5 - A5 - D6 - | C6 - A5 - E5 - . . | F5 - A5 - C6 - A5 - | G5 - - - G4 A4 B4 D5"""
    harmonies = ("C|Am|F|G|C|Em|F|G", "C|Am|F|G|C|Em|F G|C", "F|G|Em|Am|Dm|Em|F|G", "Am|Em|F|C|Dm|Am|F|G")

    loop = Loop(104, 32, swing=0.2)
    loop.line(0, tune, marimba, 0.8, -0.1)
    loop.line(8, close, marimba, 0.75, -0.1)
    loop.line(8, close, bell, 0.14, 0.35, octave=1)
    loop.line(16, answer, flute, 0.5, 0.1)
    loop.line(24, quiet, kalimba, 0.55, 0.1)
    for bar, harmony in zip((0, 8, 16), harmonies):
        loop.accompany(bar, harmony, "1 - - . 3 - 1 .", bass, "E2", 0.5)
        loop.accompany(bar, harmony, ". . x - . x x -", pluck, "G3", 0.27, 0.4)
    loop.accompany(16, harmonies[2], "1 3 4 3 5 3 4 3", marimba, "F3", 0.2, -0.5)
    loop.accompany(24, harmonies[3], "1 - - - - - 3 -", bass, "E2", 0.45)
    loop.accompany(24, harmonies[3], "x - - x - - - -", keys, "G3", 0.2, -0.35)
    loop.accompany(8, "|".join(harmonies[1:]), "x - - - - - - -", pad, "C4", 0.09, -0.2)
    loop.beat(0, 32, "x x x x x x x x", shaker(), 0.06, -0.4)
    loop.beat(8, 16, "x . . . x . . .", thump(), 0.35)
    loop.beat(8, 16, ". . x . . . x .", knock("G5", 0.05), 0.13, 0.3)
    return loop.mixdown()


def busy_streets():
    """A bustling two-step, with wood blocks for hammers."""
    call = "G4 C5 E5 . E5 . D5 C5 | A4 C5 F5 . F5 - . . | G4 B4 D5 . D5 . E5 F5 | E5 - C5 - G4 - . . |"
    tune = call + "A4 C5 E5 . A5 - G5 E5 | F5 . D5 . A4 - D5 E5 | F5 . E5 . D5 . B4 . | C5 - - . . . . ."
    bridge = """E5 - - A5 - - E5 - | G5 - - E5 - - B4 - | C5 - F5 - A5 - G5 F5 | E5 - - - G5 - . . |
                F5 - - A5 - - F5 - | E5 - - C5 - - A4 - | A4 - C5 - F5 - E5 - | D5 - - - . . . ."""
    verse, middle = "C|F|G|C|Am|Dm|G|C", "Am|Em|F|C|Dm|Am|F|G"

    loop = Loop(116, 24, swing=0.12)
    loop.line(0, tune, keys, 0.75, 0.1)
    loop.line(8, tune, horn, 0.5, -0.15)
    loop.line(8, tune, marimba, 0.3, 0.35, octave=1)
    loop.line(16, bridge, flute, 0.55, 0.1)
    loop.line(16, bridge, bell, 0.12, -0.4, octave=1)
    for bar, harmony in ((0, verse), (8, verse), (16, middle)):
        loop.accompany(bar, harmony, "1 - . . 3 - . .", bass, "E2", 0.55)
        loop.accompany(bar, harmony, ". . x . . . x .", keys if bar else pluck, "G3", 0.22 if bar else 0.36, -0.35)
    loop.accompany(16, middle, "1 2 3 4 3 2 3 2", pluck, "F3", 0.26, 0.45)
    loop.beat(0, 24, "x . . . x . . .", thump(), 0.35)
    loop.beat(0, 24, ". x . x . x . x", shaker(), 0.08, 0.4)
    loop.beat(0, 16, ". . . x . . . .", knock("G5", 0.06), 0.14, -0.5)
    loop.beat(0, 16, ". . . . . . x x", knock("C5", 0.07), 0.14, 0.5)
    loop.beat(8, 16, ". . x . . . x .", clap(), 0.1, 0.15)
    return loop.mixdown(0.18)


def postcards():
    """A waltz for guitar and flute."""
    start = "E5 - - - G5 - | B5 - - - G5 - | A5 - - G5 F5 - | G5 - - - E5 - | F5 - - E5 D5 - |"
    tune = f"""{start} E5 - C5 - A4 - | A4 - C5 - F5 - | D5 - - - - . |
               {start} E5 - A5 - C6 - | B5 - G5 - D5 - | C5 - - - - ."""
    middle = """C6 - - B5 A5 - | B5 - G5 - E5 - | A5 - - G5 F5 - | E5 - G5 - C6 - |
                D6 - A5 - F5 - | E5 - - A5 C6 - | A5 - F5 - C5 - | D5 - G5 - F5 -"""
    verse, turn = "C|Em|F|C|Dm|Am|F|G|C|Em|F|C|Dm|Am|G|C", "Am|Em|F|C|Dm|Am|F|G"

    loop = Loop(126, 32, steps=6)
    loop.line(0, tune, flute, 0.55, 0.1)
    loop.line(16, middle, kalimba, 0.55, -0.1)
    loop.line(24, middle, flute, 0.45, 0.1)
    loop.line(24, middle, bell, 0.2, -0.4)
    harmony = f"{verse}|{turn}|{turn}"
    loop.accompany(0, harmony, "1 - - - - -", bass, "E2", 0.45)
    loop.accompany(0, verse, ". . x - x -", pluck, "G3", 0.27, -0.35)
    loop.accompany(16, f"{turn}|{turn}", "1 3 4 5 4 3", lambda pitch, _: pluck(pitch, 0.7), "C3", 0.42, 0.35)
    loop.accompany(0, harmony, "x - - - - -", pad, "C4", 0.1, 0.2)
    loop.beat(8, 24, ". . x . x .", shaker(), 0.05, -0.4)
    return loop.mixdown(0.3)


def bake(out):
    for name, tune in (("bg", rolling_along), ("build_bg", busy_streets), ("travel_bg", postcards)):
        out.sound(f"sfx/{name}.mp3", tune())
