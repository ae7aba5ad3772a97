"""End-to-end cases of framelist.

Each case runs framelist in a fresh folder that holds `given` (as animdef's
cases give files; none when absent), feeds it `stdin` (no standard input
when absent) and expects exit status `status` (0 when absent), exactly
`stdout` and the folder left as given. Without `args` it is the dialogue:
the three prompts, the names, three empty lines. Bytes are as on Linux; on
Windows every "\\n" written is "\\r\\n" (the answers are given as they
stand). Optional: `args` (command-line arguments); `stdout_read_limit` (the
reader of standard output takes that many bytes of `stdout`, then closes
its end; 0 closes it before the run): the dialogue then stops writing, with
no message and status 0; `stderr` (what standard error must hold, empty
when absent; not compared on Windows); `compiled` (the Def.txt bytes that
animdef writes from the output saved as DefI.txt in the folder, where
animcheck must find nothing); `env`, `memory_limit` and `posix_only`, as
animdef's cases tell (the locale is pinned to C unless `env` sets it).
"""

from case_format import DIRECTORY, FIFO, Help, symlink, usage_error_of

PROMPTS = (b"Rentrer le nom du sprite avant le numero et sans le format : \n"
           b"Rentrer le nombre de sprites (sans compter le sprite 0) :\n"
           b'Rentrer le format (Exemple : ".png") :\n')
END = b"\n\n\n"


def listing(*names):
    return PROMPTS + b"".join(name + b"\n" for name in names) + END


CASES = [
    {"name": "answers_on_separate_lines",
     "stdin": b"walk\n3\n.png\n",
     "stdout": listing(b"walk0.png", b"walk1.png", b"walk2.png", b"walk3.png")},
    # The README's `printf 'hero/run_ 5 .png\n' | framelist | tail -n +4 >> DefI.txt`:
    # the prompts are the first three lines, and what follows them is the names
    # and three empty lines.
    {"name": "answers_piped_for_a_source_list",
     "stdin": b"hero/run_ 5 .png\n",
     "stdout": (b"Rentrer le nom du sprite avant le numero et sans le format : \n"
                b"Rentrer le nombre de sprites (sans compter le sprite 0) :\n"
                b'Rentrer le format (Exemple : ".png") :\n'
                b"hero/run_0.png\nhero/run_1.png\nhero/run_2.png\nhero/run_3.png\nhero/run_4.png\nhero/run_5.png\n"
                b"\n\n\n")},
    {"name": "answers_on_one_line",
     "stdin": b"  walk 3\t.png\n",
     "stdout": listing(b"walk0.png", b"walk1.png", b"walk2.png", b"walk3.png")},
    {"name": "answers_with_crlf_line_breaks",
     "stdin": b"walk\r\n3\r\n.png\r\n\r\n",
     "stdout": listing(b"walk0.png", b"walk1.png", b"walk2.png", b"walk3.png")},
    {"name": "highest_index_zero_gives_one_name",
     "stdin": b"idle_\n0\n.bmp\n",
     "stdout": listing(b"idle_0.bmp")},
    {"name": "negative_highest_index_gives_no_names",
     "stdin": b"walk\n-1\n.png\n",
     "stdout": listing()},
    {"name": "highest_index_below_the_32_bit_range",
     "stdin": b"walk\n-99999999999999999999\n.png\n",
     "stdout": listing()},
    {"name": "indices_are_not_padded",
     "stdin": b"w\n+011\n.png\n",
     "stdout": listing(*[b"w%d.png" % i for i in range(12)])},
    {"name": "answer_that_is_no_number_becomes_the_extension",
     "stdin": b"walk\nx\n.png\n",
     "stdout": listing(b"walk0x")},
    {"name": "sign_without_digits_stays_unread",
     "stdin": b"walk\n-x\n.png\n",
     "stdout": listing(b"walk0-x")},
    {"name": "lone_sign_stays_unread",
     "stdin": b"walk + .png\n",
     "stdout": listing(b"walk0+")},
    {"name": "blank_in_first_answer_splits_it",
     "stdin": b"hero walk\n2\n.png\n",
     "stdout": listing(b"hero0walk")},
    {"name": "number_ends_at_first_non_digit",
     "stdin": b"walk 2.png\n",
     "stdout": listing(b"walk0.png", b"walk1.png", b"walk2.png")},
    {"name": "extension_without_dot",
     "stdin": b"walk\n1\npng\n",
     "stdout": listing(b"walk0png", b"walk1png")},
    {"name": "input_that_ends_at_once",
     "stdin": b"",
     "stdout": listing(b"0")},
    {"name": "input_that_ends_after_the_prefix",
     "stdin": b"walk",
     "stdout": listing(b"walk0")},
    {"name": "long_answers_are_taken_whole",
     "stdin": b"p" * 300 + b"\n1\n." + b"e" * 60 + b"\n",
     "stdout": listing(b"p" * 300 + b"0." + b"e" * 60, b"p" * 300 + b"1." + b"e" * 60)},
    {"name": "reader_that_closes_early",
     "stdin": b"w\n5000000\n.png\n",
     "stdout_read_limit": 4096,
     "stdout": PROMPTS + b"".join(b"w%d.png\n" % i for i in range(1000))},
    {"name": "reader_closed_before_the_first_prompt",
     "stdin": b"w\n5000000\n.png\n",
     "stdout_read_limit": 0,
     "stdout": b""},
    {"name": "non_ascii_answers_pass_through",
     "stdin": "h\u00e9ros_\u5263_\n1\n.p\u00f1g\n".encode() + b"\xff\xfe",
     "stdout": listing("h\u00e9ros_\u5263_0.p\u00f1g".encode(), "h\u00e9ros_\u5263_1.p\u00f1g".encode())},
    # A NUL byte ends an answer's text, as a C string holds it.
    {"name": "nul_byte_ends_prefix_and_extension",
     "stdin": b"wa\x00lk 1 .p\x00ng\n",
     "stdout": listing(b"wa0.p", b"wa1.p")},
]

