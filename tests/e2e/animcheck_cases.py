"""End-to-end cases of animcheck.

Each case runs animcheck with `args` in a fresh empty folder that holds
`given` (file name, with "/" for a subfolder, to bytes, DIRECTORY, FIFO or
symlink(target)), with no standard input, and expects exactly `status`, `stdout` on standard
output and `stderr` on standard error (empty when absent); animcheck writes
no file but the list it fixes, so the folder stays as given unless `after`
says otherwise. Bytes are as on Linux; on Windows
every "\\n" printed is "\\r\\n", each "/" of a path given in `args` is a "\\"
(in the arguments and in the findings' FILE alike), and the given files
named in `text_files` are written with CR LF, as a Windows program writes
them. `posix_only` leaves the case out of the Windows run. Optional, as
for animdef's cases: `after` (the files after a run of --fix, as animdef's
cases give them; a file of `text_files` is then compared in its Windows form
on Windows, since the fix keeps the line breaks it reads), `modes` and `user`, `stdout_read_limit` (the reader of standard output takes
that many bytes, then closes its end: 0 closes it before the run),
`stderr_read_limit` (the same for standard error) and `stdout_device`
(standard output goes to that device, such as /dev/full; `stdout` is then
empty) and `memory_limit` (RLIMIT_AS in bytes; the case is left out when
the program is built with AddressSanitizer).
"""

import json
import struct
from pathlib import Path

from case_format import DIRECTORY, FIFO, VERSION, Help, hard_link, long_file, symlink, usage_error_of

USAGE = b"usage: animcheck [--no-files] [--require-current] [--format=FORMAT] [--fix] [PATH]\n"
HELP = Help(USAGE, [b"--no-files", b"--require-current", b"--format=FORMAT", b"gnu", b"json", b"github",
                    b"--fix", b"--check NAME=LEVEL", b"off", b"note", b"warning", b"error", b"--definition=PATH",
                    b"--config=PATH", b"animcheck.toml", b"--no-config", b"--list-checks", b"--show-config", b"--lsp",
                    b"--help", b"--version"])


# The first bytes of image files of a width and height: all that animcheck reads of them.
def png(width, height):
    return b"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR" + struct.pack(">II", width, height) + b"\x08\x06\0\0\0"


def gif(width, height):
    return b"GIF89a" + struct.pack("<HH", width, height) + b"\0\0\0"


def bmp(width, height):
    return b"BM" + bytes(12) + struct.pack("<Iii", 40, width, height) + bytes(28)


def jpeg(width, height):
    app0 = b"\xff\xe0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0"
    return b"\xff\xd8" + app0 + b"\xff\xc0\x00\x11\x08" + struct.pack(">HH", height, width) + b"\x03" + bytes(9)


FRAME = png(16, 16)

EXAMPLE = (Path(__file__).resolve().parents[2] / "examples" / "DefI.txt").read_bytes()
EXAMPLE_FRAMES = {"hero": DIRECTORY, **{f"hero/{name}.png": FRAME for name in
                  ["walk_0", "walk_1", "walk_2", "walk_3", "jump_0", "jump_1", "jump_2", "idle_0"]}}
EXAMPLE_DEFINITION = (b"SPRITES 8\n\nhero/walk_0.png\nhero/walk_1.png\nhero/walk_2.png\nhero/walk_3.png\n\n"
                      b"hero/jump_0.png\nhero/jump_1.png\nhero/jump_2.png\n\nhero/idle_0.png\n\n"
                      b"ANIM walk 0 3 0.100000\nANIM jump 4 6 0.250000\nANIM idle 7 7 1.000000\n")

OUT_OF_DATE = b"Def.txt is out of date: animdef would now write it differently"
DEFINITION = b"SPRITES 1\n\nx.png\n\nANIM a 0 0 1.000000\n"

# Enough missing frames that holding their findings would take several times
# the memory limit of the case that names them.
MANY_FRAMES = 100_000


# What a wrong command line prints on standard error.
usage_error = usage_error_of("animcheck", USAGE)


def cannot_write_standard_output(reason):
    return b"animcheck: cannot write standard output: " + reason + b"\n"


def warnings(file, *findings):
    """The lines of (line, column, message, check) findings, all warnings."""
    return b"".join(finding(file, b"warning", *each) for each in findings)


def notes(file, *findings):
    """The lines of (line, column, message, check) findings, all notes."""
    return b"".join(finding(file, b"note", *each) for each in findings)


def finding(file, severity, line, column, message, check):
    """The line of one finding in the default form."""
    return b"%s:%d:%d: %s: %s [%s]\n" % (file.encode(), line, column, severity, message, check.encode())


