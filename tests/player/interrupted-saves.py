#!/usr/bin/env python3
"""Kills the game again and again during journeys that earn rewards, and checks every save that this leaves.

Four journeys take turns: a new player's first minutes (tests/journeys/home/new-player.drive: the guide's first run
with its coin pick-ups and its result, the newbie reward, the reward song with its result and the first sign-in), a
week of signing in (tests/journeys/rewards/sign-in.drive), a paid spin of the slot machine, killed while its reels
turn, and a lost home stage (tests/journeys/home/stage-lost.drive), killed on its result page and its dial. Each round
plays one on a new save and kills the game's whole process group with SIGKILL at a seeded random moment, taken at a
random line of the script (of the spin or the result, for the last two) and some play after it: either that many
seconds of the game's own clock, when the game kills itself between two frames, or that many milliseconds of real time,
when the kill comes from outside, wherever the game is then, be it while it commits.

The save is then reopened by the game itself, and it must hold whole rewards only: the coins are what the claimed
rewards (and, in the guide, the coins picked up) add up to, never a reward marked as claimed without its coins, nor
paid twice. Then the game is launched again on that save and goes on, claiming what is still on offer and perhaps
killed again on the way, and the same sums must hold at the end.

Each journey is killed N times (--kills); the last two end with the coins of their uninterrupted run.

usage: interrupted-saves.py TONVALE-DRIVE [--kills N] [--kills-per-save N] [--seed N] [--keep DIR]
"""

import argparse
import base64
import datetime
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

JOURNEYS = Path(__file__).resolve().parent.parent / "journeys"

# What the game prints when it reaches the moment of a kill from outside.
MARK = "kill-here"
# A kill comes this long at most after its line is reached: a sign-in's fly-in takes 1.3 s of the game's clock, and
# the driver plays many seconds of that in a millisecond of real time.
LONGEST_GAME_DELAY = 2.5
LONGEST_REAL_DELAY = 0.01

KEYS = ["golds_sec", "mIsFirstGame", "mMaxCheckpointNew", "StarNum0", "gunUnlock3", "mCurGun", "song_record_2167",
        "mCurCountBx", "mSignInState", "mCurSignInDay", "mCurDay", "bigwin_use_gold_count", "isDieFirstCheckpoint"]

# From a save that a journey left to the song list, claiming the sign-in on the way when it is offered.
TO_SONGS = """until AllSong 30
wait 3
"""
CLAIM_SIGN_IN = """until mSignInDialog 30
wait 2
tap mClaimBtn
until-not mSignInDialog
wait 1
"""


class Failure(Exception):
    pass


def coins(save):
    text = save.get("golds_sec", "")
    return int(base64.b64decode(text + "=" * (-len(text) % 4)) or b"0") if text else 0


def number(save, key, fallback=0):
    try:
        return int(save.get(key) or fallback)
    except ValueError:
        raise Failure(f"{key} holds {save.get(key)!r}")


def expand(script):
    """The script's lines with its includes in their places, so that it can be played from another folder."""
    lines = []
    for line in script.read_text().splitlines(keepends=True):
        if line.startswith("include "):
            lines += expand((script.parent / line.split(maxsplit=1)[1].strip()).resolve())
        else:
            lines.append(line)
    return lines


