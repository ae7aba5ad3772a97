#!/usr/bin/env python3
"""Runs the end-to-end cases of preview_cases.py on animpreview.

  run_preview_cases.py --list
  run_preview_cases.py --animpreview PATH --project-version X.Y.Z [--windows --wine PATH] [CASE ...]

Without a CASE every case runs (with --windows, every case marked for Windows,
expecting CRLF line breaks on standard output and standard error).
"""

import argparse
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
import preview_cases  # noqa: E402
from run_cases import (built_with_address_sanitizer, describe_difference, read_tree, run_program,  # noqa: E402
                       windows_form, write_tree)


def run_case(case, program, version, windows):
    with tempfile.TemporaryDirectory(prefix="animpreview-case-") as name:
        folder = Path(name)
        given = {**case["given"], **case.get("windows_given", {})} if windows else case["given"]
        write_tree(folder, given, {})
        before = read_tree(folder, given)
        status, actual_stdout, actual_stderr = run_program(program, case.get("args", []), folder,
                                                           case.get("stdin"), case, windows)
        after = read_tree(folder, given)
    problems = describe_difference("exit status", case["status"], status)
    stderr = case.get("stderr", b"")
    stdout = case.get("stdout", b"").replace(b"@PROJECT_VERSION@", version.encode())
    if windows:
        stderr, stdout = windows_form(stderr), windows_form(stdout)
    problems += describe_difference("standard error", stderr, actual_stderr)
    if "stdout_starts" in case:
        start = windows_form(case["stdout_starts"]) if windows else case["stdout_starts"]
        problems += describe_difference("start of standard output", start, actual_stdout[:len(start)])
    else:
        problems += describe_difference("standard output", stdout, actual_stdout)
    page = case["page"]
    if page is not None:
        content = after.pop(page, None)
        if not isinstance(content, bytes):
            problems.append(f"no page {page}")
        else:
            before.pop(page, None)
            content = content.replace(b"\r\n", b"\n")
            for text in case.get("page_holds", []):
                if text.replace(b"@PROJECT_VERSION@", version.encode()) not in content:
                    problems.append(f"the page lacks {text!r}")
            for text in case.get("page_lacks", []):
                if text in content:
                    problems.append(f"the page holds {text!r}")
            if len(content) > case.get("page_size_at_most", len(content)):
                problems.append(f"the page's size: {len(content)} bytes, more than {case['page_size_at_most']}")
    problems += describe_difference("the other files", sorted(before.items()), sorted(after.items()))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true", help="print the cases' names and stop")
    parser.add_argument("--animpreview", help="the program to run")
    parser.add_argument("--project-version", default="", help="the version --version must print")
    parser.add_argument("--windows", action="store_true", help="the program is a Windows executable")
    parser.add_argument("--wine", help="the wine loader that runs it")
    parser.add_argument("cases", nargs="*", help="the cases to run (default: all)")
    options = parser.parse_args()

    cases = {case["name"]: case for case in preview_cases.CASES}
    assert len(cases) == len(preview_cases.CASES), "two cases of one name"
    if options.list:
        print("\n".join(cases))
        return 0
    unknown = [name for name in options.cases if name not in cases]
    if unknown:
        parser.error("no such case: " + ", ".join(unknown))
    if not options.animpreview:
        parser.error("--animpreview is needed")

    chosen = options.cases or [name for name, case in cases.items() if case.get("windows") or not options.windows]
    program = ([options.wine] if options.wine else []) + [str(Path(options.animpreview).resolve())]
    failures = 0
    for name in chosen:
        if "memory_limit" in cases[name] and built_with_address_sanitizer(program):
            print("skip animpreview/" + name + " (a memory limit, and a program built with AddressSanitizer)")
            continue
        problems = run_case(cases[name], program, options.project_version, options.windows)
        print(("FAIL " if problems else "ok   ") + "animpreview/" + name)
        for line in problems:
            print("     " + line)
        failures += bool(problems)
    print(f"{len(chosen) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