CASES = [
    # A clean list, with its frames and an up-to-date Def.txt, gives nothing.
    {"name": "clean_example",
     "given": {"DefI.txt": EXAMPLE, **EXAMPLE_FRAMES, "Def.txt": EXAMPLE_DEFINITION},
     "text_files": ["Def.txt"],
     "status": 0, "stdout": b""},
    {"name": "clean_example_in_a_subfolder",
     "args": ["game/DefI.txt"],
     "given": {"game": DIRECTORY, "game/DefI.txt": EXAMPLE,
               **{"game/" + name: content for name, content in EXAMPLE_FRAMES.items()}},
     "status": 0, "stdout": b""},

    # The list that animdef refuses: the error stands where animdef stops.
    {"name": "frame_before_the_first_header",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"\n\n  lost.png other.png\n#a 1 x\n"},
     "status": 1,
     "stdout": finding("DefI.txt", b"error", 3, 3, b"frame name \"lost.png\" comes before the first header; animdef refuses the list",
                       "stray-frame")},
    {"name": "frame_before_the_first_header_after_a_byte_order_mark",
     "args": ["--no-files", "list.txt"],
     "given": {"list.txt": b"\xef\xbb\xbflost.png\r\n#a 1 x\r\n"},
     "status": 1,
     "stdout": finding("list.txt", b"error", 1, 1, b"frame name \"lost.png\" comes before the first header; animdef refuses the list",
                       "stray-frame")},

    # Numbers: missing, stopping inside their token, beyond single precision.
    {"name": "header_without_number",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#walk\nw0.png\n#idle #run 0.5 r0\n#end"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 1, b"header \"#walk\" has no number after it; the animation's number becomes 0", "missing-number"),
                        (3, 1, b"header \"#idle\" has no number after it; the animation's number becomes 0", "missing-number"),
                        (3, 1, b"animation \"idle\" has no frame name after its header; its ANIM range is empty", "empty-animation"),
                        (4, 1, b"header \"#end\" has no number after it; the animation's number becomes 0", "missing-number"),
                        (4, 1, b"animation \"end\" has no frame name after its header; its ANIM range is empty", "empty-animation"))},
    {"name": "number_that_stops_inside_its_token",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#a 1.5x\n#idle 0,5\n#run\n0.png\n1.png\n#g 12#h 3 h0\n"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 4, b"number \"1.5x\" stops inside its token: the number is read as \"1.5\" and \"x\" becomes a frame name", "cut-number"),
                        (2, 7, b"number \"0,5\" stops inside its token: the number is read as \"0\" and \",5\" becomes a frame name", "cut-number"),
                        (4, 1, b"number \"0.png\" stops inside its token: the number is read as \"0.\" and \"png\" becomes a frame name", "cut-number"),
                        (6, 1, b"animation \"g\" has no frame name after its header; its ANIM range is empty", "empty-animation"),
                        (6, 4, b"number \"12#h\" stops inside its token: the number is read as \"12\" and \"#h\" becomes a header", "cut-number"))},
    {"name": "number_beyond_single_precision",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#a 1e39 x\n#b -1e39 y\n#c 3.4028234e38 z\n#d 1e-50 w\n"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 4, b"number \"1e39\" is beyond the range of single precision; it becomes inf", "number-range"),
                        (2, 4, b"number \"-1e39\" is beyond the range of single precision; it becomes -inf", "number-range"))},

    # Animations: without frames, named twice.
    {"name": "animation_without_frames",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#a 1\n#b 2 x\n  #c 3\n"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 1, b"animation \"a\" has no frame name after its header; its ANIM range is empty", "empty-animation"),
                        (3, 3, b"animation \"c\" has no frame name after its header; its ANIM range is empty", "empty-animation"))},
    {"name": "animation_name_used_twice",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#walk 1 a\n#run 1 b\n\n#walk 2 c #Walk 1 d #walk 3 e\n"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (4, 1, b"animation name \"walk\" is used a second time; it was first used on line 1", "duplicate-name"),
                        (4, 21, b"animation name \"walk\" is used a second time; it was first used on line 1", "duplicate-name"))},

    # Bytes: a NUL byte cuts a token; UTF-8 is shown as typed, control bytes escaped.
    {"name": "tokens_holding_a_nul_byte",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#w\x00alk 1\nw0\x00.png\n\x00w1.png h\xc3\xa9ros\x1b.png\n"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 1, b"header \"#w\\x00alk\" holds a NUL byte; its name is cut to \"w\"", "nul-byte"),
                        (2, 1, b"frame name \"w0\\x00.png\" holds a NUL byte; it is cut to \"w0\"", "nul-byte"),
                        (3, 1, b"token \"\\x00w1.png\" begins with a NUL byte; it is read as nothing", "nul-byte"))},
    {"name": "findings_quote_bytes_escaped",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#h\xc3\xa9ros\x7f 1\n#h\xc3\xa9ros\x7f 2 x\r\n#\t"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 1, b"animation \"h\xc3\xa9ros\\x7f\" has no frame name after its header; its ANIM range is empty", "empty-animation"),
                        (2, 1, b"animation name \"h\xc3\xa9ros\\x7f\" is used a second time; it was first used on line 1", "duplicate-name"),
                        (3, 1, b"header \"#\" has no number after it; the animation's number becomes 0", "missing-number"),
                        (3, 1, b"animation \"\" has no frame name after its header; its ANIM range is empty", "empty-animation"))},

    # Frame files, looked up beside the list, once a name, reported at each place.
    {"name": "frame_files_missing_or_folders",
     "args": ["art/DefI.txt"],
     "given": {"art": DIRECTORY, "art/DefI.txt": b"#a 1\nw0.png\nw1.png walk\nw1.png\n../DefI.txt\n",
               "art/w0.png": b"\x89PNG", "art/walk": DIRECTORY, "DefI.txt": b""},
     "status": 1,
     "stdout": warnings("art/DefI.txt",
                        (2, 1, b"frame file \"w0.png\" is not a readable PNG image", "unreadable-image"),
                        (3, 1, b"frame file \"w1.png\" does not exist", "missing-file"),
                        (3, 8, b"frame file \"walk\" is a folder, not a file", "missing-file"),
                        (4, 1, b"frame file \"w1.png\" does not exist", "missing-file"))},
    # Each finding is written as it is found: memory does not grow with their number.
    {"name": "many_missing_frames_in_little_memory",
     "given": {"DefI.txt": b"#walk 0.1\n" + b"".join(b"f%06d.png\n" % i for i in range(MANY_FRAMES))},
     "memory_limit": 48 << 20, "posix_only": True,
     "status": 1,
     "stdout": b"".join(b"DefI.txt:%d:1: warning: frame file \"f%06d.png\" does not exist [missing-file]\n" % (i + 2, i)
                        for i in range(MANY_FRAMES))},
    {"name": "no_files_looks_at_no_file",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#a 1\nmissing.png\n", "Def.txt": b"SPRITES 0\n\n"},
     "status": 0, "stdout": b""},

    # Numbered frames in text order; numeric, reverse, ping-pong and padded orders are fine.
    {"name": "frames_in_text_order",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#walk 0.1\n" + b"".join(b"w_%d.png\n" % i for i in sorted(range(12), key=str))
               + b"#ok 0.1\n" + b"".join(b"o_%d.png\n" % i for i in range(12))
               + b"#back 0.1\n" + b"".join(b"b_%d.png\n" % i for i in reversed(range(12)))
               + b"#pingpong 0.1 p8 p9 p10 p11 p10 p9 p8\n"
               + b"#padded 0.1\n" + b"".join(b"f_%02d.png\n" % i for i in range(12))
               + b"#jump 0.1 j1 j10 j2\n"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (6, 1, b"frames of animation \"walk\" are in text order, not numeric order: \"w_2.png\" comes after \"w_11.png\"", "text-order"),
                        (54, 18, b"frames of animation \"jump\" are in text order, not numeric order: \"j2\" comes after \"j10\"", "text-order"))},

    # Frames drawn beside a run but not listed: left out of it, or carrying it on past
    # its end (a run ends with its animation).
    {"name": "frames_drawn_but_not_listed",
     "given": {"DefI.txt": b"#walk 0.1\nhero/walk_0.png\nhero/walk_1.png\nhero/walk_3.png\n#idle 1 hero/idle_0.png\n"
                           b"#run 1 hero/run_0.png hero/run_1.png\n#fall 1 hero/run_3.png\n",
               "hero": DIRECTORY, **{f"hero/walk_{i}.png": FRAME for i in range(6)},
               "hero/idle_0.png": FRAME, "hero/idle_1.png": FRAME, **{f"hero/run_{i}.png": FRAME for i in range(4)}},
     "status": 0,
     "stdout": notes("DefI.txt",
                        (4, 1, b"frames \"hero/walk_2.png\" and \"hero/walk_4.png\" to \"hero/walk_5.png\" are drawn but not listed", "unlisted-frames"),
                        (5, 9, b"frame \"hero/idle_1.png\" is drawn but not listed", "unlisted-frames"),
                        (6, 23, b"frame \"hero/run_2.png\" is drawn but not listed", "unlisted-frames"))},
    # Numbers listed elsewhere, reverse and ping-pong runs, another padding, a
    # number apart from the run, a folder of that name: nothing left out.
    {"name": "frames_drawn_and_listed_elsewhere_or_apart",
     "given": {"DefI.txt": b"#fwd 1 d_0.png d_1.png d_3.png\n#back 1 b_3.png b_2.png b_1.png b_0.png\n"
                           b"#pingpong 1 p_0.png p_1.png p_2.png p_1.png\n#padded 1 c_00.png c_01.png c_02.png\n"
                           b"#apart 1 x_0.png x_1.png\n#other 1 d_2.png\n",
               **{f"{run}_{i}.png": FRAME for run in "dbp" for i in range(4) if (run, i) != ("p", 3)},
               **{f"c_0{i}.png": FRAME for i in range(3)}, "c_3.png": FRAME, "c_1.png": FRAME,
               "x_0.png": FRAME, "x_1.png": FRAME, "x_3.png": FRAME, "x_2.png": DIRECTORY},
     "status": 0, "stdout": b""},
    # In a subfolder of the list's: a zero-padded run carried on, a gap of a
    # ping-pong, at the name where each belongs; one note a run.
    {"name": "frames_drawn_but_not_listed_beside_a_list_in_a_subfolder",
     "args": ["game/DefI.txt"],
     "given": {"game": DIRECTORY, "game/art": DIRECTORY,
               "game/DefI.txt": b"#pad 1\nart/f_08.png art/f_09.png\n#pp 1\nart/p0.gif art/p2.gif art/p0.gif\n",
               "game/art/f_08.png": FRAME, "game/art/f_09.png": FRAME, "game/art/f_10.png": FRAME, "game/art/f_11.png": FRAME,
               "game/art/f_13.png": FRAME, "game/art/f_8.png": FRAME,
               "game/art/p0.gif": gif(2, 2), "game/art/p1.gif": gif(2, 2), "game/art/p2.gif": gif(2, 2)},
     "status": 0,
     "stdout": notes("game/DefI.txt",
                        (2, 14, b"frames \"art/f_10.png\" to \"art/f_11.png\" are drawn but not listed", "unlisted-frames"),
                        (4, 12, b"frame \"art/p1.gif\" is drawn but not listed", "unlisted-frames"))},

    # Files that no animation plays, after numbers that several animations
    # share: one note, at the run they carry on.
    {"name": "frames_drawn_but_not_listed_once_for_the_animations_that_share_their_numbering",
     "given": {"DefI.txt": b"#a 1\no-000.png\no-001.png\n#b 1\no-002.png\no-003.png\n#talk 1\no-001.png\no-000.png\n",
               **{f"o-{i:03d}.png": FRAME for i in range(7)}},
     "status": 0,
     "stdout": notes("DefI.txt", (6, 1, b"frames \"o-004.png\" to \"o-006.png\" are drawn but not listed", "unlisted-frames"))},
    # A run that jumps back and forth over many files takes each file once.
    {"name": "frames_drawn_but_not_listed_of_a_run_jumping_back_and_forth_in_little_memory",
     "given": {"DefI.txt": b"#a 1\n" + b"f/w_0.png f/w_5999.png\n" * 1000 + b"#b 1\n"
                           + b"".join(b"f/w_%d.png\n" % i for i in range(2, 5999)),
               "f": DIRECTORY, **{f"f/w_{i}.png": FRAME for i in range(6000)}},
     "memory_limit": 48 << 20, "posix_only": True,
     "status": 0,
     "stdout": notes("DefI.txt", (2, 11, b"frame \"f/w_1.png\" is drawn but not listed", "unlisted-frames"))},
    # A number of a run that steps by one, neither listed nor drawn; not on a run on twos.
    {"name": "a_number_of_a_run_neither_listed_nor_drawn",
     "given": {"DefI.txt": b"#walk 0.1\nwalk_0005.png\nwalk_0006.png\nwalk_0008.png\n#twos 0.1 t_0.png t_2.png t_4.png\n",
               **{f"walk_{i:04d}.png": FRAME for i in (5, 6, 8)}, **{f"t_{i}.png": FRAME for i in (0, 2, 4)}},
     "status": 1,
     "stdout": warnings("DefI.txt", (4, 1, b"frame \"walk_0007.png\" is neither listed nor drawn: the run goes from "
                                            b"\"walk_0006.png\" to \"walk_0008.png\"", "gap-in-run"))},

    # A header left out: a second name numbered again from the first's first
    # number, a note; not for a ping-pong, a hold or frames another animation lists.
    {"name": "a_header_that_may_be_missing",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#fly 0.1\n" + b"".join(b"fly_%02d.png\n" % i for i in range(10))
                           + b"".join(b"hit_%02d.png\n" % i for i in range(10))
                           + b"#pingpong 0.1 p_0 p_1 p_2 p_1 p_0\n#hold 0.1 h_0 h_0 h_1\n"
                           + b"#walk 0.1 w_0 w_1\n#attack 0.1 w_0 w_1 x_0 x_1\n"},
     "status": 0,
     "stdout": notes("DefI.txt", (12, 1, b"frame \"hit_00.png\" begins a run of its own in animation \"fly\", numbered "
                                         b"again from \"fly_00.png\": a header may be missing before it", "missing-header"))},

    # Frames of one animation of another size than its first frame: the first such one.
    {"name": "frames_of_another_size",
     "given": {"DefI.txt": b"#walk 0.1\nw_0.png\nw_1.png\nw_2.png\nw_3.png\n"
                           b"#mixed 1 gone.png m.gif m.bmp m.jpg m.JPEG m.tga top.bmp\n#other 1 o.jpeg\n",
               "w_0.png": png(16, 16), "w_1.png": png(16, 16), "w_2.png": png(24, 20), "w_3.png": png(8, 8),
               "m.gif": gif(4, 3), "m.bmp": bmp(4, 3), "m.jpg": jpeg(4, 3), "m.JPEG": jpeg(3, 4), "m.tga": b"",
               "top.bmp": bmp(4, -3), "o.jpeg": jpeg(3, 4)},
     "status": 1,
     "stdout": notes("DefI.txt", (4, 1, b"frame \"w_2.png\" is 24x20; \"w_0.png\" is 16x16", "frame-size"))
               + warnings("DefI.txt", (6, 10, b"frame file \"gone.png\" does not exist", "missing-file"))
               + notes("DefI.txt", (6, 37, b"frame \"m.JPEG\" is 3x4; \"m.gif\" is 4x3", "frame-size"))},
    # A frame file that claims an image format and whose header cannot be read, at each place.
    {"name": "frame_files_that_are_no_readable_images",
     "given": {"DefI.txt": b"#a 1 empty.png text.GIF short.bmp end.jpg swapped.png empty.png notes.txt\n",
               "empty.png": b"", "text.GIF": b"hello", "short.bmp": b"BM", "end.jpg": b"\xff\xd8\xff\xd9",
               "swapped.png": gif(1, 1), "notes.txt": b""},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 6, b"frame file \"empty.png\" is not a readable PNG image", "unreadable-image"),
                        (1, 16, b"frame file \"text.GIF\" is not a readable GIF image", "unreadable-image"),
                        (1, 25, b"frame file \"short.bmp\" is not a readable BMP image", "unreadable-image"),
                        (1, 35, b"frame file \"end.jpg\" is not a readable JPEG image", "unreadable-image"),
                        (1, 43, b"frame file \"swapped.png\" is not a readable PNG image", "unreadable-image"),
                        (1, 55, b"frame file \"empty.png\" is not a readable PNG image", "unreadable-image"))},

    # --fix: the certain fixes made in the list, every other byte kept; then the check of what remains.
    {"name": "fix_decimal_commas",
     "args": ["--fix", "--no-files"],
     "given": {"DefI.txt": b"\xef\xbb\xbf#walk 0,25\r\nw_0.png\r\n#b -1,5 x\n#c 1,5x y\n#d 2,\n#e 0.1 0,5\n"},
     "status": 1,
     "stdout": b"DefI.txt:1:7: fixed: \"0,25\" is now \"0.25\"\n"
               b"DefI.txt:3:4: fixed: \"-1,5\" is now \"-1.5\"\n"
               + warnings("DefI.txt",
                          (4, 4, b"number \"1,5x\" stops inside its token: the number is read as \"1\" and \",5x\" becomes a frame name", "cut-number"),
                          (5, 4, b"number \"2,\" stops inside its token: the number is read as \"2\" and \",\" becomes a frame name", "cut-number")),
     "after": {"DefI.txt": b"\xef\xbb\xbf#walk 0.25\r\nw_0.png\r\n#b -1.5 x\n#c 1,5x y\n#d 2,\n#e 0.1 0,5\n"}},
    {"name": "fix_frames_in_text_order",
     "args": ["--fix"],
     "given": {"DefI.txt": b"#walk 0.1\n" + b"".join(b"w_%d.png\n" % i for i in sorted(range(12), key=str))
               + b"#b 1 a1  a10\ta2 a3 a1\n#c 1 x_9 x_10 x_2\n",
               **{f"w_{i}.png": FRAME for i in range(12)}, **{f"a{i}": b"" for i in (1, 2, 3, 10)},
               **{f"x_{i}": b"" for i in (2, 9, 10)}},
     "text_files": ["DefI.txt"],
     "status": 0,
     "stdout": b"DefI.txt:2:1: fixed: frames \"w_0.png\" to \"w_11.png\" of animation \"walk\" are now in numeric order\n"
               b"DefI.txt:14:6: fixed: frames \"a1\" to \"a10\" of animation \"b\" are now in numeric order\n",
     "after": {"DefI.txt": b"#walk 0.1\n" + b"".join(b"w_%d.png\n" % i for i in range(12))
               + b"#b 1 a1  a2\ta3 a10 a1\n#c 1 x_9 x_10 x_2\n",
               **{name: ... for name in [f"w_{i}.png" for i in range(12)] + ["a1", "a2", "a3", "a10", "x_2", "x_9", "x_10"]}}},
    {"name": "fix_with_nothing_certain_leaves_the_list",
     "args": ["--fix", "--no-files", "list.txt"],
     "given": {"list.txt": b"#a 1,5x\nw_10 w_2\n#b 0.5 0,5\n"},
     "status": 1,
     "stdout": warnings("list.txt",
                        (1, 4, b"number \"1,5x\" stops inside its token: the number is read as \"1\" and \",5x\" becomes a frame name", "cut-number"))},
    {"name": "fix_of_a_list_that_cannot_be_replaced",
     "args": ["--fix", "--no-files"],
     "user": "nobody",
     "given": {"DefI.txt": b"#a 0,5 x\n"},
     "modes": {".": 0o755, "DefI.txt": 0o644},
     "status": 2, "stdout": b"", "stderr": b"animcheck: cannot write \"DefI.txt\": Permission denied\n",
     "posix_only": True},
    # --fix replaces a regular file by its name, nothing else, and says so before reading.
    {"name": "fix_of_a_list_that_is_a_fifo",
     "args": ["--fix"],
     "given": {"DefI.txt": FIFO},
     "status": 2, "stdout": b"",
     "stderr": usage_error(b'option "--fix" needs a regular file, which "DefI.txt" is not'),
     "posix_only": True},
    {"name": "fix_of_standard_input",
     "args": ["--fix", "/dev/stdin"],
     "given": {},
     "status": 2, "stdout": b"",
     "stderr": usage_error(b'option "--fix" needs a regular file, which "/dev/stdin" is not'),
     "posix_only": True},
    # A list of several names is fixed in place, whole or not at all: one the
    # file size limit could not hold is left as it was, before any write.
    {"name": "fix_of_a_list_of_several_names_in_place",
     "args": ["--fix", "--no-files"],
     "given": {"DefI.txt": b"#a 0,5\n" + b"x\n" * 10000, "keep": hard_link("DefI.txt")},
     "status": 0,
     "stdout": b"DefI.txt:1:4: fixed: \"0,5\" is now \"0.5\"\n",
     "after": {"DefI.txt": b"#a 0.5\n" + b"x\n" * 10000, "keep": hard_link("DefI.txt")}},
    {"name": "fix_beyond_the_file_size_limit_keeps_a_list_of_several_names",
     "args": ["--fix", "--no-files"],
     "file_size_limit": 16384,
     "given": {"DefI.txt": b"#a 0,5\n" + b"x\n" * 10000, "keep": hard_link("DefI.txt")},
     "status": 2, "stdout": b"", "stderr": b"animcheck: cannot write \"DefI.txt\": File too large\n",
     "posix_only": True},
    {"name": "fix_of_a_list_that_cannot_be_read", "args": ["--fix", "sprites/missing.txt"], "given": {}, "status": 2,
     "stdout": b"", "stderr": b"animcheck: cannot read \"sprites/missing.txt\": No such file or directory\n"},


    # Def.txt beside the list, compared with what animdef would write now:
    # out of date, it is a note that leaves the status at 0, so that
    # "animcheck && animdef" compiles again; with --require-current a warning.
    {"name": "definition_file_out_of_date_is_a_note",
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": b"SPRITES 0\n\n"},
     "status": 0,
     "stdout": finding("DefI.txt", b"note", 1, 1, OUT_OF_DATE, "out-of-date")},
    {"name": "definition_file_out_of_date_with_require_current",
     "args": ["--require-current"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": b"SPRITES 0\n\n"},
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, OUT_OF_DATE, "out-of-date"))},
    {"name": "definition_file_out_of_date_after_other_findings_at_the_start",
     "given": {"DefI.txt": b"#a\nx.png\n", "x.png": FRAME, "Def.txt": b"SPRITES 0\n\n"},
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, b"header \"#a\" has no number after it; the animation's number becomes 0",
                                     "missing-number"))
               + finding("DefI.txt", b"note", 1, 1, OUT_OF_DATE, "out-of-date")},
    # A frame name with letters beyond ASCII is looked up as a program built as
    # the original opens it: its bytes, in the ANSI code page on Windows (there
    # the list is in Windows-1252, where "\x8c" is "\u0152").
    {"name": "frame_names_beyond_ascii_found_and_read",
     "given": {"DefI.txt": b"#oeuvre 0.1\nh\xc3\xa9ros/\xc5\x92uvre_01.png h\xc3\xa9ros/marche_01.png\n",
               "h\u00e9ros": DIRECTORY, "h\u00e9ros/\u0152uvre_01.png": FRAME, "h\u00e9ros/marche_01.png": FRAME},
     "given_on_windows": {"DefI.txt": b"#oeuvre 0.1\r\nh\xe9ros/\x8cuvre_01.png h\xe9ros/marche_01.png\r\n"},
     "env": {"LC_ALL": "C.UTF-8"},   # under wine: Unix file names in UTF-8, the ANSI code page Windows-1252
     "status": 0, "stdout": b""},
    # Beside a list in a folder named with accents and characters beyond any
    # ANSI code page: its frames read, its Def.txt compared.
    {"name": "list_in_a_folder_named_beyond_the_code_page",
     "args": ["--require-current", "h\u00e9ros/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8/DefI.txt"],
     "given": {"h\u00e9ros": DIRECTORY, "h\u00e9ros/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8": DIRECTORY,
               "h\u00e9ros/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8/DefI.txt": b"#a 1\nx.png\n",
               "h\u00e9ros/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8/x.png": FRAME,
               "h\u00e9ros/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8/Def.txt": b"SPRITES 0\n\n"},
     "status": 1,
     "stdout": warnings("h\u00e9ros/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8/DefI.txt", (1, 1, OUT_OF_DATE, "out-of-date"))},
    {"name": "definition_file_longer_than_what_animdef_would_write",
     "args": ["--require-current"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME,
               "Def.txt": b"SPRITES 1\n\nx.png\n\nANIM a 0 0 1.000000\n\n"},
     "text_files": ["Def.txt"],
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, OUT_OF_DATE, "out-of-date"))},
    {"name": "no_files_compares_no_definition_file",
     "args": ["--no-files", "--require-current"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "Def.txt": b"SPRITES 0\n\n"},
     "status": 0, "stdout": b""},
    # Only a regular Def.txt is compared: a FIFO is not waited on, a device not read.
    {"name": "definition_file_that_is_a_fifo",
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": FIFO},
     "status": 0, "stdout": b"", "posix_only": True},
    {"name": "definition_file_that_leads_to_dev_zero",
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": symlink("/dev/zero")},
     "status": 0, "stdout": b"", "posix_only": True},
    {"name": "definition_file_up_to_date",
     "given": {"DefI.txt": b"\xef\xbb\xbf#a 1\r\nx.png\r\n", "x.png": FRAME,
               "Def.txt": b"SPRITES 1\n\nx.png\n\nANIM a 0 0 1.000000\n"},
     "text_files": ["Def.txt"],
     "status": 0, "stdout": b""},
    {"name": "definition_file_up_to_date_with_require_current",
     "args": ["--require-current"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": DEFINITION},
     "text_files": ["Def.txt"],
     "status": 0, "stdout": b""},
]

