"""Which level comes when. Each ten starts easy and ends hard. Levels 15, 25, 35... head a level of three stages."""

from machine import HEADROOM, LEVELS

from . import bonus, magnets, stages, switchyards, tall, vessels, workshops  # Importing one registers its levels.

ORDER = {
    "classic": [
        # 1
        "First Drop", "Wet Paint", "Next Door", "Sweethearts", "Leave the Lid On",
        "Noughts and Crosses", "Do Not Touch", "Toadstool", "Four Winds", "Side Door",
        # 11
        "Coal for Eyes", "Cherry Bomb", "Scenic Route", "Heads or Tails", "Mind the Step",
        "Cat's Eyes", "Heartbreak", "Short Fuse", "Bank Shot", "Blowhole",
        # 21
        "Ice Pick", "A Long Way Down", "Plain Sailing", "Chimney Sweep", "Sky Bridge",
        "Remote Control", "Hold the Door", "Argyle", "Black Run", "Jack",
        # 31
        "Onion Skin", "Fair Shares", "Titration", "Drum Roll", "Straight Down",
        "Opposites Attract", "Tablecloth", "Uphill", "Points", "Slalom",
        # 41
        "Nutcracker", "Meet at the Top", "Close It First", "Whirlpool", "Short Cut",
        "Sleight of Hand", "Pot Black", "Hair Trigger", "Trapdoor", "Green Fingers",
        # 51
        "Glissando", "Conveyor", "Watershed", "Rain Check", "Lay-by",
        "Hairpins", "Sprinkles", "Drawbridge", "Spring Cleaning", "Rapids",
        # 61
        "Cherry Picking", "Bed of Nails", "Crosswind", "Cannonball", "Busy Bee",
        "Under Lock and Key", "Seesaw", "Brain Freeze", "Painted Lady", "Grain Store",
        # 71
        "Out of Its Shell", "Grand Slam", "Witching Hour", "Sky Hook", "Spokes",
        "Big Air", "Nine Lives", "Thaw", "Autumn Leaf", "Giant Slalom",
        # 81
        "Thin Air", "Tea for Two", "Coffee Grinder", "Plucked", "Pass the Parcel",
        "Man Overboard", "Peal of Bells", "Roundabout", "Attic", "Fire Drill",
        # 91
        "Queen Bee", "Trapeze", "Blow Your Horn", "Long Way Round", "Human Cannonball",
        "Flat Tyre", "Hold Tight", "Parcel Post", "Trick Drawer", "Sorting Office",
        # 101
        "Quality Control", "Ball of Wool", "Snakes and Ladders", "Within Range", "Old Faithful",
        "Trellis", "Weir", "Iron Maiden", "Runner-up", "Totem Pole",
        # 111
        "Pipe Organ", "Crankshaft", "Blast Door", "One Shot", "Vintage",
        "Musical Chairs", "Ding Dong", "Figure of Eight", "Distillery", "Anchors Aweigh",
    ],
    "boss": [
        "Balloon Ride", "Shooting Star", "Big Heart", "Pinball", "Rough Diamond", "Gumballs",
        "Cloudburst", "Helter-skelter", "Party Popper", "Triplets", "Buried Treasure", "Jackpot",
    ],
    "stage": [
        "Windfall", "Black Tie", "Peeler", "Smoke Out", "Pebble", "Squirrel",
        "Make a Wish", "Soft-boiled", "Downpour", "On the Rocks", "Odd Sock", "Petals",
        "Evergreen", "Pipe Down", "Dress Code", "Stubbed Toe", "Oak", "Bad Egg",
        "Lucky Break", "Drizzle", "Late Bloomer", "Last Orders", "Darning", "Beginner's Luck",
    ],
    "challenge": [
        "Harlequin", "Take Cover", "Photo Finish", "Deadly Nightshade", "Butterfly Effect", "Plunge Pool",
        "Sour Grapes", "Fire Eater", "Signal Box", "Change Ringing", "Davy Jones", "Dead Letter",
        "Cataract", "Fee Fi Fo Fum", "Shunting Yard", "Infinity", "Wheat and Chaff", "Penthouse",
        "Depth Charge", "Special Delivery", "Thunderbird", "Golden Goose", "Cracking Tower", "Lemniscate",
    ],
}

# Lower heaps keep the first lessons quick, and leave the view of a long level room to follow them.
for title, level in LEVELS.items():
    if title in ORDER["classic"][:21] or level.machine.top > HEADROOM:
        level.most_balls = 28