# An answer beyond the memory allowed ends the dialogue with a message, status 0.
CASES += [
    {"name": "answer_beyond_the_memory_limit",
     "stdin": b"a" * (100 << 20) + b" 3 .png\n",
     "memory_limit": 64 << 20, "posix_only": True,
     "stdout": PROMPTS[:PROMPTS.index(b"\n") + 1],
     "stderr": b"framelist: cannot read standard input: Cannot allocate memory\n"},
]

# The prompts follow the locale as animdef's messages do (they are ASCII, so
# their bytes stay), and the answers' bytes go into the names unconverted.
CASES += [
    {"name": "utf8_locale_keeps_the_prompts_and_the_names_bytes",
     "env": {"LC_ALL": "C.UTF-8"},
     "stdin": b"h\xe9ros_ 1 .png\n",
     "stdout": listing(b"h\xe9ros_0.png", b"h\xe9ros_1.png")},
    {"name": "utf8_locale_from_lang_keeps_utf8_names",
     "env": {"LC_ALL": None, "LC_CTYPE": None, "LANG": "C.UTF-8"},
     "stdin": "\u00e9p\u00e9e_ 0 .png\n".encode(),
     "stdout": listing("\u00e9p\u00e9e_0.png".encode())},
]

# With arguments: the names of PREFIX LAST EXTENSION, from --start, padded to
# --width, with no prompt and no wait; status 2 and the usage on a usage error.
USAGE = (b"usage: framelist [--start N] [--width W] PREFIX LAST EXTENSION\n"
         b"       framelist --scan [--number VALUE] PATH...\n")
HELP = Help(USAGE, [b"--start N", b"--width W", b"--scan", b"--number VALUE", b"--help", b"--version"])


def lines(*names):
    return b"".join(name + b"\n" for name in names)


