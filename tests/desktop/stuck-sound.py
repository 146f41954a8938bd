#!/usr/bin/env python3
"""The real game in a window on a virtual X server, beside a sound server that stops answering, answers late or
restarts.

A sound server of the test's own (PulseAudio in a folder of its own) is paused while the game plays into it, and then
one whose output takes nothing; the game is told to quit, by SIGTERM and by closing its window, and must end within a
few seconds, the sound holding it for about half a second, its save closed (no log of SQLite's left beside it). Then
a server that takes the connection and never says a word, and one whose every chunk comes 200 ms late both ways: the
game must start within about a second of what it takes without one, and must play on when the late server's
connection is cut while SDL lists its devices. Last, the server is killed in the middle of the first song and started again: the
game must say so once, play into the new server within 5 s, and be heard there.

usage: stuck-sound.py TONVALE
"""

import datetime
import os
import queue
import shutil
import signal
import socket
import struct
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

import virtual_display

# Far below what the game took before it left a stuck device alone: it never quit, and started 30 s late. The quit
# is counted twice: from the request to the end of the process, which a busy machine lengthens by seconds under the
# sanitizers, and in the game's log, from the quit's first line to the last, which it hardly does.
LONGEST_QUIT = 15
LONGEST_QUIT_IN_LOG = 1.5
LONGEST_START_DELAY = 3
# Beside a server that answers late, a second and a half, and as much again as half of what the game takes to start
# without one: the sanitizers and a busy machine lengthen the start's own work, not the sound's deadline. The game took
# 2 s and more before the whole opening had a deadline.
LONGEST_LATE_START_DELAY = 1.5
# A restarted server hears the game again within this.
LONGEST_RETURN = 5


def fail(message):
    print(f"stuck-sound: {message}", file=sys.stderr)
    sys.exit(1)


def start_sound_server(folder, is_taking, socket_name="native"):
    """PulseAudio with one output, reached only through a socket in `folder`: one that plays to nobody, or one that
    takes nothing, as it writes into a pipe that nobody reads. Sound goes through the socket, not shared memory, so
    that a go-between may hold it back."""
    folder.mkdir(exist_ok=True)
    socket_path = folder / socket_name
    socket_path.unlink(missing_ok=True)
    env = dict(os.environ, HOME=str(folder), PULSE_RUNTIME_PATH=str(folder), PULSE_STATE_PATH=str(folder))
    output = "module-null-sink sink_name=out" if is_taking else f"module-pipe-sink sink_name=out file={folder}/pipe"
    server = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                               "--disallow-exit", "--disable-shm=yes", "--enable-memfd=no", "-F", "/dev/null",
                               f"--load={output} rate=44100 channels=2",
                               f"--load=module-native-protocol-unix auth-anonymous=1 socket={socket_path}"],
                              env=env, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if socket_path.exists():
            return server, f"unix:{socket_path}"
        time.sleep(0.05)
    server.kill()
    fail("pulseaudio did not start")


def start_mute_server(folder):
    """A socket that takes every connection and never answers."""
    socket_path = folder / "mute"
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(str(socket_path))
    listener.listen(8)
    held = []

    def accept():
        while True:
            try:
                held.append(listener.accept()[0])
            except OSError:
                return

    threading.Thread(target=accept, daemon=True).start()
    return listener, f"unix:{socket_path}"


