#!/usr/bin/env python3
"""Bakes a song whose band would cover its lead, and checks that the player still hears every tile's note.

The lead is a piano in eighths, off-beats among them; in its later passes a legato violin doubles it, and in the last
chorus an octave up, over a harp, held strings and a ride. Each of these runs on over the lead's attacks unless the
band makes way. The song is decoded as the game decodes it and its tiles are counted as scripts/check-onsets counts
them: 95 % heard over all and in each third.

usage: covered-tiles.py TONVALE-BAKE
"""

import csv
import importlib.machinery
import importlib.util
import subprocess
import sys
import tempfile
from pathlib import Path

CHECK = Path(__file__).resolve().parent.parent.parent / "scripts/check-onsets"

STYLES = """style hall 8 standard
bass     finger-bass     ivb  1-------1-------
bass     finger-bass     clko 1-----1-1-----1-
arpeggio harp            vcl  1-5-8-T-1-5-8-5-
chords   electric-piano  cl   x---o---x---o---
pad      strings         bl   x---------------
pad      warm-pad        v    x---------------
drum     kick            vclk x.....o.x.......
drum     stick           v    ....x.......x...
drum     snare           cl   ....x.......x...
drum     shaker          vck  x.o.x.o.x.o.x.o.
drum     ride            l    o...o...o...o...
fill chorus  high-tom . mid-tom low-tom
fill phrase  . . stick stick
fill bridge  . . triangle .
fill ending  high-tom mid-tom low-tom . crash .
riser harp
"""

SCORE = """id        2000
icon      1
title     Covered
author    Tonvale
flags     packaged
style     hall
tempo     100
lead      piano
guest     violin
signature ^f ^c
form      verse:A chorus:A* last:A*

A: [D] a2 f g a2 f g | [A] a A B c d e f g | [Bm] f2 d e f2 F G | [F#m] A B A G A F G A
A: [G] G2 B A G2 F E | [D] F E D E F G A B | [G] G2 B A B2 c d | [A] A B c d e f g a
"""


def load_check():
    loader = importlib.machinery.SourceFileLoader("check_onsets", str(CHECK))
    spec = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


def main():
    baker = sys.argv[1]
    check = load_check()
    with tempfile.TemporaryDirectory(prefix="tonvale-covered-") as folder:
        root = Path(folder)
        (root / "sources/music/songs").mkdir(parents=True)
        (root / "sources/music/styles.txt").write_text(STYLES)
        (root / "sources/music/effects.txt").write_text("")
        (root / "sources/music/songs/a.score").write_text(SCORE)
        build = root / "build"
        subprocess.run([baker, root / "sources", build], check=True, stdout=subprocess.DEVNULL)
        subprocess.run([baker, "--decode", build / "mixes", build / "assets/cv/2000.mp3"], check=True)
        with open(build / "assets/data/song_list_hegui.csv", encoding="utf-8") as file:
            song = next(csv.DictReader(file))
        notes = check.note_times(build / "assets/song/2000_all", float(song["bpm"]))
        onsets = check.onset_times(build / "mixes/2000.wav")
        shares = [check.share_heard(times, onsets) for times in (notes, *check.thirds(notes))]
    print("tiles heard, over all and in each third: " + " ".join(f"{share:.1%}" for share in shares))
    return 0 if min(shares) >= check.MIX_SHARE else 1


if __name__ == "__main__":
    sys.exit(main())
