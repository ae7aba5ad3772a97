#!/usr/bin/env python3
"""Times the preview page in headless Chromium, and measures its size.

  bench/page_bench.py [--build DIR] [--runs N] [--chromium PATH] [--folder DIR] [--deep-only]

For definitions of 1, 1,000 and 20,000 frames (animations of up to 100
frames of 16x16 px), 20,000 frames in one animation, and 20,000 frame files
that exist but are empty or no PNG (a corrupt export), it writes the page
with animpreview and times Chromium from its start until it has written a
screenshot of the page (--headless --screenshot), the median of N runs,
beside the page's size and the definition's. It also writes the page of a
definition of 1,000 frames under 2,000 overlapping ranges, whose size must
follow the definition's. Then, through WebDriver (Debian's python3-selenium
and chromium-driver), on the page of 100,000 frames (1,000 animations of
100) opened at its top, at #animation= its last animation and at its
middle one paused: the time to the load event, the main thread's long tasks
(over 50 ms) until the load event and within 2 s after it, and the time of
all its tasks by then (Chromium's TaskDuration), the medians of N runs.
--deep-only runs these alone. Run on demand; it is no test.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "preview"))
from headless_chromium import find_chromium  # noqa: E402
from png_files import solid_png  # noqa: E402
from webdriver_page import find_webdriver  # noqa: E402

FRAME = solid_png(16, 16, (200, 60, 20, 255))


def definition(frames, per_animation):
    """The bytes of a Def.txt of `frames` frames, in animations of `per_animation`."""
    names = [b"anim_%05d/frame_%03d.png" % (k // per_animation, k % per_animation) for k in range(frames)]
    out = [b"SPRITES %d\n\n" % frames]
    for start in range(0, frames, per_animation):
        out += [name + b"\n" for name in names[start:start + per_animation]] + [b"\n"]
    for a, start in enumerate(range(0, frames, per_animation)):
        out.append(b"ANIM anim_%05d %d %d 0.100000\n" % (a, start, min(frames, start + per_animation) - 1))
    return b"".join(out), names


SHAPES = [
    ("1 frame", 1, 1, "png"),
    ("1,000 frames", 1_000, 100, "png"),
    ("20,000 frames", 20_000, 100, "png"),
    ("20,000 frames, one animation", 20_000, 20_000, "png"),
    ("20,000 empty or corrupt files", 20_000, 100, "broken"),
]


def make_folder(folder, frames, per_animation, kind):
    data, names = definition(frames, per_animation)
    folder.mkdir(parents=True)
    (folder / "Def.txt").write_bytes(data)
    for k, name in enumerate(names):
        path = folder / os.fsdecode(name)
        path.parent.mkdir(exist_ok=True)
        path.write_bytes(FRAME if kind == "png" else (b"" if k % 2 else b"not a PNG"))
    return len(data)


def screenshot_seconds(chromium, page):
    with tempfile.TemporaryDirectory(prefix="page-bench-profile-") as profile:
        shot = Path(profile) / "shot.png"
        command = [chromium, "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile,
                   "--hide-scrollbars", "--window-size=900,880", "--screenshot=" + str(shot)]
        if os.geteuid() == 0:
            command.append("--no-sandbox")
        start = time.monotonic()
        subprocess.run(command + [page.absolute().as_uri()], stdin=subprocess.DEVNULL, capture_output=True,
                       check=True, timeout=600)
        seconds = time.monotonic() - start
        if not shot.exists() or shot.stat().st_size == 0:
            sys.exit(f"no screenshot of {page}")
        return seconds


# Gathers the main thread's long tasks from the start of the page, before its own script runs.
LONG_TASKS = r"""
window.benchLongTasks = [];
new PerformanceObserver((list) => { for (const e of list.getEntries())
  window.benchLongTasks.push([e.startTime, e.duration]); }).observe({ type: "longtask", buffered: true });
