#!/usr/bin/env python3
"""Makes docs/preview.png, the README's picture of the preview page of examples/.

  python3 docs/make_screenshot.py [BUILD_DIR]     (default: build)

Compiles a copy of examples/ with the built animdef, writes its page with
animpreview and takes the page's picture in headless Chromium ($CHROMIUM or
chromium on PATH), every player stopped on its frame 1 and zoomed 4 times.
"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "preview"))
from headless_chromium import find_chromium, run_chromium, store_settings  # noqa: E402


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build").resolve()
    chromium = find_chromium()
    if not chromium:
        sys.exit("no chromium found: install it or set $CHROMIUM")
    with tempfile.TemporaryDirectory(prefix="animpreview-screenshot-") as name:
        folder = Path(name) / "examples"
        folder.mkdir()
        shutil.copy(ROOT / "examples" / "DefI.txt", folder)
        shutil.copytree(ROOT / "examples" / "hero", folder / "hero")
        subprocess.run([build / "animdef" / "animdef"], cwd=folder, stdin=subprocess.DEVNULL, check=True)
        subprocess.run([build / "animpreview" / "animpreview"], cwd=folder, check=True)
        profile = Path(name) / "profile"
        store_settings(chromium, folder, profile, {"unit": "spf", "zoom": "4", "background": "checker"})
        shot = Path(name) / "preview.png"
        run_chromium(chromium, folder / "Def.html", "--screenshot=" + str(shot), "--window-size=900,880",
                     fragment="#frame=1", budget_ms=1000, profile=profile)
        shutil.copy(shot, ROOT / "docs" / "preview.png")
    print("wrote", ROOT / "docs" / "preview.png")


if __name__ == "__main__":
    main()
