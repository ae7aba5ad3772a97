#!/usr/bin/env python3
"""Times the tools on huge lists against plain copies of the same bytes.

  bench/run_bench.py [--build DIR] [--runs N] [--folder DIR]

animdef, on two shapes of source list of about 80 MB, one token a line:
"long names" (20,000 animations of 100 names of about 40 bytes) and "short
names" (20,480 animations of 1,000 names of 1 to 3 bytes). Each run of
animdef is paired with two copies of the same bytes to a file: `cat`, which
copies inside the kernel, and `dd bs=128k`, one read and one write of every
byte in user space; and `dd` to a temporary file renamed over the old
copy, as animdef replaces Def.txt. animcheck --no-files is paired with animdef on the long
names; framelist (5,000,001 names) with `cat` of its output, and its
argument form (the same names, no prompt) with its dialogue. Each tool is
also timed against the plain stdio version of it in bench/plain_stdio.c.
Prints the medians of the paired ratios and animdef's peak memory against
the input's size, and checks that every output is exact. Run on demand; it
is no test.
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

FRAMELIST_ANSWERS = b"characters/hero/walk_\n5000000\n.png\n\n"
FRAMELIST_ARGUMENTS = ["characters/hero/walk_", "5000000", ".png"]
SHORT_NAMES = [b"%d" % i for i in range(1000)]


# The lists are made and checked a piece at a time, so that this process stays
# small: a child's peak memory counts what it shared with its parent at the fork.

def long_frames(a):
    return [b"characters/hero/anim_%05d_frame_%03d.png" % (a, f) for f in range(100)]


def short_frames(a):
    return SHORT_NAMES


SHAPES = {"long names": (20_000, long_frames, "anim"), "short names": (20_480, short_frames, "tiles")}


def source_list(animations, frames, word):
    for a in range(animations):
        yield b"#%s_%05d 0.1\n" % (word.encode(), a) + b"".join(name + b"\n" for name in frames(a))


def definition_file(animations, frames, word):
    count = len(frames(0))
    yield b"SPRITES %d\n\n" % (animations * count)
    for a in range(animations):
        yield b"".join(name + b"\n" for name in frames(a)) + b"\n"
    for a in range(animations):
        yield b"ANIM %s_%05d %d %d 0.100000\n" % (word.encode(), a, a * count, a * count + count - 1)


def framelist_output(dialogue=True):
    """framelist's output for FRAMELIST_ANSWERS, or without the dialogue's
    prompts and empty lines for FRAMELIST_ARGUMENTS."""
    if dialogue:
        yield (b"Rentrer le nom du sprite avant le numero et sans le format : \n"
               b"Rentrer le nombre de sprites (sans compter le sprite 0) :\n"
               b"Rentrer le format (Exemple : \".png\") :\n")
    for start in range(0, 5_000_001, 100_000):
        yield b"".join(b"characters/hero/walk_%d.png\n" % i for i in range(start, min(start + 100_000, 5_000_001)))
    if dialogue:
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
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        sys.exit(f"{command[0]} failed with status {status}")
    return seconds, usage.ru_maxrss * 1024


def paired(commands, runs):
    """Runs the commands in turn, `runs` times after a warm-up; returns each one's runs."""
    for command in commands.values():
        command()
    results = {name: [] for name in commands}
    for _ in range(runs):
        for name, command in commands.items():
            results[name].append(command())
    return results