def usage_error(message):
    return {"status": 2, "stdout": b"", "stderr": usage_error_of("framelist", USAGE)(message)}


CASES += [
    # The same bytes as the dialogue's names for the same answers.
    {"name": "arguments_give_the_dialogues_names",
     "args": ["hero/run_", "5", ".png"],
     "stdout": lines(*[b"hero/run_%d.png" % i for i in range(6)])},
    {"name": "width_pads_the_numbers_with_zeros",
     "args": ["--width", "3", "fx/boom_", "2", ".png"],
     "stdout": lines(b"fx/boom_000.png", b"fx/boom_001.png", b"fx/boom_002.png")},
    {"name": "start_and_width_across_a_power_of_ten",
     "args": ["--start", "998", "--width", "3", "w_", "1001", ".png"],
     "stdout": lines(b"w_998.png", b"w_999.png", b"w_1000.png", b"w_1001.png")},
    {"name": "start_one_options_after_the_operands",
     "args": ["walk/", "3", ".png", "--start", "1", "--width", "4"],
     "stdout": lines(b"walk/0001.png", b"walk/0002.png", b"walk/0003.png")},
    {"name": "width_zero_is_no_padding",
     "args": ["--width", "0", "w", "10", ""],
     "stdout": lines(*[b"w%d" % i for i in range(11)])},
    {"name": "last_below_start_prints_nothing",
     "args": ["--start", "5", "w", "4", ".png"],
     "stdout": b""},
    {"name": "negative_last_prints_nothing",
     "args": ["w", "-1", ".png"],
     "stdout": b""},
    {"name": "negative_start_pads_after_the_sign",
     "args": ["--start", "-2", "--width", "2", "w", "+1", ".png"],
     "stdout": lines(b"w-02.png", b"w-01.png", b"w00.png", b"w01.png")},
    {"name": "numbers_at_the_ends_of_the_32_bit_range",
     "args": ["--start", "-2147483648", "w", "-2147483647", ".png"],
     "stdout": lines(b"w-2147483648.png", b"w-2147483647.png")},
    {"name": "last_number_of_the_32_bit_range",
     "args": ["--start", "2147483646", "w", "2147483647", ".png"],
     "stdout": lines(b"w2147483646.png", b"w2147483647.png")},
    {"name": "operands_after_double_dash",
     "args": ["--", "-x_", "1", "--help"],
     "stdout": lines(b"-x_0--help", b"-x_1--help")},
    {"name": "arguments_never_read_standard_input",
     "args": ["w", "0", ".png"], "stdin": b"x\n",
     "stdout": lines(b"w0.png")},
    {"name": "help", "args": ["--help"], "stdout": HELP},
    {"name": "help_without_the_operands_it_needs", "args": ["--scan", "--help"], "stdout": HELP},
    {"name": "version", "args": ["--version"], "stdout": b"framelist 1.0.0\n"},
    {"name": "last_that_is_no_number", "args": ["w", "x", ".png"],
     **usage_error(b'LAST: "x" is not a whole number')},
    {"name": "last_beyond_the_32_bit_range", "args": ["w", "2147483648", ".png"],
     **usage_error(b'LAST: "2147483648" is beyond the 32-bit range')},
    {"name": "last_below_the_32_bit_range", "args": ["w", "-2147483649", ".png"],
     **usage_error(b'LAST: "-2147483649" is beyond the 32-bit range')},
    {"name": "last_with_a_fraction", "args": ["w", "3.0", ".png"],
     **usage_error(b'LAST: "3.0" is not a whole number')},
    {"name": "start_that_is_no_number", "args": ["--start", "1x", "w", "3", ".png"],
     **usage_error(b'option "--start": "1x" is not a whole number')},
    {"name": "start_beyond_the_32_bit_range", "args": ["--start", "99999999999", "w", "3", ".png"],
     **usage_error(b'option "--start": "99999999999" is beyond the 32-bit range')},
    {"name": "width_beyond_ten", "args": ["--width", "11", "w", "3", ".png"],
     **usage_error(b'option "--width": "11" is not a width from 0 to 10')},
    {"name": "negative_width", "args": ["--width", "-1", "w", "3", ".png"],
     **usage_error(b'option "--width": "-1" is not a width from 0 to 10')},
    # Joined by '=', a value is checked all the same.
    {"name": "negative_width_joined", "args": ["--width=-3", "w", "3", ".png"],
     **usage_error(b'option "--width": "-3" is not a width from 0 to 10')},
    {"name": "start_joined_that_is_no_number", "args": ["--start=abc", "w", "3", ".png"],
     **usage_error(b'option "--start": "abc" is not a whole number')},
    {"name": "option_without_its_value", "args": ["w", "3", ".png", "--width"],
     **usage_error(b'option "--width" needs a width')},
    {"name": "missing_extension", "args": ["w", "3"], **usage_error(b"missing EXTENSION")},
    {"name": "missing_last", "args": ["w"], **usage_error(b"missing LAST")},
    {"name": "empty_argument_is_no_dialogue", "args": [""], **usage_error(b"missing LAST")},
    {"name": "extra_operand", "args": ["w", "3", ".png", "x"], **usage_error(b'extra operand "x"')},
    {"name": "unknown_option_wins_over_help", "args": ["--help", "--pad", "3"],
     **usage_error(b'unknown option "--pad"')},
    {"name": "bad_last_wins_over_help", "args": ["w", "x", ".png", "--help"],
     **usage_error(b'LAST: "x" is not a whole number')},
    {"name": "number_without_scan", "args": ["--number", "1", "w", "3", ".png"],
     **usage_error(b'option "--number" goes only with "--scan"')},
    {"name": "width_with_scan", "args": ["--scan", "--width", "3", "hero"],
     **usage_error(b'option "--width" does not go with "--scan"')},
    {"name": "scan_without_a_path", "args": ["--scan"], **usage_error(b"missing PATH")},
    {"name": "names_to_a_closed_output",
     "args": ["w", "100", ".png"], "stdout_read_limit": 0, "status": 2, "stdout": b"",
     "stderr": b"framelist: cannot write standard output: Broken pipe\n"},
    {"name": "names_to_a_reader_that_closes_early",
     "args": ["w", "5000000", ".png"], "stdout_read_limit": 4096, "status": 2,
     "stdout": lines(*[b"w%d.png" % i for i in range(1000)]),
     "stderr": b"framelist: cannot write standard output: Broken pipe\n"},
]

