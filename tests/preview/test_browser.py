#!/usr/bin/env python3
"""The preview page in a real browser: headless Chromium driven through WebDriver.

  test_browser.py --list
  test_browser.py --animdef PATH --animpreview PATH --examples DIR [--chromium PATH] CHECK ...

Each check makes a few tiny PNG frames, compiles a source list with animdef,
writes the page with animpreview and drives the page in Chromium through
WebDriver (webdriver_page.py): it steps the page's clock by hand, clicks,
presses keys, reads the DOM and the address, and waits on conditions, never
on a time budget, so that the results do not depend on the machine's speed or
load. One check plays on the browser's own clock, with a wide margin.
Chromium is --chromium, else $CHROMIUM, else the first of chromium,
chromium-browser, google-chrome on PATH; chromedriver is $CHROMEDRIVER or on
PATH. Without them or without the selenium module every check is skipped
(exit status 77) with the reason.
"""

import argparse
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from headless_chromium import find_chromium  # noqa: E402
from png_files import read_png, solid_png  # noqa: E402
from webdriver_page import Browser, find_webdriver  # noqa: E402

SKIPPED = 77
TIMEOUT_SECONDS = 60
RED, GREEN, BLUE, YELLOW = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (255, 255, 0, 255)


# --- The page's DOM, as Chromium serialises it ---------------------------------------------

class Element:
    def __init__(self, tag, attributes, parent):
        self.tag, self.attributes, self.parent = tag, dict(attributes), parent
        self.children = []   # elements and strings

    def classes(self):
        return (self.attributes.get("class") or "").split()

    def text(self):
        return "".join(child if isinstance(child, str) else child.text() for child in self.children)

    def all(self, tag=None, cls=None, **attributes):
        """Every element below this one with that tag, class and attribute values."""
        found = []
        for child in self.children:
            if isinstance(child, Element):
                if ((tag is None or child.tag == tag) and (cls is None or cls in child.classes())
                        and all(child.attributes.get(k.replace("_", "-")) == v for k, v in attributes.items())):
                    found.append(child)
                found += child.all(tag, cls, **attributes)
        return found

    def one(self, tag=None, cls=None, **attributes):
        found = self.all(tag, cls, **attributes)
        assert len(found) == 1, f"expected one {tag}.{cls} {attributes}, found {len(found)}"
        return found[0]


VOID_ELEMENTS = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "wbr"}


