#!/usr/bin/env python3
"""animdef interrupted while it writes Def.txt: SIGINT, SIGTERM and SIGHUP
remove the temporary file, leave the old Def.txt byte for byte and end the
program by that signal; a signal it was started with ignored (as nohup
ignores SIGHUP) stays ignored, and the new Def.txt is written.

The list is a FIFO fed by the test, so that animdef blocks in the middle of
its reading, with its temporary file open, until the test sends the signal.

  test_interrupt.py --animdef PATH
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAMS = {}
OLD_DEFINITION_FILE = b"SPRITES 1\n\nold.png\n\nANIM old 0 0 1.000000\n"
INTERRUPTIONS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
# Far more than a pipe holds: once the test has written it all, animdef is
# reading the list, past the creation of its temporary file.
NAMES = [b"frame_%06d.png" % i for i in range(150_000)]
SOURCE_LIST = b"#a 1\n" + b"".join(name + b"\n" for name in NAMES)
NEW_DEFINITION_FILE = (b"SPRITES %d\n\n" % len(NAMES) + b"".join(name + b"\n" for name in NAMES)
                       + b"\nANIM a 0 %d 1.000000\n" % (len(NAMES) - 1))


def dispositions(ignored):
    """Sets the three signals at their default, or ignored, as a shell would
    start the program."""
    def set_them():
        for number in INTERRUPTIONS:
            signal.signal(number, signal.SIG_IGN if number in ignored else signal.SIG_DFL)
    return set_them


class AnimdefInterrupted(unittest.TestCase):
    def run_interrupted(self, number, ignored=()):
        """Starts animdef on a FIFO list, feeds it most of the list, sends the
        signal `number`, then ends the list. Returns the exit status, the
        temporary files seen before the signal, the names in the folder after
        and the bytes of Def.txt (None when it is gone)."""
        with tempfile.TemporaryDirectory(prefix="interrupt-") as name:
            folder = Path(name)
            os.mkfifo(folder / "DefI.txt")
            (folder / "Def.txt").write_bytes(OLD_DEFINITION_FILE)
            process = subprocess.Popen([PROGRAMS["animdef"]], cwd=folder, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       preexec_fn=dispositions(ignored))
            try:
                writer = os.open(folder / "DefI.txt", os.O_WRONLY)
                try:
                    os.write(writer, SOURCE_LIST)
                    temporary = sorted(path.name for path in folder.glob(".Def.txt.*"))
                    process.send_signal(number)
                finally:
                    try:
                        os.close(writer)
                    except BrokenPipeError:
                        pass
                status = process.wait(timeout=60)
            finally:
                process.kill()
                process.wait()
            names = sorted(path.name for path in folder.iterdir())
            return status, temporary, names, (folder / "Def.txt").read_bytes() if "Def.txt" in names else None

    def test_each_interruption_removes_the_temporary_file(self):
        for number in INTERRUPTIONS:
            with self.subTest(signal.Signals(number).name):
                status, temporary, names, definition = self.run_interrupted(number)
                self.assertEqual(len(temporary), 1, "no temporary file while the list was being read")
                self.assertEqual(status, -number, "animdef did not end by the signal")
                self.assertEqual(names, ["Def.txt", "DefI.txt"])
                self.assertEqual(definition, OLD_DEFINITION_FILE)

    def test_an_ignored_signal_stays_ignored(self):
        status, temporary, names, definition = self.run_interrupted(signal.SIGHUP, ignored=(signal.SIGHUP,))
        self.assertEqual(len(temporary), 1, "no temporary file while the list was being read")
        self.assertEqual(status, 0)
        self.assertEqual(names, ["Def.txt", "DefI.txt"])
        self.assertTrue(definition == NEW_DEFINITION_FILE, "Def.txt is not the list's definition")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--animdef", required=True)
    options, rest = parser.parse_known_args()
    PROGRAMS.update(animdef=os.path.abspath(options.animdef))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
