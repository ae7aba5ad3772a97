#!/usr/bin/env python3
"""Times both tools on huge lists against a plain copy of the same bytes.

  bench/run_bench.py [--animdef PATH] [--framelist PATH] [--runs N] [--folder DIR]

animdef: a source list of 20,000 animations of 100 frames each (about 80 MB,
one token a line), compiled by animdef and copied by `cat DefI.txt > Def.txt`
in alternating runs. framelist: the names characters/hero/walk_0.png through
characters/hero/walk_5000000.png written to a file, against `cat` of that
output to a file. Reports the median of the paired time ratios and animdef's
peak memory against the input's size, and checks that the outputs are exact.
Run on demand; it is no test.
"""

import argparse
import hashlib
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ANIMATIONS = 20_000
FRAMES = 100
FRAMELIST_ANSWERS = b"characters/hero/walk_\n5000000\n.png\n\n"


# The lists are made and checked a piece at a time, so that this process stays
# small: a child's peak memory counts what it shared with its parent at the fork.

def frame_block(a):
    """Animation a's frame names, one a line."""
    return b"".join(b"characters/hero/anim_%05d_frame_%03d.png\n" % (a, f) for f in range(FRAMES))


def source_list():
    for a in range(ANIMATIONS):
        yield b"#anim_%05d 0.1\n" % a + frame_block(a)


def definition_file():
    yield b"SPRITES %d\n\n" % (ANIMATIONS * FRAMES)
    for a in range(ANIMATIONS):
        yield frame_block(a) + b"\n"
    for a in range(ANIMATIONS):
        yield b"ANIM anim_%05d %d %d 0.100000\n" % (a, a * FRAMES, a * FRAMES + FRAMES - 1)


def framelist_output():
    yield (b"Rentrer le nom du sprite avant le numero et sans le format : \n"
           b"Rentrer le nombre de sprites (sans compter le sprite 0) :\n"
           b"Rentrer le format (Exemple : \".png\") :\n")
    for start in range(0, 5_000_001, 100_000):
        yield b"".join(b"characters/hero/walk_%d.png\n" % i for i in range(start, min(start + 100_000, 5_000_001)))
    yield b"\n\n\n"


def digest(pieces):
    hash = hashlib.sha256()
    for piece in pieces:
        hash.update(piece)
    return hash.hexdigest()


def file_digest(path):
    with open(path, "rb") as file:
        return digest(iter(lambda: file.read(1 << 20), b""))


def run(command, folder, stdin=None, stdout=None):
    """Runs `command` in `folder`; returns its wall seconds and peak memory in bytes."""
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=folder, stdin=stdin or subprocess.DEVNULL,
                               stdout=stdout or subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed with status {status}")
    return seconds, usage.ru_maxrss * 1024


def paired(name, tool, copy, runs):
    """Alternates tool and copy; returns the median ratio and the tool's runs."""
    tool_runs, copy_runs = [], []
    tool(), copy()  # warm the caches
    for _ in range(runs):
        tool_runs.append(tool())
        copy_runs.append(copy())
    ratio = statistics.median(t[0] / c[0] for t, c in zip(tool_runs, copy_runs))
    print(f"{name}: median {statistics.median(t[0] for t in tool_runs):.3f} s, "
          f"copy {statistics.median(c[0] for c in copy_runs):.3f} s, median paired ratio {ratio:.2f}x")
    return ratio, tool_runs


def main():
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--animdef", default=root / "build/animdef/animdef")
    parser.add_argument("--framelist", default=root / "build/framelist/framelist")
    parser.add_argument("--runs", type=int, default=7, help="paired runs of each tool (default 7)")
    parser.add_argument("--folder", help="where to write the lists (default: a temporary folder)")
    options = parser.parse_args()
    animdef, framelist = str(Path(options.animdef).resolve()), str(Path(options.framelist).resolve())

    with tempfile.TemporaryDirectory(prefix="bench-", dir=options.folder) as name:
        folder = Path(name)
        with open(folder / "DefI.txt", "wb") as file:
            file.writelines(source_list())
        input_size = (folder / "DefI.txt").stat().st_size
        print(f"source list: {ANIMATIONS} animations x {FRAMES} frames, {input_size / 1e6:.1f} MB")

        ratio, runs = paired("animdef", lambda: run([animdef], folder),
                             lambda: run(["sh", "-c", "cat DefI.txt > Def.txt"], folder), options.runs)
        run([animdef], folder)
        if file_digest(folder / "Def.txt") != digest(definition_file()):
            sys.exit("animdef wrote a wrong Def.txt")
        peak = statistics.median(r[1] for r in runs)
        print(f"animdef: peak memory {peak / 1e6:.1f} MB, {peak / input_size:.2f}x the input")

        answers = folder / "answers.txt"
        answers.write_bytes(FRAMELIST_ANSWERS)
        names, copied = folder / "names.txt", folder / "copy.txt"

        def lister():
            with open(answers, "rb") as stdin, open(names, "wb") as stdout:
                return run([framelist], folder, stdin, stdout)

        lister()
        if file_digest(names) != digest(framelist_output()):
            sys.exit("framelist printed wrong names")
        paired("framelist", lister, lambda: run(["sh", "-c", f"cat '{names}' > '{copied}'"], folder), options.runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