# A Def.txt that differs from what animdef writes only in its line breaks
# (CR LF for LF, as either platform writes them) is current on both
# platforms; anything more is out of date. The bytes are given as they are,
# on Linux and on Windows alike.
DEFINITION_FILES = [
    ("with_lf_line_breaks", DEFINITION, True),
    ("with_crlf_line_breaks", DEFINITION.replace(b"\n", b"\r\n"), True),
    ("with_both_line_breaks", b"SPRITES 1\r\n\nx.png\r\n\r\nANIM a 0 0 1.000000\n", True),
    ("with_crlf_and_one_line_more", DEFINITION.replace(b"\n", b"\r\n") + b"\r\n", False),
    ("with_lf_and_one_line_more", DEFINITION + b"\n", False),
    ("with_crlf_cut_before_its_last_lf", DEFINITION.replace(b"\n", b"\r\n")[:-1], False),
    ("cut_before_its_last_lf", DEFINITION[:-1], False),
    ("with_cr_line_breaks", DEFINITION.replace(b"\n", b"\r"), False),
    ("with_a_name_changed", DEFINITION.replace(b"x.png", b"y.png").replace(b"\n", b"\r\n"), False),
]
CASES += [{"name": "definition_file_" + name + ("_is_current" if current else "_is_out_of_date"),
           "args": ["--require-current"],
           "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": definition},
           "status": 0 if current else 1,
           "stdout": b"" if current else warnings("DefI.txt", (1, 1, OUT_OF_DATE, "out-of-date"))}
          for name, definition, current in DEFINITION_FILES]

