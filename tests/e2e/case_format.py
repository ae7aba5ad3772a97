"""What the tables of end-to-end cases are written with, for every tool:
the kinds of file a case gives or expects besides bytes, the help a program
prints, its usage error and the project's version. run_cases.py reads them.
"""

import re
from pathlib import Path

DIRECTORY = "directory"
FIFO = "fifo"

# The version that --version prints, as the build declares it.
VERSION = re.search(r"project\([^)]*VERSION (\S+)",
                    (Path(__file__).resolve().parents[2] / "CMakeLists.txt").read_text()).group(1)


def symlink(target):
    """A symbolic link to `target`, as a file of `given` or `after`."""
    return ("symlink", target)


def hard_link(name):
    """Another name of the file `name`, as a file of `given` or `after`."""
    return ("hard_link", name)


def long_file(*pieces):
    """A file of `pieces`, each bytes or (bytes, times), as a file of `given`
    or `after`; made and compared a piece at a time."""
    return ("long_file", pieces)


def fed_fifo(*pieces):
    """A FIFO that the runner feeds with `pieces` (as long_file's) while the
    program runs, as a file of `given`."""
    return ("fed_fifo", pieces)


def usage_error_of(program, usage):
    """What `program` prints on standard error for a wrong command line, as a
    function of the message that comes before its `usage`."""
    return lambda message: program.encode() + b": " + message + b"\n" + usage


class Help:
    """A program's help, as a case's `stdout`: it starts with the program's
    `usage` and names each of `options` after it; its other words are the
    program's own. The runner turns it to its Windows form as it does bytes."""

    def __init__(self, usage, options):
        self.usage, self.options = usage, list(options)

    def replace(self, old, new):
        """The help with `old` replaced by `new` in its usage and its options, as bytes.replace."""
        return Help(self.usage.replace(old, new), [option.replace(old, new) for option in self.options])

    def __repr__(self):
        return f"the help: {self.usage!r}, then {b', '.join(self.options)!r}"

    def differences(self, what, actual):
        """What `actual` lacks of the help, as lines for the report."""
        if not isinstance(actual, bytes):
            return [f"{what}: expected {self!r}, got {actual!r:.300}"]
        if not actual.startswith(self.usage):
            return [f"{what} does not start with the usage {self.usage!r}: {actual[:200]!r}"]
        body = actual[len(self.usage):]
        return [f"{what} does not name the option {option!r} after the usage" for option in self.options
                if option not in body]
