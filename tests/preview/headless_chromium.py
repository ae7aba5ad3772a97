"""Running Chromium headless on a page from disk: for the browser tests and the README's screenshot."""

import html
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

TIMEOUT_SECONDS = 60


def find_chromium(given=None):
    """`given`, else $CHROMIUM, else the first of chromium, chromium-browser, google-chrome on PATH; or None."""
    candidates = [given, os.environ.get("CHROMIUM")]
    candidates += [shutil.which(name) for name in ("chromium", "chromium-browser", "google-chrome")]
    return next((c for c in candidates if c), None)


def run_chromium(chromium, page, *arguments, fragment="", budget_ms=1000, profile=None):
    """Chromium's standard output for the page file `page` with the address fragment `fragment`,
    after `budget_ms` of virtual time, in the profile folder `profile` (a fresh empty one by default).
    Fails when Chromium fails or the page's script throws an error that nothing catches."""
    with tempfile.TemporaryDirectory(prefix="animpreview-profile-") as fresh:
        command = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   "--user-data-dir=" + str(profile or fresh), "--hide-scrollbars",
                   "--enable-logging=stderr", "--v=0", f"--virtual-time-budget={budget_ms}", *arguments]
        if os.geteuid() == 0:
            command.append("--no-sandbox")
        # The page's own path, its links not followed, as a user who opens it by that path sees it.
        url = Path(page).absolute().as_uri() + fragment
        result = subprocess.run(command + [url], cwd=Path(page).resolve().parent, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=TIMEOUT_SECONDS)
    if result.returncode != 0:
        raise AssertionError(f"chromium failed ({result.returncode}): {result.stderr[-2000:]!r}")
    errors = [line for line in result.stderr.splitlines() if b":CONSOLE" in line and b"Uncaught" in line]
    if errors:
        raise AssertionError(f"the page's script failed: {errors!r}")
    return result.stdout


def store_settings(chromium, folder, profile, settings):
    """Saves the page's settings (a dict of strings) in the profile, as the page itself does, and
    reads them back from the profile in a new run, since Chromium may end before its storage has
    reached the disk: it stores them again until a later run sees them (a few tries at most)."""
    store = Path(folder) / "store-settings.html"
    look = Path(folder) / "look-settings.html"
    pairs = ", ".join(f'"{key}": "{value}"' for key, value in settings.items())
    value = "{" + ",".join(f'"{key}":"{value}"' for key, value in settings.items()) + "}"
    store.write_text(f'<script>localStorage.setItem("animpreview.settings", JSON.stringify({{{pairs}}}));</script>')
    look.write_text('<body><script>document.body.textContent = '
                    'localStorage.getItem("animpreview.settings");</script></body>')
    try:
        for _ in range(5):
            run_chromium(chromium, store, "--dump-dom", budget_ms=100, profile=profile)
            seen = run_chromium(chromium, look, "--dump-dom", budget_ms=100, profile=profile)
            if html.unescape(seen.decode()).find(value) >= 0:
                return
        raise AssertionError(f"the profile does not keep the settings {value}: {seen[-300:]!r}")
    finally:
        store.unlink()
        look.unlink()