CASES += [

    # The command line.
    {"name": "help", "args": ["--help"], "given": {}, "status": 0, "stdout": HELP},
    {"name": "version", "args": ["--version"], "given": {}, "status": 0,
     "stdout": b"animcheck " + VERSION.encode() + b"\n"},
    {"name": "unknown_option", "args": ["--fixes"], "given": {"DefI.txt": b"#a 1 x\n"}, "status": 2, "stdout": b"",
     "stderr": usage_error(b'unknown option "--fixes"')},
    # The fixes are told in every form: in JSON, notes of their check among the findings of what remains.
    {"name": "fix_with_another_format", "args": ["--format=json", "--fix"], "given": {"DefI.txt": b"#a 0,5 x\n"},
     "status": 1,
     "stdout": b'[\n{"file": "DefI.txt", "line": 1, "column": 4, "severity": "note", "check": "cut-number", '
               b'"message": "\\"0,5\\" is now \\"0.5\\""},\n'
               b'{"file": "DefI.txt", "line": 1, "column": 8, "severity": "warning", "check": "missing-file", '
               b'"message": "frame file \\"x\\" does not exist"}\n]\n',
     "after": {"DefI.txt": b"#a 0.5 x\n"}},
    {"name": "second_path", "args": ["DefI.txt", "Other.txt"], "given": {"DefI.txt": b"#a 1 x\n"}, "status": 2,
     "stdout": b"", "stderr": usage_error(b'extra operand "Other.txt"')},
    {"name": "list_that_cannot_be_read", "args": ["sprites/missing.txt"], "given": {}, "status": 2, "stdout": b"",
     "stderr": b"animcheck: cannot read \"sprites/missing.txt\": No such file or directory\n"},
    {"name": "list_that_is_a_folder", "given": {"DefI.txt": DIRECTORY}, "status": 2, "stdout": b"",
     "stderr": b"animcheck: cannot read \"DefI.txt\": Is a directory\n", "posix_only": True},
    {"name": "dash_dash_ends_the_options", "args": ["--", "--help"], "given": {"--help": b"#a 1\n"},
     "status": 1, "stdout": warnings("--help", (1, 1, b"animation \"a\" has no frame name after its header; its ANIM range is empty", "empty-animation"))},

    # Control bytes of a path or an option are shown as \xNN; other bytes, UTF-8 included, as they are.
    {"name": "control_bytes_of_the_path_shown_escaped",
     "args": ["--no-files", "h\u00e9ros\x1b[2J.txt"],
     "given": {"h\u00e9ros\x1b[2J.txt": b"lost.png\n#a 1 x\n"},
     "status": 1, "posix_only": True,
     "stdout": b"h\xc3\xa9ros\\x1b[2J.txt:1:1: error: frame name \"lost.png\" comes before the first header; animdef refuses the list"
               b" [stray-frame]\n"},
    {"name": "control_bytes_of_a_missing_path_shown_escaped",
     "args": ["\x1b]0;owned\x07.txt"], "given": {}, "status": 2, "stdout": b"", "posix_only": True,
     "stderr": b"animcheck: cannot read \"\\x1b]0;owned\\x07.txt\": No such file or directory\n"},
    {"name": "control_bytes_of_an_option_shown_escaped",
     "args": ["--\x1b[2J\x7f"], "given": {}, "status": 2, "stdout": b"",
     "stderr": usage_error(b'unknown option "--\\x1b[2J\\x7f"')},

    # Help, version and findings that cannot be written: a message and status 2.
    {"name": "version_to_a_full_disk", "args": ["--version"], "given": {}, "stdout_device": "/dev/full",
     "status": 2, "stdout": b"", "stderr": cannot_write_standard_output(b"No space left on device"), "posix_only": True},
    {"name": "help_to_a_full_disk", "args": ["--help"], "given": {}, "stdout_device": "/dev/full",
     "status": 2, "stdout": b"", "stderr": cannot_write_standard_output(b"No space left on device"), "posix_only": True},
    {"name": "findings_to_a_full_disk", "args": ["--no-files"], "given": {"DefI.txt": b"#a\nx\n"},
     "stdout_device": "/dev/full",
     "status": 2, "stdout": b"", "stderr": cannot_write_standard_output(b"No space left on device"), "posix_only": True},
    {"name": "findings_to_a_closed_reader", "args": ["--no-files"], "given": {"DefI.txt": b"#a\nx\n"},
     "stdout_read_limit": 0,
     "status": 2, "stdout": b"", "stderr": cannot_write_standard_output(b"Broken pipe"), "posix_only": True},
    {"name": "clean_list_with_a_closed_reader", "args": ["--no-files"], "given": {"DefI.txt": b"#a 1 x\n"},
     "stdout_read_limit": 0, "status": 0, "stdout": b""},
    {"name": "usage_error_with_a_closed_reader", "args": ["--fixes"], "given": {},
     "stdout_read_limit": 0, "status": 2, "stdout": b"", "stderr": usage_error(b'unknown option "--fixes"')},
]

