"""The sound effects. All are in C major, like the music, so that whatever sounds together is in tune."""

import random

from art.sound.instruments import *

# Loudness in dB below full scale.
FAINT, SOFT, PLAIN, BOLD = -26, -22, -19, -16

PENTATONIC = [f"{name}{octave}" for octave in (4, 5, 6, 7) for name in "CDEGA"]


def run(instrument, notes, step, hold=0.2):
    """The notes one after the other; "." is a rest."""
    notes = notes.split() if isinstance(notes, str) else notes
    return mix(*[(i * step, instrument(note, hold)) for i, note in enumerate(notes) if note != "."])


def chord(instrument, notes, hold=0.5, spread=0.012):
    return run(instrument, notes, spread, hold) / len(notes.split()) ** 0.6


def scale(first, last):
    low, high = PENTATONIC.index(first), PENTATONIC.index(last)
    return PENTATONIC[low:high + 1] or PENTATONIC[high:low + 1][::-1]


def scattered(instrument, notes, seconds, count, seed=0, hold=0.15):
    """Notes picked by chance, thinning out."""
    chance = random.Random(seed)
    return mix(*[(seconds * ((i + chance.random() * 0.7) / count) ** 1.25,
                  instrument(chance.choice(notes), hold) * (1 - 0.7 * i / count)) for i in range(count)])


def glitter(seconds=0.6, seed=0):
    return scattered(bell, scale("E6", "E7"), seconds, round(seconds * 16), seed, 0.05) * 0.22


def coins(seconds, count, seed=0):
    return scattered(clink, scale("G6", "G7"), seconds, count, seed, 0.22) * 0.5


def fanfare(lead_in, step, last, hold=0.6):
    """A few quick notes that land on a held chord."""
    at = step * len(lead_in.split())
    top = last.split()[-1]
    return mix(run(horn, lead_in, step, step * 0.6) * 0.8, run(marimba, lead_in, step) * 0.4,
               (at, chord(horn, last, hold) * 1.2),
               (at, bell(midi(top) + 12, hold) * 0.35), (at, bass("C3", hold) * 0.45), (at, thump() * 0.5),
               (at + 0.1, glitter(hold)))


def popper(seed=0):
    return mix(thump("G2", 0.14), puff(0.16, 700, 3600, seed) * 0.9, bubble("G4", 0.08) * 0.6)


def crackle(seconds, seed=0):
    chance = random.Random(seed)
    return mix(*[(chance.random() * seconds, puff(0.03, 1800, 5500, i) * chance.uniform(0.1, 0.3))
                 for i in range(round(seconds * 36))])


def explosion():
    return mix(thump("G1", 0.7) * 1.2, puff(1, 50, 420) * 1.3, puff(0.4, 300, 1700, 1) * 0.8,
               (0.14, scattered(knock, scale("C4", "A4"), 0.5, 7) * 0.12))


def motor(seconds, *pitches):
    """It putters at a quarter of its pitch."""
    frequencies = glide(seconds, *pitches)
    return oscillate(frequencies, 0.8, 0.6, 0.45, 0.3, 0.2, 0.12) * (0.6 + 0.4 * oscillate(frequencies / 4)) * 0.4


def drive_off():
    engine = faded(motor(1.7, "C2", "G2", "E2", "C3", "G3", "C4") * curve(1.7, 0.8, 1, 1, 0.7, 0.3, 0), 0.05)
    return mix(*[(at, chord(horn, "E5 G5", 0.05, 0) * 0.6) for at in (0, 0.16)], (0.08, engine),
               (0.6, whoosh(1, 400, 1500) * 0.2))


def wheel_spin():
    """A tick for the steps of the lucky draw's highlight, which speeds up, races, and slows down."""
    gaps = [0.32, 0.26, 0.2, 0.14, 0.08, *[0.055] * 15, 0.06, 0.1, 0.14, 0.18, 0.22, 0.26, 0.3]
    notes = scale("C5", "C6")
    return mix(*[(sum(gaps[:i]), mix(knock(notes[i % 6]), marimba(notes[i % 6], 0) * 0.4))
                 for i in range(len(gaps) + 1)])


