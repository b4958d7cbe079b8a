"""The trials that play the whole game. Each takes a Bench and answers a line about what it did."""

import json
import random
import re

from bench import ROOT, Find

START = 1_799_236_800
DAY = 24 * 60 * 60
LANGUAGES = ["en_US", "de_DE", "ru_RU", "ja_JP", "fr_FR", "pt_BR", "es_ES", "zh_CN", "zh_TW", "ko_KR"]
LAST_LEVEL = 130

# With these in the server's folder, links and update messages lead somewhere.
SERVER_FILES = {
    "codes.json": {
        "RICH": {"type": "COIN", "count": 20000},
        "JUMP": {"type": "PUZZLEINDEX", "count": 33},
        "CARD": {"type": "EVENTINDEX", "count": 3},
        "PIECE": {"type": "EVENTPROGRESS", "count": 2},
        # Codes that no server should send: counts that are not whole, and just past a bound or far beyond it.
        "HALF": {"type": "COIN", "count": 2.5},
        "HEAPS": {"type": "COIN", "count": 1e300},
        "WORDS": {"type": "PUZZLEINDEX", "count": "12"},
        "PASTCARD": {"type": "EVENTINDEX", "count": 10000},
        "FARCARD": {"type": "EVENTINDEX", "count": 2147483647},
        "FARPIECE": {"type": "EVENTPROGRESS", "count": 2147483647},
        "BACKPIECE": {"type": "EVENTPROGRESS", "count": -1},
    },
    "update.json": {
        "en": {"id": 1, "title": "News", "msg": "A new version is out.",
               "buttons": [{"title": "Get it", "action": "update"}, {"title": "Never", "action": "skip"}]},
    },
}


def furnish(save):
    (save / "server").mkdir(exist_ok=True)
    for name, content in SERVER_FILES.items():
        (save / "server" / name).write_text(json.dumps(content))
    return save


def somebody(dice):
    """The monkey's options for a player at some point of the game, on some day of the week."""
    level = dice.choice([0, dice.randint(2, 35), dice.randint(20, 35), dice.randint(20, LAST_LEVEL)])
    return ["--seed", dice.randrange(1_000_000), "--time", START + dice.randrange(7 * DAY), "--level", level,
            "--coins", dice.choice([0, 400, 5000, 100_000])]


