#!/usr/bin/env python3
"""The players' model's pure functions of time, checked against tables.

  test_page_timing.py --player-js PATH [--engine node|chromium] [--node PATH]

player.js's frameAt (which frame shows a given time after a player started),
nextChangeAt (when that frame gives way) and fittingZoom (the zoom a frame's
width opens at) run under Node.js when one is found (--node, else node or
nodejs on PATH), else in headless Chromium through WebDriver; --engine
chooses one. Without the engine the check is skipped (exit status 77).
"""

import argparse
import json
import math
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

SKIPPED = 77

# (elapsed ms, ms per frame, frames, start frame) -> the frame shown.
FRAME_AT = [
    ((0, 250, 4, 0), 0),
    ((249.9, 250, 4, 0), 0),
    ((250, 250, 4, 0), 1),           # the change falls on the boundary itself
    ((999, 250, 4, 0), 3),
    ((1000, 250, 4, 0), 0),          # one loop
    ((1100, 250, 4, 2), 2),          # started on frame 2: 4 steps later, 2 again
    ((600, 250, 4, 3), 1),
    ((1000, 1000 / 3, 4, 0), 3),     # 3 fps: 1000 ms is 2.9999... frames in floating point
    ((2000, 1000 / 3, 4, 0), 2),
    # Times that a timer at start + k frames gives, a hair below k frames in floating point.
    ((7 * (1000 / 3), 1000 / 3, 10, 0), 7),
    ((7 * (1000 / 24), 1000 / 24, 10, 0), 7),
    ((333.33333333333326, 1000 / 3, 4, 0), 1),
    ((300, 100, 1, 0), 0),           # one frame: always it
    ((500, 0, 4, 2), 2),             # no positive duration: the start frame, still
    ((500, -100, 4, 1), 1),
    ((500, math.inf, 4, 1), 1),
    ((500, math.nan, 4, 1), 1),
    ((-50, 100, 4, 1), 1),           # before the start
    ((500, 100, 0, 0), 0),           # no frames
    ((100, 100, 4, -1), 0),          # a start frame out of range taken modulo the count
    ((100, 100, 4, 9), 2),
    ((86_400_000, 1, 7, 0), 86_400_000 % 7),   # a day of play at 1 ms a frame
    ((3_600_000.5, 16.6, 20_000, 0), math.floor(3_600_000.5 / 16.6) % 20_000),
]

# (elapsed ms, ms per frame) -> when the next change comes.
NEXT_CHANGE_AT = [
    ((0, 250), 250),
    ((249.9, 250), 250),
    ((250, 250), 500),
    ((-10, 250), 250),
    ((1000, 1000 / 3), 4 * (1000 / 3)),
    ((7 * (1000 / 3), 1000 / 3), 8 * (1000 / 3)),
    ((100, 0), math.inf),
    ((100, math.inf), math.inf),
]

# A frame's width in px -> the zoom it opens at.
FITTING_ZOOM = [(0, 8), (1, 8), (16, 8), (32, 8), (33, 4), (64, 4), (65, 2), (128, 2), (129, 1), (256, 1), (1000, 1)]

SCRIPT = r"""
const results = [];
for (const [name, args] of CALLS) results.push(String(page[name](...args.map(Number))));
return JSON.stringify(results);
"""


def calls():
    return ([("frameAt", list(map(str, args))) for args, _ in FRAME_AT]
            + [("nextChangeAt", list(map(str, args))) for args, _ in NEXT_CHANGE_AT]
            + [("fittingZoom", [str(args)]) for args, _ in FITTING_ZOOM])


def expected():
    def text(value):
        return "Infinity" if value == math.inf else str(int(value)) if value == int(value) else repr(value)
    return [text(v) for _, v in FRAME_AT + NEXT_CHANGE_AT] + [str(v) for _, v in FITTING_ZOOM]


def under_node(node, player_js):
    program = ("const page = require(" + json.dumps(str(Path(player_js).resolve())) + ");\n"
               "const CALLS = " + json.dumps(calls()) + ";\n"
               "process.stdout.write((() => {" + SCRIPT + "})());\n")
    result = subprocess.run([node, "-e", program], capture_output=True, timeout=60)
    assert result.returncode == 0, f"node failed: {result.stderr.decode(errors='replace')}"
    return json.loads(result.stdout)


def under_chromium(player_js):
    from headless_chromium import find_chromium
    from webdriver_page import Browser, find_webdriver
    chromium = find_chromium()
    webdriver, chromedriver = find_webdriver()
    if not chromium or not webdriver:
        return None
    browser = Browser(chromium, chromedriver, 400, 300)
    try:
        with tempfile.TemporaryDirectory(prefix="animpreview-timing-") as folder:
            page = Path(folder) / "timing.html"
            page.write_text("<script>\n" + Path(player_js).read_text() + "\nwindow.page = playerModel;\n</script>")
            browser.open(page, manual_clock=False)
            return json.loads(browser.run("const page = window.page; const CALLS = arguments[0];\n" + SCRIPT, calls()))
    finally:
        browser.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--player-js", required=True)
    parser.add_argument("--node")
    parser.add_argument("--engine", choices=("node", "chromium"))
    options = parser.parse_args()
    node = None if options.engine == "chromium" else options.node or shutil.which("node") or shutil.which("nodejs")
    if options.engine == "node" and not node:
        print("SKIPPED: no Node.js found (give --node, or install it: apt-get install nodejs)")
        return SKIPPED
    got = under_node(node, options.player_js) if node else under_chromium(options.player_js)
    if got is None:
        print("SKIPPED: no Node.js, and no Chromium with chromedriver and the selenium module "
              "(apt-get install nodejs, or chromium chromium-driver python3-selenium)")
        return SKIPPED
    rows = ([f"frameAt{args}" for args, _ in FRAME_AT] + [f"nextChangeAt{args}" for args, _ in NEXT_CHANGE_AT]
            + [f"fittingZoom({args})" for args, _ in FITTING_ZOOM])
    wrong = [f"{row}: expected {want}, got {have}" for row, want, have in zip(rows, expected(), got) if want != have]
    for line in wrong:
        print("FAIL " + line)
    print(f"{len(rows) - len(wrong)} of {len(rows)} right, under {'Node.js' if node else 'Chromium'}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
