#!/usr/bin/env python3
"""Installs the build into a fresh prefix and packs it as a Debian package;
checks that both hold exactly the programs and the manual pages, and that
the pages render without a warning.

  test_install.py BUILD_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

FILES = ["bin/animdef", "bin/animpreview", "bin/framelist", "share/man/man1/animdef.1", "share/man/man1/framelist.1"]


def files_under(folder):
    return sorted(str(p.relative_to(folder)) for p in Path(folder).rglob("*") if not p.is_dir())


def main():
    build = Path(sys.argv[1]).resolve()
    problems = []
    with tempfile.TemporaryDirectory(prefix="install-") as name:
        prefix = Path(name) / "prefix"
        subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True,
                       stdout=subprocess.DEVNULL)
        if files_under(prefix) != sorted(FILES):
            problems.append(f"install tree: expected {FILES}, got {files_under(prefix)}")
        for page in ("animdef.1", "framelist.1"):
            rendered = subprocess.run(["man", "--warnings", "-l", str(prefix / "share/man/man1" / page)],
                                      capture_output=True, env={**os.environ, "MANWIDTH": "80", "LC_ALL": "C.UTF-8"})
            if rendered.returncode != 0 or rendered.stderr:
                problems.append(f"{page} renders with warnings: {rendered.stderr.decode(errors='replace')}")

        packages = Path(name) / "packages"
        subprocess.run(["cpack", "-G", "DEB", "-B", str(packages)], cwd=build, check=True,
                       stdout=subprocess.DEVNULL)
        debs = list(packages.glob("*.deb"))
        unpacked = Path(name) / "unpacked"
        subprocess.run(["dpkg-deb", "-x", str(debs[0]), str(unpacked)], check=True)
        if files_under(unpacked / "usr") != sorted(FILES):
            problems.append(f"package: expected {FILES} under usr, got {files_under(unpacked)}")
        shutil.rmtree(packages / "_CPack_Packages", ignore_errors=True)
    for problem in problems:
        print(problem)
    print("FAIL" if problems else "ok")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