# The command line is read whole before anything is done: a usage error
# anywhere wins over --help and --version, whatever the order; --help wins
# over --version.
OPTION_ORDERS = [
    (["--help", "--bogus"], 2, b"", usage_error(b'unknown option "--bogus"')),
    (["--bogus", "--help"], 2, b"", usage_error(b'unknown option "--bogus"')),
    (["--version", "--bogus"], 2, b"", usage_error(b'unknown option "--bogus"')),
    (["--help", "a.txt", "b.txt"], 2, b"", usage_error(b'extra operand "b.txt"')),
    (["a.txt", "b.txt", "--version"], 2, b"", usage_error(b'extra operand "b.txt"')),
    (["--bogus", "a.txt", "b.txt"], 2, b"", usage_error(b'unknown option "--bogus"')),
    (["a.txt", "b.txt", "--bogus"], 2, b"", usage_error(b'extra operand "b.txt"')),
    (["--no-files", "missing.txt", "--help"], 0, HELP, b""),
    (["--version", "--help"], 0, HELP, b""),
    (["missing.txt", "--version"], 0, b"animcheck " + VERSION.encode() + b"\n", b""),
]
CASES += [{"name": "option_order_" + "_".join(arg.strip("-").replace(".", "_") for arg in args),
           "args": args, "given": {}, "status": status, "stdout": stdout, "stderr": stderr}
          for args, status, stdout, stderr in OPTION_ORDERS]

# When the memory runs out reading or checking the list, the check ends with
# the list's read failure. A file may be a long_file, as animdef's cases tell.
MEGABYTE = 1 << 20
CASES += [
    {"name": "list_beyond_the_memory_limit",
     "given": {"DefI.txt": long_file(b"#a 1\n", (b"a" * MEGABYTE, 100), b"\n")},
     "memory_limit": 64 * MEGABYTE, "posix_only": True,
     "status": 2, "stdout": b"", "stderr": b'animcheck: cannot read "DefI.txt": Cannot allocate memory\n'},
    {"name": "animations_beyond_the_memory_limit",
     "args": ["--no-files", "list.txt"],
     "given": {"list.txt": long_file((b"#a\n", 5_000_000))},
     "memory_limit": 64 * MEGABYTE, "posix_only": True,
     "status": 2, "stdout": b"", "stderr": b'animcheck: cannot read "list.txt": Cannot allocate memory\n'},
]

# One slip, one finding: the text that a cut number leaves as a frame name,
# and the words of a header whose name a blank left empty, are told of by
# that finding and get none of their own (no missing file, no NUL byte).
CASES += [
    {"name": "rest_of_a_cut_number_is_no_missing_file",
     "given": {"DefI.txt": b"#idle 0,25\nidle_0.png\n#run\n0.png\n1.png\n#c 2\x00z y.png\n#e 12#f 2 f.png\n",
               "idle_0.png": FRAME, "1.png": FRAME, "y.png": FRAME, "f.png": FRAME},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 7, b"number \"0,25\" stops inside its token: the number is read as \"0\" and \",25\" becomes a frame name", "cut-number"),
                        (4, 1, b"number \"0.png\" stops inside its token: the number is read as \"0.\" and \"png\" becomes a frame name", "cut-number"),
                        (6, 4, b"number \"2\\x00z\" stops inside its token: the number is read as \"2\" and \"\\x00z\" is read as nothing", "cut-number"),
                        (7, 1, b"animation \"e\" has no frame name after its header; its ANIM range is empty", "empty-animation"),
                        (7, 4, b"number \"12#f\" stops inside its token: the number is read as \"12\" and \"#f\" becomes a header", "cut-number"))},
    {"name": "rest_of_a_cut_number_one_a_line_is_no_missing_file",
     "given": {"DefI.txt": b"#walk 0.1x\nw_0.png\nw_1.png\n", "w_0.png": FRAME, "w_1.png": FRAME},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 7, b"number \"0.1x\" stops inside its token: the number is read as \"0.1\" and \"x\" becomes a frame name", "cut-number"))},
    {"name": "header_with_an_empty_name",
     "given": {"DefI.txt": b"# walk 0.1\nw_0.png\n#\tjump 0.25 j_0.png\n# idle\ni_0.png\n# run 0.1x r.png\n# walk 0.1\nw_0.png\n",
               "w_0.png": FRAME, "j_0.png": FRAME},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 1, b"header \"#\" has an empty name: a blank follows the '#', so \"walk\" and \"0.1\" become frame names", "empty-header"),
                        (3, 1, b"header \"#\" has an empty name: a blank follows the '#', so \"jump\" and \"0.25\" become frame names", "empty-header"),
                        (4, 1, b"header \"#\" has an empty name: a blank follows the '#', so \"idle\" becomes a frame name", "empty-header"),
                        (5, 1, b"frame file \"i_0.png\" does not exist", "missing-file"),
                        (6, 1, b"header \"#\" has an empty name: a blank follows the '#', so \"run\" becomes a frame name", "empty-header"),
                        (6, 7, b"frame file \"0.1x\" does not exist", "missing-file"),
                        (6, 12, b"frame file \"r.png\" does not exist", "missing-file"),
                        (7, 1, b"header \"#\" has an empty name: a blank follows the '#', so \"walk\" and \"0.1\" become frame names", "empty-header"))},
    # A '#' with no word after it on its line, or with a number, keeps the findings it had.
    {"name": "header_with_an_empty_name_and_no_word_on_its_line",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#\nwalk 0.1\n# 0.5 x\n#"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 1, b"header \"#\" has no number after it; the animation's number becomes 0", "missing-number"),
                        (3, 1, b"animation name \"\" is used a second time; it was first used on line 1", "duplicate-name"),
                        (4, 1, b"animation name \"\" is used a second time; it was first used on line 1", "duplicate-name"),
                        (4, 1, b"header \"#\" has no number after it; the animation's number becomes 0", "missing-number"),
                        (4, 1, b"animation \"\" has no frame name after its header; its ANIM range is empty", "empty-animation"))},
]

# Tokens are shown as typed: valid UTF-8 as itself; control characters,
# bidirectional controls, line separators and invalid bytes as \xNN.
CASES += [
    {"name": "utf8_names_shown_as_typed",
     "given": {"DefI.txt": "#h\u00e9ros 1\nh\u00e9ros/marche_1.png\n\u6b69\u304f_\U0001f3c3.png\n#h\u00e9ros 2 x\n".encode(),
               "x": b""},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (2, 1, "frame file \"h\u00e9ros/marche_1.png\" does not exist".encode(), "missing-file"),
                        (3, 1, "frame file \"\u6b69\u304f_\U0001f3c3.png\" does not exist".encode(), "missing-file"),
                        (4, 1, "animation name \"h\u00e9ros\" is used a second time; it was first used on line 1".encode(), "duplicate-name"))},
    {"name": "bidirectional_controls_and_invalid_bytes_shown_escaped",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#a\xe2\x80\xaegnp.exe 1\n#b\xe2\x81\xa6x\xe2\x81\xa9 1\n#c\xc2\x9b2J\xe2\x80\xa8 1\n#h\xe9ros 1\n#\xff\xfe\xe2\x80 1\n"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 1, b"animation \"a\\xe2\\x80\\xaegnp.exe\" has no frame name after its header; its ANIM range is empty", "empty-animation"),
                        (2, 1, b"animation \"b\\xe2\\x81\\xa6x\\xe2\\x81\\xa9\" has no frame name after its header; its ANIM range is empty", "empty-animation"),
                        (3, 1, b"animation \"c\\xc2\\x9b2J\\xe2\\x80\\xa8\" has no frame name after its header; its ANIM range is empty", "empty-animation"),
                        (4, 1, b"animation \"h\\xe9ros\" has no frame name after its header; its ANIM range is empty", "empty-animation"),
                        (5, 1, b"animation \"\\xff\\xfe\\xe2\\x80\" has no frame name after its header; its ANIM range is empty", "empty-animation"))},
    {"name": "bidirectional_controls_of_the_path_shown_escaped",
     "args": ["--no-files", "a\u202egnp.txt"],
     "given": {"a\u202egnp.txt": b"#a 1\n"},
     "status": 1, "posix_only": True,
     "stdout": warnings("a\\xe2\\x80\\xaegnp.txt", (1, 1, b"animation \"a\" has no frame name after its header; its ANIM range is empty", "empty-animation"))},
]

