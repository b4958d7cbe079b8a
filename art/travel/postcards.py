"""The travel event's chain: a zip on the server for each postcard, and their list."""

import base64
from typing import Callable, NamedTuple

from art.travel import souvenirs
from art.travel.places import agra, fuji, giza, golden_gate, london, paris, santorini, sydney

FIRST_PUZZLE_ID = 7001
ZOOM = 1.5  # The game shows a postcard up to 900 high, and the player can save it.


class Event(NamedTuple):
    draw: Callable
    location: str
    pieces: int
    coins: int
    add_skin: Callable = None


# Players and their accounts know an event by its place in this list: add to the end only.
EVENTS = (
    Event(paris.draw, "Paris, France", 4, 100),
    Event(fuji.draw, "Mount Fuji, Japan", 4, 100, souvenirs.daruma_balls),
    Event(santorini.draw, "Santorini, Greece", 9, 200),
    Event(london.draw, "London, United Kingdom", 4, 100, souvenirs.london_bus),
    Event(golden_gate.draw, "San Francisco, United States", 4, 100),
    Event(giza.draw, "Giza, Egypt", 9, 200, souvenirs.ankh_pin),
    Event(agra.draw, "Taj Mahal, India", 4, 100),
    Event(sydney.draw, "Sydney, Australia", 9, 300),
)


def bake(out):
    chain = []
    for index, event in enumerate(EVENTS, 1):
        bundle = out.bundle()
        bundle.json("config.json", {
            "location": event.location,
            "pieces": event.pieces,
            "reward": {
                "coin": event.coins
            }
        })
        bundle.picture("pic.webp", out.render(event.draw(), density=ZOOM))
        if event.add_skin:
            event.add_skin(bundle, index)
        archive = out.server.zip(f"event/{index}.zip", bundle)
        chain.append({
            "id": FIRST_PUZZLE_ID + index - 1,
            "file": f"event/{index}.zip",
            "md5": base64.b64encode(bytes.fromhex(archive.md5)).decode()
        })
    out.server.json("travel.json", {"events": chain})