def romp(bench, runs, inputs, troubles=([],)):
    """Different players, each making `inputs` in all over two launches, and meeting the `troubles` in turn."""

    def play(seed, trouble):
        dice = random.Random(seed)
        language = dice.choice(LANGUAGES)
        common = ["--inputs", inputs // 2, "--win", *trouble]
        with bench.save() as save:
            bench.monkey(furnish(save), *somebody(dice), *common, language=language).require_success()
            later = START + dice.randrange(7 * DAY, 9 * DAY)
            bench.monkey(save, "--seed", seed, "--time", later, *common, language=language).require_success()

    bench.each([(bench.seed(), troubles[run % len(troubles)]) for run in range(runs)], play)
    return f"{bench.inputs} inputs in {2 * runs} launches"


def game_screens():
    """The names of the game's dialogs and scenes that nothing derives from."""
    bases = {}
    for header in [*ROOT.glob("game/**/*.h"), *ROOT.glob("Velko/**/*.h")]:
        bases.update(re.findall(r"^class (\w+)(?: final)? : public (?:\w+::)*(\w+)", header.read_text(), re.MULTILINE))

    def is_screen(name):
        return name in ("DialogBase", "StatefulScene") or (name in bases and is_screen(bases[name]))

    return {name for name in bases if is_screen(name)} - set(bases.values())


def random_input(bench):
    summary = romp(bench, bench.amount(2, 125), 8000 if bench.options.long else 1000, [["--draw"]])
    screens = game_screens()
    summary += f", {len(screens & set(bench.screens))} of {len(screens)} screens"
    return summary + (f" (not {', '.join(sorted(screens - set(bench.screens)))})" if bench.options.long else "")


def bad_network(bench):
    servers = ["nonsense", "slow", "absent", "hostile"] + bench.options.long * ["nonsense", "nonsense", "slow", "offline"]
    troubles = [["--server", server] for server in servers]
    return romp(bench, bench.amount(len(servers), 70), 1000 if bench.options.long else 300, troubles)


def threads(bench):
    # Only frames that don't wait for the other threads can race with them, and a slow server's don't.
    bench.build = bench.build.parent / "thread"
    return romp(bench, bench.amount(1, 20), 2000, [["--server", "slow"]])


def worth(progress):
    """The coins on the balance and those on their way to it."""
    return progress["coins"] + progress["owed"]


def losses(before, after):
    """What `after` lacks of `before`. Coins may have gone, but only for something."""
    lost = [f"{key} levels" for key in ("classic", "bonus") if after[key] < before[key]]
    lost += [str(thing) for thing in before["owned"] if thing not in after["owned"]]
    if worth(after) < worth(before) and all(thing in before["owned"] for thing in after["owned"]):
        lost.append(f"{worth(before) - worth(after)} coins")
    return lost


def stored_progress(bench, save, *words):
    """What the next launch finds, before any server has had its say."""
    run = bench.monkey(save, "--server", "offline", *words).require_success()
    if not words and run.log:
        raise Find(f"the next launch complains: {run.log.splitlines()[0]}", run)
    return run.progress()[0]


# The shows during which coins are on their way: what a player needs to see one, the remote configuration laid over
# the usual one, and how long the show lasts in seconds of the game's clock. The race's configuration makes its third
# win pay an hours-rush stage, a champion race and a postcard.
PAYOUTS = {
    "block": (["--level", 14, "--coins", 1000], None, 9),
    "race": (["--time", START + 2 * DAY], {
        "Hoursrush_start_index": 1, "Hoursrush_reward_level": "1,9", "Champion_start_index": 3,
        "Champion_reward_level": 1, "Champion_robot_speed": "1,1,1,1,1,1,1,1,1,1", "Travel_start_index": 3,
        "Travel_reward_level": "1"}, 25),
}


def kills_in_payouts(bench):
    """Each player is killed at some moment of a show that pays coins. The next launch, with what the city offers
    then, pays every coin that was on its way or waiting for its claim, and each once."""

    def life(show, seed):
        words, config, span = PAYOUTS[show]
        with bench.save() as save:
            if config:
                (save.parent / f"{save.name}.json").write_text(json.dumps(config))
                words = [*words, "--config", save.parent / f"{save.name}.json"]
            moment = round(random.Random(seed).uniform(0, span), 2)
            run = bench.monkey(save, "--seed", seed, *words, "--payout", show, "--die-after", moment)
            if not run.killed:
                run.require_success()
            before = run.progress()[-1]
            collecting = bench.monkey(save, "--server", "offline", "--payout", "collect").require_success()
            after = collecting.progress()[-1]
            if after["coins"] != worth(before) or after["owed"]:
                raise Find(f"a kill {moment} s into the {show} show: {before['coins']} coins and {before['owed']} on "
                           f"their way became {after['coins']} and {after['owed']}", run)

    cases = [(show, bench.seed()) for show in PAYOUTS for _ in range(bench.amount(1, 25))]
    bench.each(cases, life)
    return len(cases)


def kills(bench):
    """Each player is killed again and again: by the clock, or at some change to a file; and others during payouts."""
    lives, inputs = 5, 150

    def life(save, seed, by_clock):
        dice = random.Random(seed)
        before = stored_progress(bench, save)
        words = ["--seed", seed, "--time", START + dice.randrange(7 * DAY)]
        with bench.save(save) as twin:
            if by_clock:
                run = bench.monkey(save, *words, "--inputs", 10**9, lifetime=dice.uniform(0, 2))
            else:
                run = bench.monkey(save, *words, "--inputs", 10**9, "--die-at-change", dice.randint(1, 1200))
            if not run.killed:
                run.require_success()
            before = (run.progress() or [before])[-1]
            after = stored_progress(bench, save)
            if not losses(before, after):
                return
            # The command that was cut short may have been giving things up, as signing out does. A twin that is left
            # to finish it tells.
            commands = sum(not line.startswith("#") for line in run.script.splitlines())
            whole = bench.monkey(twin, *words, "--inputs", commands + inputs).require_success().progress()
            finished = whole[min(len(run.progress()), len(whole) - 1)]
            if losses(finished, after) or not losses(before, finished):
                raise Find(f"a kill lost {', '.join(losses(before, after))}", run)

    def player(seed):
        dice = random.Random(seed)
        with bench.save() as save:
            bench.monkey(furnish(save), *somebody(dice)).require_success()
            for turn in range(lives):
                life(save, dice.randrange(1_000_000), by_clock=turn % 2 == 1)
            bench.monkey(save, "--win").require_success()

    players = bench.amount(2, 100)
    bench.each([(bench.seed(),) for _ in range(players)], player)
    return f"{players * lives} kills, and {kills_in_payouts(bench)} during payouts"


def require_win_is_kept(bench, save, run, *words):
    if run.require_success().progress()[-1]["classic"] != stored_progress(bench, save, *words)["classic"]:
        raise Find("the game no longer saves: the next launch lacks the last level won", run)


def full_disk(bench):
    """Writes fail for spells. No file is the worse for it, and saving works again afterwards."""

    def play(seed):
        with bench.save() as save:
            bench.monkey(furnish(save), *somebody(random.Random(seed)), "--inputs", 100).require_success()
            words = ["--seed", seed, "--inputs", 1000 if bench.options.long else 300, "--full-disk", "--win"]
            require_win_is_kept(bench, save, bench.monkey(save, *words))

    runs = bench.amount(2, 50)
    bench.each([(bench.seed(),) for _ in range(runs)], play)
    return f"{bench.inputs} inputs in {runs} runs, and {purchases_on_a_nearly_full_disk(bench)} purchases"


# Bytes to which a file may grow while the skin is bought: none, room for the skins' file but not for the journal of
# game.db, room for the journal too, and plenty.
PURCHASE_ROOMS = [0, 600, 2048, 6000, 12000, 1 << 20]


def purchases_on_a_nearly_full_disk(bench):
    """A background bought while files may grow only so far, and a kill at some moment of it: the next launch has the
    skin and its payment, or neither."""
    coins = 1200
    catalogue = json.loads((bench.build / "assets/config/skins.json").read_text())
    price = next(skin["price"] for skin in catalogue["page"][3]["data"] if skin["id"] == 2)

    def buy(room, seed):
        with bench.save() as save:
            moment = round(random.Random(seed).uniform(0, 2), 2)
            run = bench.monkey(save, "--seed", seed, "--level", 14, "--coins", coins, "--payout", "purchase",
                               "--payout-room", room, "--die-after", moment)
            if not run.killed:
                run.require_success()
            after = stored_progress(bench, save)
            bought = ["skin", 3, 2] in after["owned"]
            if coins - after["coins"] != (price if bought else 0):
                raise Find(f"a kill {moment} s into a purchase, with room for {room} bytes, left {after['coins']} of "
                           f"{coins} coins and the skin {'bought' if bought else 'not bought'}", run)

    cases = [(room, bench.seed()) for room in PURCHASE_ROOMS for _ in range(bench.amount(1, 4))]
    bench.each(cases, buy)
    return len(cases)


DAMAGE = {
    "empty": lambda content, dice: b"",
    "truncated": lambda content, dice: content[:dice.randrange(len(content) + 1)],
    "garbage": lambda content, dice: dice.randbytes(len(content) + 1),
    "half garbage": lambda content, dice: content[:len(content) // 2] + dice.randbytes(len(content) // 2),
    "mangled": None,  # By the monkey, which can read the formats.
}


def damaged_files(bench):
    """Whatever files a well-played save has. The game starts, keeps what the other files hold, and saves again."""
    original = bench.scratch / "original"
    original.mkdir()
    words = ["--seed", bench.seed(), "--level", 30, "--coins", 5000, "--inputs", bench.amount(600, 4000), "--win"]
    run = bench.monkey(original, *words).require_success()
    files = sorted(path.relative_to(original) for path in original.rglob("*") if path.is_file())
    progress = run.progress()[-1]

    def damage(names, harm, seed):
        with bench.save(original) as save:
            words = ["--seed", seed, "--damaged", "--win", "--inputs", 200 if bench.options.long else 30]
            for name in names:
                if DAMAGE[harm]:
                    (save / name).write_bytes(DAMAGE[harm]((save / name).read_bytes(), random.Random(seed)))
                else:
                    words += ["--mangle", save / name]
            try:
                run = bench.monkey(save, *words).require_success()
                if "game.db" not in map(str, names) and run.progress()[0]["classic"] != progress["classic"]:
                    raise Find("the levels won are lost", run)
                # A database that is sound in form but has, say, a column misspelt is beyond mending.
                if harm != "mangled":
                    require_win_is_kept(bench, save, run, "--damaged")
            except Find as find:
                raise Find(f"{names[0] if len(names) == 1 else 'all'} {harm}: {find}", find.run) from None

    def link_folders(seed):
        """Each folder of the save a link to one elsewhere: the game sets the links aside and leaves what they point at
        as it was. The local server's own folder is the server's."""
        with bench.save(original) as save, bench.save() as elsewhere:
            for folder in [path for path in save.iterdir() if path.is_dir() and path.name != "server"]:
                folder.rename(elsewhere / folder.name)
                (elsewhere / folder.name / "theirs").write_text("somebody else's")
                folder.symlink_to(elsewhere / folder.name, target_is_directory=True)

            def contents():
                return {path: path.read_bytes() for path in elsewhere.rglob("*") if path.is_file()}

            before = contents()
            run = bench.monkey(save, "--seed", seed, "--damaged", "--win", "--inputs", 30).require_success()
            if contents() != before:
                raise Find("the game changed what a folder of the save that was a link points at", run)

    # The short form damages them all at once.
    victims = [files] + bench.options.long * [[name] for name in files]
    harms = list(DAMAGE) + bench.options.long * bench.amount(0, 3) * ["mangled"]
    cases = [(names, harm, bench.seed()) for names in victims for harm in harms]
    bench.each(cases, damage)
    bench.each([(bench.seed(),)], link_folders)
    return f"{len(cases)} damaged saves of {len(files)} files, and one of linked folders"