# framelist --scan: a source list from the frame files on disk. A
# character's folder: runs in numeric order (text order is walk_10 before
# walk_2), a run named after its folder, padded numbers, a file with no
# number (v2's digit is a folder's, not the file's), any case of extension,
# hidden and non-image files, an empty folder; another character with a walk.

# 16x16 image headers, all that animcheck reads of a frame file.
PNG = b"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0"
GIF = b"GIF89a\x10\0\x10\0\0\0\0"
JPEG = b"\xff\xd8\xff\xc0\x00\x11\x08\x00\x10\x00\x10\x03" + bytes(9)
HERO = {
    "hero/walk_0.png": PNG, "hero/walk_1.png": PNG, "hero/walk_10.png": PNG, "hero/walk_2.png": PNG,
    "hero/run/0001.png": PNG, "hero/run/0002.png": PNG, "hero/run/0010.png": PNG,
    "hero/idle.png": PNG, "hero/v2/boom.gif": GIF, "hero/Jump-01.JPEG": JPEG, "hero/Jump-02.JPEG": JPEG,
    "hero/notes.txt": b"draw more\n", "hero/walk_3.png.bak": PNG, "hero/.walk_4.png": PNG,
    "hero/.cache/x_1.png": PNG, "hero/empty": DIRECTORY,
}
ENEMY = {"enemy/walk_01.tga": PNG, "enemy/walk_02.tga": PNG, "enemy/walk_03.tga": PNG, "enemy/look.webp": PNG}

