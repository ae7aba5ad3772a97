#!/usr/bin/env python3
"""Runs the end-to-end cases of each tool's table, TOOL_cases.py: animdef,
framelist, animcheck and animpreview.

  run_cases.py --list
  run_cases.py [--animdef PATH] [--framelist PATH] [--animcheck PATH] [--animpreview PATH]
               [--windows --wine PATH] [--folder-prefix PATH] [CASE ...]

A CASE is "TOOL/NAME", such as "animdef/NAME"; without one, every case runs
(each needs its tool's program).
With --windows the programs are Windows executables run under the given
wine, the expected bytes are the Windows form of the cases' own, and the
cases marked posix_only are left out.
With --folder-prefix each case's files lie, and its program runs, in that
folder under the case's temporary folder; a case whose arguments name its
files runs a second time with those arguments as absolute paths, the
absolute folder taken out of what the program prints.
"""

import argparse
import contextlib
import os
import pwd
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import animcheck_cases  # noqa: E402
import animdef_cases  # noqa: E402
import animpreview_cases  # noqa: E402
import framelist_cases  # noqa: E402
from case_format import DIRECTORY, FIFO, Help, hard_link, symlink  # noqa: E402

# The command that runs each program given on the command line, by name.
PROGRAMS = {}
# Each tool's table of cases.
TABLES = {"animdef": animdef_cases, "framelist": framelist_cases, "animcheck": animcheck_cases,
          "animpreview": animpreview_cases}
# What the Windows command interpreter's "pause" prints when its input is not a console.
WINDOWS_PAUSE_PROMPT = b"Press any key to continue... "
TIMEOUT_SECONDS = 60
# Where each case's files lie under its temporary folder, and whether the
# arguments that name them are given as absolute paths.
LAYOUT = {"prefix": None, "absolute": False}


def all_cases():
    cases = {}
    for tool, module in TABLES.items():
        for case in module.CASES:
            key = tool + "/" + case["name"]
            assert key not in cases, "two cases named " + key
            cases[key] = (tool, case)
    return cases


def windows_form(data):
    return data.replace(b"\n", b"\r\n")


def pieces_of(content):
    """The (bytes, times) pieces of a long_file or a fed_fifo."""
    return [piece if isinstance(piece, tuple) else (piece, 1) for piece in content[1]]


def write_long_file(path, content):
    with open(path, "wb") as file:
        for data, times in pieces_of(content):
            if data.count(0) == len(data):
                file.seek(len(data) * times, os.SEEK_CUR)
            else:
                for _ in range(times):
                    file.write(data)
        file.truncate()


def matches_long_file(path, content):
    """Whether the file at `path` holds exactly the pieces of `content`."""
    with open(path, "rb") as file:
        for data, times in pieces_of(content):
            for _ in range(times):
                if file.read(len(data)) != data:
                    return False
        return file.read(1) == b""


def write_tree(folder, files, modes):
    for name, content in files.items():
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        if content == DIRECTORY:
            path.mkdir(exist_ok=True)
        elif isinstance(content, tuple) and content[0] == "long_file":
            write_long_file(path, content)
        elif content == FIFO or (isinstance(content, tuple) and content[0] == "fed_fifo"):
            os.mkfifo(path)
        elif isinstance(content, tuple) and content[0] == "symlink":
            path.symlink_to(content[1])
        elif isinstance(content, tuple):
            os.link(folder / content[1], path)
        else:
            path.write_bytes(content)
    for name, mode in modes.items():
        os.chmod(folder / name, mode)


