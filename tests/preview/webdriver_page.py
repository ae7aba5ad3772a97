"""The preview page in Chromium, driven through WebDriver: Debian's python3-selenium
(a module of Debian's own /usr/bin/python3) with chromium-driver.

A page opened here goes by a clock the test steps by hand (window.animpreviewClock,
set before the page's script runs), and keeps its settings in a storage of the
test's (window.animpreviewStorage), which the test carries from one page to the
next at once: the browser's own local storage hands a page's writes to the
next pages in its own time. Either may be left to the browser. Every wait is on
a condition, with a wide limit that only a broken browser reaches.
"""

import json
import os
import shutil
from pathlib import Path

WAIT_LIMIT_SECONDS = 120

# The clock the page goes by in a test: its time moves only by advance(ms), which
# runs every timer that falls due on the way, in order, each at its own time.
MANUAL_CLOCK = r"""
window.animpreviewClock = (function () {
  let now = 0, nextId = 1;
  const timers = new Map();
  return {
    now: () => now,
    setTimeout(run, milliseconds) {
      const id = nextId++;
      timers.set(id, { id: id, due: now + Math.max(0, Number(milliseconds) || 0), run: run });
      return id;
    },
    clearTimeout(id) { timers.delete(id); },
    advance(milliseconds) {
      const end = now + milliseconds;
      for (;;) {
        let first = null;
        for (const timer of timers.values())
          if (timer.due <= end && (first === null || timer.due < first.due
                                   || (timer.due === first.due && timer.id < first.id))) first = timer;
        if (first === null) break;
        timers.delete(first.id);
        now = first.due;
        first.run();
      }
      now = end;
      return now;
    },
    pending: () => timers.size,
  };
})();
"""

# The storage the page keeps its settings in, in a test: `items` holds them.
TEST_STORAGE = r"""
window.animpreviewStorage = {
  items: ITEMS,
  getItem(key) { return Object.prototype.hasOwnProperty.call(this.items, key) ? this.items[key] : null; },
  setItem(key, value) { this.items[key] = String(value); },
};
"""

# True once the page has settled: the sections and strip frames near the view
# are built (no marker of more and no placeholder within 1024 px of it), every player has heard whether it is in view,
# every one in view has read the sizes of its frames (of its first 256 at least: those the page
# loads for them at once), and every frame image that
# has loaded is sized, every one that failed is shown missing.
SETTLED = r"""
for (const marker of document.querySelectorAll(".more-animations, .waiting-animations, .strip-more")) {
  const place = marker.getBoundingClientRect();
  if (place.top < window.innerHeight + 1024 && place.bottom > -1024) return false;
}
const players = [...document.querySelectorAll("section.animation[tabindex]")];
if (players.some((section) => !section.dataset.inView)) return false;
for (const section of players) {
  const read = /^sizes read from ([0-9]+) of ([0-9]+) frames$/.exec(section.querySelector(".size").title);
  if (section.dataset.inView === "yes" && (!read || Number(read[1]) < Math.min(Number(read[2]), 256))) return false;
}
for (const img of document.querySelectorAll("img.frame")) {
  if (img.loading === "lazy" && !img.complete) continue;
  if (!img.complete) return false;
  if (img.naturalWidth > 0 ? !img.style.width : !img.parentElement.classList.contains("missing")) return false;
}
return true;
"""


def find_webdriver():
    """(selenium's webdriver module, the chromedriver path), or (None, why they cannot be had)."""
    try:
        from selenium import webdriver  # noqa: F401
    except ImportError:
        return None, ("no selenium module for this Python (apt-get install python3-selenium, "
                      "and run the tests with /usr/bin/python3)")
    driver = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver") or (
        "/usr/bin/chromedriver" if Path("/usr/bin/chromedriver").exists() else None)
    if not driver:
        return None, "no chromedriver found (apt-get install chromium-driver, or set $CHROMEDRIVER)"
    return webdriver, driver


class Browser:
    """One headless Chromium under chromedriver, for one check."""

    def __init__(self, chromium, chromedriver, width=1000, height=1400):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        options = webdriver.ChromeOptions()
        options.binary_location = chromium
        for argument in ("--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync", "--hide-scrollbars",
                         "--disable-dev-shm-usage", "--force-device-scale-factor=1",
                         f"--window-size={width},{height}"):
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(chromedriver), options=options)
        self.driver.set_script_timeout(WAIT_LIMIT_SECONDS)
        self.driver.set_page_load_timeout(WAIT_LIMIT_SECONDS)
        self.clock_script = None
        self.storage = {}   # the test's storage of the page's settings, carried from page to page

    def quit(self):
        self.driver.quit()

    def open(self, page, fragment="", manual_clock=True, test_storage=True):
        """Loads the page file `page` (its own path, links not followed) with the address
        fragment `fragment`, under the hand-stepped clock unless `manual_clock` is False, with
        the test's storage (`self.storage`, what the page before it stored) unless `test_storage`
        is False."""
        self.keep_storage()
        if self.clock_script is not None:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": self.clock_script})
            self.clock_script = None
        source = (MANUAL_CLOCK if manual_clock else "") + (
            TEST_STORAGE.replace("ITEMS", json.dumps(self.storage)) if test_storage else "")
        if source:
            self.clock_script = self.driver.execute_cdp_cmd(
                "Page.addScriptToEvaluateOnNewDocument", {"source": source})["identifier"]
        self.driver.get("about:blank")
        self.driver.get(Path(page).absolute().as_uri() + fragment)
        self.check_no_errors()

    def store(self, items):
        """Sets the test's storage to `items` (a dict of strings), for the pages opened next."""
        self.storage = dict(items)
        self.run("if (window.animpreviewStorage) window.animpreviewStorage.items = arguments[0];", self.storage)

    def keep_storage(self):
        """Takes what the open page stored in the test's storage into `self.storage`."""
        items = self.run("return window.animpreviewStorage ? window.animpreviewStorage.items : null;")
        if items is not None:
            self.storage = dict(items)

    def check_no_errors(self):
        errors = [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"
                  and "Uncaught" in entry["message"]]
        assert not errors, f"the page's script failed: {errors!r}"

    def run(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def advance(self, milliseconds):
        """Moves the page's clock on by `milliseconds`, running the timers that fall due."""
        self.run("window.animpreviewClock.advance(arguments[0]);", milliseconds)

    def wait_until(self, what, script, *arguments, limit=WAIT_LIMIT_SECONDS):
        """Waits until the script returns a true value (which is returned); fails saying `what`."""
        from selenium.webdriver.support.ui import WebDriverWait
        from selenium.common.exceptions import TimeoutException
        try:
            return WebDriverWait(self.driver, limit, poll_frequency=0.05).until(
                lambda driver: driver.execute_script(script, *arguments))
        except TimeoutException:
            raise AssertionError(f"never came: {what}") from None

    def settle(self):
        """Waits until the page has settled (see SETTLED)."""
        self.wait_until("the page settled: players told whether in view, frames loaded or shown missing", SETTLED)
        self.check_no_errors()

    def html(self):
        return self.run("return document.documentElement.outerHTML;")

    def screenshot(self):
        return self.driver.get_screenshot_as_png()

    def element(self, css):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def press(self, *keys):
        """Sends the keys to whatever element has the focus."""
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(*keys).perform()