HERO_LIST = (b"#Jump 0.1\nhero/Jump-01.JPEG\nhero/Jump-02.JPEG\n\n"
             b"#idle 0.1\nhero/idle.png\n\n"
             b"#run 0.1\nhero/run/0001.png\nhero/run/0002.png\nhero/run/0010.png\n\n"
             b"#boom 0.1\nhero/v2/boom.gif\n\n"
             b"#walk 0.1\nhero/walk_0.png\nhero/walk_1.png\nhero/walk_2.png\nhero/walk_10.png\n")
HERO_DEFINITION = (b"SPRITES 11\n\nhero/Jump-01.JPEG\nhero/Jump-02.JPEG\n\nhero/idle.png\n\n"
                   b"hero/run/0001.png\nhero/run/0002.png\nhero/run/0010.png\n\nhero/v2/boom.gif\n\n"
                   b"hero/walk_0.png\nhero/walk_1.png\nhero/walk_2.png\nhero/walk_10.png\n\n"
                   b"ANIM Jump 0 1 0.100000\nANIM idle 2 2 0.100000\nANIM run 3 5 0.100000\n"
                   b"ANIM boom 6 6 0.100000\nANIM walk 7 10 0.100000\n")

CASES += [
    {"name": "scan_of_a_characters_folder",
     "given": HERO, "args": ["--scan", "hero"],
     "stdout": HERO_LIST, "compiled": HERO_DEFINITION},
    {"name": "scan_of_a_folder_with_a_slash",
     "given": HERO, "args": ["--scan", "hero/"],
     "stdout": HERO_LIST},
    # Two walks: each named by the shortest path that tells it apart.
    {"name": "scan_names_runs_that_collide_by_their_paths",
     "given": {**HERO, **ENEMY}, "args": ["--scan", "--number", "0.08", "hero", "enemy"],
     "stdout": HERO_LIST.replace(b" 0.1\n", b" 0.08\n").replace(b"#walk", b"#hero/walk")
     + b"\n#look 0.08\nenemy/look.webp\n\n#enemy/walk 0.08\nenemy/walk_01.tga\nenemy/walk_02.tga\nenemy/walk_03.tga\n",
     "compiled": (b"SPRITES 15\n\nhero/Jump-01.JPEG\nhero/Jump-02.JPEG\n\nhero/idle.png\n\n"
                  b"hero/run/0001.png\nhero/run/0002.png\nhero/run/0010.png\n\nhero/v2/boom.gif\n\n"
                  b"hero/walk_0.png\nhero/walk_1.png\nhero/walk_2.png\nhero/walk_10.png\n\n"
                  b"enemy/look.webp\n\nenemy/walk_01.tga\nenemy/walk_02.tga\nenemy/walk_03.tga\n\n"
                  b"ANIM Jump 0 1 0.080000\nANIM idle 2 2 0.080000\nANIM run 3 5 0.080000\n"
                  b"ANIM boom 6 6 0.080000\nANIM hero/walk 7 10 0.080000\nANIM look 11 11 0.080000\n"
                  b"ANIM enemy/walk 12 14 0.080000\n")},
    # The same paths all the same: hero/walk_ and hero/walk/, told apart by a number.
    {"name": "scan_numbers_runs_of_the_same_path",
     "given": {"hero/walk_1.png": PNG, "hero/walk_2.png": PNG, "hero/walk/1.png": PNG, "hero/walk-2_1.png": PNG},
     "args": ["--scan", "hero"],
     "stdout": b"#walk 0.1\nhero/walk/1.png\n\n#walk-2 0.1\nhero/walk-2_1.png\n\n"
               b"#walk-3 0.1\nhero/walk_1.png\nhero/walk_2.png\n"},
    # Files and folders in any number, each file once; "." and ".." resolved
    # for the names, the paths left as given.
    {"name": "scan_of_files_and_folders_as_given",
     "given": {"fx/boom_2.png": PNG, "fx/boom_1.png": PNG, "walk/0001.png": PNG, "walk/0002.png": PNG},
     "args": ["--scan", "fx/boom_2.png", "./walk", "fx", "walk/../fx/boom_1.png"],
     "stdout": b"#boom 0.1\nfx/boom_1.png\nfx/boom_2.png\n\n#walk 0.1\n./walk/0001.png\n./walk/0002.png\n",
     "compiled": b"SPRITES 4\n\nfx/boom_1.png\nfx/boom_2.png\n\n./walk/0001.png\n./walk/0002.png\n\n"
                 b"ANIM boom 0 1 0.100000\nANIM walk 2 3 0.100000\n"},
    {"name": "scan_of_a_folder_by_its_dot",
     "given": {"walk/0001.png": PNG, "walk/0002.png": PNG},
     "args": ["--scan", "walk/."],
     "stdout": b"#walk 0.1\nwalk/./0001.png\nwalk/./0002.png\n"},
    # A name that opens with '#' would be a header: it is written after "./".
    {"name": "scan_of_a_path_that_opens_with_a_hash",
     "given": {"#fx/boom_1.png": PNG},
     "args": ["--scan", "#fx"],
     "stdout": b"#boom 0.1\n./#fx/boom_1.png\n",
     "compiled": b"SPRITES 1\n\n./#fx/boom_1.png\n\nANIM boom 0 0 0.100000\n"},
    # Names that hold whitespace cannot stand in a list: left out, with a warning, status 1.
    {"name": "scan_leaves_out_names_with_whitespace",
     "given": {"hero/walk_1.png": PNG, "hero/walk 2.png": PNG, "hero/old\twalk/walk_3.png": PNG},
     "args": ["--scan", "hero"], "status": 1,
     "stdout": b"#walk 0.1\nhero/walk_1.png\n",
     "stderr": b'framelist: skipped "hero/old\\x09walk/walk_3.png": a frame name cannot hold whitespace\n'
               b'framelist: skipped "hero/walk 2.png": a frame name cannot hold whitespace\n',
     "compiled": b"SPRITES 1\n\nhero/walk_1.png\n\nANIM walk 0 0 0.100000\n"},
    {"name": "scan_of_a_file_that_is_no_image",
     "given": {"walk_1.png": PNG, "notes.txt": b""},
     "args": ["--scan", "notes.txt", "walk_1.png"], "status": 1,
     "stdout": b"#walk 0.1\nwalk_1.png\n",
     "stderr": b'framelist: skipped "notes.txt": not an image file (.png .gif .bmp .jpg .jpeg .tga .webp)\n'},
    {"name": "scan_that_finds_no_frame",
     "given": {"hero/notes.txt": b"", "hero/.walk_1.png": PNG},
     "args": ["--scan", "hero"], "status": 1, "stdout": b"",
     "stderr": b"framelist: no frame file found\n"},
    # A path that cannot be read: nothing written, so that no half list is appended.
    {"name": "scan_of_a_missing_path",
     "given": {"hero/walk_1.png": PNG},
     "args": ["--scan", "hero", "enemy"], "status": 2, "stdout": b"",
     "stderr": b'framelist: cannot read "enemy": No such file or directory\n'},
    {"name": "scan_number_that_is_no_decimal", "args": ["--scan", "--number", "0,5", "hero"],
     **usage_error(b'option "--number": "0,5" is not a decimal number')},
    {"name": "scan_number_beyond_single_precision", "args": ["--scan", "--number", "1e39", "hero"],
     **usage_error(b'option "--number": "1e39" is beyond the range of single precision')},
    {"name": "scan_number_as_given",
     "given": {"w_1.png": PNG}, "args": ["--scan", "--number", "-.5e1", "."],
     "stdout": b"#w -.5e1\nw_1.png\n",
     "compiled": b"SPRITES 1\n\nw_1.png\n\nANIM w 0 0 -5.000000\n"},
    {"name": "scan_to_a_closed_output",
     "given": {"w_1.png": PNG}, "args": ["--scan", "w_1.png"],
     "stdout_read_limit": 0, "status": 2, "stdout": b"",
     "stderr": b"framelist: cannot write standard output: Broken pipe\n"},
]