# A list saved as UTF-16 (a byte order mark, or ASCII characters with their
# NUL bytes) is one error at its start, and nothing else is checked.
UTF16_LIST = "#walk 0.1\r\nw_0.png\r\n"
UTF16_ERROR = finding("DefI.txt", b"error", 1, 1, b"the list is UTF-16 text; save it as UTF-8", "utf16-list")
UTF16_LISTS = [
    ("little_endian_with_its_byte_order_mark", b"\xff\xfe" + UTF16_LIST.encode("utf-16-le")),
    ("big_endian_with_its_byte_order_mark", b"\xfe\xff" + UTF16_LIST.encode("utf-16-be")),
    ("little_endian", UTF16_LIST.encode("utf-16-le")),
    ("big_endian", UTF16_LIST.encode("utf-16-be")),
    ("of_two_characters", "#a".encode("utf-16-le")),
    ("byte_order_mark_alone", b"\xff\xfe"),
]
CASES += [{"name": "utf16_list_" + name,
           "args": ["--require-current"],
           "given": {"DefI.txt": data, "Def.txt": b"SPRITES 0\n\n"},
           "status": 1, "stdout": UTF16_ERROR}
          for name, data in UTF16_LISTS]
CASES += [
    # One character, or NUL bytes that do not alternate, are no UTF-16 text.
    {"name": "nul_bytes_that_do_not_make_utf16",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#\x00a\x00\x00b 1 x\n"},
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, b"header \"#\\x00a\\x00\\x00b\" holds a NUL byte; its name is cut to \"\"", "nul-byte"))},
    {"name": "one_character_and_its_nul_byte_is_no_utf16",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"x\x00"},
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, b"frame name \"x\\x00\" holds a NUL byte; it is cut to \"x\"", "nul-byte"))
               + finding("DefI.txt", b"error", 1, 1, b"frame name \"x\" comes before the first header; animdef refuses the list",
                       "stray-frame")},
]

# The forms of the report: --format=gnu (the default), json and github.
def json_findings(*findings):
    """The JSON array of (file, line, column, severity, check, message)
    findings, as animcheck writes it; checked to parse as JSON."""
    objects = [b'{"file": "%s", "line": %d, "column": %d, "severity": "%s", "check": "%s", "message": "%s"}'
               % (file, line, column, severity, check, message)
               for file, line, column, severity, check, message in findings]
    text = b"[\n" + b",\n".join(objects) + b"\n]\n" if objects else b"[]\n"
    json.loads(text)
    return text


CASES += [
    {"name": "json_with_no_finding",
     "args": ["--format=json"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME},
     "status": 0, "stdout": json_findings()},
    {"name": "json_with_a_stray_frame_only",
     "args": ["--format", "json", "--no-files"],
     "given": {"DefI.txt": b"lost.png\n#a 1 x\n"},
     "status": 1,
     "stdout": json_findings((b"DefI.txt", 1, 1, b"error", b"stray-frame",
                              b'frame name \\"lost.png\\" comes before the first header; animdef refuses the list'))},
    {"name": "json_with_findings",
     "args": ["--format=json"],
     "given": {"DefI.txt": b"#a 1\nx.png 50%.png\n#a 2 \"q\\.png\nh\xc3\xa9\x1b.png\n", "x.png": FRAME,
               "Def.txt": b"SPRITES 0\n\n"},
     "status": 1,
     "stdout": json_findings(
         (b"DefI.txt", 1, 1, b"note", b"out-of-date", OUT_OF_DATE),
         (b"DefI.txt", 2, 7, b"warning", b"missing-file", b'frame file \\"50%.png\\" does not exist'),
         (b"DefI.txt", 3, 1, b"warning", b"duplicate-name", b'animation name \\"a\\" is used a second time; it was first used on line 1'),
         (b"DefI.txt", 3, 6, b"warning", b"missing-file", b'frame file \\"\\"q\\\\.png\\" does not exist'),
         (b"DefI.txt", 4, 1, b"warning", b"missing-file", b'frame file \\"h\xc3\xa9\\\\x1b.png\\" does not exist'))},
    {"name": "json_of_a_utf16_list",
     "args": ["--format=json"],
     "given": {"DefI.txt": b"\xff\xfe#\x00a\x00"},
     "status": 1,
     "stdout": json_findings((b"DefI.txt", 1, 1, b"error", b"utf16-list", b"the list is UTF-16 text; save it as UTF-8"))},
    {"name": "json_with_only_a_note",
     "args": ["--format=json"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": b""},
     "status": 0, "stdout": json_findings((b"DefI.txt", 1, 1, b"note", b"out-of-date", OUT_OF_DATE))},
    {"name": "github_workflow_commands",
     "args": ["--format=github", "50%,v2.txt"],
     "given": {"50%,v2.txt": b"lost\n#a\nx.png 100%.png\n", "x.png": FRAME, "Def.txt": b""},
     "status": 1,
     "stdout": b"::error file=50%25%2Cv2.txt,line=1,col=1,title=stray-frame::frame name \"lost\" comes before the first header;"
               b" animdef refuses the list\n"
               b"::warning file=50%25%2Cv2.txt,line=2,col=1,title=missing-number::header \"#a\" has no number after it;"
               b" the animation's number becomes 0\n"
               b"::warning file=50%25%2Cv2.txt,line=3,col=7,title=missing-file::frame file \"100%25.png\" does not exist\n"},
    {"name": "github_note_and_a_path_with_a_colon",
     "args": ["--format=github", "a:b/DefI.txt"],
     "given": {"a:b": DIRECTORY, "a:b/DefI.txt": b"#a 1\nx.png\n", "a:b/x.png": FRAME, "a:b/Def.txt": b""},
     "status": 0, "posix_only": True,
     "stdout": b"::notice file=a%3Ab/DefI.txt,line=1,col=1,title=out-of-date::" + OUT_OF_DATE + b"\n"},
    {"name": "github_with_no_finding",
     "args": ["--format=github"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME},
     "status": 0, "stdout": b""},
    {"name": "gnu_given",
     "args": ["--format=gnu", "--no-files"],
     "given": {"DefI.txt": b"#a\nx.png\n"},
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, b"header \"#a\" has no number after it; the animation's number becomes 0", "missing-number"))},
    {"name": "unknown_format",
     "args": ["--format=xml", "--help"], "given": {}, "status": 2, "stdout": b"",
     "stderr": usage_error(b'unknown format "xml"; the formats are gnu, json and github')},
    {"name": "format_without_a_name",
     "args": ["--format="], "given": {}, "status": 2, "stdout": b"",
     "stderr": usage_error(b'option "--format" needs a format')},
    {"name": "format_given_twice",
     "args": ["--format=json", "--format", "json"], "given": {}, "status": 2, "stdout": b"",
     "stderr": usage_error(b'option "--format" given twice')},
    {"name": "json_to_a_closed_reader", "args": ["--format=json", "--no-files"], "given": {"DefI.txt": b"#a 1 x\n"},
     "stdout_read_limit": 0,
     "status": 2, "stdout": b"", "stderr": cannot_write_standard_output(b"Broken pipe"), "posix_only": True},
    # Each run of an animation in text order is one finding, which --fix mends: the check and the fix agree.
    {"name": "text_order_in_every_run",
     "args": ["--no-files"],
     "given": {"DefI.txt": b"#w 1 x1 x10 x2 y1 y10 y2\n"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 13, b"frames of animation \"w\" are in text order, not numeric order: \"x2\" comes after \"x10\"", "text-order"),
                        (1, 23, b"frames of animation \"w\" are in text order, not numeric order: \"y2\" comes after \"y10\"", "text-order"))},
    {"name": "fix_of_every_run_in_text_order",
     "args": ["--fix", "--no-files"],
     "given": {"DefI.txt": b"#w 1 x1 x10 x2 y1 y10 y2\n"},
     "status": 0,
     "stdout": b"DefI.txt:1:6: fixed: frames \"x1\" to \"x10\" of animation \"w\" are now in numeric order\n"
               b"DefI.txt:1:16: fixed: frames \"y1\" to \"y10\" of animation \"w\" are now in numeric order\n",
     "after": {"DefI.txt": b"#w 1 x1 x2 x10 y1 y2 y10\n"}},
    {"name": "fix_with_github_annotations",
     "args": ["--fix", "--no-files", "--format=github"],
     "given": {"DefI.txt": b"#w 1 x1 x10 x2 y1 y10 y2\n#v 0,5\n"},
     "status": 1,
     "stdout": b"::notice file=DefI.txt,line=1,col=6,title=text-order::frames \"x1\" to \"x10\" of animation \"w\" are now in numeric order\n"
               b"::notice file=DefI.txt,line=1,col=16,title=text-order::frames \"y1\" to \"y10\" of animation \"w\" are now in numeric order\n"
               b"::notice file=DefI.txt,line=2,col=4,title=cut-number::\"0,5\" is now \"0.5\"\n"
               b"::warning file=DefI.txt,line=2,col=1,title=empty-animation::animation \"v\" has no frame name after its header;"
               b" its ANIM range is empty\n",
     "after": {"DefI.txt": b"#w 1 x1 x2 x10 y1 y2 y10\n#v 0.5\n"}},
    # A run whose name is cut at a NUL byte is reported, and --fix leaves it as it is.
    {"name": "fix_leaves_a_run_with_a_nul_byte",
     "args": ["--fix", "--no-files"],
     "given": {"DefI.txt": b"#a 1 w1 w10\0x w2\n"},
     "status": 1,
     "stdout": warnings("DefI.txt",
                        (1, 9, b"frame name \"w10\\x00x\" holds a NUL byte; it is cut to \"w10\"", "nul-byte"),
                        (1, 15, b"frames of animation \"a\" are in text order, not numeric order: \"w2\" comes after \"w10\"", "text-order")),
     "after": {"DefI.txt": b"#a 1 w1 w10\0x w2\n"}},
    {"name": "fix_with_json_and_nothing_left",
     "args": ["--fix", "--no-files", "--format=json"],
     "given": {"DefI.txt": b"#a 1\nj10\nj2\nj3\n"},
     "status": 0,
     "stdout": b'[\n{"file": "DefI.txt", "line": 2, "column": 1, "severity": "note", "check": "text-order", '
               b'"message": "frames \\"j2\\" to \\"j10\\" of animation \\"a\\" are now in numeric order"}\n]\n',
     "after": {"DefI.txt": b"#a 1\nj2\nj3\nj10\n"}},
]