def read_tree(folder, expected=None):
    """Every file under `folder` by its relative name; a second name of a file
    (a hard link) shows as hard_link(the first name, in order), a FIFO as
    FIFO, and a file that `expected` gives as a long_file as that long_file
    when it holds its pieces."""
    expected = expected or {}
    tree = {}
    first_names = {}
    for path in sorted(folder.rglob("*")):
        name = path.relative_to(folder).as_posix()
        status = path.lstat()
        if stat.S_ISLNK(status.st_mode):
            tree[name] = symlink(os.readlink(path))
        elif stat.S_ISDIR(status.st_mode):
            tree[name] = DIRECTORY
        elif stat.S_ISFIFO(status.st_mode):
            tree[name] = FIFO
        elif status.st_nlink > 1 and (status.st_dev, status.st_ino) in first_names:
            tree[name] = hard_link(first_names[status.st_dev, status.st_ino])
        else:
            first_names[status.st_dev, status.st_ino] = name
            long = expected.get(name)
            if isinstance(long, tuple) and long[0] == "long_file":
                tree[name] = long if matches_long_file(path, long) else f"not the long file given ({status.st_size} bytes)"
            else:
                tree[name] = path.read_bytes()
    return tree


def describe_difference(what, expected, actual):
    if isinstance(expected, Help):
        return expected.differences(what, actual)
    if expected == actual:
        return []
    if isinstance(expected, bytes) and isinstance(actual, bytes):
        at = next((i for i, (a, b) in enumerate(zip(expected, actual)) if a != b), min(len(expected), len(actual)))
        return [f"{what} differs at byte {at} (expected {len(expected)} bytes, got {len(actual)}):",
                f"  expected ...{expected[max(0, at - 40):at + 40]!r}",
                f"  actual   ...{actual[max(0, at - 40):at + 40]!r}"]
    return [f"{what}: expected {expected!r:.300}, got {actual!r:.300}"]


def set_limits(case, windows):
    """What the child runs before the program: the case's file size limit
    and memory limit (RLIMIT_AS, in bytes)."""
    def set_limit():
        if "file_size_limit" in case:
            limit = case["file_size_limit"]
            # A Windows program has no SIGXFSZ to ignore: wine, which gets it,
            # ignores it here so that the program sees a failed write, as on a full disk.
            if windows:
                signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        if "memory_limit" in case:
            resource.setrlimit(resource.RLIMIT_AS, (case["memory_limit"], case["memory_limit"]))
    return set_limit


def built_with_address_sanitizer(program):
    """Whether the program (its last word: wine may come first) holds
    AddressSanitizer's runtime, which reserves terabytes of address space."""
    return b"__asan_init" in Path(program[-1]).read_bytes()


@contextlib.contextmanager
def fifos_fed(folder, files):
    """Feeds each fed_fifo of `files` from a thread of its own while the
    program runs; a FIFO the program left unopened or unread is let go."""
    def feed(path, content):
        try:
            with open(path, "wb") as fifo:
                for data, times in pieces_of(content):
                    for _ in range(times):
                        fifo.write(data)
        except BrokenPipeError:
            pass
    feeders = []
    for name, content in files.items():
        if isinstance(content, tuple) and content[0] == "fed_fifo":
            feeder = threading.Thread(target=feed, args=(folder / name, content), daemon=True)
            feeder.start()
            feeders.append((folder / name, feeder))
    try:
        yield
    finally:
        for path, feeder in feeders:
            while feeder.is_alive():
                # A reader that opens and closes at once: the feeder's open
                # returns, and its next write fails.
                try:
                    os.close(os.open(path, os.O_RDONLY | os.O_NONBLOCK))
                except OSError:
                    pass
                feeder.join(0.05)


def switches_user(case):
    """Whether the case's program runs as its `user`: only root may switch."""
    return "user" in case and os.geteuid() == 0


def modes_for_the_runner(case, modes):
    """The modes as the case gives them, for a case that runs as its `user`
    (who is not the files' owner); for one that runs as the files' owner
    instead, the owner gets what the modes give other users, so that the
    same permissions apply to the program."""
    if "user" not in case or switches_user(case):
        return modes
    return {name: mode & ~0o700 | (mode & 0o7) << 6 for name, mode in modes.items()}


