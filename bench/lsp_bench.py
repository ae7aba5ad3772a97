#!/usr/bin/env python3
"""Times animcheck --lsp on one keystroke in a long list.

  bench/lsp_bench.py [--build DIR] [--lines N] [--edits N] [--no-files] [--watch]

Opens a list of N lines (animations of 10 frames, each frame on disk unless
--no-files, where no folder is named and no file is looked at; with
--watch, the client watches the files, so that the server remembers the
frame files it looked up until one changes), then types
one character at a time, each an incremental change in the middle of the
list, and times each from the change sent to its diagnostics received. Prints
the median and the 95th percentile over the edits, and the server's peak
memory. Run on demand; it is no test.
"""

import argparse
import json
import resource
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path


# The first bytes of a PNG file of 16x16 px: all that the checks read of a frame.
PNG = b"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0"


def framed(message):
    body = json.dumps(message).encode()
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


def receive(stream):
    length = None
    while True:
        line = stream.readline()
        if not line:
            sys.exit("the server's output ended")
        if line == b"\r\n":
            break
        name, value = line.split(b":", 1)
        if name.strip().lower() == b"content-length":
            length = int(value)
    return json.loads(stream.read(length))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--lines", type=int, default=100_000)
    parser.add_argument("--edits", type=int, default=200)
    parser.add_argument("--no-files", action="store_true")
    parser.add_argument("--watch", action="store_true")
    options = parser.parse_args()
    animcheck = Path(options.build) / "animcheck" / "animcheck"

    with tempfile.TemporaryDirectory(prefix="lsp-bench-") as folder:
        lines = []
        animation = 0
        while len(lines) < options.lines:
            lines.append(f"#a{animation} 0.1")
            lines.extend(f"f/a{animation}_{frame}.png" for frame in range(10))
            animation += 1
        lines = lines[:options.lines]
        if not options.no_files:
            (Path(folder) / "f").mkdir()
            for line in lines:
                if not line.startswith("#"):
                    (Path(folder) / line).write_bytes(PNG)
        text = "\n".join(lines) + "\n"
        uri = (Path(folder) / "DefI.txt").as_uri() if not options.no_files else "untitled:DefI.txt"

        server = subprocess.Popen([str(animcheck), "--lsp"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        send = lambda message: (server.stdin.write(framed(message)), server.stdin.flush())  # noqa: E731
        watching = {"workspace": {"didChangeWatchedFiles": {"dynamicRegistration": True}}}
        send({"jsonrpc": "2.0", "id": 1, "method": "initialize",
              "params": {"capabilities": watching if options.watch else {}}})
        receive(server.stdout)
        send({"jsonrpc": "2.0", "method": "initialized", "params": {}})
        if options.watch:
            send({"jsonrpc": "2.0", "id": receive(server.stdout)["id"], "result": None})
        send({"jsonrpc": "2.0", "method": "textDocument/didOpen",
              "params": {"textDocument": {"uri": uri, "languageId": "animlist", "version": 1, "text": text}}})
        receive(server.stdout)

        times = []
        middle = options.lines // 2
        for edit in range(options.edits):
            change = {"range": {"start": {"line": middle, "character": 0}, "end": {"line": middle, "character": 0}},
                      "text": "x"}
            start = time.perf_counter()
            send({"jsonrpc": "2.0", "method": "textDocument/didChange",
                  "params": {"textDocument": {"uri": uri, "version": edit + 2}, "contentChanges": [change]}})
            while receive(server.stdout).get("method") != "textDocument/publishDiagnostics":
                pass
            times.append(time.perf_counter() - start)
        send({"jsonrpc": "2.0", "id": 2, "method": "shutdown"})
        receive(server.stdout)
        send({"jsonrpc": "2.0", "method": "exit"})
        server.wait()

    times.sort()
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    print(f"{options.lines} lines, {len(text)} bytes, {options.edits} edits, "
          f"{'no files' if options.no_files else 'frame files on disk'}"
          f"{', watched' if options.watch else ''}: "
          f"median {statistics.median(times) * 1000:.1f} ms, "
          f"95th percentile {times[int(len(times) * 0.95) - 1] * 1000:.1f} ms, peak memory {peak // 1024} MiB")


if __name__ == "__main__":
    main()
