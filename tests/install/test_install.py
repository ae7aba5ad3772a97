#!/usr/bin/env python3
"""Checks what users receive: the install tree and the Debian package of a
Linux build, or the zip of a Windows cross-build.

  test_install.py BUILD_DIR            install into a fresh prefix, pack with cpack -G DEB
  test_install.py --zip ZIP BUILD_DIR  the zip that cpack -G ZIP made in BUILD_DIR

The programs expected are the build's list, packaging/programs.txt (from
PROGRAMS in the top CMakeLists.txt); each brings the files below, is named
in the Debian package's description and in the SEE ALSO of every other
program's pages.
"""

import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
PACKAGE = "sprite-frame-tools"
DOCS = [f"share/doc/{PACKAGE}/LICENSE", f"share/doc/{PACKAGE}/copyright", f"share/doc/{PACKAGE}/changelog.gz"]
ENGLISH_PAGE = "share/man/man1/{}.1.gz"
FRENCH_PAGE = "share/man/fr/man1/{}.1.gz"


def linux_files(program):
    return [f"bin/{program}", ENGLISH_PAGE.format(program), FRENCH_PAGE.format(program)]


ENGLISH_TEXT = "man/{}.txt"
FRENCH_TEXT = "man/fr/{}.txt"


def windows_files(program):
    return [f"{program}.exe", ENGLISH_TEXT.format(program), FRENCH_TEXT.format(program)]


WINDOWS_DOCS = ["README.md", "LICENSE"]


def programs(build):
    return (build / "packaging/programs.txt").read_text().split()


def version(build):
    cache = (build / "CMakeCache.txt").read_text()
    return re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", cache, re.M).group(1)


def files_under(folder):
    return sorted(str(p.relative_to(folder)) for p in Path(folder).rglob("*") if not p.is_dir())


def compare(what, expected, actual):
    missing, extra = sorted(set(expected) - set(actual)), sorted(set(actual) - set(expected))
    return [f"{what}: missing {missing}, unexpected {extra}"] if missing or extra else []


def page_problems(path, version):
    """A compressed page must carry no name or time, render without a warning
    and name the package in its footer; a French page must decode as UTF-8."""
    problems = []
    head = path.read_bytes()[:10]
    if head[3] & 0x08 or head[4:8] != b"\0\0\0\0":
        problems.append(f"{path.name}: gzip header holds a name or a time (not gzip -n)")
    env = {**os.environ, "MANWIDTH": "80", "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"}
    rendered = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", str(path)], capture_output=True, env=env)
    text = rendered.stdout.decode("utf-8", errors="replace")
    if rendered.returncode != 0 or rendered.stderr:
        problems.append(f"{path}: renders with warnings: {rendered.stderr.decode(errors='replace')}")
    if f"{PACKAGE} {version}" not in text:
        problems.append(f"{path}: the footer does not name {PACKAGE} {version}")
    if "/fr/" in str(path) and ("\u00e9" not in text or "\u00c3" in text or "\ufffd" in text):
        problems.append(f"{path}: the French text does not come out as UTF-8")
    return problems


def see_also_problems(path, program, names):
    """A page's SEE ALSO (VOIR AUSSI in French) names every other program."""
    source = gzip.decompress(path.read_bytes()).decode("utf-8")
    section = re.search(r'^\.SH "?(?:SEE ALSO|VOIR AUSSI)"?\n(.*?)(?=^\.SH|\Z)', source, re.M | re.S)
    named = set(re.findall(r"^\.BR (\S+) \(1\)", section.group(1), re.M)) if section else set()
    missing = sorted(set(names) - {program} - named)
    return [f"{path}: SEE ALSO does not name {missing}"] if missing else []


def description_problems(deb, names):
    """The package's description names every program."""
    fields = subprocess.run(["dpkg-deb", "-f", str(deb), "Description"], check=True, capture_output=True, text=True)
    missing = [name for name in names if not re.search(rf"\b{re.escape(name)}\b", fields.stdout)]
    return [f"package description: does not name {missing}"] if missing else []


