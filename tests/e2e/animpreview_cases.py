"""End-to-end cases of animpreview.

Each case runs animpreview with `args` in a fresh empty folder that holds
`given`, as animdef's cases give files, and expects exactly `status`,
`stderr` and `stdout` (empty when absent). `page` is the path of the page
the run must write, or None when it must write nothing; either way no other
file changes. The page (read with LF line breaks) must hold each of the byte
strings in `page_holds`, none of those in `page_lacks`, and be no larger
than `page_size_at_most`. On Windows every line break written is CRLF, the
arguments are given as they stand, and the files of `given_on_windows`
replace or join those of `given` (a definition in the ANSI code page,
Windows-1252, for a name that `given` holds in UTF-8). Optional, as for
animdef's cases: `env`, `stdin` (the bytes on standard input),
`file_size_limit`, `stdout_read_limit` and `stderr_read_limit`,
`stdout_device` (standard output goes to that device, such as /dev/full),
`memory_limit` and `posix_only` (left out on Windows: symbolic links,
devices, reasons that Windows words otherwise, names in UTF-8).
"""

from case_format import DIRECTORY, VERSION, Help, hard_link, long_file, symlink, usage_error_of

USAGE = b"usage: animpreview [-o PAGE] [DEFINITION]\n"
HELP = Help(USAGE, [b"-o PAGE", b"--help", b"--version"])
# What a wrong command line prints on standard error.
usage_error = usage_error_of("animpreview", USAGE)


def cannot_write_standard_output(reason):
    return b"animpreview: cannot write standard output: " + reason + b"\n"


WALK = (b"SPRITES 3\n\nhero/w0.png\nhero/w1.png\nhero/w2.png\n\n"
        b"ANIM walk 0 2 0.100000\n")
WALK_FRAMES = {"hero/w0.png": b"png", "hero/w1.png": b"png", "hero/w2.png": b"png"}
# The start of a page that animpreview wrote, of any version: the mark within its first KiB.
OUR_PAGE_START = (b'<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
                  b'<meta name="generator" content="animpreview 0.9.0">\n')
# 2,000 animations, each over the same 1,000 frames: a page that repeated the
# frames per animation would hold two million of them.
OVERLAPPING = (b"SPRITES 1000\n\n" + b"".join(b"f%03d.png\n" % k for k in range(1000)) + b"\n"
               + b"".join(b"ANIM a%04d 0 999 0.100000\n" % k for k in range(2000)))
# The page's own style, script and markup: what a page holds besides the definition's names.
PAGE_ROOM = 49152

