#!/usr/bin/env python3
"""The example build rules of examples/build-rules/, run for real: the
Makefile with make, and the CMake project with cmake and its default
generator, each copied beside a DefI.txt. The rule makes Def.txt; a second
build runs nothing; an edit of the list makes it again; a refused list fails
the build, every time, and leaves Def.txt as it was.

  test_build_rules.py --animdef PATH --cmake PATH

animdef runs through a wrapper that notes each run, so that a build that
runs nothing is told from one that runs it. The files' times are set by
hand, so that no build depends on the clock's resolution.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

RULES = Path(__file__).resolve().parents[2] / "examples" / "build-rules"
PROGRAMS = {}
# The status that tells ctest that a test was skipped.
SKIPPED = 77

LIST = b"#walk 0.1\nw0.png\nw1.png\n#idle 1 i0.png\n"
DEFINITION = b"SPRITES 3\n\nw0.png\nw1.png\n\ni0.png\n\nANIM walk 0 1 0.100000\nANIM idle 2 2 1.000000\n"
EDITED_LIST = b"#walk 0.1\nw0.png\nw1.png\nw2.png\n"
EDITED_DEFINITION = b"SPRITES 3\n\nw0.png\nw1.png\nw2.png\n\nANIM walk 0 2 0.100000\n"
REFUSED_LIST = b"stray.png\n#walk 0.1\nw0.png\n"


class BuildRule:
    """A project folder that holds the rule and a DefI.txt, and its build."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.source = self.folder / "sprites"
        self.source.mkdir()
        self.runs = self.folder / "runs"
        self.wrapper = self.folder / "animdef"
        self.wrapper.write_text(f'#!/bin/sh\necho ran >> "{self.runs}"\nexec "{PROGRAMS["animdef"]}" "$@"\n')
        self.wrapper.chmod(0o755)
        self.list = self.source / "DefI.txt"
        self.definition = self.source / "Def.txt"

    def run_count(self):
        return len(self.runs.read_text().splitlines()) if self.runs.exists() else 0

    def edit_list(self, content):
        """Writes the list anew, dated after every file of the folder (all
        set back in time first), as an edit after the last build is."""
        past = os.stat(self.folder).st_mtime - 1000
        for path in self.source.iterdir():
            os.utime(path, (past, past))
        self.list.write_bytes(content)
        os.utime(self.list, (past + 500, past + 500))

    def build(self):
        """Builds; returns the build's status and what it printed."""
        result = subprocess.run(self.build_command(), capture_output=True, timeout=120)
        return result.returncode, result.stdout + result.stderr


class MakeRule(BuildRule):
    def __init__(self, folder):
        super().__init__(folder)
        shutil.copy(RULES / "Makefile", self.source / "Makefile")

    def build_command(self):
        return ["make", "-C", str(self.source), "ANIMDEF=" + str(self.wrapper)]


class CMakeRule(BuildRule):
    def __init__(self, folder):
        super().__init__(folder)
        shutil.copy(RULES / "CMakeLists.txt", self.source / "CMakeLists.txt")
        self.binary = self.folder / "build"

    def build_command(self):
        return [PROGRAMS["cmake"], "--build", str(self.binary)]

    def configure(self):
        subprocess.run([PROGRAMS["cmake"], "-S", str(self.source), "-B", str(self.binary),
                        "-DANIMDEF=" + str(self.wrapper)], check=True, capture_output=True, timeout=120)


class RuleChecks:
    """The checks, for the rule that `make_rule` sets up in a folder."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="build-rule-")
        self.rule = self.make_rule(self.folder.name)
        self.rule.edit_list(LIST)
        if isinstance(self.rule, CMakeRule):
            self.rule.configure()

    def tearDown(self):
        self.folder.cleanup()

    def build_ok(self):
        status, output = self.rule.build()
        self.assertEqual(status, 0, output.decode(errors="replace"))

    def test_makes_the_definition_file_once(self):
        self.build_ok()
        self.assertEqual(self.rule.definition.read_bytes(), DEFINITION)
        self.assertEqual(self.rule.run_count(), 1)
        self.build_ok()
        self.assertEqual(self.rule.run_count(), 1, "a second build ran animdef again")

    def test_an_edit_of_the_list_makes_it_again(self):
        self.build_ok()
        self.rule.edit_list(EDITED_LIST)
        self.build_ok()
        self.assertEqual(self.rule.definition.read_bytes(), EDITED_DEFINITION)
        self.assertEqual(self.rule.run_count(), 2)
        self.build_ok()
        self.assertEqual(self.rule.run_count(), 2)

    def test_a_refused_list_fails_the_build_and_keeps_the_definition_file(self):
        self.build_ok()
        self.rule.edit_list(REFUSED_LIST)
        for attempt in (1, 2):
            status, output = self.rule.build()
            self.assertNotEqual(status, 0, f"build {attempt} of a refused list succeeded")
            self.assertIn(b'DefI.txt:1:1: error: frame name "stray.png" comes before the first header', output)
            self.assertEqual(self.rule.definition.read_bytes(), DEFINITION)
        self.assertEqual(self.rule.run_count(), 3)
        self.rule.edit_list(EDITED_LIST)
        self.build_ok()
        self.assertEqual(self.rule.definition.read_bytes(), EDITED_DEFINITION)


class MakefileRule(RuleChecks, unittest.TestCase):
    make_rule = MakeRule


class CMakeCustomCommand(RuleChecks, unittest.TestCase):
    make_rule = CMakeRule


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--animdef", required=True)
    parser.add_argument("--cmake", required=True)
    options, rest = parser.parse_known_args()
    PROGRAMS["animdef"] = str(Path(options.animdef).resolve())
    PROGRAMS["cmake"] = options.cmake
    if not shutil.which("make"):
        print("skipped: no make on PATH")
        return SKIPPED
    program = unittest.main(argv=[sys.argv[0]] + rest, verbosity=2, exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