def start_late_server(folder, server_address, name="late", cut=None):
    """A go-between in front of a server, that hands on every chunk, each way, 200 ms after it came and in the order
    that it came. With `cut` (n, seconds), the n-th connection is cut that long after it was made, as a server that
    goes away does."""
    socket_path = folder / name
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(str(socket_path))
    listener.listen(8)

    def hand_on(source, target):
        chunks = queue.Queue()

        def send_in_turn():
            while (chunk := chunks.get()) is not None:
                due, data = chunk
                time.sleep(max(0.0, due - time.monotonic()))
                try:
                    target.sendall(data)
                except OSError:
                    break
            try:
                target.shutdown(socket.SHUT_WR)
            except OSError:
                pass

        threading.Thread(target=send_in_turn, daemon=True).start()
        try:
            while data := source.recv(65536):
                chunks.put((time.monotonic() + 0.2, data))
        except OSError:
            pass
        chunks.put(None)

    def cut_off(*ends):
        for end in ends:
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def accept():
        made = 0
        while True:
            try:
                client = listener.accept()[0]
            except OSError:
                return
            upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            upstream.connect(server_address.removeprefix("unix:"))
            made += 1
            if cut and made == cut[0]:
                threading.Timer(cut[1], cut_off, args=(client, upstream)).start()
            threading.Thread(target=hand_on, args=(client, upstream), daemon=True).start()
            threading.Thread(target=hand_on, args=(upstream, client), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()
    return listener, f"unix:{socket_path}"


def game_streams(address):
    return subprocess.run(["pactl", "--server", address, "list", "short", "sink-inputs"], capture_output=True,
                          text=True, timeout=10).stdout.strip()


def loudest_heard(address, seconds):
    """The loudest sample that the server's output played over `seconds`, from 0 to 1."""
    recorder = subprocess.Popen(["parec", "--server", address, "-d", "out.monitor", "--raw", "--format=s16le",
                                 "--rate=44100", "--channels=2"], stdout=subprocess.PIPE)
    time.sleep(seconds)
    recorder.terminate()
    samples = recorder.communicate()[0]
    count = len(samples) // 2
    if not count:
        return 0
    values = struct.unpack(f"<{count}h", samples[:2 * count])
    return max(abs(value) for value in values) / 32768


class Game:
    def __init__(self, program, display, pulse_server, name):
        self.data = Path(tempfile.mkdtemp(prefix=f"tonvale-{name}-"))
        self.log = self.data / "tonvale.log"
        env = dict(os.environ, DISPLAY=display)
        for variable in ("SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "PULSE_SINK"):
            env.pop(variable, None)
        if pulse_server:
            env["PULSE_SERVER"] = pulse_server
            env["SDL_AUDIODRIVER"] = "pulseaudio"
        else:
            env["SDL_AUDIODRIVER"] = "dummy"
        suppressions = Path(__file__).with_name("window-leaks.supp")
        env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"), f"suppressions={suppressions}"]))
        self.env = env
        self.started = time.monotonic()
        self.process = subprocess.Popen([program, "--data-dir", str(self.data), "--size", "720x1280", "--log-level",
                                         "info"], env=env, stdout=subprocess.PIPE, text=True)
        self.output = []
        threading.Thread(target=lambda: self.output.extend(self.process.stdout), daemon=True).start()

    def window(self):
        """The window's id, once it is shown."""
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tonvale$"], env=self.env,
                               capture_output=True, text=True, timeout=90)
        if not found.stdout.split():
            fail("the game showed no window")
        return int(found.stdout.split()[0])

    def wait_for_log(self, text, seconds=60):
        """How long after the start the log said it."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.log.exists() and text in self.log.read_text(errors="replace"):
                return time.monotonic() - self.started
            if self.process.poll() is not None:
                fail(f"the game ended before its log said {text!r}")
            time.sleep(0.1)
        fail(f"the log never said {text!r}")

    def quit_within(self, seconds, how):
        """Seconds from the request to the end."""
        asked = time.monotonic()
        try:
            code = self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            fail(f"the game did not quit within {seconds} s of {how}")
        if code != 0:
            fail(f"the game ended with {code} after {how}")
        return time.monotonic() - asked

    def seconds_between(self, first, last):
        """In the log, from the last line that says `first` to the line after it that says `last`."""
        lines = self.log.read_text(errors="replace").splitlines()
        starts = [i for i, line in enumerate(lines) if first in line]
        ends = [i for i, line in enumerate(lines) if last in line and starts and i > starts[-1]]
        if not ends:
            fail(f"the log does not say {last!r} after {first!r}")

        def time_of(line):
            return datetime.datetime.strptime(line[:23], "%Y-%m-%d %H:%M:%S.%f").timestamp()

        return time_of(lines[ends[0]]) - time_of(lines[starts[-1]])

    def expect_save_closed(self):
        if (self.data / "save.db-wal").exists():
            fail("the save was left open: its log lies beside it")
        with sqlite3.connect(self.data / "save.db") as save:
            if not save.execute("SELECT COUNT(*) FROM store").fetchone()[0]:
                fail("the save holds nothing")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.data, ignore_errors=True)


def quit_beside_a_stuck_server(program, display, folder, how, is_paused):
    """A server that is paused, or whose output takes nothing more, holds SDL's thread in the device."""
    server, address = start_sound_server(folder / how.split()[0], is_taking=is_paused)
    game = Game(program, display, address, how.split()[0])
    try:
        window = game.window()
        game.wait_for_log("analytics: NEWGUIDE_SHOW")
        streams = subprocess.run(["pactl", "--server", address, "list", "short", "sink-inputs"], capture_output=True,
                                 text=True).stdout
        if not streams.strip():
            fail("the game does not play into the test's sound server")
        time.sleep(1)
        if is_paused:
            server.send_signal(signal.SIGSTOP)
            time.sleep(1)
        if how == "SIGTERM":
            game.process.send_signal(signal.SIGTERM)
        else:
            virtual_display.close_window(display, window)
        seconds = game.quit_within(LONGEST_QUIT, how)
        game.expect_save_closed()
        held = game.seconds_between("applicationDidEnterBackground", "the sound device is left open")
        stuck = "paused" if is_paused else "taking nothing"
        print(f"stuck-sound: with the sound server {stuck}, the game quit {seconds:.2f} s after {how}, "
              f"{held:.2f} s of it in the game's log")
        if held > LONGEST_QUIT_IN_LOG:
            fail(f"the sound held the quit for {held:.2f} s")
    finally:
        game.stop()
        server.send_signal(signal.SIGCONT)
        server.terminate()
        server.wait()


def start_beside(program, display, address, name, server_is, longest_delay):
    """The game beside the sound server at `address`, and beside it one without a sound server, so that a busy machine
    holds both alike: it must start at most `longest_delay(the start without one)` later. The window opens before the
    sound device; the game starts once both are there. The caller stops the game."""
    started = "analytics: Open_Game"
    silent = Game(program, display, None, f"quiet-{name}")
    game = Game(program, display, address, name)
    try:
        quiet = silent.wait_for_log(started)
        seconds = game.wait_for_log(started)
    except SystemExit:
        game.stop()
        raise
    finally:
        silent.stop()
    print(f"stuck-sound: the game started {seconds:.2f} s after its launch beside a server that {server_is}, "
          f"{quiet:.2f} s without one")
    if seconds - quiet > longest_delay(quiet):
        game.stop()
        fail(f"the game started {seconds - quiet:.1f} s later than without a sound server")
    return game


def start_beside_a_mute_server(program, display, folder):
    listener, address = start_mute_server(folder)
    game = None
    try:
        game = start_beside(program, display, address, "mute", "never answers", lambda quiet: LONGEST_START_DELAY)
        game.wait_for_log("analytics: NEWGUIDE_SHOW")
        game.process.send_signal(signal.SIGTERM)
        game.quit_within(LONGEST_QUIT, "SIGTERM")
        game.expect_save_closed()
        if any(line.startswith("tonvale: sound through") for line in game.output):
            fail(f"the game found a device on a server that never answers: {game.output}")
        said = game.log.read_text(errors="replace").count("the sound server did not answer")
        if said != 1:
            fail(f"the log says {said} times that the sound server did not answer")
    finally:
        if game:
            game.stop()
        listener.close()


def start_beside_a_late_server(program, display, folder):
    """Every answer of the server comes 200 ms late: the whole opening has a deadline, not only its first answer."""
    server, address = start_sound_server(folder / "late-server", is_taking=True)
    listener, late_address = start_late_server(folder, address)
    game = None
    try:
        game = start_beside(program, display, late_address, "late", "answers 200 ms late",
                            lambda quiet: LONGEST_LATE_START_DELAY + quiet / 2)
        game.process.send_signal(signal.SIGTERM)
        game.quit_within(LONGEST_QUIT, "SIGTERM")
        game.expect_save_closed()
    finally:
        if game:
            game.stop()
        listener.close()
        server.terminate()
        server.wait()


def lose_the_late_server_while_it_lists_devices(program, display, folder):
    """The second connection to the late server is SDL's, which lists the server's devices in three round trips once it
    is ready (the first is the game's own question whether the server answers). It is cut in the middle of them, as
    when the server goes away or restarts then: the game plays on, and the sound comes through SDL's next connection.
    SDL's thread that watches the server had the sound library end the game with SIGABRT."""
    server, address = start_sound_server(folder / "gone-server", is_taking=True)
    listener, late_address = start_late_server(folder, address, "gone", cut=(2, 1.2))
    game = Game(program, display, late_address, "gone")
    try:
        game.wait_for_log("the sound is back")
        game.process.send_signal(signal.SIGTERM)
        game.quit_within(LONGEST_QUIT, "SIGTERM")
        game.expect_save_closed()
        print("stuck-sound: with SDL's listing of the devices cut off, the game played on and found its sound")
    finally:
        game.stop()
        listener.close()
        server.terminate()
        server.wait()


def restart_server_mid_song(program, display, folder):
    """A desktop's sound server restarting, or a headset plugged in: the game plays into the new one."""
    server_folder = folder / "restarted"
    server, address = start_sound_server(server_folder, is_taking=True)
    game = Game(program, display, address, "restarted")
    try:
        window = game.window()
        game.wait_for_log("analytics: NEWGUIDE_SHOW")
        time.sleep(2.5)
        subprocess.run(["xdotool", "mousemove", "--window", str(window), "360", "1060", "click", "1"], env=game.env,
                       check=True)  # the guide's OK
        game.wait_for_log("analytics: NEWGUIDE_CLICK_OK")
        time.sleep(1)
        sight = 1280 - 502
        subprocess.run(["xdotool", "mousemove", "--window", str(window), "360", str(sight), "mousedown", "1",
                        "mousemove", "--window", str(window), "160", str(sight), "mouseup", "1"], env=game.env,
                       check=True)
        game.wait_for_log("analytics: NEWGUIDE_GAME_START")
        time.sleep(3)
        if not game_streams(address):
            fail("the game does not play into the test's sound server")
        heard = loudest_heard(address, 1)
        server.kill()
        server.wait()
        time.sleep(1)
        server, address = start_sound_server(server_folder, is_taking=True)
        restarted = time.monotonic()
        while not game_streams(address):
            if time.monotonic() - restarted > LONGEST_RETURN:
                fail(f"the game did not play into the restarted server within {LONGEST_RETURN} s")
            time.sleep(0.1)
        back = time.monotonic() - restarted
        heard_again = loudest_heard(address, 2)
        print(f"stuck-sound: with the server restarted mid-song, the game played into it {back:.2f} s later; the "
              f"loudest sample {heard:.3f} before, {heard_again:.3f} after")
        if heard_again < 0.01:
            fail("the restarted server heard nothing of the game")
        said = game.log.read_text(errors="replace").count("the sound device was lost")
        if said != 1:
            fail(f"the log says {said} times that the sound device was lost")
        game.process.send_signal(signal.SIGTERM)
        game.quit_within(LONGEST_QUIT, "SIGTERM")
        game.expect_save_closed()
    finally:
        game.stop()
        server.terminate()
        server.wait()


def main():
    program = sys.argv[1]
    display_server, display = virtual_display.start_display()
    folder = Path(tempfile.mkdtemp(prefix="tonvale-sound-"))
    try:
        quit_beside_a_stuck_server(program, display, folder, "SIGTERM", is_paused=True)
        quit_beside_a_stuck_server(program, display, folder, "closing the window", is_paused=False)
        start_beside_a_mute_server(program, display, folder)
        start_beside_a_late_server(program, display, folder)
        lose_the_late_server_while_it_lists_devices(program, display, folder)
        restart_server_mid_song(program, display, folder)
    finally:
        display_server.terminate()
        shutil.rmtree(folder, ignore_errors=True)
    print("stuck-sound: a sound server that stops answering, answers late or restarts held neither the quit nor the "
          "start, and a restarted one plays the game again")


if __name__ == "__main__":
    main()