# As a project scans its art: several folders at once, each run's name unique
# across the whole list; the current folder, its names without "./"; frames
# drawn at a scale ("@2x") one run apart from those at another.
CASES += [
    {"name": "scan_of_several_folders_names_runs_across_the_list",
     "given": {"a/x/walk_1.png": PNG, "b/x/walk_1.png": PNG, "c/walk_1.png": PNG, "c/run_1.png": PNG},
     "args": ["--scan", "a", "b", "c"],
     "stdout": b"#a/x/walk 0.1\na/x/walk_1.png\n\n#b/x/walk 0.1\nb/x/walk_1.png\n\n"
               b"#run 0.1\nc/run_1.png\n\n#c/walk 0.1\nc/walk_1.png\n",
     "compiled": b"SPRITES 4\n\na/x/walk_1.png\n\nb/x/walk_1.png\n\nc/run_1.png\n\nc/walk_1.png\n\n"
                 b"ANIM a/x/walk 0 0 0.100000\nANIM b/x/walk 1 1 0.100000\nANIM run 2 2 0.100000\n"
                 b"ANIM c/walk 3 3 0.100000\n"},
] + [
    {"name": "scan_of_the_current_folder_as_" + name,
     "given": {"walk_2.png": PNG, "walk_1.png": PNG, "fx/boom_1.png": PNG},
     "args": ["--scan", given],
     "stdout": b"#boom 0.1\nfx/boom_1.png\n\n#walk 0.1\nwalk_1.png\nwalk_2.png\n",
     "compiled": b"SPRITES 3\n\nfx/boom_1.png\n\nwalk_1.png\nwalk_2.png\n\n"
                 b"ANIM boom 0 0 0.100000\nANIM walk 1 2 0.100000\n"}
    for name, given in (("dot", "."), ("dot_slash", "./"))
] + [
    {"name": "scan_keeps_a_scale_mark_in_the_runs_suffix",
     "given": {"hero/fall1@2x.png": PNG, "hero/fall10@2x.png": PNG, "hero/fall2@2x.png": PNG,
               "hero/fall1.png": PNG, "hero/fall2.png": PNG, "hero/icon@2x.png": PNG},
     "args": ["--scan", "hero"],
     "stdout": b"#fall 0.1\nhero/fall1.png\nhero/fall2.png\n\n"
               b"#fall-2 0.1\nhero/fall1@2x.png\nhero/fall2@2x.png\nhero/fall10@2x.png\n\n"
               b"#icon@2x 0.1\nhero/icon@2x.png\n",
     "compiled": b"SPRITES 6\n\nhero/fall1.png\nhero/fall2.png\n\n"
                 b"hero/fall1@2x.png\nhero/fall2@2x.png\nhero/fall10@2x.png\n\nhero/icon@2x.png\n\n"
                 b"ANIM fall 0 1 0.100000\nANIM fall-2 2 4 0.100000\nANIM icon@2x 5 5 0.100000\n"},
]

