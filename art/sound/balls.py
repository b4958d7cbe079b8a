"""What balls sound like as they take colour and as they land. Dozens overlap, so they are short and faint."""

from art.skins.balls import BALLS
from art.sound.instruments import *

LOUDNESS = -27
MEET_NOTES = ("G5", "A5", "C6", "D6")
TARGET_NOTES = ("C5", "D5", "E5", "G5")


def rubber(pitch):
    return struck(oscillate(hz(pitch) / 2 * (1 + 0.7 * np.exp(-times(0.16) / 0.012)), 0.4, 0.15), 0.04)


def chirp(pitch):
    note = midi(pitch) + 12
    return struck(oscillate(glide(0.11, note - 7, note, note, note - 2), 0.1), 0.06, 0.012)


VOICES = {
    "bubble": bubble,
    "rubber": rubber,
    "chirp": chirp,
    "wood": lambda pitch: knock(pitch, 0.13),
    "glass": lambda pitch: clink(midi(pitch) + 12, 0.2),
    "bell": lambda pitch: struck(bell(midi(pitch) + 12, 0), 0.12),
    "string": lambda pitch: struck(pluck(pitch, 0.12), 0.1),
}


@cache
def sounds(voice):
    """(kind, variant) -> samples; the kinds are "pop_meet" and "pop_target"."""
    play = VOICES[voice]
    return {
        **{("pop_meet", i): finish(play(note), LOUDNESS, 0.06)
           for i, note in enumerate(MEET_NOTES)},
        **{("pop_target", i): finish(mix(play(note),
                                         thump("C3", 0.07) * 0.3), LOUDNESS, 0.06)
           for i, note in enumerate(TARGET_NOTES)}
    }


def bake(out):
    for number, ball in BALLS.items():
        for (kind, variant), samples in sounds(ball.voice).items():
            out.sound(f"sfx/{kind}/{kind}_{number}_{variant}.mp3", samples)
