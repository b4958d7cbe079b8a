"""Which level comes when."""

from . import switchyards, vessels  # Importing a design registers its levels.

ORDER = {
    "classic": [
        "First Drop", "Wet Paint", "Next Door", "Sweethearts", "Leave the Lid On",
        "Noughts and Crosses", "Do Not Touch", "Toadstool", "Cherry Picking", "Side Door",
        "Four Winds", "Cat's Eyes",
    ],
    "boss": ["First Drop"],
    "stage": ["Coal for Eyes", "Spokes"],
    "challenge": ["Spring Cleaning"],
}