@contextlib.contextmanager
def program_for(case, program):
    """The program as the case's user can run it: as root, a copy in a folder
    that every user may enter (the build may lie in a folder that only its
    owner may enter), removed afterwards; otherwise the program itself."""
    if not switches_user(case):
        yield program
        return
    with tempfile.TemporaryDirectory(prefix="program-") as name:
        os.chmod(name, 0o755)
        copy = Path(name) / Path(program[-1]).name
        shutil.copyfile(program[-1], copy)
        os.chmod(copy, 0o755)
        yield program[:-1] + [str(copy)]


@contextlib.contextmanager
def case_folder(prefix):
    """A fresh temporary folder for a case, or the folder of the layout's
    prefix made in it; removed afterwards."""
    with tempfile.TemporaryDirectory(prefix=prefix) as name:
        folder = Path(name).resolve()
        if LAYOUT["prefix"]:
            folder = folder / LAYOUT["prefix"]
            folder.mkdir(parents=True)
        yield folder


def absolute_form(folder, windows):
    """The absolute form of `folder` as the programs read it, with its final
    separator: on Windows the drive that wine gives to the root."""
    return "Z:" + str(folder).replace("/", "\\") + "\\" if windows else str(folder) + "/"


def names_a_file(arg, given):
    """Whether the argument `arg` names a file or a folder of the case's, or one inside them."""
    first = arg.replace("\\", "/").split("/")[0]
    return not arg.startswith("-") and any(name.split("/")[0] == first for name in given)


def as_laid_out(args, folder, case, windows):
    """The arguments as the layout gives them: those that name the case's
    files absolute when it asks so."""
    if not LAYOUT["absolute"]:
        return args
    return [absolute_form(folder, windows) + arg if names_a_file(arg, case.get("given", {})) else arg for arg in args]


def without_folder(output, folder, windows):
    """`output` with the absolute form of `folder` taken out, written plainly
    or as a property of a GitHub workflow command writes it (":" as "%3A"),
    in the layout with absolute paths."""
    if not LAYOUT["absolute"]:
        return output
    plain = absolute_form(folder, windows).encode()
    return output.replace(plain, b"").replace(plain.replace(b":", b"%3A"), b"")


def run_program(program, args, folder, stdin, case, windows):
    """Runs the program with `args` in `folder` as the case says (user, umask,
    file size limit, a reader of standard output or of standard error that
    closes its end early, standard output sent to a device); the signals are
    left at their default, as a shell leaves them. Returns the exit status,
    the standard output and the standard error that the readers took."""
    with program_for(case, program) as program, fifos_fed(folder, case.get("given", {})):
        status, stdout, stderr = run_prepared_program(program + as_laid_out(args, folder, case, windows), folder,
                                                      stdin, case, windows)
        return status, without_folder(stdout, folder, windows), without_folder(stderr, folder, windows)


def wine_locale(case, windows):
    """The locale that wine needs to read the case's names, its folder's
    and its arguments', in the codeset they are written in: C.UTF-8 when
    one of them goes beyond ASCII; none otherwise."""
    names = [LAYOUT["prefix"] or "", *case.get("args", []), *case.get("given", {})]
    return "C.UTF-8" if windows and not all(name.isascii() for name in names) else None


def environment_for(case, windows):
    """The runner's environment, its locale pinned to C, then the case's
    `env`, where None removes a variable; where wine needs a locale to read
    the names (wine_locale), LC_ALL is that locale over the case's (Windows
    programs read no locale variable)."""
    environment = {**os.environ, "LC_ALL": "C", **case.get("env", {})}
    if wine_locale(case, windows):
        environment["LC_ALL"] = wine_locale(case, windows)
    return {name: value for name, value in environment.items() if value is not None}


