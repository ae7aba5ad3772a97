#!/usr/bin/env python3
"""The tools on a terminal: framelist shows each prompt before it waits for
its answer and waits for Enter at the end; animdef, after a failure message,
prompts and waits for one key, takes all of that key's bytes, then restores
the terminal with nothing left to read. Off a terminal, and with arguments
on one, animdef neither prompts nor waits.

  test_terminal.py --animdef PATH --framelist PATH
"""

import argparse
import array
import fcntl
import os
import pty
import select
import subprocess
import sys
import tempfile
import termios
import time
import unittest

PROGRAMS = {}
KEY_PROMPT = b"Appuyez sur une touche pour continuer..."


class Terminal:
    """A pseudo-terminal; the program gets its slave side."""

    def __init__(self):
        self.master, self.slave = pty.openpty()
        self.seen = b""

    def close(self):
        os.close(self.master)
        os.close(self.slave)

    def read_until(self, expected, seconds=10):
        """Reads what the terminal shows until `expected` has appeared."""
        deadline = time.monotonic() + seconds
        while expected not in self.seen:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.master], [], [], left)[0]:
                raise AssertionError(f"{expected!r} never appeared; the terminal shows {self.seen!r}")
            self.seen += os.read(self.master, 4096)

    def type(self, keys):
        os.write(self.master, keys)

    def type_apart(self, parts):
        """Types the parts of one key press as a terminal sends them: each
        part once the program has read the one before, about 20 ms later."""
        for i, part in enumerate(parts):
            if i:
                self.wait_until_read()
                time.sleep(0.02)
            self.type(part)

    def wait_until_read(self, seconds=10):
        """Waits until the program has read everything typed."""
        deadline = time.monotonic() + seconds
        pending = array.array("i", [0])
        while fcntl.ioctl(self.slave, termios.FIONREAD, pending) == 0 and pending[0]:
            if time.monotonic() > deadline:
                raise AssertionError(f"the program left {pending[0]} typed bytes unread")
            time.sleep(0.001)

    def left_to_read(self):
        """What a program reading the terminal next would get (taken from it)."""
        mode = termios.tcgetattr(self.slave)
        raw = list(mode)
        raw[3] &= ~termios.ICANON
        raw[6] = list(mode[6])
        raw[6][termios.VMIN], raw[6][termios.VTIME] = 0, 0
        termios.tcsetattr(self.slave, termios.TCSANOW, raw)
        try:
            return os.read(self.slave, 4096)
        finally:
            termios.tcsetattr(self.slave, termios.TCSANOW, mode)


def still_running(process, seconds=0.5):
    try:
        process.wait(timeout=seconds)
        return False
    except subprocess.TimeoutExpired:
        return True


class AnimdefWaitsForAKey(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.terminal = Terminal()

    def tearDown(self):
        self.terminal.close()
        self.folder.cleanup()

    def wait_for(self, key):
        """Runs animdef to its failure, presses `key` (bytes, or a list of the
        parts in which the terminal sends them); returns its standard output."""
        self.terminal.seen = b""
        process = subprocess.Popen([PROGRAMS["animdef"]], cwd=self.folder.name, stdin=self.terminal.slave,
                                   stdout=subprocess.PIPE, stderr=self.terminal.slave)
        try:
            self.terminal.read_until(KEY_PROMPT)
            self.assertTrue(still_running(process), "animdef ended without waiting for a key")
            self.terminal.type_apart(key if isinstance(key, list) else [key])
            self.assertEqual(process.wait(timeout=10), 0)
        finally:
            process.kill()
            stdout = process.stdout.read()
            process.stdout.close()
        return stdout

    def test_message_then_one_key_on_a_terminal(self):
        before = termios.tcgetattr(self.terminal.slave)
        stdout = self.wait_for(b"x")
        self.assertEqual(stdout, b'Erreur d\'ouverture du ficher "DefI.txt"\n')
        self.assertEqual(termios.tcgetattr(self.terminal.slave), before, "the terminal's mode was not restored")
        self.terminal.read_until(KEY_PROMPT + b"\r\n")
        self.assertNotIn(b"x", self.terminal.seen.split(KEY_PROMPT)[1], "the key was echoed")

    def test_a_key_of_several_bytes_is_taken_whole(self):
        for name, key in (("arrow up", b"\x1b[A"), ("e acute in UTF-8", "\u00e9".encode()),
                          ("a key and another pending", b"ab"),
                          ("arrow up, its sequence after its escape", [b"\x1b", b"[A"]),
                          ("e acute, its second byte after its first", [b"\xc3", b"\xa9"])):
            with self.subTest(name):
                self.wait_for(key)
                self.assertEqual(self.terminal.left_to_read(), b"", "the shell would get what was typed")

    def test_no_prompt_and_no_wait_off_a_terminal(self):
        result = subprocess.run([PROGRAMS["animdef"]], cwd=self.folder.name, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=10)
        self.assertEqual((result.returncode, result.stderr), (0, b""))

    def test_with_arguments_no_prompt_and_no_wait_on_a_terminal(self):
        message = b'animdef: cannot read "Missing.txt": No such file or directory\r\n'
        process = subprocess.Popen([PROGRAMS["animdef"], "Missing.txt"], cwd=self.folder.name,
                                   stdin=self.terminal.slave, stdout=subprocess.DEVNULL, stderr=self.terminal.slave)
        try:
            deadline = time.monotonic() + 10
            while process.poll() is None and KEY_PROMPT not in self.terminal.seen:
                self.assertLess(time.monotonic(), deadline, "animdef with an argument waits")
                if select.select([self.terminal.master], [], [], 0.05)[0]:
                    self.terminal.seen += os.read(self.terminal.master, 4096)
            self.assertNotIn(KEY_PROMPT, self.terminal.seen)
            self.terminal.read_until(message)
            self.assertEqual(process.wait(timeout=10), 1)
            self.assertNotIn(KEY_PROMPT, self.terminal.seen)
        finally:
            process.kill()
            process.wait()


class FramelistDialogue(unittest.TestCase):
    def test_each_prompt_comes_before_its_answer_and_enter_ends(self):
        terminal = Terminal()
        with tempfile.TemporaryDirectory() as folder:
            process = subprocess.Popen([PROGRAMS["framelist"]], cwd=folder, stdin=terminal.slave,
                                       stdout=terminal.slave, stderr=subprocess.DEVNULL)
            try:
                for prompt, answer in ((b"Rentrer le nom du sprite avant le numero et sans le format : \r\n", b"walk\n"),
                                       (b"Rentrer le nombre de sprites (sans compter le sprite 0) :\r\n", b"2\n"),
                                       (b'Rentrer le format (Exemple : ".png") :\r\n', b".png\n")):
                    terminal.read_until(prompt)
                    self.assertTrue(still_running(process, 0.2), "framelist ended before its answer")
                    terminal.type(answer)
                terminal.read_until(b"walk0.png\r\nwalk1.png\r\nwalk2.png\r\n\r\n\r\n\r\n")
                self.assertTrue(still_running(process), "framelist ended without waiting for Enter")
                terminal.type(b"\n")
                self.assertEqual(process.wait(timeout=10), 0)
            finally:
                process.kill()
                process.wait()
                terminal.close()


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--animdef", required=True)
    parser.add_argument("--framelist", required=True)
    options, rest = parser.parse_known_args()
    PROGRAMS.update(animdef=os.path.abspath(options.animdef), framelist=os.path.abspath(options.framelist))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
