#!/usr/bin/env python3
"""The tools on a terminal: framelist shows each prompt before it waits for
its answer and waits for Enter at the end; animdef, after a failure message,
prompts and waits for one key, takes all of that key's bytes, then restores
the terminal with nothing left to read. Off a terminal, and with arguments
on one, animdef neither prompts nor waits.

The programs that wait run traced (ptrace): the test stops each where it
starts to read the terminal, or to wait for the rest of a key, and types
only then, so that what a program sees does not depend on how fast the
machine runs either of them.

  test_terminal.py --animdef PATH --framelist PATH
"""

import argparse
import array
import ctypes
import fcntl
import os
import platform
import pty
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest
from pathlib import Path

PROGRAMS = {}
KEY_PROMPT = b"Appuyez sur une touche pour continuer..."
# How long after its first byte a terminal may send the rest of a key.
REST_OF_KEY_MILLISECONDS = 20

# The numbers of the system calls that the test stops a program at, by
# machine: read, poll and ppoll (None where there is none), and the struct
# format of a long, the fields of ppoll's timespec.
SYSTEM_CALLS = {"x86_64": {"read": 0, "write": 1, "poll": 7, "ppoll": 271, "long": "q"},
                "aarch64": {"read": 63, "write": 64, "poll": None, "ppoll": 73, "long": "q"},
                "i686": {"read": 3, "write": 4, "poll": 168, "ppoll": 309, "long": "l"}}.get(platform.machine())
PTRACE_TRACEME, PTRACE_DETACH, PTRACE_SYSCALL, PTRACE_SETOPTIONS = 0, 17, 24, 0x4200
PTRACE_O_TRACESYSGOOD, PTRACE_O_EXITKILL = 1, 0x100000
LIBC = ctypes.CDLL(None, use_errno=True)
LIBC.ptrace.restype = ctypes.c_long
LIBC.ptrace.argtypes = [ctypes.c_long, ctypes.c_long, ctypes.c_void_p, ctypes.c_void_p]


def ptrace(request, pid, data=0):
    """Makes the ptrace request on the traced program `pid`; raises OSError when it fails."""
    if LIBC.ptrace(request, pid, None, ctypes.c_void_p(data)) == -1:
        raise OSError(ctypes.get_errno(), f"ptrace {request} on {pid}")


def trace_me():
    """Run in the child before the program: its parent traces it."""
    if LIBC.ptrace(PTRACE_TRACEME, 0, None, None) == -1:
        os._exit(126)


class Traced:
    """A program run under the test's trace, stopped where the test says;
    let go with let_go()."""

    def __init__(self, args, **options):
        if SYSTEM_CALLS is None:
            raise unittest.SkipTest("the system calls of this machine are not known to the test")
        self.process = subprocess.Popen(args, preexec_fn=trace_me, **options)
        self.pid, self.entering, self.traced = self.process.pid, True, True
        _, status = os.waitpid(self.pid, 0)
        if not os.WIFSTOPPED(status):
            raise AssertionError(f"the program could not be traced (ptrace refused?): status {status}")
        ptrace(PTRACE_SETOPTIONS, self.pid, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL)

    def run_to(self, call, descriptor=None):
        """Lets the program run until it enters the system call `call` ("read",
        "write", or "poll" for poll and ppoll), on `descriptor` when given, and
        stops it there. Returns False when it ended first."""
        names = ("poll", "ppoll") if call == "poll" else (call,)
        numbers, given = {SYSTEM_CALLS[name] for name in names} - {None}, 0
        while True:
            ptrace(PTRACE_SYSCALL, self.pid, given)
            _, status = os.waitpid(self.pid, 0)
            if not os.WIFSTOPPED(status):
                self.process.returncode, self.traced = os.waitstatus_to_exitcode(status), False
                return False
            given = 0
            if os.WSTOPSIG(status) != signal.SIGTRAP | 0x80:
                given = os.WSTOPSIG(status)
                continue
            if self.entering:
                number, first = self.call()[:2]
                if number in numbers and descriptor in (None, first):
                    self.entering = False
                    return True
            self.entering = not self.entering

    def call(self):
        """The number and the arguments of the system call the program is stopped at."""
        fields = Path(f"/proc/{self.pid}/syscall").read_text().split()
        return [int(fields[0])] + [int(field, 16) for field in fields[1:7]]

    def poll_milliseconds(self):
        """How long the poll or ppoll the program is stopped at would wait for
        input, in milliseconds (None: for ever)."""
        number, _, _, timeout = self.call()[:4]
        if number == SYSTEM_CALLS["poll"]:
            return None if ctypes.c_int(timeout).value < 0 else timeout
        if not timeout:
            return None
        size = struct.calcsize(SYSTEM_CALLS["long"])
        with open(f"/proc/{self.pid}/mem", "rb") as memory:
            memory.seek(timeout)
            seconds, nanoseconds = struct.unpack("2" + SYSTEM_CALLS["long"], memory.read(2 * size))
        return seconds * 1000 + nanoseconds // 1_000_000

    def let_go(self):
        """Lets the program run on untraced."""
        if self.traced:
            ptrace(PTRACE_DETACH, self.pid)
            self.traced = False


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

    def type_and_wait_until_readable(self, keys, seconds=10):
        """Types `keys` and waits until the terminal holds them for the
        program to read (the terminal takes typed bytes in on its own time)."""
        pending = array.array("i", [0])
        fcntl.ioctl(self.slave, termios.FIONREAD, pending)
        expected = pending[0] + len(keys)
        self.type(keys)
        deadline = time.monotonic() + seconds
        while fcntl.ioctl(self.slave, termios.FIONREAD, pending) == 0 and pending[0] < expected:
            if time.monotonic() > deadline:
                raise AssertionError(f"the terminal took in {pending[0]} of {expected} typed bytes")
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