def run_prepared_program(program, folder, stdin, case, windows):
    options = {"cwd": folder, "env": environment_for(case, windows), "umask": case.get("umask", -1)}
    if switches_user(case):
        account = pwd.getpwnam(case["user"])
        options.update(user=account.pw_uid, group=account.pw_gid, extra_groups=[])
    if "file_size_limit" in case or "memory_limit" in case:
        options["preexec_fn"] = set_limits(case, windows)
    limits = {"stdout": case.get("stdout_read_limit"), "stderr": case.get("stderr_read_limit")}
    device = case.get("stdout_device")
    if device is None and limits == {"stdout": None, "stderr": None}:
        given = {"stdin": subprocess.DEVNULL} if stdin is None else {"input": stdin}
        result = subprocess.run(program, capture_output=True, timeout=TIMEOUT_SECONDS, **given, **options)
        return result.returncode, result.stdout, result.stderr
    limited = [name for name, limit in limits.items() if limit is not None]
    assert len(limited) <= 1 and not (device and limits["stdout"] is not None), "one limited reader at a time"
    with contextlib.ExitStack() as stack:
        given = stack.enter_context(tempfile.TemporaryFile())
        given.write(stdin or b"")
        given.seek(0)
        streams = {name: stack.enter_context(tempfile.TemporaryFile()) for name in limits}
        if device:
            streams["stdout"] = stack.enter_context(open(device, "wb"))
        pipe = None
        if limited:
            reader, writer = os.pipe()
            if limits[limited[0]] == 0:
                os.close(reader)
            else:
                pipe = stack.enter_context(open(reader, "rb", buffering=0))
            streams[limited[0]] = writer
        with subprocess.Popen(program, stdin=given, stdout=streams["stdout"], stderr=streams["stderr"],
                              **options) as process:
            taken = b""
            if limited:
                os.close(writer)
                limit = limits[limited[0]]
                while pipe and len(taken) < limit and (chunk := pipe.read(limit - len(taken))):
                    taken += chunk
                if pipe:
                    pipe.close()
            process.wait(timeout=TIMEOUT_SECONDS)
        outputs = {}
        for name, stream in streams.items():
            if name in limited:
                outputs[name] = taken
            elif name == "stdout" and device:
                outputs[name] = b""
            else:
                stream.seek(0)
                outputs[name] = stream.read()
        return process.returncode, outputs["stdout"], outputs["stderr"]


def check_run(windows, expected_stdout, returncode, stdout, stderr, expected_stderr=b"", status=0, stderr_on_windows=False):
    """What differs of a run's exit status, standard output and standard error
    from the expected ones; on Windows standard error is compared only with
    `stderr_on_windows`, as each tool's table tells."""
    problems = describe_difference("exit status", status, returncode)
    problems += describe_difference("standard output", expected_stdout, stdout)
    if not windows or stderr_on_windows:
        problems += describe_difference("standard error", expected_stderr, stderr)
    return problems


def as_left(files):
    """The files as a run leaves them when it changes none: a fed FIFO shows as FIFO."""
    return {name: FIFO if isinstance(content, tuple) and content[0] == "fed_fifo" else content
            for name, content in files.items()}


def expected_files(case, windows):
    """The folder's files after the run: as given, or as the program wrote them."""
    given = case["given"]
    files = {}
    for name, content in case.get("after", {name: ... for name in given}).items():
        if content is ...:
            content = as_left(given)[name]
        elif windows and isinstance(content, bytes):
            content = windows_form(content)
        files[name] = content
    return files


def windows_paths(stdout, stderr, args):
    """The Windows form of a run with `args`: each argument's "/" a
    "\\", in the arguments and where the outputs name them, and CRLF line
    breaks on standard error (standard output's are the caller's)."""
    for arg in args:
        if "/" in arg:
            stdout = stdout.replace(arg.encode(), arg.replace("/", "\\").encode())
            stderr = stderr.replace(arg.encode(), arg.replace("/", "\\").encode())
    return stdout, windows_form(stderr), [arg.replace("/", "\\") for arg in args]


