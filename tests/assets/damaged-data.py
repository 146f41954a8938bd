#!/usr/bin/env python3
"""Starts the game on a well-played save with one data file of its assets missing, empty or cut in half, for each.

The files are the tables, texts, UI packages and charts that the game reads: data/*.csv and *.json,
language/*/strMap.xml, ui/*.xml and song/*. A journey goes from the start to the song list and plays a song for a
few seconds. Each time the game must either run, or stop with a clear message that names the file; it must never
crash or hang. Where it stops, the save is byte for byte what it was; where it runs, the save may change as play
changes it, but it keeps every key, and its progress is never taken back to a new player's.

The assets are a copy of hard links to the baked ones, so a damaged file is always a new file in its place.

usage: damaged-data.py TONVALE-DRIVE ASSET-DIR [--only TEXT] [--timeout SECONDS]
"""

import argparse
import base64
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

JOURNEYS = Path(__file__).resolve().parent.parent / "journeys"
DAMAGED = ["data/*.csv", "data/*.json", "language/*/strMap.xml", "ui/*.xml", "song/*"]

# The well-played save: past the guide and some checkpoints, with coins, a gun of its own and a played song.
MAKE_SAVE = f"""include {JOURNEYS}/veteran-save.inc
set-coins 500
set gunUnlock3 true
set mCurGun 3
set mCurCheckpoint 4
set mCurSignInDay 3
set StarNum0 3
include {JOURNEYS}/start.inc
tap Start#1
until interfaceInterface
autoplay 5
"""
JOURNEY = """until level14/yinyue2.png 30
wait 1
tap Start#1
until interfaceInterface 20
autoplay 5
"""
# The progress that a save taken back to a new player's would lose.
PROGRESS = ["golds_sec", "mMaxCheckpointNew", "mIsFirstGame", "mCurDay", "IsSignIn", "song_record_2001", "mCurGun",
            "mCurCheckpoint", "mCurSignInDay", "StarNum0"]
DAMAGES = ("missing", "emptied", "cut in half")
# Words of a report that the game crashed, whatever its exit status says.
CRASHES = ["AddressSanitizer", "LeakSanitizer", "runtime error:", "terminate called", "Segmentation fault"]


def read_store(save):
    path = save / "save.db"
    if not path.exists():
        return {}
    # A copy, so that reading never changes the save under test.
    with tempfile.TemporaryDirectory() as scratch:
        for name in ("save.db", "save.db-wal"):
            if (save / name).exists():
                shutil.copy(save / name, Path(scratch) / name)
        with sqlite3.connect(Path(scratch) / "save.db") as database:
            return dict(database.execute("SELECT key, value FROM store"))


def save_bytes(save):
    return {path.name: path.read_bytes() for path in sorted(save.glob("save.db*"))}


def coins(values):
    text = values.get("golds_sec", "")
    return int(base64.b64decode(text + "=" * (-len(text) % 4)) or b"0") if text else 0


class Game:
    def __init__(self, drive, assets, work, timeout, verbose):
        self.drive = drive
        self.assets = assets
        self.work = work
        self.timeout = timeout
        self.verbose = verbose

    def play(self, save, script_text, name):
        script = self.work / name
        script.write_text(script_text)
        return subprocess.run([self.drive, "--data-dir", str(save), "--asset-dir", str(self.assets), str(script)],
                              cwd=self.work, capture_output=True, text=True, timeout=self.timeout)