def peak_memory(command, folder):
    """The command's own peak memory in bytes, the median of three runs of
    /usr/bin/time (a child of this process would count the pages it shares
    with it); None without /usr/bin/time."""
    if not os.access("/usr/bin/time", os.X_OK):
        return None
    peaks = []
    for _ in range(3):
        result = subprocess.run(["/usr/bin/time", "-f", "%M", *command], cwd=folder, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
        peaks.append(int(result.stderr.split()[-1]) * 1024)
    return statistics.median(peaks)


def median_ratio(results, a, b):
    return statistics.median(x[0] / y[0] for x, y in zip(results[a], results[b]))


def median_time(results, name):
    return statistics.median(r[0] for r in results[name])


def build_plain(folder):
    program = folder / "plain_stdio"
    subprocess.run(["cc", "-O2", "-o", str(program), str(Path(__file__).resolve().parent / "plain_stdio.c")], check=True)
    return str(program)


def bench_animdef(shape, folder, tools, runs):
    animations, frames, word = SHAPES[shape]
    with open(folder / "DefI.txt", "wb") as file:
        file.writelines(source_list(animations, frames, word))
    size = (folder / "DefI.txt").stat().st_size
    commands = {
        "animdef": lambda: run([tools["animdef"]], folder),
        "cat": lambda: run(["sh", "-c", "cat DefI.txt > copy.txt"], folder),
        "dd": lambda: run(["dd", "if=DefI.txt", "of=copy.txt", "bs=128k", "status=none"], folder),
        # The same copy, through a temporary file renamed over the old one, as
        # animdef replaces Def.txt: the floor for a tool that replaces its output whole.
        "dd+mv": lambda: run(["sh", "-c", "dd if=DefI.txt of=.copy.tmp bs=128k status=none && mv .copy.tmp copy.txt"],
                             folder),
    }
    if shape == "long names":
        commands["animcheck"] = lambda: run([tools["animcheck"], "--no-files"], folder)
    results = paired(commands, runs)
    if file_digest(folder / "Def.txt") != digest(definition_file(animations, frames, word)):
        sys.exit("animdef wrote a wrong Def.txt")
    plain = paired({"animdef": lambda: run([tools["animdef"]], folder),
                    "plain": lambda: run([tools["plain"], "animdef"], folder)}, 3)
    if file_digest(folder / "Def.txt") != digest(definition_file(animations, frames, word)):
        sys.exit("the plain version wrote a wrong Def.txt")
    peak = peak_memory([tools["animdef"]], folder) or statistics.median(r[1] for r in results["animdef"])
    print(f"animdef, {shape} ({size / 1e6:.1f} MB): {median_time(results, 'animdef'):.3f} s; "
          f"cat {median_time(results, 'cat'):.3f} s, dd {median_time(results, 'dd'):.3f} s, "
          f"dd+mv {median_time(results, 'dd+mv'):.3f} s; "
          f"median ratio {median_ratio(results, 'animdef', 'cat'):.2f}x cat, "
          f"{median_ratio(results, 'animdef', 'dd'):.2f}x dd, {median_ratio(results, 'animdef', 'dd+mv'):.2f}x dd+mv, "
          f"{median_ratio(plain, 'animdef', 'plain'):.3f}x plain stdio; "
          f"peak memory {peak / 1e6:.1f} MB, {peak / size:.2f}x the input")
    if "animcheck" in results:
        print(f"animcheck --no-files, {shape}: {median_time(results, 'animcheck'):.3f} s; "
              f"median ratio {median_ratio(results, 'animcheck', 'animdef'):.2f}x animdef")


def bench_framelist(folder, tools, runs):
    answers = folder / "answers.txt"
    answers.write_bytes(FRAMELIST_ANSWERS)
    names, copied = folder / "names.txt", folder / "copy.txt"

    def lister(program):
        def list_names():
            with open(answers, "rb") as stdin, open(names, "wb") as stdout:
                return run(program, folder, stdin, stdout)
        return list_names

    results = paired({"framelist": lister([tools["framelist"]]),
                      "cat": lambda: run(["sh", "-c", f"cat '{names}' > '{copied}'"], folder)}, runs)
    if file_digest(names) != digest(framelist_output()):
        sys.exit("framelist printed wrong names")
    plain = paired({"framelist": lister([tools["framelist"]]), "plain": lister([tools["plain"], "framelist"])}, 3)
    print(f"framelist, 5,000,001 names ({names.stat().st_size / 1e6:.1f} MB): {median_time(results, 'framelist'):.3f} s; "
          f"cat {median_time(results, 'cat'):.3f} s; median ratio {median_ratio(results, 'framelist', 'cat'):.2f}x cat, "
          f"{median_ratio(plain, 'framelist', 'plain'):.3f}x plain stdio")

    with_arguments = lister([tools["framelist"], *FRAMELIST_ARGUMENTS])
    forms = paired({"dialogue": lister([tools["framelist"]]), "arguments": with_arguments}, runs)
    if file_digest(names) != digest(framelist_output(dialogue=False)):
        sys.exit("framelist with arguments printed wrong names")
    print(f"framelist {' '.join(FRAMELIST_ARGUMENTS)}: {median_time(forms, 'arguments'):.3f} s; "
          f"median ratio {median_ratio(forms, 'arguments', 'dialogue'):.3f}x the dialogue")


def main():
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=root / "build", help="the release build folder (default build/)")
    parser.add_argument("--runs", type=int, default=9, help="paired runs of each tool (default 9)")
    parser.add_argument("--folder", help="where to write the lists (default: a temporary folder)")
    options = parser.parse_args()
    build = Path(options.build).resolve()
    tools = {name: str(build / name / name) for name in ("animdef", "animcheck", "framelist")}

    with tempfile.TemporaryDirectory(prefix="bench-", dir=options.folder) as name:
        folder = Path(name)
        tools["plain"] = build_plain(folder)
        for shape in SHAPES:
            bench_animdef(shape, folder, tools, options.runs)
        bench_framelist(folder, tools, options.runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