CASES = [
    # Every frame file found: the page beside the definition file, status 0.
    {"name": "page_beside_the_definition",
     "given": {"Def.txt": WALK, **WALK_FRAMES},
     "status": 0, "page": "Def.html",
     "page_holds": [b'<meta name="generator" content="animpreview ' + VERSION.encode() + b'">\n',
                    b'const frames = [\n"hero/w0.png",\n"hero/w1.png",\n"hero/w2.png",\n];\n',
                    b'const animations = [\n["walk",0,2,"0.100000"],\n];\n']},
    # A non-ASCII frame name is addressed in UTF-8, percent-encoded, whatever the
    # system's narrow encoding: on Windows the definition is in the ANSI code page.
    {"name": "non_ascii_name_addressed_in_utf8",
     "given": {"Def.txt": b"SPRITES 1\n\nh\xc3\xa9ros/marche_0.png\n\nANIM marche 0 0 0.100000\n",
               "h\u00e9ros/marche_0.png": b"png"},
     "given_on_windows": {"Def.txt": b"SPRITES 1\r\n\r\nh\xe9ros/marche_0.png\r\n\r\nANIM marche 0 0 0.100000\r\n"},
     "env": {"LC_ALL": "C.UTF-8"},   # under wine: Unix file names in UTF-8, the ANSI code page Windows-1252
     "status": 0, "page": "Def.html",
     "page_holds": [b'ros/marche_0.png","h%C3%A9ros/marche_0.png",1],\n']},
    # Its caption is UTF-8 text too: on Windows the name read in the ANSI code page.
    {"name": "non_ascii_name_shown_in_utf8",
     "given": {"Def.txt": b"SPRITES 1\n\nh\xc3\xa9ros/\xc5\x92uvre_0.png\n\nANIM oeuvre 0 0 0.100000\n",
               "h\u00e9ros/\u0152uvre_0.png": b"png"},
     "given_on_windows": {"Def.txt": b"SPRITES 1\r\n\r\nh\xe9ros/\x8cuvre_0.png\r\n\r\nANIM oeuvre 0 0 0.100000\r\n"},
     "env": {"LC_ALL": "C.UTF-8"},
     "status": 0, "page": "Def.html",
     "page_holds": [b'\n["h\xc3\xa9ros/\xc5\x92uvre_0.png","h%C3%A9ros/%C5%92uvre_0.png",1],\n']},
    {"name": "crlf_definition_read_alike",
     "given": {"Def.txt": WALK.replace(b"\n", b"\r\n"), **WALK_FRAMES},
     "status": 0, "page": "Def.html",
     "page_holds": [b'\n"hero/w2.png",\n']},
    {"name": "definition_named_on_the_command_line",
     "args": ["game/Anims.txt"],
     "given": {"game/Anims.txt": WALK, **{"game/" + k: v for k, v in WALK_FRAMES.items()}},
     "status": 0, "page": "game/Anims.html",
     "page_holds": [b'\n"hero/w1.png",\n', b"<title>game/Anims.txt - animation preview</title>"]},
    {"name": "existing_page_replaced_whole",
     "given": {"Def.txt": WALK, **WALK_FRAMES, "Def.html": OUR_PAGE_START + b"old page " * 10000},
     "status": 0, "page": "Def.html",
     "page_holds": [b"<!DOCTYPE html>\n", b'\n"hero/w0.png",\n'], "page_lacks": [b"old page", b"0.9.0"]},
    {"name": "page_of_ours_replaced_through_its_link", "posix_only": True,
     "given": {"Def.txt": WALK, **WALK_FRAMES, "Def.html": symlink("pages/Old.html"),
               "pages/Old.html": OUR_PAGE_START},
     "status": 0, "page": "pages/Old.html", "page_holds": [b'\n"hero/w0.png",\n']},

    # The page holds each frame once and each animation as its range, whatever the ranges.
    {"name": "overlapping_ranges_give_a_page_of_the_definition_size",
     "given": {"Def.txt": OVERLAPPING, **{"f%03d.png" % k: b"" for k in range(1000)}},
     "status": 0, "page": "Def.html",
     "page_size_at_most": len(OVERLAPPING) * 5 // 4 + PAGE_ROOM,
     "page_holds": [b'\n"f999.png",\n];\n', b'\n["a1999",0,999,"0.100000"],\n];\n']},

    # With -o the frame paths lead from the page's folder.
    {"name": "page_elsewhere_reaches_the_frames",
     "args": ["-o", "out/preview.html", "game/Def.txt"],
     "given": {"game/Def.txt": WALK, **{"game/" + k: v for k, v in WALK_FRAMES.items()}, "out": DIRECTORY},
     "status": 0, "page": "out/preview.html",
     "page_holds": [b'\n["hero/w0.png","../game/hero/w0.png",1],\n', b'\n["hero/w2.png","../game/hero/w2.png",1],\n']},
    {"name": "page_named_beyond_the_code_page",
     "args": ["-o", "aper\u00e7u/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8.html", "h\u00e9ros/Def.txt"],
     "given": {"h\u00e9ros/Def.txt": WALK, **{"h\u00e9ros/" + k: v for k, v in WALK_FRAMES.items()},
               "aper\u00e7u": DIRECTORY},
     "status": 0, "page": "aper\u00e7u/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8.html",
     "page_holds": [b'\n["hero/w0.png","../h%C3%A9ros/hero/w0.png",1],\n']},
    {"name": "page_in_a_parent_folder",
     "args": ["-o", "preview.html", "game/Def.txt"],
     "given": {"game/Def.txt": WALK, **{"game/" + k: v for k, v in WALK_FRAMES.items()}},
     "status": 0, "page": "preview.html",
     "page_holds": [b'\n["hero/w0.png","game/hero/w0.png",1],\n']},

    # Missing frame files: one warning each at the name's line, the page still written.
    {"name": "missing_frames_warned_with_their_lines",
     "given": {"Def.txt": WALK, "hero/w1.png": b"png", "hero/w2.png": DIRECTORY},
     "status": 1, "page": "Def.html",
     "stderr": b"Def.txt:3:1: warning: frame file \"hero/w0.png\" does not exist\n"
               b"Def.txt:5:1: warning: frame file \"hero/w2.png\" is a folder, not a file\n",
     "page_holds": [b'\n["hero/w0.png","hero/w0.png",0],\n"hero/w1.png",\n["hero/w2.png","hero/w2.png",0],\n']},

    # Each frame file is looked up where the page loads it from.
    {"name": "frame_in_a_folder_that_looks_like_a_scheme", "posix_only": True,
     "given": {"Def.txt": b"SPRITES 2\n\nc:/x.png\nhttp:x.png\n\nANIM a 0 1 1.000000\n",
               "c:/x.png": b"png", "http:x.png": b"png"},
     "status": 0, "page": "Def.html",
     "page_holds": [b'\n["c:/x.png","./c:/x.png",1],\n["http:x.png","./http:x.png",1],\n']},
    # link/.. is, for the browser, the folder that holds the link, not the one above real/sub.
    {"name": "frame_above_a_linked_folder_looked_up_as_the_browser_does",
     "args": ["link/Def.txt"],
     "given": {"real/sub/Def.txt": b"SPRITES 1\n\n../x.png\n\nANIM a 0 0 1.000000\n", "real/x.png": b"png",
               "link": symlink("real/sub")},
     "status": 1, "page": "real/sub/Def.html",
     "stderr": b"link/Def.txt:3:1: warning: frame file \"../x.png\" does not exist\n",
     "page_holds": [b'\n["../x.png","../x.png",0],\n']},
    {"name": "frame_beside_a_linked_folder_found_as_the_browser_finds_it",
     "args": ["link/Def.txt"],
     "given": {"real/sub/Def.txt": b"SPRITES 1\n\n../x.png\n\nANIM a 0 0 1.000000\n", "x.png": b"png",
               "link": symlink("real/sub")},
     "status": 0, "page": "real/sub/Def.html",
     "page_holds": [b'const frames = [\n"../x.png",\n];\n']},
    {"name": "every_use_of_a_missing_frame_warned",
     "given": {"Def.txt": b"SPRITES 3\n\nx\xe9.png\nok.png\nx\xe9.png\n\nANIM a 0 2 1.000000\n", "ok.png": b"png"},
     "status": 1, "page": "Def.html",
     "stderr": b"Def.txt:3:1: warning: frame file \"x\\xe9.png\" does not exist\n"
               b"Def.txt:5:1: warning: frame file \"x\\xe9.png\" does not exist\n"},

    # A definition file that does not follow the format: the error, status 2, no page.
    {"name": "count_not_matching_the_names",
     "given": {"Def.txt": b"SPRITES 4\n\na\nb\n\nANIM w 0 1 0.100000\n", "Def.html": b"old"},
     "status": 2, "page": None,
     "stderr": b"Def.txt:1:9: error: the count \"4\" does not match the 2 frame names\n"},
    {"name": "range_outside_the_names",
     "given": {"Def.txt": b"SPRITES 2\r\n\r\na\r\nb\r\n\r\nANIM w 0 1 0.100000\r\nANIM j 1 2 0.250000\r\n"},
     "status": 2, "page": None,
     "stderr": b"Def.txt:7:8: error: range 1 to 2 of \"j\" is outside the 2 frames\n"},
    {"name": "malformed_anim_line",
     "given": {"Def.txt": b"SPRITES 1\n\na\n\nANIM w 0 x 0.1\n"},
     "status": 2, "page": None,
     "stderr": b"Def.txt:5:10: error: \"x\" is no frame index\n"},
    {"name": "source_list_given_instead",
     "args": ["DefI.txt"],
     "given": {"DefI.txt": b"#walk 0.1\nw0.png\n"},
     "status": 2, "page": None,
     "stderr": b"DefI.txt:1:1: error: expected \"SPRITES\" and the number of frames\n"},

    # Nothing can be read or written.
    {"name": "no_definition_file",
     "given": {},
     "status": 2, "page": None,
     "stderr": b"animpreview: cannot read \"Def.txt\": No such file or directory\n"},
    {"name": "definition_is_a_folder", "posix_only": True,
     "given": {"Def.txt": DIRECTORY},
     "status": 2, "page": None,
     "stderr": b"animpreview: cannot read \"Def.txt\": Is a directory\n"},
    {"name": "page_is_a_folder",
     "given": {"Def.txt": WALK, **WALK_FRAMES, "Def.html": DIRECTORY},
     "status": 2, "page": None,
     "stderr": b"animpreview: cannot write \"Def.html\": Is a directory\n"},
    {"name": "page_would_replace_the_definition",
     "args": ["-o", "./Def.txt"],
     "given": {"Def.txt": WALK, **WALK_FRAMES},
     "status": 2, "page": None,
     "stderr": b"animpreview: the page \"./Def.txt\" would replace the definition file\n"},
    {"name": "page_is_a_symbolic_link_to_the_definition",
     "args": ["-o", "page.html", "Def.txt"],
     "given": {"Def.txt": WALK, **WALK_FRAMES, "page.html": symlink("Def.txt")},
     "status": 2, "page": None,
     "stderr": b"animpreview: the page \"page.html\" would replace the definition file\n"},
    {"name": "page_is_a_hard_link_to_the_definition",
     "args": ["-o", "page.html", "Def.txt"],
     "given": {"Def.txt": WALK, **WALK_FRAMES, "page.html": hard_link("Def.txt")},
     "status": 2, "page": None,
     "stderr": b"animpreview: the page \"page.html\" would replace the definition file\n"},
    {"name": "page_would_replace_the_source_list",
     "args": ["-o", "DefI.txt"],
     "given": {"Def.txt": WALK, **WALK_FRAMES, "DefI.txt": b"#walk 0.1\nhero/w0.png hero/w1.png hero/w2.png\n"},
     "status": 2, "page": None,
     "stderr": b"animpreview: cannot write \"DefI.txt\": it is not a page that animpreview wrote\n"},
    {"name": "page_without_the_mark_refused",
     "given": {"Def.txt": WALK, **WALK_FRAMES, "Def.html": b"<!DOCTYPE html>\n<title>My own notes</title>\n"},
     "status": 2, "page": None,
     "stderr": b"animpreview: cannot write \"Def.html\": it is not a page that animpreview wrote\n"},
    {"name": "page_with_the_mark_beyond_its_first_kilobyte_refused",
     "given": {"Def.txt": WALK, **WALK_FRAMES, "Def.html": b" " * 1024 + OUR_PAGE_START},
     "status": 2, "page": None,
     "stderr": b"animpreview: cannot write \"Def.html\": it is not a page that animpreview wrote\n"},
    {"name": "page_that_is_no_regular_file_refused", "posix_only": True,
     "args": ["-o", "null.html"],
     "given": {"Def.txt": WALK, **WALK_FRAMES, "null.html": symlink("/dev/null")},
     "status": 2, "page": None,
     "stderr": b"animpreview: cannot write \"null.html\": it is not a page that animpreview wrote\n"},

    # The command line.
    {"name": "help", "args": ["--help"], "given": {}, "status": 0, "page": None,
     "stdout": HELP},
    {"name": "version", "args": ["--version"], "given": {}, "status": 0, "page": None,
     "stdout": b"animpreview " + VERSION.encode() + b"\n"},
    {"name": "unknown_option", "args": ["--frames"], "given": {"Def.txt": WALK}, "status": 2, "page": None,
     "stderr": usage_error(b'unknown option "--frames"')},
    {"name": "second_definition", "args": ["Def.txt", "Other.txt"], "given": {"Def.txt": WALK},
     "status": 2, "page": None,
     "stderr": usage_error(b'extra operand "Other.txt"')},
    {"name": "page_option_without_page", "args": ["-o"], "given": {"Def.txt": WALK}, "status": 2, "page": None,
     "stderr": usage_error(b'option "-o" needs a page')},
    {"name": "page_option_with_an_empty_page", "args": ["-o", ""], "given": {"Def.txt": WALK}, "status": 2,
     "page": None, "stderr": usage_error(b'option "-o" needs a page')},
    {"name": "page_option_given_twice", "args": ["-o", "a.html", "-o", "b.html"], "given": {"Def.txt": WALK},
     "status": 2, "page": None, "stderr": usage_error(b'option "-o" given twice')},
    {"name": "dash_dash_ends_the_options",
     "args": ["--", "-Def.txt"],
     "given": {"-Def.txt": WALK, **WALK_FRAMES},
     "status": 0, "page": "-Def.html"},

    # Control bytes of a path or an option are shown as \xNN; other bytes, UTF-8 included, as they are.
    {"name": "control_bytes_of_the_definition_shown_escaped", "posix_only": True,
     "args": ["h\u00e9ros\x1b[2J.txt"],
     "given": {"h\u00e9ros\x1b[2J.txt": b"SPRITES 1\n\nw\x1b.png\n\nANIM w 0 0 1.000000\n"},
     "status": 1, "page": "h\u00e9ros\x1b[2J.html",
     "stderr": b"h\xc3\xa9ros\\x1b[2J.txt:3:1: warning: frame file \"w\\x1b.png\" does not exist\n"},
    {"name": "control_bytes_of_a_missing_definition_shown_escaped", "posix_only": True,
     "args": ["\x1b]0;owned\x07.txt"], "given": {}, "status": 2, "page": None,
     "stderr": b"animpreview: cannot read \"\\x1b]0;owned\\x07.txt\": No such file or directory\n"},
    {"name": "utf8_of_a_missing_definition_shown_as_it_is", "posix_only": True,
     "args": ["h\u00e9ros.txt"], "given": {}, "status": 2, "page": None,
     "stderr": b"animpreview: cannot read \"h\xc3\xa9ros.txt\": No such file or directory\n"},
    {"name": "control_bytes_of_the_page_shown_escaped", "posix_only": True,
     "args": ["-o", "page\x07.html"], "given": {"Def.txt": WALK, **WALK_FRAMES, "page\x07.html": DIRECTORY},
     "status": 2, "page": None,
     "stderr": b"animpreview: cannot write \"page\\x07.html\": Is a directory\n"},
    {"name": "control_bytes_of_an_option_shown_escaped",
     "args": ["--\x1b[2J\x7f"], "given": {}, "status": 2, "page": None,
     "stderr": usage_error(b'unknown option "--\\x1b[2J\\x7f"')},

    # The page's writes fail with their reason, and no temporary file is left.
    {"name": "page_beyond_the_file_size_limit", "posix_only": True,
     "given": {"Def.txt": WALK, "hero/w1.png": b"png", "hero/w2.png": b"png",
               "Def.html": b'<!DOCTYPE html>\n<meta name="generator" content="animpreview 0.9">\nan old page\n'},
     "file_size_limit": 1024, "status": 2, "page": None,
     "stderr": b"Def.txt:3:1: warning: frame file \"hero/w0.png\" does not exist\n"
               b"animpreview: cannot write \"Def.html\": File too large\n"},
    {"name": "warnings_to_a_closed_reader",
     "given": {"Def.txt": WALK}, "stderr_read_limit": 0,
     "status": 1, "page": "Def.html", "page_holds": [b'["hero/w0.png","hero/w0.png",0]']},
    {"name": "help_to_a_full_disk", "args": ["--help"], "given": {}, "stdout_device": "/dev/full",
     "status": 2, "page": None, "stderr": cannot_write_standard_output(b"No space left on device")},
    {"name": "version_to_a_full_disk", "args": ["--version"], "given": {}, "stdout_device": "/dev/full",
     "status": 2, "page": None, "stderr": cannot_write_standard_output(b"No space left on device")},
    {"name": "version_to_a_closed_reader", "posix_only": True,
     "args": ["--version"], "given": {}, "stdout_read_limit": 0,
     "status": 2, "page": None, "stderr": cannot_write_standard_output(b"Broken pipe")},
    {"name": "page_with_a_closed_output_reader",
     "given": {"Def.txt": WALK, **WALK_FRAMES}, "stdout_read_limit": 0, "status": 0, "page": "Def.html"},

    # A definition that is no regular file gives no page name: -o is needed.
    {"name": "definition_from_standard_input_needs_a_page", "posix_only": True,
     "args": ["/dev/stdin"], "given": {}, "stdin": WALK, "status": 2, "page": None,
     "stderr": usage_error(b'the definition file "/dev/stdin" is not a regular file: give the page with -o')},
    # Nor does a regular file reached among the devices and processes, as
    # /dev/stdin is when standard input is a file: no page goes there.
    {"name": "definition_reached_through_proc_needs_a_page", "posix_only": True,
     "args": ["/proc/self/cwd/Def.txt"], "given": {"Def.txt": WALK}, "status": 2, "page": None,
     "stderr": usage_error(b'the definition file "/proc/self/cwd/Def.txt" is not a regular file: give the page with -o')},
    {"name": "definition_linked_to_standard_input_needs_a_page", "posix_only": True,
     "args": ["mine.txt"], "given": {"mine.txt": symlink("/dev/stdin")}, "stdin": WALK, "status": 2, "page": None,
     "stderr": usage_error(b'the definition file "mine.txt" is not a regular file: give the page with -o')},
    {"name": "definition_from_standard_input_with_a_page", "posix_only": True,
     "args": ["-o", "walk.html", "/dev/stdin"], "given": {}, "stdin": b"SPRITES 1\n\nw.png\n\nANIM w 0 0 0.5\n",
     "status": 1, "page": "walk.html",
     "stderr": b"/dev/stdin:3:1: warning: frame file \"w.png\" does not exist\n",
     "page_holds": [b"<title>/dev/stdin - animation preview</title>"]},
]

