#!/usr/bin/env python3
"""The real game in a window on a virtual X server, told to quit in each way that a desktop tells a program: SIGHUP (its
terminal closed, a logout), SIGTERM (a logout, a shutdown), SIGINT (Ctrl-C) and its window closed, in the guide and
while the start-up's bar fills. Each must end the game, with its save closed: no log of SQLite's left beside it, and what the game saved in the file itself. The time from
the request to the end of the process is printed, and held to LONGEST seconds: a quit takes a tenth of a second or
two, but the frame that is being made when it comes must end first, and a machine with twice as many busy threads as
cores has made one last most of a second; under the sanitizers a busy machine lengthens the end of a process by seconds.

usage: quit.py TONVALE [LONGEST]
"""

import os
import select
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import virtual_display

WAYS = ["SIGHUP", "SIGTERM", "SIGINT", "closing the window", "closing the window during the start-up"]
# What the log shows once the game is where each way is tried: the guide, or the start-up's bar while the drawing states
# are rehearsed on a hidden window, which must not keep the game from quitting when its own closes.
GUIDE = "analytics: NEWGUIDE_SHOW"
REHEARSAL = "Rehearsing the drawing states"


def fail(message):
    print(f"quit: {message}", file=sys.stderr)
    sys.exit(1)


def quit_in_one_way(program, display, how, longest):
    data = Path(tempfile.mkdtemp(prefix="tonvale-quit-"))
    log = data / "tonvale.log"
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    suppressions = Path(__file__).with_name("window-leaks.supp")
    env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"), f"suppressions={suppressions}"]))
    game = subprocess.Popen([program, "--data-dir", str(data), "--size", "720x1280", "--log-level", "info"], env=env,
                            stdout=subprocess.DEVNULL)
    # Its end, to the moment.
    end = os.pidfd_open(game.pid)
    ended = select.poll()
    ended.register(end, select.POLLIN)
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tonvale$"], env=env,
                               capture_output=True, text=True, timeout=90)
        if not found.stdout.split():
            fail("the game showed no window")
        moment = REHEARSAL if how.endswith("start-up") else GUIDE
        deadline = time.monotonic() + 60
        while moment not in (log.read_text(errors="replace") if log.exists() else ""):
            if time.monotonic() > deadline or game.poll() is not None:
                fail(f"the game never logged \"{moment}\" before {how}")
            time.sleep(0.02 if moment == REHEARSAL else 0.1)
        if moment == GUIDE:
            time.sleep(1)

        asked = time.monotonic()
        if how.startswith("closing the window"):
            virtual_display.close_window(display, int(found.stdout.split()[0]))
        else:
            game.send_signal(getattr(signal, how))
        if not ended.poll(longest * 1000):
            fail(f"the game did not quit within {longest} s of {how}")
        seconds = time.monotonic() - asked
        print(f"quit: {how}: the game ended {seconds:.3f} s after it")
        code = game.wait()
        if code != 0:
            fail(f"the game ended with {code} after {how}")

        if (data / "save.db-wal").exists():
            fail(f"after {how} the save was left open: its log lies beside it")
        with sqlite3.connect(f"file:{data / 'save.db'}?mode=ro", uri=True) as save:
            if not save.execute("SELECT value FROM store WHERE key = 'mGameCode'").fetchone():
                fail(f"after {how} the save does not hold what the first start wrote")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
        os.close(end)
        shutil.rmtree(data, ignore_errors=True)


def main():
    program = sys.argv[1]
    longest = float(sys.argv[2]) if len(sys.argv) > 2 else 3
    server, display = virtual_display.start_display()
    try:
        for how in WAYS:
            quit_in_one_way(program, display, how, longest)
    finally:
        server.terminate()
    print("quit: every way of quitting closed the save")


if __name__ == "__main__":
    main()