def run_animdef(case, program, windows):
    given = case["given"]
    after = expected_files(case, windows)
    stdout, stderr, args = case["stdout"], case.get("stderr", b""), case.get("args", [])
    if windows:
        stdout = windows_form(case.get("stdout_on_windows", stdout))
        # The dialogue's message is followed by the pause; the modern mode, with arguments, never waits.
        if stdout and not args:
            stdout += WINDOWS_PAUSE_PROMPT
        stdout, stderr, args = windows_paths(stdout, stderr, args)
    if "stdout_read_limit" in case:
        stdout = stdout[:case["stdout_read_limit"]]
    with case_folder("animdef-case-") as folder:
        write_tree(folder, given, modes_for_the_runner(case, case.get("modes", {})))
        problems = check_run(windows, stdout, *run_program(program, args, folder, None, case, windows),
                             stderr, case.get("status", 0), bool(args))
        actual = read_tree(folder, after)
        problems += describe_difference("files", sorted(after), sorted(actual))
        for file in sorted(set(after) & set(actual)):
            problems += describe_difference(file, after[file], actual[file])
        for file, mode in modes_for_the_runner(case, case.get("modes_after", {})).items():
            problems += describe_difference("mode of " + file, oct(mode), oct(stat.S_IMODE(os.stat(folder / file).st_mode)))
        return problems


def run_framelist(case, program, windows):
    stdout = windows_form(case["stdout"]) if windows else case["stdout"]
    if "stdout_read_limit" in case:
        stdout = stdout[:case["stdout_read_limit"]]
    given = case.get("given", {})
    with case_folder("framelist-case-") as folder:
        write_tree(folder, given, {})
        status, actual_stdout, actual_stderr = run_program(program, case.get("args", []), folder,
                                                           case.get("stdin"), case, windows)
        problems = check_run(windows, stdout, status, actual_stdout, actual_stderr,
                             case.get("stderr", b""), case.get("status", 0))
        # The folders that hold the given files need not be given.
        left = {name: content for name, content in read_tree(folder, given).items()
                if name in given or content != DIRECTORY}
        problems += describe_difference("files", as_left(given), left)
        if "compiled" in case:
            problems += check_list_written(case["compiled"], folder, actual_stdout, windows)
        return problems


def check_list_written(definition, folder, source_list, windows):
    """Whether the source list that framelist wrote, as DefI.txt in `folder`
    beside the frame files, is clean to animcheck and compiled by animdef
    into `definition`."""
    (folder / "DefI.txt").write_bytes(source_list)
    problems = []
    for tool in ("animcheck", "animdef"):
        if not PROGRAMS.get(tool):
            return problems + [f"--{tool} is needed to check the list written"]
        status, stdout, _ = run_program(PROGRAMS[tool], [], folder, None, {}, windows)
        problems += describe_difference(f"{tool}'s exit status on the list", 0, status)
        problems += describe_difference(f"{tool}'s output on the list", b"", stdout)
    written = (folder / "Def.txt").read_bytes() if (folder / "Def.txt").exists() else None
    problems += describe_difference("Def.txt", windows_form(definition) if windows else definition, written)
    return problems


def run_animcheck(case, program, windows):
    args, stdout, stderr = case.get("args", []), case["stdout"], case.get("stderr", b"")
    given = {**case["given"], **case.get("given_on_windows", {})} if windows else dict(case["given"])
    if windows:
        for name in case.get("text_files", []):
            given[name] = windows_form(given[name])
        stdout, stderr, args = windows_paths(windows_form(stdout), stderr, args)
    # What --fix leaves: the list's bytes as given but for the fixes, in the given line breaks.
    after = {name: as_left(given)[name] if content is ...
             else windows_form(content) if windows and name in case.get("text_files", []) else content
             for name, content in case.get("after", {name: ... for name in given}).items()}
    with case_folder("animcheck-case-") as folder:
        write_tree(folder, given, modes_for_the_runner(case, case.get("modes", {})))
        problems = check_run(windows, stdout, *run_program(program, args, folder, None, case, windows),
                             stderr, case["status"], True)
        problems += describe_difference("files", after, read_tree(folder, given))
        return problems


