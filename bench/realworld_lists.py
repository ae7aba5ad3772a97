#!/usr/bin/env python3
"""Lays out a real game's sprite folders and checks them.

  bench/realworld_lists.py [--data FILE] [--build DIR] [--folder DIR] [ANIMCHECK_ARGS...]

Reads the folders of the data file (by default the shared uqm.json): for
each, writes every image file as a small PNG of its real header (the IHDR
given, an empty IDAT, IEND), every other file as an empty stand-in, and a
DefI.txt beside them holding the folder's animations as the game plays
them (holds and ping-pong cycles written out). Then runs animcheck on each
list and prints, per check, the findings of each severity, and each
folder's exit status. With --made, the data is instead a project of 300
frames made here in the same form: deliberate art (sizes mixed, frames on
disk that nothing plays, a loop on twos, ping-pong, holds, frames shared)
and two slips (a frame never exported, a forgotten header). With --scan, the list checked in each folder is the
one `framelist --scan .` writes there instead. Run on demand; it is no test.
"""

import argparse
import collections
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

DEFAULT_DATA = Path("/work/shared/realworld/uqm.json")
FINDING = re.compile(rb"^[^\n]*?:\d+:\d+: (note|warning|error): .* \[([a-z0-9-]+)\]$")


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png_bytes(header):
    ihdr = bytes.fromhex(header["ihdr"])
    return b"\x89PNG\r\n\x1a\n" + ihdr + chunk(b"IDAT", zlib.compress(b"")) + chunk(b"IEND", b"")


def source_list(folder):
    lines = []
    for animation in folder["animations"]:
        fps = animation.get("fps") or 10
        lines.append("#%s %.6g" % (animation["name"], 1.0 / fps))
        lines.extend(animation["frames"])
    return ("\n".join(lines) + "\n").encode()


def made_project():
    """A project of 300 frames in the data file's form, with two slips in it."""
    def png(name, w, h):
        ihdr = struct.pack(">II", w, h) + b"\x08\x06\x00\x00\x00"
        return {"name": name, "png": {"ihdr": chunk(b"IHDR", ihdr).hex()}}
    files, animations = [], []
    for a, stem in enumerate(["idle", "walk", "run", "jump", "fall", "attack", "fly", "swim", "climb", "die"]):
        frames = ["%s_%04d.png" % (stem, i) for i in range(30)]
        sizes = [(32 + (i % 3 if a % 3 == 0 else 0), 32) for i in range(30)]
        drawn = list(range(30 + (2 if a in (2, 5) else 0)))  # two of them keep art that nothing plays
        if stem == "walk":
            drawn.remove(7)                                  # the slip: a frame never exported
        files += [png("%s_%04d.png" % (stem, i), *sizes[min(i, 29)]) for i in drawn]
        if stem == "walk":
            frames.remove("walk_0007.png")
        if stem == "fly":
            frames = frames[:10] + ["hit_%04d.png" % i for i in range(10)]  # the slip: no #hit header
            files += [png("hit_%04d.png" % i, 32, 32) for i in range(10)]
        if stem == "swim":
            frames = frames[0:30:2]                          # a loop on twos
        if stem == "climb":
            frames = frames[:10] + frames[8:0:-1]            # ping-pong
        if stem == "die":
            frames = frames + [frames[-1]] * 5               # a hold
        animations.append({"name": stem, "fps": 12, "frames": frames})
    animations.append({"name": "idle_blink", "fps": 12, "frames": ["idle_%04d.png" % i for i in range(5)]})  # shared
    return {"folders": [{"folder": "made", "files": files, "animations": animations}]}


def lay_out(data, root):
    """Writes each folder under `root`; returns their list paths."""
    lists = []
    for folder in data["folders"]:
        where = root / folder["folder"]
        where.mkdir(parents=True, exist_ok=True)
        for file in folder["files"]:
            (where / file["name"]).write_bytes(png_bytes(file["png"]) if "png" in file else b"")
        (where / "DefI.txt").write_bytes(source_list(folder))
        lists.append(where / "DefI.txt")
    return lists


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", type=Path, default=DEFAULT_DATA)
    parser.add_argument("--build", type=Path, default=Path(__file__).resolve().parents[1] / "build")
    parser.add_argument("--folder", type=Path, help="lay the folders out here (default: a temporary folder)")
    parser.add_argument("--show", action="store_true", help="print every finding")
    parser.add_argument("--made", action="store_true", help="check the project made here instead of the data file")
    parser.add_argument("--scan", action="store_true", help="check the list framelist --scan writes of each folder")
    parser.add_argument("args", nargs="*", help="more arguments for animcheck")
    options = parser.parse_args()
    data = made_project() if options.made else json.loads(options.data.read_text())
    animcheck = options.build / "animcheck" / "animcheck"
    with tempfile.TemporaryDirectory() as scratch:
        root = options.folder or Path(scratch)
        counts = collections.defaultdict(collections.Counter)
        statuses = {}
        for path in lay_out(data, root):
            if options.scan:
                scan = subprocess.run([str(options.build / "framelist" / "framelist"), "--scan", "."], cwd=path.parent,
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
                path.write_bytes(scan.stdout)
            run = subprocess.run([str(animcheck), *options.args, "DefI.txt"], cwd=path.parent,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            statuses[str(path.parent.relative_to(root))] = run.returncode
            for line in run.stdout.splitlines():
                if options.show:
                    print(str(path.parent.relative_to(root)) + "/" + line.decode(errors="replace"))
                match = FINDING.match(line)
                if match:
                    counts[match.group(2).decode()][match.group(1).decode()] += 1
        print("%-18s %6s %8s %6s" % ("check", "notes", "warnings", "errors"))
        for check in sorted(counts):
            c = counts[check]
            print("%-18s %6d %8d %6d" % (check, c["note"], c["warning"], c["error"]))
        for folder, status in statuses.items():
            print("status %d %s" % (status, folder))
    return 0


if __name__ == "__main__":
    sys.exit(main())