class TreeBuilder(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = self.current = Element("#document", {}, None)

    def handle_starttag(self, tag, attrs):
        element = Element(tag, attrs, self.current)
        self.current.children.append(element)
        if tag not in VOID_ELEMENTS:
            self.current = element

    def handle_endtag(self, tag):
        node = self.current
        while node is not None and node.tag != tag:
            node = node.parent
        if node is not None and node.parent is not None:
            self.current = node.parent

    def handle_data(self, data):
        self.current.children.append(data)


def parse_dom(text):
    builder = TreeBuilder()
    builder.feed(text)
    builder.close()
    return builder.root


# --- Running the tools and the browser ------------------------------------------------------

class Tools:
    def __init__(self, options, chromium, chromedriver):
        self.animdef = str(Path(options.animdef).resolve())
        self.animpreview = str(Path(options.animpreview).resolve())
        self.examples = Path(options.examples)
        self.chromium = chromium
        self.chromedriver = chromedriver
        self.started = None
        self.size = (1000, 1400)

    def window(self, width, height):
        """The size of the browser's window for the check's pages (before its first page)."""
        assert self.started is None, "the window's size is set before the first page"
        self.size = (width, height)

    @property
    def browser(self):
        if self.started is None:
            self.started = Browser(self.chromium, self.chromedriver, *self.size)
        return self.started

    def close(self):
        if self.started is not None:
            self.started.quit()
            self.started = None

    def compile(self, folder, source_list, frames):
        """Writes the frames (name to bytes) and DefI.txt into `folder`, then runs animdef there."""
        for name, data in frames.items():
            path = folder / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
        (folder / "DefI.txt").write_bytes(source_list)
        subprocess.run([self.animdef], cwd=folder, stdin=subprocess.DEVNULL, check=True,
                       capture_output=True, timeout=TIMEOUT_SECONDS)
        assert (folder / "Def.txt").exists(), "animdef wrote no Def.txt"

    def preview(self, folder, *args):
        return subprocess.run([self.animpreview, *args], cwd=folder, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=TIMEOUT_SECONDS)

    def open(self, page, fragment=""):
        """Opens the page under the hand-stepped clock and waits until it has settled."""
        self.browser.open(page, fragment)
        self.browser.settle()

    def dom(self, page, fragment="", play_ms=0):
        """The page's DOM once it has settled and played `play_ms` of its hand-stepped clock."""
        self.open(page, fragment)
        return self.dom_now(play_ms)

    def dom_now(self, play_ms=0):
        """The open page's DOM after `play_ms` more of its clock, once settled."""
        if play_ms:
            self.browser.advance(play_ms)
        self.browser.settle()
        return parse_dom(self.browser.html())


# --- What the checks look at ----------------------------------------------------------------

def player(dom, name):
    return dom.one("img", cls="frame", data_animation=name)


def player_src(dom, name):
    return player(dom, name).attributes["src"]


def section_of(element):
    while "animation" not in element.classes():
        element = element.parent
    return element


def is_missing(stage):
    return "missing" in stage.classes()


def expect_equal(what, expected, actual):
    assert expected == actual, f"{what}: expected {expected!r}, got {actual!r}"


FOUR_THREE_ONE = (b"#walk 0.25\nw0.png w1.png w2.png w3.png\n#jump 0.25\nj0.png j1.png j2.png\n"
                  b"#idle 1\ni0.png\n#none 1\n")


def four_three_one_frames():
    colours = [RED, GREEN, BLUE, YELLOW]
    frames = {f"w{k}.png": solid_png(2, 2, colours[k]) for k in range(4)}
    frames.update({f"j{k}.png": solid_png(2, 2, colours[k]) for k in range(3)})
    frames["i0.png"] = solid_png(2, 2, RED)
    return frames


# --- The checks -----------------------------------------------------------------------------

def check_fragment_stops_the_players(tools, folder):
    tools.compile(folder, FOUR_THREE_ONE, four_three_one_frames())
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    page = folder / "Def.html"

    dom = tools.dom(page, "#frame=2", play_ms=1300)
    expect_equal("walk at #frame=2", "w2.png", player_src(dom, "walk"))
    expect_equal("jump at #frame=2", "j2.png", player_src(dom, "jump"))
    expect_equal("idle at #frame=2 (modulo 1)", "i0.png", player_src(dom, "idle"))
    walk = section_of(player(dom, "walk"))
    expect_equal("walk's current strip frame", ["2"],
                 [item.attributes["data-frame"] for item in walk.all("li", cls="current")])
    expect_equal("walk's position", "frame 2 of 4 (global 2)", walk.one(cls="position").text())
    expect_equal("walk's play button", "Play", walk.one("button", cls="play").text())
    none = [s for s in dom.all("section", cls="animation") if s.one(cls="animation-name").text() == "none"]
    expect_equal("the empty animation's note", "No frames: the range 8 to 7 is empty.", none[0].one(cls="empty").text())
    expect_equal("players of the empty animation", [], none[0].all("img"))

    dom = tools.dom(page, "#frame=-1", play_ms=300)
    expect_equal("walk at #frame=-1", "w3.png", player_src(dom, "walk"))
    expect_equal("jump at #frame=-1", "j2.png", player_src(dom, "jump"))

    # One animation stopped, the others still playing (0.25 s a frame: frame 2 from 500 ms).
    dom = tools.dom(page, "#animation=jump&frame=1", play_ms=600)
    expect_equal("jump at #animation=jump&frame=1", "j1.png", player_src(dom, "jump"))
    expect_equal("walk playing on", "w2.png", player_src(dom, "walk"))


def check_plays_at_the_number(tools, folder):
    tools.compile(folder, b"#walk 0.25\nw0.png w1.png w2.png w3.png\n#still 0\ns0.png s1.png\n#inf 1e39\nn0.png n1.png\n",
                  {**{f"w{k}.png": solid_png(1, 1, RED) for k in range(4)},
                   "s0.png": solid_png(1, 1, RED), "s1.png": solid_png(1, 1, RED),
                   "n0.png": solid_png(1, 1, RED), "n1.png": solid_png(1, 1, RED)})
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    page = folder / "Def.html"
    tools.open(page)
    played = 0
    for time, frame in ((0, 0), (100, 0), (249.9, 0), (250, 1), (600, 2), (900, 3), (999, 3), (1000, 0), (1100, 0)):
        dom = tools.dom_now(time - played)
        played = time
        expect_equal(f"walk after {time} ms at 0.25 s a frame", f"w{frame}.png", player_src(dom, "walk"))
    for name, number, first in (("still", "0.000000", "s0.png"), ("inf", "inf", "n0.png")):
        expect_equal(f"{name} after 1100 ms", first, player_src(dom, name))
        section = section_of(player(dom, name))
        note = section.one("p", cls="note")
        expect_equal(f"{name}'s note", f"Shown still: {number} seconds per frame gives no positive finite duration.",
                     note.text())
        assert "hidden" not in note.attributes, f"{name}'s note is hidden"
        assert "disabled" in section.one("button", cls="play").attributes, f"{name} can be played"
    assert "hidden" in section_of(player(dom, "walk")).one("p", cls="note").attributes, "walk has a note"


def check_settings_are_remembered(tools, folder):
    # 1 frame per second, or 1000 milliseconds per frame: frame 2 after 2500 ms either way
    # (frames long enough that the page's start-up time never shows).
    tools.compile(folder, b"#fps 1\nf0.png f1.png f2.png f3.png\n#ms 1000\nm0.png m1.png m2.png m3.png\n",
                  {**{f"f{k}.png": solid_png(3, 2, RED) for k in range(4)},
                   **{f"m{k}.png": solid_png(3, 2, RED) for k in range(4)}})
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    page = folder / "Def.html"
    for unit, playing in (("fps", "fps"), ("mspf", "ms")):
        tools.browser.store({"animpreview.settings": f'{{"unit":"{unit}","zoom":"4","background":"dark"}}'})
        dom = tools.dom(page, play_ms=2500)
        expect_equal(f"{playing} after 2500 ms in {unit}", f"{playing[0]}2.png", player_src(dom, playing))
        expect_equal("the background", "dark", dom.one("body").attributes.get("data-background"))
        expect_equal("the zoomed player's size", "width: 12px; height: 8px;",
                     player(dom, playing).attributes.get("style"))
    # A setting chosen in the page is stored, and the next visit starts with it.
    choose = 'const s = document.getElementById(arguments[0]); s.value = arguments[1]; s.dispatchEvent(new Event("change"));'
    tools.browser.run(choose, "background", "light")
    dom = tools.dom(page)
    expect_equal("the background chosen before", "light", dom.one("body").attributes.get("data-background"))
    expect_equal("the settings stored", {"animpreview.settings": '{"unit":"mspf","zoom":"4","background":"light"}'},
                 tools.browser.storage)
    # In the browser's own local storage, at once for the page that stores them.
    tools.browser.open(page, test_storage=False)
    tools.browser.run(choose, "unit", "fps")
    expect_equal("the browser's local storage", '{"unit":"fps","zoom":"fit","background":"checker"}',
                 tools.browser.run('return localStorage.getItem("animpreview.settings");'))


def check_missing_frames_shown(tools, folder):
    tools.compile(folder, b"#a 1\na0.png a1.png a2.png\n",
                  {"a0.png": solid_png(2, 2, RED), "a2.png": b"not a PNG file"})
    result = tools.preview(folder)
    expect_equal("animpreview's status", 1, result.returncode)
    expect_equal("animpreview's warnings", b'Def.txt:4:1: warning: frame file "a1.png" does not exist\n', result.stderr)
    page = folder / "Def.html"
    for k, missing in ((0, False), (1, True), (2, True)):
        dom = tools.dom(page, f"#frame={k}", play_ms=500)
        stage = player(dom, "a").parent
        expect_equal(f"frame {k} missing in the player", missing, is_missing(stage))
        expect_equal(f"the player's src at frame {k}", f"a{k}.png", player_src(dom, "a"))
        if missing:
            expect_equal("the player's missing box", f"missinga{k}.png", stage.one(cls="missing-box").text())
        strip = [item.one(cls="stage") for item in section_of(player(dom, "a")).all("li", cls="strip-frame")]
        expect_equal("missing frames in the strip", [False, True, True], [is_missing(s) for s in strip])
        expect_equal("the strip's missing box", "missinga1.png", strip[1].one(cls="missing-box").text())


HOSTILE_ANIMATIONS = [
    b"<b>bold</b>",
    b'"><svg/onload=document.body.setAttribute("data-pwned",1)>',
    b"</script><script>document.body.setAttribute('data-pwned',2)</script>",
    b"\\\");document.body.setAttribute('data-pwned',3);//",
    b"&amp;\xc3\xa9t\xc3\xa9+%41",
]
HOSTILE_FRAMES = [
    b"a#b.png", b"50%25.png", b"why?.png", b"\"q'.png", b"\xc3\xa9t\xc3\xa9.png", b"x&amp;y.png",
    b"\"><img/src=x/onerror=document.body.setAttribute('data-pwned',4)>.png",
    b"</script><script>document.body.setAttribute('data-pwned',5)</script>.png",
]
PAGE_TAGS = {"#document", "html", "head", "meta", "title", "style", "body", "header", "h1", "p", "form", "label",
             "select", "option", "main", "section", "h2", "span", "div", "img", "br", "button", "ol", "li", "b",
             "script"}
PAGE_ATTRIBUTES = {"lang", "charset", "name", "content", "data-background", "class", "id", "value", "data-index",
                   "hidden", "data-animation", "src", "alt", "type", "title", "data-frame", "style", "disabled",
                   "tabindex", "data-in-view", "aria-pressed", "loading"}


def check_hostile_names_inject_nothing(tools, folder):
    # Names hold no blanks (animdef splits at them). Each animation gets every frame.
    frames = HOSTILE_FRAMES
    source = b"".join(b"#" + name + b" 1\n" + b"\n".join(frames) + b"\n" for name in HOSTILE_ANIMATIONS)
    tools.compile(folder, source, {os.fsdecode(name): solid_png(2, 2, GREEN) for name in frames})
    result = tools.preview(folder)
    expect_equal("animpreview's status and warnings", (0, b""), (result.returncode, result.stderr))
    page = folder / "Def.html"
    for fragment in ("#frame=1", ""):
        dom = tools.dom(page, fragment, play_ms=800)
        tags = {element.tag for element in [dom] + dom.all()}
        assert tags <= PAGE_TAGS, f"elements the page did not make: {tags - PAGE_TAGS}"
        attributes = {name for element in dom.all() for name in element.attributes}
        assert attributes <= PAGE_ATTRIBUTES, f"attributes the page did not make: {attributes - PAGE_ATTRIBUTES}"
        expect_equal("script elements", 1, len(dom.all("script")))
        expect_equal("the title", "Def.txt - animation preview", dom.one("title").text())
        names = [section.one(cls="animation-name").text() for section in dom.all("section", cls="animation")]
        expect_equal("the animations' names", [name.decode() for name in HOSTILE_ANIMATIONS], names)
        for name in HOSTILE_ANIMATIONS:
            section = section_of(player(dom, name.decode()))
            strip = section.all("li", cls="strip-frame")
            expect_equal("the strip's names", [name.decode() for name in frames],
                         [item.one(cls="caption").text().split(" ", 1)[1] for item in strip])
            expect_equal("the strip's addresses", [urllib.parse.quote(name, safe="/") for name in frames],
                         [item.one("img").attributes["src"] for item in strip])
            missing = [frames[k] for k, item in enumerate(strip) if is_missing(item.one(cls="stage"))]
            expect_equal("frames that did not load", [], missing)
            if fragment:
                expect_equal("the player's src at #frame=1", urllib.parse.quote(frames[1], safe="/"),
                             player_src(dom, name.decode()))

    # Each player stops alone when the fragment names it.
    for k, name in enumerate(HOSTILE_ANIMATIONS):
        dom = tools.dom(page, "#animation=" + urllib.parse.quote(name, safe="") + f"&frame={k + 2}", play_ms=300)
        expect_equal(f"animation {name!r} stopped on its frame {k + 2}",
                     urllib.parse.quote(frames[k + 2], safe="/"), player_src(dom, name.decode()))
        expect_equal("the play button", "Play", section_of(player(dom, name.decode())).one("button", cls="play").text())


def check_screenshot_shows_the_frame(tools, folder):
    tools.compile(folder, b"#colours 1\nred.png green.png blue.png\n",
                  {"red.png": solid_png(24, 24, RED), "green.png": solid_png(24, 24, GREEN),
                   "blue.png": solid_png(24, 24, BLUE)})
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.window(640, 640)
    for k, colour in enumerate((RED, GREEN, BLUE)):
        # 24 px frames open at 8x: 192 px.
        tools.open(folder / "Def.html", f"#frame={k}")
        width, height, rows = read_png(tools.browser.screenshot())
        side = 24 * 8

        def near(pixel, expected):
            return all(abs(a - b) <= 8 for a, b in zip(pixel, expected))

        # The player stands above the strip: the first rows that hold a frame colour are its.
        hits = [(y, x, c) for y, row in enumerate(rows) for x, pixel in enumerate(row)
                for c in (RED, GREEN, BLUE) if near(pixel, c)]
        assert hits, f"no frame colour in the screenshot of #frame={k}"
        top = hits[0][0]
        block = [(y, x) for y, x, c in hits if c == colour and top <= y < top + side]
        expect_equal(f"the player's colour at #frame={k}", colour[:3], hits[0][2][:3])
        expect_equal(f"pixels of the player's {colour[:3]} block", side * side, len(block))


def check_no_animations(tools, folder):
    tools.compile(folder, b"", {})
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    dom = tools.dom(folder / "Def.html", "#frame=1", play_ms=300)
    expect_equal("the page's note", "No animations.", dom.one("main").one("p", cls="empty").text())
    expect_equal("the summary", "0 frames, 0 animations", dom.one("p", cls="summary").text())


def check_examples_play(tools, folder):
    shutil.copy(tools.examples / "DefI.txt", folder / "DefI.txt")
    shutil.copytree(tools.examples / "hero", folder / "hero")
    subprocess.run([tools.animdef], cwd=folder, stdin=subprocess.DEVNULL, check=True, capture_output=True,
                   timeout=TIMEOUT_SECONDS)
    result = tools.preview(folder)
    expect_equal("animpreview on the example", (0, b"", b""), (result.returncode, result.stdout, result.stderr))
    # walk at 0.1 s a frame (4 frames), jump at 0.25 (3), idle at 1 (1): at 550 ms
    # of the page's clock walk_1, jump_2, idle_0.
    dom = tools.dom(folder / "Def.html", play_ms=550)
    expect_equal("the frames at 550 ms", ("hero/walk_1.png", "hero/jump_2.png", "hero/idle_0.png"),
                 tuple(player_src(dom, name) for name in ("walk", "jump", "idle")))
    expect_equal("frames that did not load", [], [s for s in dom.all(cls="stage") if is_missing(s)])
    expect_equal("the strips' sizes", [4, 3, 1],
                 [len(section.all("li")) for section in dom.all("section", cls="animation")])


def check_overlapping_ranges_share_their_frames(tools, folder):
    # Ranges that animdef never writes, but an engine's Def.txt may hold: each strip is built from its range.
    colours = [RED, GREEN, BLUE, YELLOW]
    for k, colour in enumerate(colours):
        (folder / f"f{k}.png").write_bytes(solid_png(2, 2, colour))
    (folder / "Def.txt").write_bytes(b"SPRITES 4\n\nf0.png\nf1.png\nf2.png\nf3.png\n\n"
                                     b"ANIM all 0 3 1.000000\nANIM middle 1 2 1.000000\nANIM last 3 3 1.000000\n"
                                     b"ANIM again 0 3 1.000000\n")
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    dom = tools.dom(folder / "Def.html", "#frame=1", play_ms=500)
    expect_equal("the players at #frame=1", ["f1.png", "f2.png", "f3.png", "f1.png"],
                 [player_src(dom, name) for name in ("all", "middle", "last", "again")])
    sections = dom.all("section", cls="animation")
    expect_equal("the strips' global indices", [["0", "1", "2", "3"], ["1", "2"], ["3"], ["0", "1", "2", "3"]],
                 [[item.one("b").text() for item in section.all("li", cls="strip-frame")] for section in sections])
    expect_equal("the strips' addresses", [["f0.png", "f1.png", "f2.png", "f3.png"], ["f1.png", "f2.png"], ["f3.png"]],
                 [[item.one("img").attributes["src"] for item in section.all("li")] for section in sections[:3]])
    expect_equal("the positions", ["frame 1 of 4 (global 1)", "frame 1 of 2 (global 2)", "frame 0 of 1 (global 3)"],
                 [section.one(cls="position").text() for section in sections[:3]])
    expect_equal("frames that did not load", [], [s for s in dom.all(cls="stage") if is_missing(s)])


def check_frames_load_from_where_they_were_checked(tools, folder):
    # A folder "c:" (an address scheme, were the path written as it stands), and a frame
    # "../up.png" of a definition folder reached through the link "link": the browser takes
    # "link/.." lexically, to the folder that holds the link, where the 3x2 frame is; the
    # 5x5 one where the link leads is not the page's.
    (folder / "real" / "sub" / "c:").mkdir(parents=True)
    (folder / "real" / "sub" / "c:" / "x.png").write_bytes(solid_png(4, 4, GREEN))
    (folder / "up.png").write_bytes(solid_png(3, 2, BLUE))
    (folder / "real" / "up.png").write_bytes(solid_png(5, 5, RED))
    (folder / "link").symlink_to("real/sub")
    (folder / "real" / "sub" / "Def.txt").write_bytes(
        b"SPRITES 2\n\nc:/x.png\n../up.png\n\nANIM scheme 0 0 1.000000\nANIM up 1 1 1.000000\n")
    result = tools.preview(folder, "link/Def.txt")
    expect_equal("animpreview's status and warnings", (0, b""), (result.returncode, result.stderr))
    dom = tools.dom(folder / "link" / "Def.html", play_ms=500)
    expect_equal("the addresses", ["./c:/x.png", "../up.png"], [player_src(dom, name) for name in ("scheme", "up")])
    expect_equal("frames that did not load", [], [s for s in dom.all(cls="stage") if is_missing(s)])
    expect_equal("the sizes of the frames loaded, at 8x", ["width: 32px; height: 32px;", "width: 24px; height: 16px;"],
                 [player(dom, name).attributes.get("style") for name in ("scheme", "up")])

    # Without the frame beside the link, the page and the warning agree: it is missing.
    (folder / "up.png").unlink()
    result = tools.preview(folder, "link/Def.txt")
    expect_equal("animpreview's status and warnings",
                 (1, b'link/Def.txt:4:1: warning: frame file "../up.png" does not exist\n'),
                 (result.returncode, result.stderr))
    dom = tools.dom(folder / "link" / "Def.html", play_ms=500)
    expect_equal("the frame above the link missing", True, is_missing(player(dom, "up").parent))


# --- The player's controls, driven as a user drives them ----------------------------------

SECTION = ('const section = [...document.querySelectorAll("section.animation")]'
           '.find((s) => s.querySelector(".animation-name").textContent === arguments[0]);\n')


def state(tools, name):
    """What the player of animation `name` shows: src, position, play button's text, focused, in view."""
    return tools.browser.run(SECTION + """
        const img = section.querySelector("img.frame");
        return { src: img.getAttribute("src"), position: section.querySelector(".position").textContent,
                 button: section.querySelector("button.play").textContent,
                 focused: document.activeElement === section, inView: section.dataset.inView,
                 size: section.querySelector(".size").textContent,
                 zoom: section.querySelector(".zoom-shown").textContent, style: img.getAttribute("style") };""",
                             name)


def in_section(tools, name, css):
    """The element of `css` in the section of animation `name`, to click."""
    return tools.browser.run(SECTION + "return section.querySelector(arguments[1]);", name, css)


def address_fragment(tools):
    return tools.browser.run("return window.location.hash;")


WALK_FOUR = b"#walk 0.25\nw0.png w1.png w2.png w3.png\n#other 0.25\no0.png o1.png o2.png\n"


def walk_four_frames():
    colours = [RED, GREEN, BLUE, YELLOW]
    frames = {f"w{k}.png": solid_png(4, 4, colours[k]) for k in range(4)}
    frames.update({f"o{k}.png": solid_png(4, 4, colours[k]) for k in range(3)})
    return frames


def check_real_time_smoke(tools, folder):
    # The browser's own clock: 50 ms a frame; every frame is seen within a wide margin.
    tools.compile(folder, b"#walk 0.05\nw0.png w1.png w2.png w3.png\n", walk_four_frames())
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.browser.open(folder / "Def.html", manual_clock=False)
    tools.browser.run("""window.seen = new Set();
        const img = document.querySelector("img.frame");
        window.seen.add(img.getAttribute("src"));
        new MutationObserver(() => window.seen.add(img.getAttribute("src"))).observe(img, { attributes: true });""")
    tools.browser.wait_until("every frame shown on the browser's clock", "return window.seen.size === 4;")
    expect_equal("the frames shown", ["w0.png", "w1.png", "w2.png", "w3.png"],
                 sorted(tools.browser.run("return [...window.seen];")))
    tools.browser.check_no_errors()


def check_strip_click_shows_and_pauses(tools, folder):
    tools.compile(folder, WALK_FOUR, walk_four_frames())
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.open(folder / "Def.html")
    tools.browser.advance(250)
    in_section(tools, "walk", 'li.strip-frame[data-frame="3"]').click()
    shown = state(tools, "walk")
    expect_equal("walk after a click on its frame 3", ("w3.png", "frame 3 of 4 (global 3)", "Play", True),
                 (shown["src"], shown["position"], shown["button"], shown["focused"]))
    expect_equal("the address", "#animation=walk&frame=3", address_fragment(tools))
    expect_equal("the strip's current frame", ["3"], tools.browser.run(
        SECTION + 'return [...section.querySelectorAll("li.current")].map((li) => li.dataset.frame);', "walk"))
    tools.browser.advance(1000)
    expect_equal("walk a second later, paused", "w3.png", state(tools, "walk")["src"])
    expect_equal("the other player, playing on (1250 ms at 0.25 s)", "o2.png", state(tools, "other")["src"])


def check_keys_on_the_focused_player(tools, folder):
    from selenium.webdriver.common.keys import Keys
    tools.compile(folder, WALK_FOUR, walk_four_frames())
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.window(800, 300)   # a page taller than the window, that keys not taken would scroll
    tools.open(folder / "Def.html")
    expect_equal("the buttons' titles", ["First frame (Home)", "Previous frame (left arrow)", "Play or pause (space)",
                                         "Next frame (right arrow)",
                                         "Show the previous frame faintly under the current one"],
                 tools.browser.run(SECTION + 'return [...section.querySelectorAll(".controls button")]'
                                   '.map((b) => b.title);', "walk"))
    in_section(tools, "walk", ".stage").click()
    expect_equal("walk focused by a click on its frame", True, state(tools, "walk")["focused"])
    steps = [(Keys.SPACE, "w0.png", "Play"), (Keys.ARROW_RIGHT, "w1.png", "Play"), (Keys.ARROW_RIGHT, "w2.png", "Play"),
             (Keys.ARROW_LEFT, "w1.png", "Play"), (Keys.ARROW_LEFT, "w0.png", "Play"), (Keys.ARROW_LEFT, "w3.png", "Play"),
             (Keys.HOME, "w0.png", "Play"), (Keys.ARROW_RIGHT, "w1.png", "Play"), (Keys.SPACE, "w1.png", "Pause")]
    for key, src, button in steps:
        tools.browser.press(key)
        shown = state(tools, "walk")
        expect_equal(f"walk after the key {key!r}", (src, button), (shown["src"], shown["button"]))
    tools.browser.advance(500)
    expect_equal("walk playing from frame 1 after 500 ms", "w3.png", state(tools, "walk")["src"])
    expect_equal("the other player, untouched by the keys", "Pause", state(tools, "other")["button"])
    expect_equal("the page not scrolled by the keys", 0, tools.browser.run("return window.scrollY;"))
    # Tab takes the focus to the next player, and the keys go to it.
    tools.browser.run(SECTION + "section.querySelector('button.onion-skin').focus();", "walk")
    tools.browser.press(Keys.TAB)
    expect_equal("the other player focused by Tab", True, state(tools, "other")["focused"])
    tools.browser.wait_until("the other player in view", SECTION + 'return section.dataset.inView === "yes";', "other")
    tools.browser.press(Keys.SPACE)
    expect_equal("the other player paused by space", ("o2.png", "Play"),
                 (state(tools, "other")["src"], state(tools, "other")["button"]))


def check_address_follows_the_paused_frame(tools, folder):
    from selenium.webdriver.common.keys import Keys
    tools.compile(folder, WALK_FOUR, walk_four_frames())
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.open(folder / "Def.html")
    in_section(tools, "walk", "button.step-forward").click()
    expect_equal("the address after a step", "#animation=walk&frame=1", address_fragment(tools))
    in_section(tools, "walk", "button.step-forward").click()
    expect_equal("the address after two", "#animation=walk&frame=2", address_fragment(tools))
    tools.browser.driver.refresh()
    tools.browser.settle()
    shown = state(tools, "walk")
    expect_equal("walk after a reload", ("w2.png", "Play", True), (shown["src"], shown["button"], shown["focused"]))
    tools.browser.press(Keys.SPACE)
    expect_equal("the address while walk plays", "#animation=walk", address_fragment(tools))
    tools.browser.press(Keys.SPACE)
    expect_equal("the address paused again", "#animation=walk&frame=2", address_fragment(tools))
    # A #zoom= chosen in the address stays in it.
    tools.open(folder / "Def.html", "#zoom=2")
    in_section(tools, "other", "button.first").click()
    expect_equal("the address with a zoom", "#animation=other&frame=0&zoom=2", address_fragment(tools))


def check_animation_fragment_scrolls_and_focuses(tools, folder):
    # 40 players, more than the page builds at once, in a window that shows two or three.
    source = b"".join(b"#a%02d 0.25\nf0.png f1.png f2.png\n" % k for k in range(40))
    tools.compile(folder, source, {f"f{k}.png": solid_png(16, 16, [RED, GREEN, BLUE][k]) for k in range(3)})
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.window(800, 600)
    for fragment, name, src, button in (("#animation=a37", "a37", "f0.png", "Pause"),
                                        ("#animation=a05&frame=2", "a05", "f2.png", "Play"),
                                        ("#animation=a39&frame=-2", "a39", "f1.png", "Play")):
        tools.open(folder / "Def.html", fragment)
        shown = state(tools, name)
        expect_equal(f"{name} at {fragment}", (src, button, True, "yes"),
                     (shown["src"], shown["button"], shown["focused"], shown["inView"]))
        top = tools.browser.run(SECTION + "return section.getBoundingClientRect().top;", name)
        assert 0 <= top < 600, f"{name}'s section is not scrolled into view at {fragment}: its top at {top}"
    # "#frame=" stops the players built later too, as they come into view.
    tools.open(folder / "Def.html", "#frame=1")
    built = 'return document.querySelectorAll("section.animation").length;'
    assert tools.browser.run(built) < 40, "every section built at once"
    while tools.browser.run(built) < 40:
        now = tools.browser.run(built)
        tools.browser.run("window.scrollTo(0, document.body.scrollHeight);")
        tools.browser.wait_until("more sections built", built[:-1] + " > arguments[0];", now)
    expect_equal("the players built later, at #frame=1", [["f1.png", "Play"]] * 40, tools.browser.run(
        'return [...document.querySelectorAll("section.animation")].map((s) =>'
        ' [s.querySelector("img.frame").getAttribute("src"), s.querySelector("button.play").textContent]);'))
    # The address changed by hand (a link within the page) brings the player named.
    tools.browser.run('window.location.hash = "#animation=a20&frame=1";')
    tools.browser.wait_until("a20 focused once the address changes",
                             SECTION + "return document.activeElement === section;", "a20")
    expect_equal("a20 stopped on its frame 1", ("f1.png", "Play"),
                 (state(tools, "a20")["src"], state(tools, "a20")["button"]))


BUILT = ('return [...document.querySelectorAll("section.animation")]'
         '.map((s) => s.querySelector(".animation-name").textContent);')


def check_late_animation_builds_only_what_is_near(tools, folder):
    # 300 players: the one the address names is built and shown at once, with a few around it;
    # those far before it wait as placeholders, built as they come near the view.
    source = b"".join(b"#a%03d 0.25\nf0.png f1.png f2.png\n" % k for k in range(300))
    tools.compile(folder, source, {f"f{k}.png": solid_png(16, 16, [RED, GREEN, BLUE][k]) for k in range(3)})
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.window(800, 600)
    tools.open(folder / "Def.html", "#animation=a290&frame=2")
    shown = state(tools, "a290")
    expect_equal("a290 at #animation=a290&frame=2", ("f2.png", "Play", True, "yes"),
                 (shown["src"], shown["button"], shown["focused"], shown["inView"]))
    top = tools.browser.run(SECTION + "return section.getBoundingClientRect().top;", "a290")
    assert -1 <= top < 600, f"a290's section is not in view: its top at {top}"
    built = tools.browser.run(BUILT)
    expect_equal("the sections built, in the page's order", sorted(built), built)
    assert "a000" not in built and "a200" not in built and len(built) < 60, f"built at once: {built}"
    expect_equal("the placeholder before them", "animations 1 to " + str(int(built[0][1:])),
                 tools.browser.run('return document.querySelector(".waiting-animations").textContent;'))
    # Scrolled up a little, the sections just above are built, and the one at the top of the view stays there.
    first = built[0]
    tools.browser.run(SECTION + "section.scrollIntoView({ block: 'start' });", first)
    tools.browser.settle()
    place = tools.browser.run(SECTION + "return section.getBoundingClientRect().top;", first)
    assert abs(place) <= 1, f"{first} moved from the top of the view to {place} as the sections above it were built"
    above = tools.browser.run(BUILT)
    assert above[0] < first and "a000" not in above, f"built after scrolling up to {first}: {above}"
    expect_equal("the sections built, in the page's order", sorted(above), above)
    # At the top of the page, the first ones are built; those far between still wait.
    tools.browser.run("window.scrollTo(0, 0);")
    tools.browser.settle()
    top_built = tools.browser.run(BUILT)
    assert "a000" in top_built and "a150" not in top_built, f"built at the top of the page: {top_built}"
    # An address inside a placeholder builds that part of it.
    tools.browser.run('window.location.hash = "#animation=a150&frame=1";')
    tools.browser.wait_until("a150 focused once the address changes",
                             SECTION + "return section !== undefined && document.activeElement === section;", "a150")
    tools.browser.settle()
    expect_equal("a150 stopped on its frame 1", ("f1.png", "Play"), (state(tools, "a150")["src"], state(tools, "a150")["button"]))
    now = tools.browser.run(BUILT)
    assert "a100" not in now and "a200" not in now, f"built around a150: {now}"
    expect_equal("the sections built, in the page's order", sorted(now), now)
    # Scrolling through the whole page from its top builds every section, in order.
    tools.browser.run("window.scrollTo(0, 0);")
    tools.browser.wait_until("every section built, scrolling down a view at a time",
                             "window.scrollBy(0, 600);" + BUILT[:-1] + ".length === 300;")
    expect_equal("every section, in order", [f"a{k:03d}" for k in range(300)], tools.browser.run(BUILT))


def check_zoom_opens_to_fit(tools, folder):
    # Each animation opens at the largest of 1x, 2x, 4x, 8x that shows its widest frame in 256 px.
    frames = {"t.png": solid_png(16, 16, RED), "m.png": solid_png(40, 10, RED), "b.png": solid_png(100, 3, RED),
              "h.png": solid_png(300, 2, RED), "d.png": solid_png(16, 16, RED), "e.png": solid_png(40, 8, RED),
              "g.png": solid_png(32, 4, RED)}
    tools.compile(folder, b"#tiny 1\nt.png\n#mid 1\nm.png\n#big 1\nb.png\n#huge 1\nh.png\n#mixed 1\nd.png e.png\n"
                  b"#edge 1\ng.png\n", frames)
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    table = [("tiny", "16x16", "8\u00d7", "width: 128px; height: 128px;"),
             ("mid", "40x10", "4\u00d7", "width: 160px; height: 40px;"),
             ("big", "100x3", "2\u00d7", "width: 200px; height: 6px;"),
             ("huge", "300x2", "1\u00d7", "width: 300px; height: 2px;"),
             ("mixed", "sizes differ", "4\u00d7", "width: 64px; height: 64px;"),
             ("edge", "32x4", "8\u00d7", "width: 256px; height: 32px;")]
    tools.open(folder / "Def.html")
    for name, size, zoom, style in table:
        shown = state(tools, name)
        expect_equal(f"{name}'s size, zoom and frame", (size, zoom, style), (shown["size"], shown["zoom"], shown["style"]))
    # "#zoom=2" sets it for every player, without keeping it.
    tools.open(folder / "Def.html", "#zoom=2")
    expect_equal("the zoom chosen by the address", ["width: 32px; height: 32px;", "width: 600px; height: 4px;"],
                 [state(tools, name)["style"] for name in ("tiny", "huge")])
    expect_equal("the zoom menu", "2", tools.browser.run('return document.getElementById("zoom").value;'))
    tools.open(folder / "Def.html")
    expect_equal("tiny without the address's zoom", "width: 128px; height: 128px;", state(tools, "tiny")["style"])
    # A zoom the user chose stays, for every player, on the next visit.
    tools.browser.run('const s = document.getElementById("zoom"); s.value = "1"; s.dispatchEvent(new Event("change"));')
    expect_equal("tiny at the zoom chosen", "width: 16px; height: 16px;", state(tools, "tiny")["style"])
    tools.open(folder / "Def.html")
    expect_equal("tiny at the zoom chosen before", ("width: 16px; height: 16px;", "1\u00d7"),
                 (state(tools, "tiny")["style"], state(tools, "tiny")["zoom"]))
    expect_equal("the strip at the zoom chosen before", "width: 16px; height: 16px;",
                 tools.browser.run(SECTION + 'return section.querySelector(".strip img").getAttribute("style");',
                                   "tiny"))


def check_onion_skin(tools, folder):
    tools.compile(folder, WALK_FOUR, walk_four_frames())
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.open(folder / "Def.html", "#animation=walk&frame=2")
    onion = (SECTION + 'const onion = section.querySelector("img.onion"); const frame = section.querySelector("img.frame");'
             'const a = onion.getBoundingClientRect(), b = frame.getBoundingClientRect();'
             'return { hidden: onion.hidden, src: onion.getAttribute("src"), opacity: getComputedStyle(onion).opacity,'
             '  same_place: a.left === b.left && a.top === b.top && a.width === b.width && a.height === b.height,'
             '  on_top: document.elementFromPoint(b.left + 1, b.top + 1) === frame };')
    expect_equal("the onion skin before the toggle", True, tools.browser.run(onion, "walk")["hidden"])
    button = in_section(tools, "walk", "button.onion-skin")
    button.click()
    tools.browser.wait_until("the onion skin loaded", SECTION + 'const o = section.querySelector("img.onion");'
                             "return o.complete && o.naturalWidth > 0;", "walk")
    skin = tools.browser.run(onion, "walk")
    expect_equal("the onion skin at frame 2", (False, "w1.png", True, True),
                 (skin["hidden"], skin["src"], skin["same_place"], skin["on_top"]))
    assert 0 < float(skin["opacity"]) < 1, f"the onion skin is not faint: opacity {skin['opacity']}"
    expect_equal("the toggle pressed", "true", button.get_attribute("aria-pressed"))
    in_section(tools, "walk", "button.first").click()
    expect_equal("the onion skin at frame 0: the last frame", "w3.png", tools.browser.run(onion, "walk")["src"])
    expect_equal("the other player's onion skin, not toggled", True, tools.browser.run(onion, "other")["hidden"])
    button.click()
    expect_equal("the onion skin toggled off", (True, "false"),
                 (tools.browser.run(onion, "walk")["hidden"], button.get_attribute("aria-pressed")))


def check_out_of_view_players_do_not_tick(tools, folder):
    source = b"".join(b"#a%02d 0.25\nf0.png f1.png f2.png f3.png\n" % k for k in range(20))
    tools.compile(folder, source, {f"f{k}.png": solid_png(16, 16, [RED, GREEN, BLUE, YELLOW][k]) for k in range(4)})
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.window(800, 600)
    tools.open(folder / "Def.html")
    in_view, pending = tools.browser.run('return [[...document.querySelectorAll("section.animation")]'
                                         '.filter((s) => s.dataset.inView === "yes").length,'
                                         ' window.animpreviewClock.pending()];')
    assert 1 <= in_view < 10, f"{in_view} of 20 players in view of a 600 px window"
    expect_equal("the timers waiting: the players in view", in_view, pending)
    far = tools.browser.run('return [...document.querySelectorAll("section.animation")]'
                            '.find((s) => s.dataset.inView === "no").querySelector(".animation-name").textContent;')
    tools.browser.advance(600)
    expect_equal("a00 at 600 ms", "f2.png", state(tools, "a00")["src"])
    expect_equal(f"{far} out of view at 600 ms", "f0.png", state(tools, far)["src"])
    tools.browser.run(SECTION + "section.scrollIntoView();", far)
    tools.browser.wait_until(f"{far} in view", SECTION + 'return section.dataset.inView === "yes";', far)
    expect_equal(f"{far} once in view, at the frame of its time", "f2.png", state(tools, far)["src"])
    tools.browser.wait_until("a00 out of view", SECTION + 'return section.dataset.inView === "no";', "a00")
    tools.browser.advance(300)
    expect_equal(f"{far} at 900 ms", "f3.png", state(tools, far)["src"])
    expect_equal("a00 out of view at 900 ms", "f2.png", state(tools, "a00")["src"])


def check_tick_changes_two_strip_frames(tools, folder):
    # A tick changes the strip's previous and current frames, whatever the strip's length.
    tools.compile(folder, b"#long 0.25\n" + b"".join(b"f%d.png\n" % k for k in range(100)),
                  {f"f{k}.png": solid_png(2, 2, RED) for k in range(100)})
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.open(folder / "Def.html")
    expect_equal("strip frames built", 100, tools.browser.run('return document.querySelectorAll("li.strip-frame").length;'))
    tools.browser.run("""window.touched = [];
        const classList = Object.getOwnPropertyDescriptor(Element.prototype, "classList");
        Object.defineProperty(Element.prototype, "classList", { configurable: true, get() {
            if (this.matches("li.strip-frame")) window.touched.push(this.dataset.frame);
            return classList.get.call(this); } });""")
    for time, frames in ((250, ["0", "1"]), (500, ["1", "2"]), (24_750, ["98", "99"]), (25_000, ["99", "0"])):
        tools.browser.advance(time - 1 - tools.browser.run("return window.animpreviewClock.now();"))
        tools.browser.run("window.touched = [];")
        tools.browser.advance(1)
        expect_equal(f"strip frames changed by the tick at {time} ms", frames,
                     tools.browser.run("return window.touched;"))
    expect_equal("the current frames", ["0"],
                 tools.browser.run('return [...document.querySelectorAll("li.current")].map((li) => li.dataset.frame);'))


def check_strips_built_as_they_come_into_view(tools, folder):
    tools.compile(folder, b"#long 0.25\n" + b"".join(b"f%d.png\n" % k for k in range(1000)),
                  {f"f{k}.png": solid_png(16, 16, RED) for k in range(1000)})
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.window(800, 600)
    tools.open(folder / "Def.html")
    # The strip goes on growing while its new frames load, by itself: what it holds is read
    # in one script, and each wait is on the strip, never on a time.
    count = 'return document.querySelectorAll("li.strip-frame").length;'
    built, marker = tools.browser.run('const more = document.querySelector("li.strip-more");'
                                      'return [document.querySelectorAll("li.strip-frame").length,'
                                      ' more && more.textContent];')
    assert 0 < built < 1000, f"{built} strip frames of 1000 built at once"
    expect_equal("the marker of the rest", f"{1000 - built} more frames", marker)
    expect_equal("the strip's images loaded lazily", ["lazy"],
                 tools.browser.run('return [...new Set([...document.querySelectorAll(".strip img")].map((i) => i.loading))];'))
    tools.browser.run('document.querySelector("li.strip-more").scrollIntoView();')
    tools.browser.wait_until("more strip frames built once the marker is in view", count[:-1] + " > arguments[0];", built)
    # Each wait's try brings the marker into view, while one is left.
    tools.browser.wait_until("the whole strip built, its marker brought into view each time",
                             'const more = document.querySelector("li.strip-more"); if (more) more.scrollIntoView();'
                             ' return !more && document.querySelectorAll("li.strip-frame").length === 1000;')
    expect_equal("the strip's last frame", "999 f999.png", tools.browser.run(
        'return [...document.querySelectorAll("li.strip-frame .caption")].pop().textContent;'))
    tools.browser.advance(500)
    expect_equal("the strip's current frame while it grew", ["2"], tools.browser.run(
        'return [...document.querySelectorAll("li.current")].map((li) => li.dataset.frame);'))


def check_twenty_thousand_broken_frames(tools, folder):
    # 200 animations of 100 frames, every file there but empty or no PNG (a corrupt export):
    # the page builds and loads what is near the view, not 20,000 frames.
    names = [f"a{a:03d}/f{k:02d}.png" for a in range(200) for k in range(100)]
    source = b"".join(b"#a%03d 0.1\n" % a + b"".join(n.encode() + b"\n" for n in names[a * 100:(a + 1) * 100])
                      for a in range(200))
    tools.compile(folder, source, {name: (b"" if k % 2 else b"not a PNG") for k, name in enumerate(names)})
    expect_equal("animpreview's status", 0, tools.preview(folder).returncode)
    tools.window(800, 600)
    tools.open(folder / "Def.html")
    counts = tools.browser.run('return { sections: document.querySelectorAll("section.animation").length,'
                               ' elements: document.getElementsByTagName("*").length,'
                               ' images: document.images.length };')
    assert counts["sections"] < 100, f"{counts['sections']} of 200 sections built at once"
    assert counts["elements"] < 20_000, f"{counts['elements']} elements in the page at once"
    shown = state(tools, "a000")
    expect_equal("the first player", ("a000/f00.png", "frame 0 of 100 (global 0)"), (shown["src"], shown["position"]))
    expect_equal("the first player's frame shown missing", True, tools.browser.run(
        SECTION + 'return section.querySelector(".stage").classList.contains("missing");', "a000"))
    tools.browser.advance(250)
    expect_equal("the first player at 250 ms", "a000/f02.png", state(tools, "a000")["src"])
    # The last animation, named in the address, is built and brought into view.
    tools.open(folder / "Def.html", "#animation=a199&frame=99")
    shown = state(tools, "a199")
    expect_equal("the last player", ("a199/f99.png", "frame 99 of 100 (global 19999)", True),
                 (shown["src"], shown["position"], shown["focused"]))


CHECKS = {name[len("check_"):]: function for name, function in globals().items() if name.startswith("check_")}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true", help="print the checks' names and stop")
    parser.add_argument("--animdef")
    parser.add_argument("--animpreview")
    parser.add_argument("--examples", help="the examples folder")
    parser.add_argument("--chromium", help="the browser to run")
    parser.add_argument("checks", nargs="*", help="the checks to run (default: all)")
    options = parser.parse_args()
    if options.list:
        print("\n".join(CHECKS))
        return 0
    unknown = [name for name in options.checks if name not in CHECKS]
    if unknown or not (options.animdef and options.animpreview and options.examples):
        parser.error("--animdef, --animpreview and --examples are needed" if not unknown
                     else "no such check: " + ", ".join(unknown))
    chromium = find_chromium(options.chromium)
    if not chromium:
        print("SKIPPED: no chromium found (give --chromium or $CHROMIUM, or install it: apt-get install chromium)")
        return SKIPPED
    webdriver, chromedriver = find_webdriver()
    if not webdriver:
        print("SKIPPED: " + chromedriver)
        return SKIPPED
    failures = 0
    for name in options.checks or list(CHECKS):
        tools = Tools(options, chromium, chromedriver)
        with tempfile.TemporaryDirectory(prefix="animpreview-browser-") as folder:
            try:
                CHECKS[name](tools, Path(folder))
                print("ok   " + name)
            except Exception as error:  # an assertion, or the browser's own error
                print(f"FAIL {name}: {type(error).__name__}: {error}")
                failures += 1
            finally:
                tools.close()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