# The settings: --check, the settings file animcheck.toml and --definition.
# A list of two slips whose checks are re-graded: a missing frame file and
# an animation with no frame.
TWO_SLIPS = b"#a 1 gone.png\n#b 1\n"
MISSING = (1, 6, b"frame file \"gone.png\" does not exist", "missing-file")
EMPTY = (2, 1, b"animation \"b\" has no frame name after its header; its ANIM range is empty", "empty-animation")
# The checks, as a usage error or a settings file's error lists them.
CHECK_NAMES = (b"utf16-list, stray-frame, empty-header, nul-byte, duplicate-name, cut-number, number-range, "
               b"missing-number, empty-animation, text-order, missing-header, missing-file, unreadable-image, "
               b"frame-size, unlisted-frames, gap-in-run and out-of-date")


def out_of_date(name):
    return name + b" is out of date: animdef would now write it differently"


def does_not_exist(name):
    return name + b" does not exist: animdef has not written it"


CASES += [
    # --check NAME=LEVEL, repeated or as a comma list; the last one given for a check wins.
    {"name": "check_sets_a_level",
     "args": ["--check", "missing-file=error", "--check=empty-animation=note"],
     "given": {"DefI.txt": TWO_SLIPS},
     "status": 1,
     "stdout": finding("DefI.txt", b"error", *MISSING) + finding("DefI.txt", b"note", *EMPTY)},
    {"name": "check_off_in_a_comma_list",
     "args": ["--check", "missing-file=off,empty-animation=note"],
     "given": {"DefI.txt": TWO_SLIPS},
     "status": 0,
     "stdout": finding("DefI.txt", b"note", *EMPTY)},
    {"name": "check_given_again_wins",
     "args": ["--check", "missing-file=off", "--check", "missing-file=warning,empty-animation=off"],
     "given": {"DefI.txt": TWO_SLIPS},
     "status": 1,
     "stdout": warnings("DefI.txt", MISSING)},
    {"name": "check_of_an_unknown_name",
     "args": ["--check", "missing-file=off,missing-files=off"], "given": {"DefI.txt": TWO_SLIPS},
     "status": 2, "stdout": b"",
     "stderr": usage_error(b'unknown check "missing-files"; the checks are ' + CHECK_NAMES)},
    {"name": "check_of_an_unknown_level",
     "args": ["--check", "missing-file=loud"], "given": {"DefI.txt": TWO_SLIPS},
     "status": 2, "stdout": b"",
     "stderr": usage_error(b'unknown level "loud" for check "missing-file"; the levels are off, note, warning and error')},
    {"name": "check_without_a_level",
     "args": ["--check", "missing-file"], "given": {"DefI.txt": TWO_SLIPS},
     "status": 2, "stdout": b"",
     "stderr": usage_error(b'option "--check" takes NAME=LEVEL, not "missing-file"')},

    # animcheck.toml: the first one found from the list's folder up; --config names another, --no-config reads none.
    {"name": "settings_file_found_above_the_list",
     "args": ["game/sprites/DefI.txt"],
     "given": {"game": DIRECTORY, "game/sprites": DIRECTORY, "game/sprites/DefI.txt": TWO_SLIPS,
               "animcheck.toml": b'[checks]\nmissing-file = "error"\n',
               "game/animcheck.toml": b'# the nearest\n[checks]\nmissing-file = "off"\nempty-animation = "note"\n'},
     "status": 0,
     "stdout": finding("game/sprites/DefI.txt", b"note", *EMPTY)},
    {"name": "settings_file_in_the_list_folder",
     "given": {"DefI.txt": TWO_SLIPS, "animcheck.toml": b'[checks]\nempty-animation = "off"\n'},
     "status": 1,
     "stdout": warnings("DefI.txt", MISSING)},
    {"name": "settings_file_named",
     "args": ["--config", "settings/strict.toml"],
     "given": {"DefI.txt": TWO_SLIPS, "animcheck.toml": b'[checks]\nmissing-file = "off"\n',
               "settings": DIRECTORY, "settings/strict.toml": b'[checks]\nempty-animation = "error"\n'},
     "status": 1,
     "stdout": warnings("DefI.txt", MISSING) + finding("DefI.txt", b"error", *EMPTY)},
    {"name": "settings_file_ignored",
     "args": ["--no-config"],
     "given": {"DefI.txt": TWO_SLIPS, "animcheck.toml": b'this is no TOML'},
     "status": 1,
     "stdout": warnings("DefI.txt", MISSING, EMPTY)},
    {"name": "command_line_wins_over_the_settings_file",
     "args": ["--check=missing-file=note"],
     "given": {"DefI.txt": TWO_SLIPS, "animcheck.toml": b'[checks]\nmissing-file = "off"\nempty-animation = "off"\n'},
     "status": 0,
     "stdout": finding("DefI.txt", b"note", *MISSING)},
    {"name": "settings_file_named_that_cannot_be_read",
     "args": ["--config", "settings/strict.toml"], "given": {"DefI.txt": TWO_SLIPS},
     "status": 2, "stdout": b"",
     "stderr": b'animcheck: cannot read "settings/strict.toml": No such file or directory\n'},
    {"name": "settings_file_named_and_ignored",
     "args": ["--config", "a.toml", "--no-config"], "given": {"DefI.txt": TWO_SLIPS},
     "status": 2, "stdout": b"",
     "stderr": usage_error(b'options "--config" and "--no-config" exclude each other')},
]

# A settings file that is wrong is an error at its place, whatever the list: status 2, nothing checked.
WRONG_SETTINGS = [
    ("that_is_no_toml", b'[checks\nmissing-file = "off"\n',
     b"1:8: error: Error while parsing table header: expected ']', saw '\\n'"),
    ("with_an_unknown_key", b'definition = "Def.txt"\nrequire_current = true\n',
     b'2:1: error: unknown key "require_current"; the keys are definition, require-current, [checks] and [unlisted-frames]'),
    ("with_an_unknown_check", b'[checks]\nframe_size = "off"\n',
     b'2:1: error: unknown check "frame_size" in [checks]; the checks are ' + CHECK_NAMES),
    ("with_an_unknown_level", b'[checks]\nframe-size = "silent"\n',
     b'2:14: error: "checks.frame-size" must be one of the levels off, note, warning and error, as a string'),
    ("with_a_level_that_is_no_string", b'[checks]\nframe-size = 0\n',
     b'2:14: error: "checks.frame-size" must be one of the levels off, note, warning and error, as a string'),
    ("with_a_flag_of_another_type", b'require-current = "yes"\n',
     b'1:19: error: "require-current" must be true or false'),
    ("with_a_definition_of_another_type", b'definition = ["Def.txt"]\n',
     b'1:14: error: "definition" must name a file, as a string'),
    ("with_checks_that_are_no_table", b'checks = "all"\n',
     b'1:10: error: "checks" must be a table, [checks]'),
    ("with_unused_frames_of_another_type", b'[unlisted-frames]\nunused = "*_old.png"\n',
     b'2:10: error: "unlisted-frames.unused" must be an array of strings'),
    ("with_an_unused_frame_of_another_type", b'[unlisted-frames]\nunused = ["a.png",\n    2]\n',
     b'3:5: error: "unlisted-frames.unused" must be an array of strings'),
    ("with_a_pattern_that_is_none", b'[unlisted-frames]\nunused = ["ui/menu-0[2-5.png"]\n',
     b'2:11: error: pattern "ui/menu-0[2-5.png" has a "[" without its "]"'),
    ("with_an_unknown_key_of_unlisted_frames", b'[unlisted-frames]\nused = []\n',
     b'2:1: error: unknown key "unlisted-frames.used"; the one key of [unlisted-frames] is "unused"'),
]
CASES += [{"name": "settings_file_" + name,
           "args": ["game/DefI.txt"],
           "given": {"game": DIRECTORY, "game/DefI.txt": TWO_SLIPS, "animcheck.toml": text},
           "status": 2, "stdout": b"", "stderr": b"animcheck.toml:" + error + b"\n"}
          for name, text, error in WRONG_SETTINGS]