class AnimdefWaitsForAKey(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.terminal = Terminal()

    def tearDown(self):
        self.terminal.close()
        self.folder.cleanup()

    def wait_for(self, key):
        """Runs animdef to its failure, presses `key` (bytes, or a list of the
        parts in which the terminal sends them: each part once animdef has
        read the one before and waits for the rest); returns its standard output."""
        self.terminal.seen = b""
        traced = Traced([PROGRAMS["animdef"]], cwd=self.folder.name, stdin=self.terminal.slave,
                        stdout=subprocess.PIPE, stderr=self.terminal.slave)
        process = traced.process
        try:
            parts = key if isinstance(key, list) else [key]
            self.assertTrue(traced.run_to("read", 0), "animdef ended without waiting for a key")
            self.terminal.read_until(KEY_PROMPT)
            self.terminal.type(parts[0])
            for part in parts[1:]:
                self.assertTrue(traced.run_to("poll"), "animdef ended without waiting for the rest of the key")
                # A terminal sends the rest of a key some milliseconds after its first byte.
                waits = traced.poll_milliseconds()
                self.assertTrue(waits is None or waits >= REST_OF_KEY_MILLISECONDS,
                                f"animdef waits {waits} ms for the rest of the key")
                self.terminal.type_and_wait_until_readable(part)
            traced.let_go()
            self.assertEqual(process.wait(timeout=10), 0)
        finally:
            process.kill()
            process.wait()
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
            traced = Traced([PROGRAMS["framelist"]], cwd=folder, stdin=terminal.slave,
                            stdout=terminal.slave, stderr=subprocess.DEVNULL)
            process = traced.process
            try:
                for prompt, answer in ((b"Rentrer le nom du sprite avant le numero et sans le format : \r\n", b"walk\n"),
                                       (b"Rentrer le nombre de sprites (sans compter le sprite 0) :\r\n", b"2\n"),
                                       (b'Rentrer le format (Exemple : ".png") :\r\n', b".png\n")):
                    self.assertTrue(traced.run_to("read", 0), "framelist ended before its answer")
                    terminal.read_until(prompt)
                    terminal.type(answer)
                self.assertTrue(traced.run_to("read", 0), "framelist ended without waiting for Enter")
                terminal.read_until(b"walk0.png\r\nwalk1.png\r\nwalk2.png\r\n\r\n\r\n\r\n")
                terminal.type(b"\n")
                traced.let_go()
                self.assertEqual(process.wait(timeout=10), 0)
            finally:
                process.kill()
                process.wait()
                terminal.close()



class FramelistScanOnATerminal(unittest.TestCase):
    """A list written to a terminal is read there, not kept: a name that
    holds a terminal's sequence is shown escaped, never acted on (written to
    a file or a pipe it stays bytes, as the end-to-end cases show)."""

    def test_names_are_shown_escaped(self):
        terminal = Terminal()
        with tempfile.TemporaryDirectory() as folder:
            frame = Path(folder) / "hero" / "w\x1b]0;owned\x07\x1b[2J_1.png"
            frame.parent.mkdir()
            frame.write_bytes(b"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0")
            process = subprocess.Popen([PROGRAMS["framelist"], "--scan", "hero"], cwd=folder,
                                       stdin=subprocess.DEVNULL, stdout=terminal.slave, stderr=subprocess.DEVNULL)
            try:
                self.assertEqual(process.wait(timeout=10), 0)
                terminal.read_until(b"_1.png\r\n")
                self.assertEqual(terminal.seen, b"#w\\x1b]0;owned\\x07\\x1b[2J 0.1\r\n"
                                                b"hero/w\\x1b]0;owned\\x07\\x1b[2J_1.png\r\n")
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
