"""Which level comes when. Each ten starts easy and ends hard. Levels 15, 25, 35... head a level of three stages."""

from . import bonus, magnets, stages, switchyards, tall, vessels  # Importing a design registers its levels.

ORDER = {
    "classic": [
        # 1
        "First Drop", "Wet Paint", "Next Door", "Sweethearts", "Leave the Lid On",
        "Noughts and Crosses", "Do Not Touch", "Toadstool", "Four Winds", "Side Door",
        # 11
        "Coal for Eyes", "Cherry Bomb", "Scenic Route", "Heads or Tails", "Mind the Step",
        "Cat's Eyes", "Heartbreak", "Short Fuse", "Bank Shot", "Blowhole",
        # 21
        "Ice Pick", "A Long Way Down", "Heavy Crown", "Prickly Pear", "Sky Bridge",
        "Remote Control", "Hold the Door", "Argyle", "Black Run", "Jack",
        # 31
        "Onion Skin", "Drum Roll", "Titration", "Points", "Straight Down",
        "Opposites Attract", "Sprinkles", "Uphill", "Snowball Fight", "Slalom",
        # 41
        "Nutcracker", "Out of Its Shell", "Close It First", "Whirlpool", "Short Cut",
        "Sleight of Hand", "Trapdoor", "Hair Trigger", "Coronation", "Rapids",
        # 51
        "Glissando", "Conveyor", "Crosswind", "Jettison", "Lay-by",
        "Hairpins", "Seesaw", "Drawbridge", "Sky Hook", "Spring Cleaning",
        # 61
        "Cherry Picking", "Painted Lady", "Under Lock and Key", "Cannonball", "Busy Bee",
        "Witching Hour", "Jam Session", "Brain Freeze", "Flat Tyre", "Grain Store",
        # 71
        "Thin Air", "Grand Slam", "Crown Jewels", "Tears", "Nautilus",
        "Big Air", "Nine Lives", "Thaw", "Slow and Steady", "Giant Slalom",
        # 81
        "Tea for Two", "Coffee Grinder", "Eviction", "Avalanche", "Pass the Parcel",
        "Attic", "Desert Bloom", "Roundabout", "Ding Dong", "Fire Drill",
        # 91
        "Queen Bee", "Ten Past Two", "Blow Your Horn", "Long Way Round", "Human Cannonball",
        "Two Scoops", "Hold Tight", "Special Delivery", "Trick Drawer", "Threshing Floor",
        # 101
        "Quality Control", "Ball of Wool", "Snakes and Ladders", "Plucked", "Old Faithful",
        "Weir", "Runner-up", "Within Range", "Trellis", "Totem Pole",
        # 111
        "Pipe Organ", "Blast Door", "Turnstile", "Figure of Eight", "Spokes",
        "Crankshaft", "Vintage", "Going Down", "One Shot", "Anchors Aweigh",
    ],
    "boss": [
        "Balloon Ride", "Shooting Star", "Big Heart", "Pinball", "Rough Diamond", "Gumballs",
        "Cloudburst", "Helter-skelter", "Party Popper", "Triplets", "Buried Treasure", "Jackpot",
    ],
    "stage": [
        "Windfall", "Black Tie", "Peeler", "Smoke Out", "Pebble", "Squirrel",
        "Make a Wish", "Soft-boiled", "Downpour", "On the Rocks", "Odd Sock", "Petals",
        "Shamrock", "Pipe Down", "Dress Code", "Stubbed Toe", "Oak", "Bad Egg",
        "Lucky Break", "Drizzle", "Late Bloomer", "Last Orders", "Darning", "Beginner's Luck",
    ],
    "challenge": [
        "Counterweight", "Davy Jones", "Harlequin", "Fugue", "Photo Finish", "Butterfly Effect",
        "Take Cover", "Penthouse", "Signal Box", "Sour Grapes", "Escargot", "Plunge Pool",
        "Tartan", "Change Ringing", "Fee Fi Fo Fum", "Two-stroke", "Infinity", "Cataract",
        "Depth Charge", "Thunderbird", "Shunting Yard", "Golden Goose", "Lemniscate", "Wheat and Chaff",
    ],
}