CASES += [
    {"name": "settings_file_named_that_is_wrong",
     "args": ["--config", "strict.toml", "--no-files"],
     "given": {"DefI.txt": TWO_SLIPS, "strict.toml": b'[checks]\nempty-animation = "loud"\n'},
     "status": 2, "stdout": b"",
     "stderr": b'strict.toml:2:19: error: "checks.empty-animation" must be one of the levels off, note, warning and error,'
               b' as a string\n'},

    # The definition file compared: the one --definition or the settings name, in every mode.
    {"name": "definition_named_out_of_date",
     "args": ["--definition", "out/Def.txt"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": DEFINITION, "out": DIRECTORY,
               "out/Def.txt": b"SPRITES 0\n\n"},
     "text_files": ["Def.txt"],
     "status": 0,
     "stdout": finding("DefI.txt", b"note", 1, 1, out_of_date(b"out/Def.txt"), "out-of-date")},
    {"name": "definition_named_up_to_date",
     "args": ["--require-current", "--definition=out/Def.txt"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": b"SPRITES 0\n\n", "out": DIRECTORY,
               "out/Def.txt": DEFINITION},
     "text_files": ["out/Def.txt"],
     "status": 0, "stdout": b""},
    {"name": "definition_named_with_no_files",
     "args": ["--no-files", "--require-current", "--definition", "out/Def.txt"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "out": DIRECTORY, "out/Def.txt": b"SPRITES 0\n\n"},
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, out_of_date(b"out/Def.txt"), "out-of-date"))},
    {"name": "definition_named_missing_with_require_current",
     "args": ["--require-current", "--definition", "out/Def.txt"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": DEFINITION},
     "text_files": ["Def.txt"],
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, does_not_exist(b"out/Def.txt"), "out-of-date"))},
    {"name": "definition_named_missing_with_no_files",
     "args": ["--no-files", "--require-current", "--definition", "out/Def.txt"],
     "given": {"DefI.txt": b"#a 1\nx.png\n"},
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, does_not_exist(b"out/Def.txt"), "out-of-date"))},
    {"name": "definition_named_missing_is_no_finding_unless_required",
     "args": ["--definition", "out/Def.txt"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME},
     "status": 0, "stdout": b""},
    {"name": "definition_file_missing_with_require_current",
     "args": ["--require-current"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME},
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, does_not_exist(b"Def.txt"), "out-of-date"))},
    # A path of the settings file is shown in the system's form: with "\\" on Windows.
    {"name": "definition_and_require_current_of_the_settings_file",
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": DEFINITION,
               "animcheck.toml": b'definition = "build/Def.txt"  # relative to this file\nrequire-current = true\n'},
     "text_files": ["Def.txt"],
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, does_not_exist(b"build/Def.txt"), "out-of-date")),
     "posix_only": True},
    {"name": "definition_of_the_settings_file_beside_it",
     "args": ["game/DefI.txt"],
     "given": {"game": DIRECTORY, "game/DefI.txt": b"#a 1\nx.png\n", "game/x.png": FRAME,
               "game/animcheck.toml": b'definition = "out/Def.txt"\n[checks]\nout-of-date = "error"\n',
               "game/out": DIRECTORY, "game/out/Def.txt": b"SPRITES 0\n\n"},
     "status": 1,
     "stdout": finding("game/DefI.txt", b"error", 1, 1, out_of_date(b"game/out/Def.txt"), "out-of-date"),
     "posix_only": True},
    {"name": "definition_named_wins_over_the_settings_file",
     "args": ["--definition", "Def.txt"],
     "given": {"DefI.txt": b"#a 1\nx.png\n", "x.png": FRAME, "Def.txt": b"SPRITES 0\n\n",
               "animcheck.toml": b'definition = "build/Def.txt"\nrequire-current = true\n'},
     "status": 1,
     "stdout": warnings("DefI.txt", (1, 1, out_of_date(b"Def.txt"), "out-of-date"))},

    # --list-checks and --show-config print, check nothing and exit.
    {"name": "list_checks",
     "args": ["--list-checks", "missing.txt"], "given": {},
     "status": 0,
     "stdout": Help(b"CHECK ", [b" LEVEL ", b" FIX ", b"\nutf16-list ", b" error ", b"\ntext-order ", b" fix ",
                                b"a run of numbered frames in text order", b"\nmissing-file ", b" warning ",
                                b"\nout-of-date ", b" note ", b"a Def.txt that animdef would now write differently\n"])},
    {"name": "show_config",
     "args": ["--show-config", "--check", "missing-file=error,frame-size=note", "game/DefI.txt"],
     "given": {"game": DIRECTORY,
               "animcheck.toml": b'require-current = true\n[checks]\nframe-size = "off"\nunlisted-frames = "note"\n'
                                 b'[unlisted-frames]\nunused = ["ui/playmenu-0[2-5]?.png", "*_old.png"]\n'},
     "status": 0,
     "stdout": Help(b"# settings file: animcheck.toml\n",
                    [b'definition = "game/Def.txt"  # default\n', b"\nrequire-current = true  # animcheck.toml\n",
                     b"\n[checks]\n", b'\nutf16-list = "error"  # default\n',
                     b'\nmissing-file = "error"  # command line\n', b'\nframe-size = "note"  # command line\n',
                     b'\nunlisted-frames = "note"  # animcheck.toml\n',
                     b'\nout-of-date = "warning"  # require-current, animcheck.toml\n',
                     b'\n[unlisted-frames]\nunused = ["ui/playmenu-0[2-5]?.png", "*_old.png"]  # animcheck.toml\n']),
     "posix_only": True},
    {"name": "show_config_without_a_settings_file",
     "args": ["--show-config", "--no-config", "--definition", "out/Def.txt", "--check=out-of-date=off"],
     "given": {"animcheck.toml": b"no TOML"},
     "status": 0,
     "stdout": Help(b"# settings file: none\n",
                    [b'definition = "out/Def.txt"  # command line\n', b"\nrequire-current = false  # default\n",
                     b'\nout-of-date = "off"  # command line\n', b'\nunused = []  # default\n'])},
]

# Frames unused on purpose, named in the settings file by patterns relative to its folder, are not reported.
CASES += [
    {"name": "unused_frames_of_the_settings_file",
     "given": {"DefI.txt": b"#walk 0.1\nhero/walk_0.png\nhero/walk_1.png\nhero/walk_3.png\n#idle 1 hero/idle_0.png\n"
                           b"#run 1 hero/run_0.png hero/run_1.png\n#fall 1 hero/run_3.png\n",
               "hero": DIRECTORY, **{f"hero/walk_{i}.png": FRAME for i in range(6)},
               "hero/idle_0.png": FRAME, "hero/idle_1.png": FRAME, **{f"hero/run_{i}.png": FRAME for i in range(4)},
               "animcheck.toml": b'[unlisted-frames]\nunused = ["hero/walk_[45].png", "*/idle_?.png", "run_2.png"]\n'},
     "status": 0,
     "stdout": notes("DefI.txt",
                     (4, 1, b"frame \"hero/walk_2.png\" is drawn but not listed", "unlisted-frames"),
                     (6, 23, b"frame \"hero/run_2.png\" is drawn but not listed", "unlisted-frames"))},
    {"name": "unused_frames_relative_to_the_settings_file",
     "args": ["game/DefI.txt"],
     "given": {"game": DIRECTORY, "game/art": DIRECTORY,
               "game/DefI.txt": b"#pad 1\nart/f_08.png art/f_09.png\n#pp 1\nart/p0.gif art/p2.gif art/p0.gif\n",
               "game/art/f_08.png": FRAME, "game/art/f_09.png": FRAME, "game/art/f_10.png": FRAME, "game/art/f_11.png": FRAME,
               "game/art/p0.gif": gif(2, 2), "game/art/p1.gif": gif(2, 2), "game/art/p2.gif": gif(2, 2),
               "animcheck.toml": b'[unlisted-frames]\nunused = ["game/art/f_1?.png", "art/p1.gif"]\n'},
     "status": 0,
     "stdout": notes("game/DefI.txt", (4, 12, b"frame \"art/p1.gif\" is drawn but not listed", "unlisted-frames"))},
]

# A check that is off makes no fix: --fix mends only what the checks that are on report.
CASES += [
    {"name": "fix_of_a_check_that_is_off",
     "args": ["--fix", "--no-files", "--check", "text-order=off"],
     "given": {"DefI.txt": b"#w 0,5 x1 x10 x2\n"},
     "status": 0,
     "stdout": b"DefI.txt:1:4: fixed: \"0,5\" is now \"0.5\"\n",
     "after": {"DefI.txt": b"#w 0.5 x1 x10 x2\n"}},
]