def run_animpreview(case, program, windows):
    given = {**case["given"], **case.get("given_on_windows", {})} if windows else case["given"]
    stdout, stderr = case.get("stdout", b""), case.get("stderr", b"")
    if windows:
        stdout, stderr = windows_form(stdout), windows_form(stderr)
    with case_folder("animpreview-case-") as folder:
        write_tree(folder, given, {})
        before = read_tree(folder, given)
        status, actual_stdout, actual_stderr = run_program(program, case.get("args", []), folder,
                                                           case.get("stdin"), case, windows)
        after = read_tree(folder, given)
    problems = check_run(windows, stdout, status, actual_stdout, actual_stderr, stderr, case["status"], True)
    page = case["page"]
    if page is not None:
        content = after.pop(page, None)
        before.pop(page, None)
        if isinstance(content, bytes):
            problems += check_page(case, without_folder(content.replace(b"\r\n", b"\n"), folder, windows))
        else:
            problems.append(f"no page {page}")
    problems += describe_difference("the other files", sorted(before.items()), sorted(after.items()))
    return problems


def check_page(case, content):
    """What the page `content` lacks of the case's `page_holds`, holds of its
    `page_lacks`, or exceeds of its `page_size_at_most`."""
    problems = [f"the page lacks {text!r}" for text in case.get("page_holds", []) if text not in content]
    problems += [f"the page holds {text!r}" for text in case.get("page_lacks", []) if text in content]
    if len(content) > case.get("page_size_at_most", len(content)):
        problems.append(f"the page's size: {len(content)} bytes, more than {case['page_size_at_most']}")
    return problems


# How each tool's cases are run.
RUNNERS = {"animdef": run_animdef, "framelist": run_framelist, "animcheck": run_animcheck,
           "animpreview": run_animpreview}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true", help="print the cases' names and stop")
    for tool in TABLES:
        parser.add_argument("--" + tool, help=f"the {tool} program to run")
    parser.add_argument("--windows", action="store_true", help="the programs are Windows executables")
    parser.add_argument("--wine", help="the wine loader that runs them")
    parser.add_argument("--folder-prefix", help="the folder, under each case's own, that holds its files")
    parser.add_argument("cases", nargs="*", help="the cases to run (default: all)")
    options = parser.parse_args()

    cases = all_cases()
    if options.list:
        print("\n".join(cases))
        return 0
    unknown = [key for key in options.cases if key not in cases]
    if unknown:
        parser.error("no such case: " + ", ".join(unknown))

    launcher = [options.wine] if options.wine else []
    programs = {tool: getattr(options, tool) for tool in TABLES}
    PROGRAMS.update({tool: launcher + [str(Path(path).resolve())] for tool, path in programs.items() if path})
    LAYOUT["prefix"] = options.folder_prefix
    failures = runs = 0
    chosen = [key for key in options.cases or cases if not (options.windows and cases[key][1].get("posix_only"))]
    for key in chosen:
        tool, case = cases[key]
        if not programs[tool]:
            parser.error(f"--{tool} is needed for {key}")
        program = launcher + [str(Path(programs[tool]).resolve())]
        if "memory_limit" in case and built_with_address_sanitizer(program):
            print("skip " + key + " (a memory limit, and a program built with AddressSanitizer)")
            continue
        if "memory_limit" in case and wine_locale(case, options.windows):
            print("skip " + key + " (a memory limit, under which wine does not start in a UTF-8 locale)")
            continue
        # framelist makes frame names of its arguments; a case run as another user has only its own folder.
        named = tool != "framelist" and "user" not in case and any(
            names_a_file(arg, case.get("given", {})) for arg in case.get("args", []))
        for absolute in [False, True] if options.folder_prefix and named else [False]:
            LAYOUT["absolute"] = absolute
            problems = RUNNERS[tool](case, program, options.windows)
            print(("FAIL " if problems else "ok   ") + key + (" (absolute paths)" if absolute else ""))
            for line in problems:
                print("     " + line)
            failures += bool(problems)
            runs += 1
    print(f"{runs - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