"""


def load_figures(chromium, page, fragment, runs):
    """The medians over `runs` loads of the page at `fragment`: seconds to the load event, seconds of
    long tasks until it, and seconds of long tasks until 2 s after it; None without WebDriver."""
    webdriver, chromedriver = find_webdriver()
    if not webdriver:
        return None
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for argument in ("--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--hide-scrollbars",
                     "--disable-dev-shm-usage", "--window-size=900,880"):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    figures = []
    for _ in range(runs):
        driver = webdriver.Chrome(service=Service(chromedriver), options=options)
        try:
            driver.set_page_load_timeout(900)
            driver.set_script_timeout(900)
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": LONG_TASKS})
            driver.execute_cdp_cmd("Performance.enable", {})
            driver.get(page.absolute().as_uri() + fragment)
            load, until_load, after = driver.execute_async_script("""
                const done = arguments[0];
                const load = performance.getEntriesByType("navigation")[0].loadEventStart;
                setTimeout(() => {
                  const tasks = window.benchLongTasks;
                  const sum = (end) => tasks.filter(([start]) => start < end).reduce((a, [, d]) => a + d, 0);
                  done([load, sum(load), sum(load + 2000)]);
                }, 2000);""")
            metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
            tasks = next(m["value"] for m in metrics if m["name"] == "TaskDuration")
            figures.append((load / 1000, until_load / 1000, after / 1000, tasks))
        finally:
            driver.quit()
    return [statistics.median(f[i] for f in figures) for i in range(4)]


def deep_link_figures(animpreview, chromium, work, runs):
    folder = Path(work) / "deep_link"
    make_folder(folder, 100_000, 100, "png")
    subprocess.run([animpreview], cwd=folder, capture_output=True, check=True)
    page = folder / "Def.html"
    print(f"\n{'100,000 frames, 1,000 animations':40} {'load event':>12} {'long tasks to load':>20}"
          f" {'to load + 2 s':>14} {'all tasks':>10}")
    for fragment in ("", "#animation=anim_00999", "#animation=anim_00500&frame=3"):
        figures = load_figures(chromium, page, fragment, runs)
        if figures is None:
            print("no selenium module or chromedriver: the load figures are left out")
            return
        print(f"{'at ' + (fragment or 'the top'):40} {figures[0]:>11.2f}s {figures[1]:>19.2f}s {figures[2]:>13.2f}s {figures[3]:>9.2f}s")


def main():
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=root / "build", help="the release build folder (default build/)")
    parser.add_argument("--runs", type=int, default=5, help="screenshots of each page (default 5)")
    parser.add_argument("--chromium", help="the browser (default: chromium on PATH)")
    parser.add_argument("--folder", help="where to write the pages (default: a temporary folder)")
    parser.add_argument("--deep-only", action="store_true", help="only the load figures of the 100,000-frame page")
    options = parser.parse_args()
    animpreview = str(Path(options.build, "animpreview", "animpreview").resolve())
    chromium = find_chromium(options.chromium)
    if not chromium:
        sys.exit("no chromium found")
    with tempfile.TemporaryDirectory(prefix="page-bench-", dir=options.folder) as work:
        if options.deep_only:
            deep_link_figures(animpreview, chromium, work, options.runs)
            return 0
        print(f"{'definition':32} {'Def.txt':>10} {'page':>10} {'screenshot (median)':>20}")
        for label, frames, per_animation, kind in SHAPES:
            folder = Path(work) / label.replace(" ", "_").replace(",", "")
            size = make_folder(folder, frames, per_animation, kind)
            result = subprocess.run([animpreview], cwd=folder, capture_output=True)
            if result.returncode not in (0, 1):
                sys.exit(f"animpreview failed on {label}: {result.stderr[-500:]!r}")
            page = folder / "Def.html"
            times = [screenshot_seconds(chromium, page) for _ in range(options.runs)]
            print(f"{label:32} {size:>10,} {page.stat().st_size:>10,} {statistics.median(times):>19.2f}s")
        folder = Path(work) / "overlapping"
        folder.mkdir()
        data = (b"SPRITES 1000\n\n" + b"".join(b"f%03d.png\n" % k for k in range(1000)) + b"\n"
                + b"".join(b"ANIM a%04d 0 999 0.100000\n" % k for k in range(2000)))
        (folder / "Def.txt").write_bytes(data)
        for k in range(1000):
            (folder / ("f%03d.png" % k)).write_bytes(FRAME)
        subprocess.run([animpreview], cwd=folder, capture_output=True, check=True)
        print(f"{'2,000 ranges over 1,000 frames':32} {len(data):>10,} {(folder / 'Def.html').stat().st_size:>10,}")
        deep_link_figures(animpreview, chromium, work, options.runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
