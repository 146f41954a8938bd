#!/usr/bin/env python3
"""Plays the game on saves edited as a player or a newer version of the game could leave them, and checks that each is
played without a sanitizer finding, and that no save that could be read was moved aside or written over.

The cases: every stored number and every field of every song's record at INT_MAX, at INT_MIN, beyond 64 bits and as
text; and saves whose layout comes from a newer version (a higher layout version, an extra NOT NULL column, a view in
place of the table, renamed columns).
Each plays a song game with the loadout's difficulty tabs, a revive and its result, then a lost home stage with its
dial, and some seeded random input after each.

usage: edited-saves.py TONVALE-DRIVE
"""

import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
JOURNEYS = ROOT / "tests" / "journeys"
# The headers that declare the player's stored numbers.
DECLARATIONS = [ROOT / "Classes" / "player" / name for name in ("SavedState.h", "GameData.h")]

EXTREMES = ["2147483647", "-2147483648", "99999999999999999999", "lots"]

# The day stays that of the journeys, or a sign-in would open first; the player state's own tests load those keys.
SONG = """include {journeys}/veteran-save.inc
set-coins 100
{sets}
set mCurDay 68
set mLastDaySeen 0
include {journeys}/start.inc
tap Start#2
until interfaceInterface 10
wait 0.5
tap Hard
wait 0.3
tap newhardskinchoose/ad1_pp.png
until-not interfaceInterface
autoplay 6
until GameReliveDialog 30
wait 1
tap videoBtn
autoplay 3
until GameReliveDialog 30
wait 2.5
tap noBtn
tap noBtn
until overPrompt 30
wait 3.5
tap mHomeSceneBtn
include {journeys}/start.inc
monkey 300
"""

# Past the last stage the path has none to play, so here the current stage is the first.
STAGE = """include {journeys}/veteran-save.inc
set-coins 100
{sets}
set mCurDay 68
set mLastDaySeen 0
set mCurCheckpoint 1
include {journeys}/home/stage.inc
autoplay 12
until GameReliveDialog 30
wait 2.5
tap noBtn
tap noBtn
until overPrompt 30
until mContinueButton 10
wait 2.5
tap mContinueButton
until-not mContinueButton 10
monkey 300
"""

NEWER_LAYOUTS = {
    "a newer layout": "PRAGMA user_version = 2",
    "an extra NOT NULL column": """
        CREATE TABLE wider (key TEXT PRIMARY KEY, value TEXT NOT NULL, kind INTEGER NOT NULL) WITHOUT ROWID;
        INSERT INTO wider SELECT key, value, 1 FROM store; DROP TABLE store; ALTER TABLE wider RENAME TO store;
        PRAGMA user_version = 2""",
    "a view": "ALTER TABLE store RENAME TO kept; CREATE VIEW store AS SELECT key, value FROM kept; "
              "PRAGMA user_version = 2",
    "renamed columns": "ALTER TABLE store RENAME COLUMN value TO amount; PRAGMA user_version = 2",
}


class Failure(Exception):
    pass


RECORD_FIELDS = 18


def stored_numbers():
    keys = set()
    for header in DECLARATIONS:
        text = header.read_text()
        keys.update(re.findall(r'SAVED(?:_READONLY)?\((?:int|float), \w+, "([^"]+)"', text))
        keys.update(re.findall(r'Saved<(?:int|float)> \w+\{"([^"]+)"', text))
    return sorted(keys)


def record_keys(drive):
    """The record keys of the songs in the song list baked beside the program."""
    songs = Path(drive).resolve().parent.parent / "assets" / "data" / "song_list_hegui.csv"
    ids = [row.split(",")[1] for row in songs.read_text().splitlines()[1:] if row.count(",") > 1]
    return [f"song_record_{song}" for song in ids if song.isdigit()]


def play(drive, work, save, name, script):
    path = work / f"{name}.drive"
    path.write_text(script)
    done = subprocess.run([drive, "--data-dir", str(save), str(path)], cwd=work, capture_output=True, text=True,
                          timeout=900)
    findings = [line for line in done.stderr.splitlines() if "runtime error" in line or "Sanitizer" in line]
    if findings or done.returncode != 0:
        raise Failure(f"{name}: exit {done.returncode}\n{done.stdout[-3000:]}{done.stderr[-6000:]}")
    return done.stderr


def moved_aside(save):
    return sorted(path.name for path in save.glob("save.db.damaged*"))


def extremes(drive, work):
    keys = stored_numbers()
    if len(keys) < 30:
        raise Failure(f"only {len(keys)} stored numbers were found")
    records = record_keys(drive)
    if len(records) < 28:
        raise Failure(f"only {len(records)} songs were found")
    for index, value in enumerate(EXTREMES):
        sets = "\n".join([f"set {key} {value}" for key in keys] +
                         [f"set {key} {f'{value};' * RECORD_FIELDS}" for key in records])
        for name, journey in ("song", SONG), ("stage", STAGE):
            save = work / f"{name}{index}"
            play(drive, work, save, f"{name}{index}", journey.format(journeys=JOURNEYS, sets=sets))
            if moved_aside(save):
                raise Failure(f"every number at {value}: the save was moved aside")
        print(f"every stored number and record field at {value}: played through")


def newer_layouts(drive, work):
    for name, sql in NEWER_LAYOUTS.items():
        save = work / re.sub(r"\W+", "-", name)
        play(drive, work, save, "first", f"include {JOURNEYS}/veteran-save.inc\nset-coins 345\n"
                                         f"include {JOURNEYS}/start.inc\n")
        database = sqlite3.connect(save / "save.db")
        database.executescript(sql)
        database.close()
        before = {path.name: path.read_bytes() for path in save.glob("save.db*")}

        told = play(drive, work, save, "newer", SONG.format(journeys=JOURNEYS, sets=""))
        if "newer version of the game" not in told:
            raise Failure(f"{name}: the player was not told why nothing is saved:\n{told}")
        after = {path.name: path.read_bytes() for path in save.glob("save.db*")}
        changed = [file for file, content in before.items() if after.get(file) != content]
        if changed or moved_aside(save):
            raise Failure(f"{name}: the save was written or moved: {changed} {moved_aside(save)}")
        print(f"{name}: read, played and left as it was")


def main():
    drive = sys.argv[1]
    work = Path(tempfile.mkdtemp(prefix="edited-saves-"))
    try:
        extremes(drive, work)
        newer_layouts(drive, work)
    except Failure as failure:
        print(f"FAILED in {work}: {failure}")
        return 1
    shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
