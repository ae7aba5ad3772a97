#!/usr/bin/env python3
"""animdef interrupted while it writes Def.txt: SIGINT, SIGTERM and SIGHUP
remove the temporary file, leave the old Def.txt byte for byte and end the
program by that signal; a signal it was started with ignored (as nohup
ignores SIGHUP) stays ignored, and the new Def.txt is written.

The list is a FIFO fed by the test, so that animdef blocks in the middle of
its reading, with its temporary file open, until the test sends the signal.

animcheck --fix interrupted while it writes a list of several names over
in place: the signal waits until the list is whole, then ends the program.
The program runs traced (ptrace, as the terminal test traces), stopped at
its first write to the list, where the signal is sent.

  test_interrupt.py --animdef PATH --animcheck PATH
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "terminal"))
from test_terminal import Traced  # noqa: E402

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


# A list with a decimal comma at its start and one at its end, far more than
# one write apart: a list written over only in part would hold one fixed and
# the other not.
LIST_TO_FIX = b"#a 0,5\n" + b"x\n" * 200_000 + b"#b 0,25 y\n"
FIXED_LIST = b"#a 0.5\n" + b"x\n" * 200_000 + b"#b 0.25 y\n"


class AnimcheckFixInterrupted(unittest.TestCase):
    def test_the_list_written_in_place_is_whole_when_the_signal_ends_it(self):
        for number in INTERRUPTIONS:
            with self.subTest(signal.Signals(number).name), tempfile.TemporaryDirectory(prefix="interrupt-") as name:
                folder = Path(name)
                (folder / "DefI.txt").write_bytes(LIST_TO_FIX)
                os.link(folder / "DefI.txt", folder / "keep")
                traced = Traced([PROGRAMS["animcheck"], "--fix", "--no-files"], cwd=folder,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                process = traced.process
                try:
                    # Its first write to the list: the bytes of its start; the
                    # last ones, which are buffered, go in a second write.
                    while True:
                        self.assertTrue(traced.run_to("write"), "animcheck ended before it wrote the list")
                        if traced.call()[1] > 2:
                            break
                    os.kill(process.pid, number)
                    traced.let_go()
                    self.assertEqual(process.wait(timeout=60), -number, "animcheck did not end by the signal")
                finally:
                    process.kill()
                    process.wait()
                self.assertTrue((folder / "DefI.txt").read_bytes() == FIXED_LIST, "the list is not whole and fixed")
                self.assertEqual(sorted(path.name for path in folder.iterdir()), ["DefI.txt", "keep"])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--animdef", required=True)
    parser.add_argument("--animcheck", required=True)
    options, rest = parser.parse_known_args()
    PROGRAMS.update(animdef=os.path.abspath(options.animdef), animcheck=os.path.abspath(options.animcheck))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