class Drive:
    def __init__(self, program, work):
        self.program = program
        self.work = work
        # The journey's own seed, for one whose rewards follow from it.
        self.seed = None

    def command(self, save, script):
        seed = ["--seed", str(self.seed)] if self.seed is not None else []
        return [self.program, "--data-dir", str(save), *seed, str(script)]

    def write(self, name, lines):
        path = self.work / name
        path.write_text("".join(lines))
        return path

    def run(self, save, name, lines, timeout=300):
        done = subprocess.run(self.command(save, self.write(name, lines)), cwd=self.work, capture_output=True,
                              text=True, timeout=timeout)
        if done.returncode != 0:
            raise Failure(f"{name} failed on {save}:\n{done.stdout}{done.stderr}")
        return done.stdout

    def kill_at(self, save, name, lines, moment):
        """Plays the lines and kills the game with its children at the moment; False when it ended before that."""
        line, seconds, from_outside = moment
        if not from_outside:
            script = self.write(name, lines[:line] + [f"wait {seconds:.3f}\n", "kill\n"])
            game = subprocess.run(self.command(save, script), cwd=self.work, capture_output=True, text=True,
                                  timeout=300)
            if game.returncode not in (0, 128 + signal.SIGKILL):
                raise Failure(f"{name} ended with {game.returncode} before its kill:\n{game.stdout}{game.stderr}")
            return game.returncode == 128 + signal.SIGKILL

        script = self.write(name, lines[:line] + [f"get {MARK}\n"] + lines[line:])
        # Line-buffered, so that the mark arrives as soon as it is written.
        # The sanitizers' runtime lets the preloaded line buffering in only when asked to.
        environment = dict(os.environ)
        environment["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                            "verify_asan_link_order=0"]))
        game = subprocess.Popen(["stdbuf", "-oL", *self.command(save, script)], cwd=self.work, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True, start_new_session=True, env=environment)
        killed = False
        for output in game.stdout:
            if output.startswith(MARK):
                time.sleep(seconds)
                killed = game.poll() is None
                if killed:
                    os.killpg(game.pid, signal.SIGKILL)
                break
        game.stdout.close()
        game.wait()
        if not killed and game.returncode != 0:
            raise Failure(f"{name} ended with {game.returncode} before its kill")
        return killed

    def read(self, save):
        """The keys as the game reads them when it opens the save again."""
        # A killed game that has not quite gone yet still holds the folder.
        for attempt in range(50):
            try:
                output = self.run(save, "read.drive", [f"get {key}\n" for key in KEYS])
                break
            except Failure as failure:
                if attempt == 49 or "another running copy" not in str(failure):
                    raise
                time.sleep(0.1)
        values = {}
        for line in output.splitlines():
            key, _, value = line.partition(" ")
            if key in KEYS and value:
                values[key] = value
        damaged = sorted(path.name for path in Path(save).glob("save.db.damaged*"))
        if damaged:
            raise Failure(f"the game took the save in {save} for a damaged one: {damaged}")
        stale = sorted(path.name for path in Path(save).glob("save.db.stale*"))
        if stale:
            raise Failure(f"the game took the log in {save} for another file's: {stale}")
        return values


class NewPlayer:
    """The guide, its reward, the reward song and the first sign-in. Each reward is seen in the save by its own keys,
    and pays its coins in the same frame; the guide's field pays each coin as it is picked up."""

    name = "new-player"
    FIRST_RUN_COINS = 60
    NEWBIE_COINS = 50
    SIGN_IN_COINS = 30
    GUIDE_PICK_UPS = 45

    def __init__(self, drive):
        self.drive = drive
        self.lines = expand(JOURNEYS / "home" / "new-player.drive")
        # What the reward song pays and adds to the box counter: its score follows from play, so it is measured.
        save = drive.work / "reference"
        drive.run(save, "new-player.drive", self.lines)
        values = drive.read(save)
        self.song_coins = coins(values) - self.FIRST_RUN_COINS - self.NEWBIE_COINS - self.SIGN_IN_COINS - \
            self.GUIDE_PICK_UPS
        self.song_box = number(values, "mCurCountBx")
        if not all(self.claims(values)) or self.song_coins <= 0 or self.song_box <= 0:
            raise Failure(f"the uninterrupted journey did not earn every reward: {values}")

    def begin(self):
        return {"picked before": 0, "last": None}

    @staticmethod
    def claims(save):
        fields = save.get("song_record_2167", "").split(";")
        song = len(fields) > 1 and fields[1] not in ("", "0")
        return (number(save, "mMaxCheckpointNew") >= 1, save.get("gunUnlock3") == "true", song,
                number(save, "mCurSignInDay") >= 1)

    def picked(self, save):
        first_run, newbie, song, signed_in = self.claims(save)
        paid = (self.FIRST_RUN_COINS * first_run + self.NEWBIE_COINS * newbie + self.song_coins * song +
                self.SIGN_IN_COINS * signed_in)
        return coins(save) - paid

    def next_script(self, state):
        save = state["last"]
        if not save or not self.claims(save)[0]:
            return "new-player.drive", self.lines
        if save.get("mSignInState") == "true":
            return "claim-sign-in.drive", [CLAIM_SIGN_IN, TO_SONGS]
        return "to-songs.drive", [TO_SONGS]

    def check(self, state, name, save):
        last = state["last"]
        if last and not self.claims(last)[0] and name == "new-player.drive":
            # The guide starts again from its beginning; what the cut-short run picked up stays.
            state["picked before"] = self.picked(last)
        state["last"] = save

        first_run, newbie, song, signed_in = self.claims(save)
        problems = []
        if newbie and not first_run:
            problems.append("the newbie reward without the first run")
        if song and not newbie:
            problems.append("the reward song's result without the newbie reward")
        if signed_in and not first_run:
            problems.append("a sign-in before the first run")
        if first_run and save.get("mIsFirstGame") != "false":
            problems.append("the first run is done, yet the guide would start again")
        if first_run and number(save, "StarNum0") < 1:
            problems.append("the first run's stars are missing")
        if newbie and number(save, "mCurGun") != 3:
            problems.append("the newbie gun is not in hand")
        if first_run and signed_in == (save.get("mSignInState") == "true"):
            problems.append("the sign-in day and its state disagree")
        if number(save, "mCurCountBx") != (self.song_box if song else 0):
            problems.append(f"the box counter is {save.get('mCurCountBx')!r}")
        lowest = state["picked before"] + (self.GUIDE_PICK_UPS if first_run else 0)
        highest = state["picked before"] + self.GUIDE_PICK_UPS
        if not lowest <= self.picked(save) <= highest:
            problems.append(f"{coins(save)} coins, of which {self.picked(save)} would be pick-ups, not {lowest} to "
                            f"{highest}: a reward is lost or paid twice")
        return problems

    def done(self, state):
        first_run, _, _, signed_in = self.claims(state["last"])
        return first_run and signed_in

    def describe(self, state):
        """F, N, S and I for the first run, the newbie reward, the song and the sign-in claimed, and the pick-ups."""
        save = state["last"]
        letters = "".join(letter for letter, claimed in zip("FNSI", self.claims(save)) if claimed)
        return f"{letters or '-'} +{self.picked(save)}"


class SignInWeek:
    """Eight days of signing in, one a day. Its script states the coins after each claim; a claim made again after a
    kill is a plain one, which pays the day's coins of the calendar."""

    name = "sign-in"
    DAY_COINS = [30, 50, 70, 100, 120, 150, 200]
    FIRST_DAY = datetime.date(2026, 1, 1)

    def __init__(self, drive):
        self.drive = drive
        self.lines = expand(JOURNEYS / "rewards" / "sign-in.drive")
        totals = [int(line.split()[1]) for line in self.lines if line.startswith("expect-coins ")]
        self.totals = [0] + totals
        if len(totals) < len(self.DAY_COINS):
            raise Failure("the sign-in journey states too few coin totals")

    def begin(self):
        return {"last": None, "killed": None}

    def next_script(self, state):
        save = state["last"]
        # Killed before the script had set up the veteran's save: from the start again.
        if not save or save.get("mIsFirstGame") != "false":
            return "sign-in.drive", self.lines
        # On the day that the game had reached: the driver's clock starts on the first day of the journey.
        day = self.FIRST_DAY + datetime.timedelta(days=number(save, "mCurDay"))
        claim = CLAIM_SIGN_IN if save.get("mSignInState") == "true" else ""
        return "sign-in-again.drive", [f"date {day.isoformat()}\n", claim, TO_SONGS]

    def check(self, state, name, save):
        killed, state["last"] = state["last"], save
        day = number(save, "mCurSignInDay")
        if name == "sign-in.drive":
            state["killed"] = None
            claims = [count for count, total in enumerate(self.totals) if total == coins(save)]
            if not any(count % len(self.DAY_COINS) == day for count in claims):
                return [f"{coins(save)} coins after the sign-in of day {day}: a reward is lost or paid twice"]
            return []
        # Going on, on the same day: at most one more claim, whether it was on offer before the kill or the launch
        # offers it again, paid once at the calendar's rate.
        state["killed"] = state["killed"] or killed
        before = state["killed"]
        was = number(before, "mCurSignInDay")
        unchanged = (was, coins(before))
        claimed = ((was + 1) % len(self.DAY_COINS), coins(before) + self.DAY_COINS[was])
        if (day, coins(save)) not in (unchanged, claimed):
            return [f"day {day} with {coins(save)} coins: after day {was} with {coins(before)} coins, one claim "
                    f"pays {self.DAY_COINS[was]}"]
        return []

    def done(self, state):
        return state["last"] is not None and state["last"].get("mSignInState") != "true"

    def describe(self, state):
        save = state["last"]
        return f"day {number(save, 'mCurSignInDay')}{' offered' * (save.get('mSignInState') == 'true')}, " \
               f"{coins(save)} coins"


class Moments:
    """Kills in a stretch of a script: at a random line of it, after a little more play."""

    def __init__(self, lines, first, last, longest_game_delay):
        self.lines = lines
        self.first = next(index for index, line in enumerate(lines) if line.startswith(first))
        self.last = next(index for index, line in enumerate(lines) if line.startswith(last))
        self.longest = longest_game_delay

    def choose(self):
        from_outside = random.random() < 0.5
        seconds = random.uniform(0, LONGEST_REAL_DELAY if from_outside else self.longest)
        return random.randint(self.first, self.last + 1), seconds, from_outside


class OneReward:
    """A journey that pays once, in one frame: killed at any moment, the save holds the coins from before it or those of
    the whole reward, and the keys that go with each. Going on from before it plays it again from the launch, which with
    the same save and seed pays the same; going on from after it only launches the game. At the end the coins are
    those of the uninterrupted journey."""

    seed = None
    # Each save is killed once, in the stretch of the reward, and then goes on.
    kills_per_save = 1

    def __init__(self, drive):
        self.drive = drive
        drive.seed = self.seed
        reference = drive.work / f"reference-{self.name}"
        drive.run(reference, f"{self.name}.drive", self.lines)
        self.after = self.state(drive.read(reference))
        drive.seed = None
        if self.after == self.before:
            raise Failure(f"the uninterrupted {self.name} journey earned nothing: {self.after}")

    def begin(self):
        return {"last": None}

    def moment(self, lines):
        return Moments(lines, *self.stretch).choose() if lines == self.lines else random_moment(lines)

    def next_script(self, state):
        save = state["last"]
        if not save or self.state(save) == self.before:
            # Killed before the reward: the journey again, on the save as the set-up left it.
            return f"{self.name}.drive", self.lines
        return "to-songs.drive", [TO_SONGS]

    def check(self, state, name, save):
        state["last"] = save
        if self.state(save) not in (self.before, self.after):
            return [f"{self.state(save)}: neither {self.before} before the reward nor {self.after} after it"]
        return []

    def done(self, state):
        return self.state(state["last"]) == self.after

    def describe(self, state):
        return f"{'paid' if self.done(state) else 'not yet'} {self.state(state['last'])}"


class PaidSpin(OneReward):
    """A paid spin of the slot machine, with a seed whose first spin wins coins. The price and the prize are saved
    together as the reels start, so the coins are 600 with no coin spin used, or 450 with one."""

    name = "paid-spin"
    seed = 3
    stretch = ("tap spGold", "until-not rewardFlyIn", 4)

    def __init__(self, drive):
        self.lines = expand(JOURNEYS / "veteran-save.inc") + ["set mSlotMachinesNum 0\n", "set-coins 600\n"] + \
            expand(JOURNEYS / "start.inc") + ["tap mSlotMachinesBtn\n", "until spGold\n", "wait 0.5\n", "tap spGold\n",
                                              "until rewardFlyIn 8\n", "until-not rewardFlyIn 5\n", "wait 1\n"]
        self.before = (600, 0)
        super().__init__(drive)

    @staticmethod
    def state(save):
        return coins(save), number(save, "bigwin_use_gold_count")


class LostStage(OneReward):
    """A lost home stage: its coins and its box points are booked at game over, so the result page and the dial that
    follow it can be killed at any moment."""

    name = "stage-lost"
    stretch = ("until overPrompt", "tap mContinueButton", 2.5)

    def __init__(self, drive):
        self.lines = expand(JOURNEYS / "home" / "stage-lost.drive")
        self.before = (99, 0)
        super().__init__(drive)

    @staticmethod
    def state(save):
        return coins(save), number(save, "mCurCountBx")


def random_moment(lines):
    """Before a command of the script that plays, after a little more play: the line, the seconds and whether the
    kill comes from outside. A kill before a line that sets the save or the date up would launch the game without
    them, which no player can do."""
    setup = ("#", "set ", "set-coins ", "date ", "option ")
    commands = [index for index, line in enumerate(lines) if line.strip() and not line.startswith(setup)]
    from_outside = random.random() < 0.5
    seconds = random.uniform(0, LONGEST_REAL_DELAY if from_outside else LONGEST_GAME_DELAY)
    return random.choice(commands), seconds, from_outside


def split(lines):
    return [line for text in lines for line in text.splitlines(keepends=True)]


def play_round(drive, journey, save, kills_left, kills_per_save):
    """Kills one save's journey up to `kills_per_save` times, then lets it go on; the kills made and the problems."""
    state = journey.begin()
    drive.seed = getattr(journey, "seed", None)
    kills = 0
    for _ in range(min(kills_per_save, getattr(journey, "kills_per_save", kills_per_save), kills_left)):
        name, lines = journey.next_script(state)
        lines = split(lines)
        moment = journey.moment(lines) if hasattr(journey, "moment") else random_moment(lines)
        killed = drive.kill_at(save, name, lines, moment)
        problems = journey.check(state, name, drive.read(save))
        kills += killed
        line, seconds, from_outside = moment
        if killed or problems:
            print(f"{'kill' if killed else 'no kill'} {journey.name} at line {line + 1} of {name} + {seconds:.3f} s"
                  f"{' real' * from_outside}: [{journey.describe(state)}] {'; '.join(problems) or 'whole'}")
        if problems:
            return kills, problems
    # Then on without a kill: at least one more launch, and at most one for each step that is left.
    for _ in range(3):
        name, lines = journey.next_script(state)
        drive.run(save, name, lines)
        problems = journey.check(state, name, drive.read(save))
        if problems or journey.done(state):
            break
    else:
        problems = ["what was on offer is still not claimed"]
    print(f"  went on: [{journey.describe(state)}] {'; '.join(problems) or 'whole'}")
    return kills, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", help="the tonvale-drive program")
    parser.add_argument("--kills", type=int, default=10)
    parser.add_argument("--kills-per-save", type=int, default=3)
    parser.add_argument("--seed", type=int, default=12)
    parser.add_argument("--keep", type=Path, help="a folder that keeps the saves that fail")
    options = parser.parse_args()

    random.seed(options.seed)
    with tempfile.TemporaryDirectory(prefix="tonvale-kills-") as scratch:
        work = Path(scratch)
        drive = Drive(str(Path(options.drive).resolve()), work)
        journeys = [NewPlayer(drive), SignInWeek(drive), PaidSpin(drive), LostStage(drive)]
        made_by = {journey.name: 0 for journey in journeys}
        failures = 0
        # Each journey is killed that many times. A round whose kills come after the end of its script kills nothing;
        # there are not many of those.
        for round in range(4 * options.kills * len(journeys)):
            journey = journeys[round % len(journeys)]
            if made_by[journey.name] >= options.kills:
                if all(made >= options.kills for made in made_by.values()):
                    break
                continue
            save = work / f"save-{round}"
            try:
                made, problems = play_round(drive, journey, save, options.kills - made_by[journey.name],
                                            options.kills_per_save)
                made_by[journey.name] += made
            except (Failure, subprocess.TimeoutExpired) as error:
                problems = [str(error)]
                print(f"  {error}")
            if problems:
                failures += 1
                if options.keep:
                    shutil.copytree(save, options.keep / save.name, dirs_exist_ok=True)
            shutil.rmtree(save, ignore_errors=True)
        kills = sum(made_by.values())
        print(", ".join(f"{made} kills in {name}" for name, made in made_by.items()))
    print(f"{kills} kills; {failures} saves are not whole")
    return 1 if failures or min(made_by.values()) == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