def damage(path, how):
    """Puts a new file in place of the link, or none."""
    whole = path.read_bytes()
    path.unlink()
    if how != "missing":
        path.write_bytes(whole[:len(whole) // 2] if how == "cut in half" else b"")


def judge(game, file, template, baseline, save):
    """What the game did with the damaged file, and the problems of that."""
    before = save_bytes(save)
    try:
        done = game.play(save, JOURNEY, "journey.drive")
    except subprocess.TimeoutExpired:
        return "hangs", [f"no end within {game.timeout} s"]
    said = done.stdout + done.stderr
    if done.returncode < 0 or done.returncode >= 128 or any(word in said for word in CRASHES):
        return "crashes", [f"status {done.returncode}:\n{said[-3000:]}"]
    outcome = "runs"
    if done.returncode != 0:
        # It must say which file is at fault: by its path or at least its name.
        if file not in said and Path(file).name not in said:
            return "stops", [f"it stops without naming {file}:\n{said[-2000:]}"]
        if "the launch failed" in said or "tonvale-drive:" in said:
            return "stops", [] if save_bytes(save) == before else ["it stops at its start, yet the save has changed"]
        # The game goes on, and the driver stops at the report of a bad asset.
        outcome = "runs and reports it"

    after = read_store(save)
    problems = [f"the save lost {key}" for key in template if key not in after]
    problems += [f"the save was taken for a damaged one: {path.name}" for path in save.glob("save.db.damaged*")]
    # What play changes, it changes with whole assets too.
    problems += [f"{key} is {after[key]!r}, not {baseline[key]!r} as with whole assets" for key in PROGRESS
                 if key in after and key in baseline and after[key] != baseline[key] and outcome == "runs"]
    if coins(after) < coins(template):
        problems.append(f"the coins fell from {coins(template)} to {coins(after)}")
    changed = sorted(key for key in after if after[key] != baseline.get(key) and outcome == "runs")
    if changed and game.verbose:
        differences = (f"{key}={after[key][:40]!r} (not {baseline.get(key, '')[:40]!r})" for key in changed)
        print("  changed: " + ", ".join(differences))
    return outcome, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive", help="the tonvale-drive program")
    parser.add_argument("assets", type=Path, help="the baked assets, next to the folder content/")
    parser.add_argument("--only", default="", help="only files whose path holds this text")
    parser.add_argument("--timeout", type=float, default=60)
    parser.add_argument("--verbose", action="store_true", help="show the keys that differ from a whole run")
    options = parser.parse_args()

    baked = options.assets.resolve()
    with tempfile.TemporaryDirectory(prefix="tonvale-damaged-") as scratch:
        work = Path(scratch)
        assets = work / "assets"
        shutil.copytree(baked, assets, copy_function=os.link)
        (work / "content").symlink_to(baked.parent / "content")
        game = Game(str(Path(options.drive).resolve()), assets, work, options.timeout, options.verbose)

        well_played = work / "well-played"
        made = game.play(well_played, MAKE_SAVE, "make-save.drive")
        if made.returncode != 0:
            print(f"the well-played save cannot be made:\n{made.stdout}{made.stderr}")
            return 1
        template = read_store(well_played)
        # The same journey on whole assets, for what play itself changes.
        whole = work / "whole"
        shutil.copytree(well_played, whole)
        played = game.play(whole, JOURNEY, "journey.drive")
        if played.returncode != 0:
            print(f"the journey fails on whole assets:\n{played.stdout}{played.stderr}")
            return 1
        baseline = read_store(whole)

        files = sorted({str(path.relative_to(assets)) for pattern in DAMAGED for path in assets.glob(pattern)
                        if path.is_file() and options.only in str(path.relative_to(assets))})
        failures = 0
        outcomes = {}
        for file in files:
            for how in DAMAGES:
                save = work / "save"
                shutil.rmtree(save, ignore_errors=True)
                shutil.copytree(well_played, save)
                damage(assets / file, how)
                try:
                    outcome, problems = judge(game, file, template, baseline, save)
                finally:
                    (assets / file).unlink(missing_ok=True)
                    os.link(baked / file, assets / file)
                outcomes[outcome] = outcomes.get(outcome, 0) + 1
                print(f"{file} {how}: {outcome}{''.join(f'; {problem}' for problem in problems)}")
                failures += bool(problems)
        print(", ".join(f"{count} {outcome}" for outcome, count in sorted(outcomes.items())) +
              f"; {failures} of {len(DAMAGES) * len(files)} damaged files are not handled soundly")
        return 1 if failures or not files else 0


if __name__ == "__main__":
    sys.exit(main())