# What the scan leaves out it names, with status 1, so that the list it
# writes checks clean; what it cannot read it names, with status 2 and no list.
CASES += [
    {"name": "scan_leaves_out_empty_files_and_unreadable_images",
     "given": {"hero/walk_1.png": PNG, "hero/walk_2.png": b"", "hero/walk_3.png": b"GIF89a\x10\0",
               "hero/walk_4.gif": b"GIF89", "hero/walk_5.tga": b""},
     "args": ["--scan", "hero"], "status": 1,
     "stdout": b"#walk 0.1\nhero/walk_1.png\n",
     "stderr": b'framelist: skipped "hero/walk_2.png": an empty file\n'
               b'framelist: skipped "hero/walk_3.png": not a readable PNG image\n'
               b'framelist: skipped "hero/walk_4.gif": not a readable GIF image\n'
               b'framelist: skipped "hero/walk_5.tga": an empty file\n'},
    # A folder none of whose files is taken says each reason its files share once.
    {"name": "scan_says_once_why_a_folders_files_are_left_out",
     "given": {"hero/walk_1.png": PNG, "hero/blank/b_1.png": b"", "hero/blank/b_2.png": b"",
               "hero/blank/b_3.gif": b"GIF89", "hero/blank/deep/d_1.png": b"", "hero/blank/deep/d_2.png": b"",
               "hero/blank/z_1.png": b"", "hero/old walk/w_1.png": PNG, "hero/old walk/w_2.png": PNG,
               "hero/part/p_1.png": PNG, "hero/part/p_2.png": b"", "hero/part/p_3.png": b""},
     "args": ["--scan", "hero"], "status": 1,
     "stdout": b"#p 0.1\nhero/part/p_1.png\n\n#walk 0.1\nhero/walk_1.png\n",
     "stderr": b'framelist: skipped 3 image files in "hero/blank": empty files\n'
               b'framelist: skipped "hero/blank/b_3.gif": not a readable GIF image\n'
               b'framelist: skipped 2 image files in "hero/blank/deep": empty files\n'
               b'framelist: skipped 2 image files in "hero/old walk": a frame name cannot hold whitespace\n'
               b'framelist: skipped "hero/part/p_2.png": an empty file\n'
               b'framelist: skipped "hero/part/p_3.png": an empty file\n'},
    {"name": "scan_names_links_to_no_file_and_special_files",
     "given": {"hero/walk_1.png": PNG, "hero/walk_2.png": symlink("gone.png"), "hero/walk_3.png": FIFO},
     "args": ["--scan", "hero"], "status": 1, "posix_only": True,
     "stdout": b"#walk 0.1\nhero/walk_1.png\n",
     "stderr": b'framelist: skipped "hero/walk_2.png": a link that leads to no file\n'
               b'framelist: skipped "hero/walk_3.png": not a regular file\n'},
    # Written to a file or a pipe, a list keeps every byte of its names (on a
    # terminal they are shown escaped: the terminal test shows it).
    {"name": "scan_to_a_pipe_keeps_the_bytes_of_names",
     "given": {"hero/w\x1b[31m\u009b_1.png": PNG},
     "args": ["--scan", "hero"], "posix_only": True,
     "stdout": b"#w\x1b[31m\xc2\x9b 0.1\nhero/w\x1b[31m\xc2\x9b_1.png\n"},
    # Paths are told apart by the entries they reach, not by their text:
    # link/../hero is far/hero when link leads to far/sub.
    {"name": "scan_tells_paths_apart_through_their_links",
     "given": {"hero/a_1.png": PNG, "far/sub": DIRECTORY, "far/hero/a_1.png": PNG, "link": symlink("far/sub")},
     "args": ["--scan", "hero", "link/../hero", "hero/../hero/a_1.png"], "posix_only": True,
     "stdout": b"#a 0.1\nhero/a_1.png\n\n#a-2 0.1\nlink/../hero/a_1.png\n"},
]

# A symbolic link to a folder is not followed (no loop); one to a file is a file.
CASES += [
    {"name": "scan_follows_no_link_to_a_folder",
     "given": {"hero/walk_1.png": PNG, "hero/loop": symlink("."), "hero/walk_2.png": symlink("walk_1.png")},
     "args": ["--scan", "hero"], "posix_only": True,
     "stdout": b"#walk 0.1\nhero/walk_1.png\nhero/walk_2.png\n"},
]