# The command line is read whole before anything is done: a usage error
# anywhere wins over --help and --version, whatever the order; --help wins
# over --version.
OPTION_ORDERS = [
    (["--help", "--bogus"], 2, usage_error(b'unknown option "--bogus"')),
    (["--bogus", "--help"], 2, usage_error(b'unknown option "--bogus"')),
    (["--version", "-o"], 2, usage_error(b'option "-o" needs a page')),
    (["-o", "a.html", "--help", "-o", "b.html"], 2, usage_error(b'option "-o" given twice')),
    (["--help", "a.txt", "b.txt"], 2, usage_error(b'extra operand "b.txt"')),
    (["a.txt", "b.txt", "--bogus"], 2, usage_error(b'extra operand "b.txt"')),
    (["-o", "a.html", "--help"], 0, b""),
    (["--version", "--help"], 0, b""),
]
CASES += [{"name": "option_order_" + "_".join(arg.strip("-").replace(".", "_") for arg in args),
           "args": args, "given": {"Def.txt": WALK}, "status": status, "page": None, "stderr": stderr,
           **({"stdout": HELP} if status == 0 else {})}
          for args, status, stderr in OPTION_ORDERS]

# When the memory runs out reading the definition, nothing is written and
# the read failure is told. A file may be a long_file (tests/e2e/animdef_cases.py).
CASES += [
    {"name": "definition_beyond_the_memory_limit",
     "given": {"Def.txt": long_file(b"SPRITES 1\n\n", (b"a" * (1 << 20), 100), b"\n\nANIM a 0 0 1.000000\n")},
     "memory_limit": 64 << 20,
     "status": 2, "page": None, "stderr": b'animpreview: cannot read "Def.txt": Cannot allocate memory\n'},
]