def spring(pitch, seconds=0.35):
    t = times(seconds)
    return struck(oscillate(hz(pitch) * (1 - 0.4 * np.exp(-t / 0.04)
                                         + 0.09 * np.sin(2 * np.pi * 19 * t) * np.exp(-t / 0.14)), 0.3, 0.1),
                  seconds / 3)


def hum(seconds=0.4):
    flutter = 1 + 0.6 * np.sin(2 * np.pi * 22 * times(seconds))
    return struck(oscillate(glide(seconds, "C3", "G3", "G3"), 0.7, 0.5, 0.3) * flutter, 0.15, 0.02)


def sigh():
    droop = faded(oscillate(glide(0.7, "A3", "A3", "A3", "G#3"), 0.6, 0.35, 0.15), 0.03, 0.4) * 0.3
    return mix(run(marimba, "E5 D5 C5 A4", 0.19) * 0.7, run(horn, "E4 D4 C4", 0.19, 0.1) * 0.7, (0.57, droop),
               (0.57, bass("A2", 0.6) * 0.4))


def effects():
    """name -> its loudness and the events to mix, in the order of the game's table."""
    return {
        "click": (SOFT, bubble("G5", 0.07), knock("C5", 0.05) * 0.5),
        "win": (PLAIN, popper(), (0.08, popper(1) * 0.7), (0.12, crackle(0.7)),
                (0.1, run(bell, "C6 E6 G6 C7", 0.06) * 0.35)),
        "power_up": (SOFT, run(marimba, scale("G4", "G5"), 0.05, 0.05), slide(0.32, "G4", "G5") * 0.3),
        "coin_show": (SOFT, coins(0.35, 9), run(bubble, "C5 E5 G5", 0.05, 0.1) * 0.6),
        "coin_collect": (SOFT, (0.27, run(clink, "C6 E6 G6 E6 G6 A6 G6 C7", 0.048, 0.3)),
                         whoosh(0.3, 900, 2600, 0.8) * 0.15),
        "pull": (PLAIN, knock("G4", 0.06) * 0.6, whoosh(0.26, 900, 4200, 0.3) * 0.7,
                 slide(0.16, "C5", "G5", "C6") * 0.35, (0.1, clink("G6", 0.25) * 0.2)),
        "bomb": (BOLD, explosion()),
        "pop_explode": (PLAIN, popper(2), (0.03, scattered(bubble, scale("G5", "G6"), 0.22, 8, hold=0.08) * 0.6)),
        "ashes": (FAINT, puff(0.35, 500, 2400) * 0.7, slide(0.18, "A4", "A3") * 0.45),
        "done": (BOLD, fanfare("G4 C5 E5", 0.11, "C5 E5 G5")),
        "boss_done": (BOLD, fanfare("G4 G4 G4 C5 . E5 . D5 E5", 0.1, "E5 G5 C6", 0.9)),
        "drive": (PLAIN, drive_off()),
        "fail": (PLAIN, sigh()),
        "full": (PLAIN, run(marimba, "C5 E5 G5 C6", 0.065), (0.26, chord(bell, "E6 G6 C7"))),
        "bang": (SOFT, slide(0.2, "C5", "C6") * 0.15, (0.16, popper(3)), (0.24, crackle(0.5, 1))),
        "box_open": (PLAIN, run(knock, "C4 E4 C4 G4 E4 A4", 0.06, 0.08) * 0.6, (0.2, whoosh(0.3, 600, 3000, 0.8) * 0.4),
                     (0.44, popper(4)), (0.48, glitter(0.4))),
        "get_item": (PLAIN, run(bell, "G5 C6 E6 G6", 0.07, 0.3), chord(keys, "C4 G4 E5", 0.6), (0.25, glitter(0.5, 1))),
        "board_close": (FAINT, whoosh(0.36, 2200, 400), slide(0.3, "G5", "C5") * 0.2, (0.3, knock("C4", 0.14) * 0.7)),
        "board_open": (FAINT, whoosh(0.4, 400, 2400), slide(0.3, "C5", "G5") * 0.2, (0.26, bubble("C6") * 0.5)),
        "buy": (PLAIN, knock("C5") * 0.7, coins(0.15, 4, 1), (0.12, run(bell, "G6 C7", 0.09)),
                (0.21, chord(keys, "C5 E5 G5") * 0.7)),
        "theme_first_show": (PLAIN, run(pluck, scale("C5", "G6"), 0.04, 0.5), (0.32, chord(bell, "C6 G6", 0.6) * 0.6),
                             (0.35, glitter(0.6, 2))),
        "collect": (SOFT, bubble("E5"), (0.06, bubble("G5")), (0.11, bell("C6", 0.15) * 0.7)),
        "bonustime_dialog_show": (BOLD, fanfare("C5 . C5 D5 E5 . D5 E5", 0.085, "C5 E5 G5", 0.7),
                                  (0.7, coins(0.7, 10, 2) * 0.5)),
        "boss_done_coin_show": (PLAIN, whoosh(0.25, 600, 3000, 0.8) * 0.4, (0.2, thump("C3") * 0.7),
                                (0.2, chord(bell, "C6 E6 G6")), (0.22, coins(0.7, 14, 3))),
        "lucky_draw_wheel": (SOFT, wheel_spin()),
        "lucky_draw_win": (PLAIN, run(bell, "E6 C7 E6 C7 E6 C7", 0.085, 0.15), chord(marimba, "C5 E5 G5")),
        "lucky_draw_casual_prize": (PLAIN, run(marimba, "C5 E5 G5 . E5 G5", 0.085), (0.51, chord(bell, "C6 E6", 0.5)),
                                    (0.5, coins(0.4, 6, 4) * 0.6)),
        "lucky_draw_special_prize": (BOLD, fanfare("C5 E5 G5 . F5 A5 . G5 B5", 0.09, "E5 G5 C6", 0.9),
                                     (0.81, popper(5) * 0.5)),
        "lucky_draw_dialog_show": (PLAIN, run(keys, "G4 C5 E5 C5 E5 G5 E5 G5", 0.075, 0.08),
                                   (0.6, chord(bell, "C6 E6 A6")), (0.6, glitter(0.4, 3))),
        "award_claim": (PLAIN, bubble("C5"), (0.05, run(bell, "E6 G6 C7", 0.07) * 0.7),
                        (0.05, chord(pluck, "C4 G4 C5 E5"))),
        "travel_collect": (SOFT, whoosh(0.35, 3000, 800, 0.35) * 0.6, (0.28, knock("G4")),
                           (0.3, run(kalimba, "G5 C6", 0.09) * 0.7)),
        "travel_shine": (SOFT, run(pluck, "C4 G4 C5 D5 E5 G5 C6 D6 E6", 0.1, 0.8) * 0.7,
                         chord(pad, "C4 G4 E5", 1.3) * 0.6, (0.7, glitter(1, 4))),
        "shake": (SOFT, run(knock, "G4 E4 A4 E4 G4 C4", 0.055, 0.07),
                  *[(0.055 * i, shaker(i) * 0.4) for i in range(6)]),
        "chest_first_show": (PLAIN, whoosh(0.3, 500, 2500, 0.8) * 0.5, (0.24, thump("G2")),
                             (0.24, chord(horn, "G4 C5 E5", 0.35)), (0.26, clink("C7", 0.7) * 0.4)),
        "upgrade": (PLAIN, run(knock, "C5 C5 G5", 0.11, 0.09), (0.24, run(marimba, "E5 G5 C6", 0.055) * 0.7)),
        "house_complete": (BOLD, puff(0.06, 2500, 7000) * 0.4, (0.1, fanfare("E5 D5 C5 D5", 0.1, "C5 E5 G5", 0.55))),
        "board_jump": (SOFT, spring("G4"), knock("C4") * 0.5),
        "city_unlock": (BOLD, fanfare("C4 . G4 . C5 . . G4 C5 E5 . D5", 0.095, "G4 E5 G5 C6", 1.1),
                        (1.14, popper(6) * 0.5), (1.25, crackle(0.9, 2))),
        # The game cuts this off when the rod arrives, so it is quiet and steady, and lasts for the longest rod.
        "moveable_pin": (FAINT, faded(motor(1.2, "G3", "C4", "C4", "C4", "C4", "C4"), 0.04, 0.6) * 0.6,
                         run(knock, ["G5", "E5"] * 9, 0.05, 0.03) * 0.25),
        "light": (FAINT, run(bell, scale("G6", "G7"), 0.04, 0.1), whoosh(0.5, 3000, 8000) * 0.2),
        "mini_event": (PLAIN, run(kalimba, "E5 G5 A5 G5 C6", 0.09), (0.36, glitter(0.35, 5))),
        "minievent_ball_collect": (SOFT, bubble("A5"), (0.04, clink("E6") * 0.6)),
        "mini_event_show": (PLAIN, run(flute, "G5 E5 G5 A5", 0.11, 0.07), (0.44, flute("C6", 0.35)),
                            (0.44, chord(pluck, "C4 E4 G4 C5", 0.6)), (0.5, glitter(0.4, 6))),
        "challenge_magnet": (SOFT, knock("C5", 0.05), hum() * 0.4),
        "done_hit": (PLAIN, thump("C3", 0.2), puff(0.1, 600, 2600) * 0.5, (0.1, whoosh(0.35, 700, 3200) * 0.4),
                     (0.36, bell("G6", 0.2) * 0.4)),
        "pointer": (FAINT, run(knock, "C5 D5 E5 G5 A5 G5 E5 D5", 0.2, 0.08)),
        "done_flag": (FAINT, whoosh(0.4, 2000, 700, 0.3) * 0.6,
                      *[(0.1 + 0.06 * i, puff(0.07, 500, 2200, i) * (0.7 - 0.11 * i)) for i in range(5)]),
        "first_win": (PLAIN, run(bell, "C6 . G5 C6 E6 . D6 E6", 0.09) * 0.6, (0.72, chord(bell, "C6 G6", 0.7)),
                      (0.72, chord(keys, "C4 E4 G4 D5", 0.8)), chord(keys, "F4 A4 C5", 0.6) * 0.7),
        "events/pop_up": (SOFT, bubble("C5", 0.16), (0.07, run(marimba, "G5 C6", 0.07) * 0.7)),
        "events/star_appear": (SOFT, slide(0.14, "G5", "G6") * 0.3, (0.1, bell("G6", 0.2)), (0.16, glitter(0.2, 7))),
        "events/star_collect": (SOFT, bubble("G5"), (0.03, run(bell, "E6 C7", 0.06, 0.15) * 0.7)),
        "events/coin_show": (SOFT, whoosh(0.4, 800, 2800) * 0.3, (0.36, coins(0.3, 8, 5)), (0.38, knock("G4") * 0.5)),
        "events/award_prompt": (SOFT, run(keys, "E5 G5", 0.1, 0.08), (0.2, chord(bell, "A5 E6", 0.35))),
        "events/box_show": (SOFT, run(knock, "E4 G4 E4 A4 G4", 0.085, 0.09), (0.42, bubble("C6")),
                            (0.44, glitter(0.25, 8))),
        "events/award": (BOLD, fanfare("E5 . C5 E5", 0.1, "E5 G5 C6", 0.7)),
        "events/bubble_pop_up": (SOFT, run(bubble, "C5 G5 E5 A5 C6", 0.06, 0.14)),
        "travel_map_collect": (PLAIN, whoosh(0.2, 2400, 900) * 0.3, (0.16, knock("C5")),
                               (0.18, run(kalimba, "E5 G5 D6", 0.08) * 0.7)),
        "travel_map_done": (BOLD, run(pluck, "C4 E4 G4 C5 E5", 0.07, 0.8), (0.35, run(flute, "G5 A5 G5", 0.13, 0.1)),
                            (0.74, chord(flute, "E5 C6", 0.7)), (0.74, chord(pluck, "C3 G3 E4 C5", 1)),
                            (0.8, glitter(0.8, 9))),
    }


def bake(out):
    for name, (level, *events) in effects().items():
        out.sound(f"sfx/{name}.mp3", finish(mix(*events), level))
