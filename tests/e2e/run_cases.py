#!/usr/bin/env python3
"""Runs the end-to-end cases of animdef_cases.py and framelist_cases.py.

  run_cases.py --list
  run_cases.py --animdef PATH --framelist PATH [--windows --wine PATH] [CASE ...]

A CASE is "animdef/NAME" or "framelist/NAME"; without one, every case runs.
With --windows the programs are Windows executables run under the given
wine, and the expected bytes are the Windows form of the cases' own.
"""

import argparse
import os
import resource
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import animdef_cases  # noqa: E402
import framelist_cases  # noqa: E402

DIRECTORY = animdef_cases.DIRECTORY
# What the Windows command interpreter's "pause" prints when its input is not a console.
WINDOWS_PAUSE_PROMPT = b"Press any key to continue... "
TIMEOUT_SECONDS = 60


def all_cases():
    cases = {}
    for tool, module in (("animdef", animdef_cases), ("framelist", framelist_cases)):
        for case in module.CASES:
            key = tool + "/" + case["name"]
            assert key not in cases, "two cases named " + key
            cases[key] = (tool, case)
    return cases


def windows_form(data):
    return data.replace(b"\n", b"\r\n")


def write_tree(folder, files):
    for name, content in files.items():
        path = folder / name
        if content == DIRECTORY:
            path.mkdir()
        elif isinstance(content, tuple):
            path.symlink_to(content[1])
        else:
            path.write_bytes(content)


def read_tree(folder):
    def content(path):
        if path.is_symlink():
            return animdef_cases.symlink(os.readlink(path))
        return DIRECTORY if path.is_dir() else path.read_bytes()
    return {path.name: content(path) for path in folder.iterdir()}


def describe_difference(what, expected, actual):
    if expected == actual:
        return []
    if isinstance(expected, bytes) and isinstance(actual, bytes):
        at = next((i for i, (a, b) in enumerate(zip(expected, actual)) if a != b), min(len(expected), len(actual)))
        return [f"{what} differs at byte {at} (expected {len(expected)} bytes, got {len(actual)}):",
                f"  expected ...{expected[max(0, at - 40):at + 40]!r}",
                f"  actual   ...{actual[max(0, at - 40):at + 40]!r}"]
    return [f"{what}: expected {expected!r:.300}, got {actual!r:.300}"]


def limit_file_size(limit):
    def set_limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return set_limit


def expected_files(case, windows):
    """The folder's files after the run: as given, or as the program wrote them."""
    given = case["given"]
    files = {}
    for name, content in case.get("after", {name: ... for name in given}).items():
        if content is ...:
            content = given[name]
        elif windows and isinstance(content, bytes):
            content = windows_form(content)[:case.get("file_size_limit")]
        files[name] = content
    return files


def run_animdef(case, program, windows):
    given = case["given"]
    after = expected_files(case, windows)
    stdout = case["stdout"]
    if windows:
        stdout = windows_form(stdout) + (WINDOWS_PAUSE_PROMPT if stdout else b"")
    with tempfile.TemporaryDirectory(prefix="animdef-case-") as name:
        folder = Path(name)
        write_tree(folder, given)
        limit = case.get("file_size_limit")
        result = subprocess.run(program + case.get("args", []), cwd=folder, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=TIMEOUT_SECONDS,
                                env={**os.environ, **case.get("env", {})},
                                preexec_fn=limit_file_size(limit) if limit else None)
        problems = describe_difference("exit status", 0, result.returncode)
        problems += describe_difference("standard output", stdout, result.stdout)
        actual = read_tree(folder)
        problems += describe_difference("files", sorted(after), sorted(actual))
        for file in sorted(set(after) & set(actual)):
            problems += describe_difference(file, after[file], actual[file])
        return problems


def run_framelist(case, program, windows):
    stdout = windows_form(case["stdout"]) if windows else case["stdout"]
    with tempfile.TemporaryDirectory(prefix="framelist-case-") as folder:
        result = subprocess.run(program, cwd=folder, input=case["stdin"], capture_output=True,
                                timeout=TIMEOUT_SECONDS)
    return (describe_difference("exit status", 0, result.returncode)
            + describe_difference("standard output", stdout, result.stdout))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true", help="print the cases' names and stop")
    parser.add_argument("--animdef", help="the animdef program to run")
    parser.add_argument("--framelist", help="the framelist program to run")
    parser.add_argument("--windows", action="store_true", help="the programs are Windows executables")
    parser.add_argument("--wine", help="the wine loader that runs them")
    parser.add_argument("cases", nargs="*", help="the cases to run (default: all)")
    options = parser.parse_args()

    cases = all_cases()
    if options.list:
        print("\n".join(cases))
        return 0
    unknown = [key for key in options.cases if key not in cases]
    if unknown:
        parser.error("no such case: " + ", ".join(unknown))

    launcher = [options.wine] if options.wine else []
    programs = {"animdef": options.animdef, "framelist": options.framelist}
    runners = {"animdef": run_animdef, "framelist": run_framelist}
    failures = 0
    for key in options.cases or list(cases):
        tool, case = cases[key]
        if not programs[tool]:
            parser.error(f"--{tool} is needed for {key}")
        program = launcher + [str(Path(programs[tool]).resolve())]
        problems = runners[tool](case, program, options.windows)
        print(("FAIL " if problems else "ok   ") + key)
        for line in problems:
            print("     " + line)
        failures += bool(problems)
    print(f"{len(options.cases or cases) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
