"""Which level comes when. Each ten starts easy and ends hard, and every fifth of a ten heads a level of three stages."""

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
        "Ice Pick", "A Long Way Down", "Heavy Crown", "Busy Bee", "Sky Bridge",
        "Jettison", "Hold the Door", "Argyle", "Black Run", "Hairpins",
        # 31
        "Onion Skin", "Drum Roll", "Titration", "Grand Slam", "Cherry Picking",
        "Opposites Attract", "Seesaw", "Blow Your Horn", "Sprinkles", "Points",
        # 41
        "Out of Its Shell", "Lay-by", "Nutcracker", "Crosswind", "Short Cut",
        "Old Faithful", "Second Helping", "Neighbours", "Coronation", "Rapids",
        # 51
        "Glissando", "Whirlpool", "Baleen", "Sleight of Hand", "Snare",
        "Hold Tight", "Spokes", "Within Range", "Avalanche", "Threshing Floor",
        # 61
        "Conveyor", "Queen Bee", "Tea for Two", "Witching Hour", "Uphill",
        "Fuse Box", "Ball of Wool", "Desert Bloom", "Weir", "Special Delivery",
        # 71
        "Thin Air", "Coffee Grinder", "Switchback", "Tears", "Pass the Parcel",
        "Puffball", "Two Scoops", "Roundabout", "Attic", "Fire Drill",
        # 81
        "Lodger", "Cushion", "Remote Control", "Pipe Organ", "Nautilus",
        "Long Way Round", "Flat Tyre", "Usurper", "Thaw", "Jack",
        # 91
        "Sky Hook", "Ten Past Two", "Prickly Pear", "Blast Door", "Jam Session",
        "Nine Lives", "Trellis", "Drawbridge", "Runner-up", "Grain Store",
        # 101
        "Slow and Steady", "Straight Down", "Close It First", "Snakes and Ladders", "Eviction",
        "Spring Cleaning", "Brain Freeze", "Turnstile", "Ding Dong", "Going Down",
        # 111
        "Trapdoor", "Plucked", "Painted Lady", "Snowball Fight", "Quality Control",
        "Figure of Eight", "Vintage", "Trick Drawer", "Anchors Aweigh", "Totem Pole",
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
        "Crankshaft", "Penthouse", "Signal Box", "Sour Grapes", "Escargot", "Plunge Pool",
        "Tartan", "Change Ringing", "Fee Fi Fo Fum", "Two-stroke", "Infinity", "Cataract",
        "Depth Charge", "Thunderbird", "Shunting Yard", "Golden Goose", "Lemniscate", "Wheat and Chaff",
    ],
}
