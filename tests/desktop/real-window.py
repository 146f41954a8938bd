#!/usr/bin/env python3
"""A new player's first minutes in the real window, on a virtual X server, with xdotool's clicks, drags and keys.

The driver runs the same journey without a window; this shows that the window's own input reaches the game in real
time: a click closes the guide, a drag starts the first run, which passes without aiming, its reward is taken, the
reward song is lost without a touch, the result page leads home to the sign-in, and from the song list Escape opens the
exit dialog, whose YES quits with the save intact. What the game did is read from its log and its save; screenshots of
each step land in the working folder.

usage: real-window.py TONVALE
"""

import os
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

import virtual_display

WIDTH, HEIGHT = 720, 1280


def fail(message):
    print(f"real-window: {message}", file=sys.stderr)
    sys.exit(1)


class Window:
    def __init__(self, display, window_id):
        self.env = dict(os.environ, DISPLAY=display)
        self.id = window_id

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.env, check=True)

    # Window pixels, y down, as the window is exactly the design size.
    def click(self, x, y):
        self.xdotool("mousemove", "--window", self.id, x, y, "click", 1)

    def drag(self, points, seconds):
        x, y = points[0]
        self.xdotool("mousemove", "--window", self.id, x, y, "mousedown", 1)
        steps = 30
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            for i in range(1, steps + 1):
                t = i / steps
                self.xdotool("mousemove", "--window", self.id, round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t))
                time.sleep(seconds / steps / (len(points) - 1))
        self.xdotool("mouseup", 1)

    def key(self, name):
        self.xdotool("key", "--window", self.id, name)

    def shot(self, path):
        """The window's own pixels: a grab of the root would miss what the GL driver draws on its own visual."""
        dump = subprocess.run(["xwd", "-id", self.id, "-silent"], env=self.env, capture_output=True, check=True).stdout
        write_png(dump, path)
        return path


def write_png(dump, path):
    fields = struct.unpack(">25I", dump[:100])
    header_size, width, height, byte_order, line_bytes, colours = (fields[0], fields[4], fields[5], fields[7],
                                                                   fields[12], fields[19])
    pixels = dump[header_size + 12 * colours:]
    red, green, blue = (2, 1, 0) if byte_order == 0 else (1, 2, 3)
    rows = []
    for y in range(height):
        line = pixels[y * line_bytes:y * line_bytes + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[red::4], line[green::4], line[blue::4]
        rows.append(b"\0" + bytes(rgb))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                           chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b""))


def log_says(log, text, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if log.exists() and text in log.read_text(errors="replace"):
            return True
        time.sleep(0.1)
    return False


def wait_for_log(log, text, seconds=30):
    if not log_says(log, text, seconds):
        fail(f"the log never said {text!r}")


def click_until(window, log, point, text, tries=10):
    """Clicks until the log says what the click does: a button may still be flying in."""
    for _ in range(tries):
        window.click(*point)
        if log_says(log, text, 1.5):
            return
    fail(f"clicking {point} never led to {text!r}")


def main():
    game = sys.argv[1]
    server, display = virtual_display.start_display()
    data = Path(tempfile.mkdtemp(prefix="tonvale-window-"))
    log = data / "tonvale.log"
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    # Under the sanitizers: a system library's buffer is no leak of the game's.
    suppressions = Path(__file__).with_name("window-leaks.supp")
    env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"), f"suppressions={suppressions}"]))
    env.pop("SDL_VIDEODRIVER", None)
    process = subprocess.Popen([game, "--data-dir", str(data), "--size", f"{WIDTH}x{HEIGHT}", "--log-level", "info"],
                               env=env)
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tonvale$"], env=env,
                               capture_output=True, text=True, timeout=30)
        window = Window(display, found.stdout.split()[0])

        wait_for_log(log, "analytics: NEWGUIDE_SHOW")
        time.sleep(2.5)
        window.shot("real-window-1-guide.png")
        window.click(360, 1060)  # the guide's OK
        wait_for_log(log, "analytics: NEWGUIDE_CLICK_OK")

        time.sleep(1)
        sight = HEIGHT - 502
        window.drag([(360, sight), (160, sight), (560, sight)], 2)
        wait_for_log(log, "analytics: NEWGUIDE_GAME_START")
        window.shot("real-window-2-first-run.png")

        wait_for_log(log, "analytics: NEWGUIDE_REWARD_SHOW", 180)
        time.sleep(3)
        window.shot("real-window-3-reward.png")
        click_until(window, log, (360, HEIGHT - 350), "analytics: NEWGUIDE_REWARD_GET")  # Get All

        wait_for_log(log, "analytics: Game_Enter song_id=2167")
        time.sleep(2)
        sight = HEIGHT - 384
        window.drag([(360, sight), (300, sight)], 0.3)
        wait_for_log(log, "analytics: SONG_GAMEPLAY_2167")
        window.shot("real-window-4-reward-song.png")
        # Without aim the lives run out; the revive offer times out to its last chance, which is declined.
        wait_for_log(log, "analytics: Reward_Ads_Pop Scenario=REVIVAL_2", 120)
        time.sleep(1)
        click_until(window, log, (85, HEIGHT - 304), "analytics: FINISH_STAGE_0914")  # no
        time.sleep(5)
        window.shot("real-window-5-result.png")
        click_until(window, log, (140, HEIGHT - 190), "analytics: ENDPAGE_BACK_CLICK")  # home

        time.sleep(4)
        window.shot("real-window-6-sign-in.png")
        click_until(window, log, (360, HEIGHT - 140), "COIN_GAIN_VALUE=SIGN_IN")  # claim
        time.sleep(4)
        window.shot("real-window-7-songs.png")

        window.key("Escape")
        time.sleep(1)
        window.shot("real-window-8-exit.png")
        window.click(210, HEIGHT - 691)  # the exit dialog's YES
        try:
            code = process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("YES on the exit dialog did not end the game")
        if code != 0:
            fail(f"the game ended with {code}")
    finally:
        if process.poll() is None:
            process.kill()
        server.terminate()

    with sqlite3.connect(data / "save.db") as save:
        plays = save.execute("SELECT value FROM store WHERE key = 'mGamePlayNum'").fetchone()
    if plays != ("2",):
        fail(f"the save holds mGamePlayNum {plays}, not 2")
    print("real-window: a new player's first minutes worked in the window")


if __name__ == "__main__":
    main()