def doc_problems(root):
    """The copyright file holds the license's terms; the changelog is gzip -9n."""
    docs = root / f"share/doc/{PACKAGE}"
    license_text = (SOURCE / "LICENSE").read_text()
    copyright = (docs / "copyright").read_text()
    unfolded = "\n".join("" if line == " ." else line[1:] for line in copyright.splitlines() if line.startswith(" "))
    problems = []
    if not copyright.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"):
        problems.append("copyright: not in the machine-readable format")
    for paragraph in license_text.split("\n\n")[2:]:
        if paragraph.strip() not in unfolded:
            problems.append(f"copyright: lacks the license's paragraph {paragraph[:40]!r}...")
    if gzip.decompress((docs / "changelog.gz").read_bytes()) != (SOURCE / "packaging/changelog").read_bytes():
        problems.append("changelog.gz: is not packaging/changelog")
    return problems


def check_linux(build):
    names = programs(build)
    expected = [f for program in names for f in linux_files(program)] + DOCS
    problems = []
    with tempfile.TemporaryDirectory(prefix="install-") as name:
        prefix = Path(name) / "prefix"
        subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True,
                       stdout=subprocess.DEVNULL)
        problems += compare("install tree", expected, files_under(prefix))
        for program in names:
            for page in (ENGLISH_PAGE, FRENCH_PAGE):
                if (prefix / page.format(program)).exists():
                    problems += page_problems(prefix / page.format(program), version(build))
                    problems += see_also_problems(prefix / page.format(program), program, names)
        problems += doc_problems(prefix)

        packages = Path(name) / "packages"
        subprocess.run(["cpack", "-G", "DEB", "-B", str(packages)], cwd=build, check=True,
                       stdout=subprocess.DEVNULL)
        debs = list(packages.glob("*.deb"))
        problems += description_problems(debs[0], names)
        unpacked = Path(name) / "unpacked"
        subprocess.run(["dpkg-deb", "-x", str(debs[0]), str(unpacked)], check=True)
        problems += compare("package", expected, files_under(unpacked / "usr"))
        problems += compare("package outside usr", [], [f for f in files_under(unpacked) if not f.startswith("usr/")])
        shutil.rmtree(packages / "_CPack_Packages", ignore_errors=True)
    return problems


def check_zip(zip_path, build):
    top = f"{PACKAGE}-{version(build)}-win32/"
    expected = [top + f for program in programs(build) for f in windows_files(program)]
    expected += [top + f for f in WINDOWS_DOCS]
    problems = []
    if zip_path.name != top[:-1] + ".zip":
        problems.append(f"zip: named {zip_path.name}, expected {top[:-1]}.zip")
    with zipfile.ZipFile(zip_path) as archive:
        problems += compare("zip", expected, [n for n in archive.namelist() if not n.endswith("/")])
        for doc in WINDOWS_DOCS:
            if top + doc in archive.namelist():
                source = (SOURCE / doc).read_bytes()
                if archive.read(top + doc) != source.replace(b"\n", b"\r\n"):
                    problems.append(f"zip: {doc} is not the source's with CRLF line breaks")
        for program in programs(build):
            for page in (ENGLISH_TEXT, FRENCH_TEXT):
                if top + page.format(program) in archive.namelist():
                    problems += text_page_problems(page.format(program), archive.read(top + page.format(program)), program)
    return problems


def text_page_problems(name, data, program):
    """A manual page in the zip is plain UTF-8 text for Notepad: CRLF line
    breaks, no overstrike or terminal escape, the page's own title; the
    French one with its accents."""
    problems = []
    text = data.decode("utf-8", errors="replace")
    if "\ufffd" in text or "\b" in text or "\x1b" in text:
        problems.append(f"zip: {name} is not plain UTF-8 text")
    if data.replace(b"\r\n", b"").count(b"\n") or not data.endswith(b"\r\n"):
        problems.append(f"zip: {name} does not have CRLF line breaks")
    if not text.startswith(program.upper() + "(1)"):
        problems.append(f"zip: {name} does not begin with its title {program.upper()}(1)")
    if "/fr/" in name and "\u00e9" not in text:
        problems.append(f"zip: {name} holds no French accent")
    return problems


def main():
    args = sys.argv[1:]
    if args[:1] == ["--zip"]:
        problems = check_zip(Path(args[1]).resolve(), Path(args[2]).resolve())
    else:
        problems = check_linux(Path(args[0]).resolve())
    for problem in problems:
        print(problem)
    print("FAIL" if problems else "ok")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
