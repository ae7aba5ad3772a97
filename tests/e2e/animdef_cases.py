"""End-to-end cases of animdef.

Each case runs animdef in a fresh empty folder that holds `given` (file name
to bytes, or DIRECTORY), with no standard input, and expects exit status
`status` (0 when absent), exactly `stdout` on standard output, `stderr` on
standard error (empty when absent) and exactly `after` in the folder: every file there, subfolders' files named by their
path, with its bytes (`...` for a file left as given; `given` unchanged when
`after` is absent). Bytes are as on Linux; on Windows every "\\n" written is
"\\r\\n", and a message is followed by the command interpreter's pause
prompt. With `args` (the modern mode) no pause follows, standard error is
compared on Windows too, and each "/" of an argument is a "\\" there, in
the arguments and where the outputs name them. The runner pins the locale
to C (LC_ALL=C); `env` sets other variables, None removing one, and
`stdout_on_windows` is what standard output holds on Windows instead of
`stdout` (the French messages stay Windows-1252 there whatever the
locale). A file may also be a symlink(target), or hard_link(name): a second
name of the file named before it. The program runs with SIGPIPE and SIGXFSZ
at their default. Optional:
- `args` (command-line arguments), `env` (extra environment);
- `file_size_limit` (RLIMIT_FSIZE in bytes, so that writes past it fail;
  under wine, which gets the signal instead of the program, SIGXFSZ is ignored);
- `modes` (name, or "." for the folder, to the mode it is given before the
  run), `modes_after` (name to the mode it must have after), `umask`;
- `user` (another account than the files' owner, that the program runs as
  when the tests run as root; otherwise the program runs as the current
  user, the files' owner, who then gets in `modes` and `modes_after` what
  they give other users);
- `stdout_read_limit` (the reader of standard output takes that many bytes,
  then closes its end: 0 closes it before the run);
- `memory_limit` (RLIMIT_AS in bytes, so that allocations past it fail;
  the case is skipped for a program built with AddressSanitizer, which
  reserves far more address space);
- `posix_only` (the case is left out of the Windows run: modes, users and
  symbolic links that Windows has not).
A file may also be long_file(pieces) or fed_fifo(pieces), each piece bytes
or (bytes, times): a file written piece after piece (a run of NULs left as
a hole), or a FIFO that the runner feeds while the program runs and that
shows as FIFO after the run.
"""

from case_format import DIRECTORY, FIFO, VERSION, Help, fed_fifo, hard_link, long_file, symlink, usage_error_of  # noqa: F401

OPEN_ERROR = b'Erreur d\'ouverture du ficher "DefI.txt"\n'
WRITE_ERROR = b"Erreur lors de l'\xe9criture de Def.txt\n"
FOREIGN_DEFINITION_FILE = b"Erreur : Def.txt n'est pas un fichier de d\xe9finition, il n'est pas remplac\xe9\n"
SHELL_START_UP = b"# ~/.bashrc\nalias ll='ls -l'\n"
LIST_IS_DEFINITION = b'Erreur : Def.txt est le fichier "DefI.txt" lui-m\xeame, rien n\'est \xe9crit\n'


def stray(line, name):
    return (b'Erreur dans "DefI.txt", ligne ' + str(line).encode() + b" : l'image \"" + name
            + b'" pr\xe9c\xe8de le premier en-t\xeate\n')


MEGABYTE = 1 << 20
NUL_MEGABYTE = b"\0" * MEGABYTE
# Far less than the lists of the cases that run under it.
MEMORY_LIMIT = 64 * MEGABYTE

OLD_DEFINITION_FILE = b"SPRITES 1\n\nold.png\n\nANIM old 0 0 1.000000\n"
NEW_DEFINITION_FILE = b"SPRITES 1\n\nx\n\nANIM a 0 0 1.000000\n"
LONG_SOURCE_LIST = b"#walk 0.5\n" + b"".join(b"frame_%03d.png\n" % i for i in range(1000))

WALK_AND_JUMP = (b"SPRITES 5\n\nw0.png\nw1.png\nw2.png\n\nj0.png\nj1.png\n\n"
                 b"ANIM walk 0 2 0.100000\nANIM jump 3 4 0.250000\n")

CASES = [
    # The two animations of the format's example, over lines in three ways.
    {"name": "walk_and_jump",
     "given": {"DefI.txt": b"#walk 0.1\nw0.png\nw1.png\nw2.png\n#jump 0.25\nj0.png\nj1.png\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": WALK_AND_JUMP}},
    {"name": "tokens_on_one_line_without_final_break",
     "given": {"DefI.txt": b"#walk 0.1 w0.png w1.png w2.png #jump 0.25 j0.png j1.png"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": WALK_AND_JUMP}},
    {"name": "header_and_number_on_separate_lines",
     "given": {"DefI.txt": b"\n\n  #walk\n\t0.1\nw0.png w1.png\n w2.png\n\n#jump\n\n0.25 j0.png\tj1.png  \n\n\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": WALK_AND_JUMP}},
    {"name": "crlf_line_breaks_read_as_lf",
     "given": {"DefI.txt": b"#walk 0.1\r\nw0.png\r\nw1.png\r\nw2.png\r\n#jump 0.25\r\nj0.png\r\nj1.png\r\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": WALK_AND_JUMP}},
    # The README's workflow: a header, then framelist's names appended after
    # its three prompt lines, with the three empty lines that end them.
    {"name": "names_appended_by_framelist",
     "given": {"DefI.txt": b"#run 0.08\nhero/run_0.png\nhero/run_1.png\nhero/run_2.png\n"
                           b"hero/run_3.png\nhero/run_4.png\nhero/run_5.png\n\n\n\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 6\n\nhero/run_0.png\nhero/run_1.png\nhero/run_2.png\n"
                                          b"hero/run_3.png\nhero/run_4.png\nhero/run_5.png\n\n"
                                          b"ANIM run 0 5 0.080000\n"}},
    {"name": "existing_definition_file_replaced_whole",
     "given": {"DefI.txt": b"#a 1\nx\n", "Def.txt": b"SPRITES 99\n\n" + b"old.png\n" * 50},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 1\n\nx\n\nANIM a 0 0 1.000000\n"}},

    # Empty lists and odd headers.
    {"name": "empty_source_list",
     "given": {"DefI.txt": b""},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 0\n\n"}},
    {"name": "whitespace_only_source_list",
     "given": {"DefI.txt": b" \n\t\r\n\x0b\x0c\n\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 0\n\n"}},
    {"name": "lone_hash_is_a_header_with_an_empty_name",
     "given": {"DefI.txt": b"#\n2\nf.png\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 1\n\nf.png\n\nANIM  0 0 2.000000\n"}},
    {"name": "only_the_first_character_makes_a_header",
     "given": {"DefI.txt": b"##x 1\na#b\n#y 2 c#\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 2\n\na#b\n\nc#\n\nANIM #x 0 0 1.000000\nANIM y 1 1 2.000000\n"}},
    {"name": "headers_without_frames_keep_ranges_contiguous",
     "given": {"DefI.txt": b"#run 1 r0 r1 r2\n#idle 1\n#jump 2 j0\n#end 3\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 4\n\nr0\nr1\nr2\n\n\nj0\n\n\n"
               b"ANIM run 0 2 1.000000\nANIM idle 3 2 1.000000\nANIM jump 3 3 2.000000\nANIM end 4 3 3.000000\n"}},
    {"name": "headers_only",
     "given": {"DefI.txt": b"#a 1 #b 2"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 0\n\n\n\nANIM a 0 -1 1.000000\nANIM b 0 -1 2.000000\n"}},
    {"name": "header_without_number_has_value_zero",
     "given": {"DefI.txt": b"#a x.png y.png #b #c 3 z.png #d"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 3\n\nx.png\ny.png\n\n\nz.png\n\n\n"
               b"ANIM a 0 1 0.000000\nANIM b 2 1 0.000000\nANIM c 2 2 3.000000\nANIM d 3 2 0.000000\n"}},

    # The number after a header: the longest decimal prefix, rounded once to
    # single precision; anything else is read next as a token.
    {"name": "number_is_the_longest_decimal_prefix",
     "given": {"DefI.txt": b"#a 1.5x\n#b +7 b0\n#c -.5e+1 c0\n#d 1e d0\n#e 1.e2 e0\n#f 0x10\n#g 12#h 3 h0\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 8\n\nx\n\nb0\n\nc0\n\ne\nd0\n\ne0\n\nx10\n\n\nh0\n\n"
               b"ANIM a 0 0 1.500000\nANIM b 1 1 7.000000\nANIM c 2 2 -5.000000\nANIM d 3 4 1.000000\n"
               b"ANIM e 5 5 100.000000\nANIM f 6 6 0.000000\nANIM g 7 6 12.000000\nANIM h 7 7 3.000000\n"}},
    {"name": "text_that_is_no_number_is_a_token",
     "given": {"DefI.txt": b"#a inf #b nan #c -x #d . #e + #f .e5 #g -"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 7\n\ninf\n\nnan\n\n-x\n\n.\n\n+\n\n.e5\n\n-\n\n"
               b"ANIM a 0 0 0.000000\nANIM b 1 1 0.000000\nANIM c 2 2 0.000000\nANIM d 3 3 0.000000\n"
               b"ANIM e 4 4 0.000000\nANIM f 5 5 0.000000\nANIM g 6 6 0.000000\n"}},
    {"name": "values_keep_single_precision",
     "given": {"DefI.txt": b"#a 2 #b -1.5 #c 0.1 #d 2.0000005 #e 16777217.000000001 #f 16777217 "
               b"#g 1e39 #h -1e39 #i 1e-50 #j -1e-50 #k 3.4028234e38 #l 0.0000005"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 0\n\n" + b"\n" * 12
               + b"ANIM a 0 -1 2.000000\nANIM b 0 -1 -1.500000\nANIM c 0 -1 0.100000\n"
               b"ANIM d 0 -1 2.000000\nANIM e 0 -1 16777218.000000\nANIM f 0 -1 16777216.000000\n"
               b"ANIM g 0 -1 inf\nANIM h 0 -1 -inf\nANIM i 0 -1 0.000000\nANIM j 0 -1 -0.000000\n"
               b"ANIM k 0 -1 340282346638528859811704183484516925440.000000\nANIM l 0 -1 0.000000\n"}},
    {"name": "decimal_point_ignores_the_locale",
     "env": {"LC_ALL": "fr_FR.UTF-8", "LANG": "fr_FR.UTF-8", "LC_NUMERIC": "fr_FR.UTF-8"},
     "given": {"DefI.txt": b"#a 0.5 x #b 0,5 y\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 3\n\nx\n\n,5\ny\n\nANIM a 0 0 0.500000\nANIM b 1 2 0.000000\n"}},

    # Names of any length and bytes of any kind pass through unchanged.
    {"name": "long_tokens_are_taken_whole",
     "given": {"DefI.txt": b"#" + b"n" * 700 + b" 1\n" + b"f" * 499 + b"\n" + b"g" * 500 + b"\n" + b"h" * 5000 + b"\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 3\n\n" + b"f" * 499 + b"\n" + b"g" * 500 + b"\n" + b"h" * 5000
               + b"\n\nANIM " + b"n" * 700 + b" 0 2 1.000000\n"}},
    {"name": "utf8_and_control_bytes_pass_through",
     "given": {"DefI.txt": "#h\u00e9ros 1 \u00e9p\u00e9e_0.png \u5263.png\n".encode() + b"#\x01\x7f 2 a\x00b \x00 \x1b[0m\xff\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 4\n\n" + "\u00e9p\u00e9e_0.png\n\u5263.png\n".encode()
               + b"\na\n\x1b[0m\xff\n\n" + "ANIM h\u00e9ros 0 1 1.000000\n".encode()
               + b"ANIM \x01\x7f 2 3 2.000000\n"}},

    # A NUL byte ends a token's text: the rest of the token is lost, and a
    # token that begins with one is no token at all.
    {"name": "nul_byte_ends_a_name",
     "given": {"DefI.txt": b"#walk\x00ing 0.5\nw0\x00.png\n\x00w1.png\nw2.png\x00\n#\x00 1\nx\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 3\n\nw0\nw2.png\n\nx\n\nANIM walk 0 1 0.500000\nANIM  2 2 1.000000\n"}},
    {"name": "nul_byte_before_the_first_header_is_no_frame",
     "given": {"DefI.txt": b"\x00lost.png\n#a 1\nx\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 1\n\nx\n\nANIM a 0 0 1.000000\n"}},

    # A UTF-8 byte order mark opening the list is skipped, and only there.
    {"name": "byte_order_mark_is_skipped",
     "given": {"DefI.txt": b"\xef\xbb\xbf#walk 0.1\r\nw0.png\r\nw1.png\r\nw2.png\r\n#jump 0.25\r\nj0.png\r\nj1.png\r\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": WALK_AND_JUMP}},
    {"name": "byte_order_mark_elsewhere_is_a_name",
     "given": {"DefI.txt": b"#a 1\n\xef\xbb\xbf#b\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 1\n\n\xef\xbb\xbf#b\n\nANIM a 0 0 1.000000\n"}},
    # The second mark is shown escaped where the terminal reads UTF-8, so that
    # the reader sees why "#a" is no header; Windows-1252 letters on Windows.
    {"name": "second_byte_order_mark_is_a_stray_frame",
     "given": {"DefI.txt": b"\xef\xbb\xbf\xef\xbb\xbf#a 1\nx\n"},
     "stdout": stray(1, b"\\xef\\xbb\\xbf#a"),
     "stdout_on_windows": stray(1, b"\xef\xbb\xbf#a")},

    # A name longer than any path is cut in the message, its length said, so
    # that a token of megabytes makes no message of megabytes.
    {"name": "stray_frame_longer_than_any_path_is_cut_in_the_message",
     "given": {"DefI.txt": b"a" * 5000 + b" #a 1 x\n"},
     "stdout": b'Erreur dans "DefI.txt", ligne 1 : l\'image "' + b"a" * 256
               + b'..." (5000 octets) pr\xe9c\xe8de le premier en-t\xeate\n'},
    {"name": "stray_frame_longer_than_any_path_is_cut_with_arguments",
     "args": ["DefI.txt"],
     "given": {"DefI.txt": b"a" * 5000 + b" #a 1 x\n"},
     "status": 1, "stdout": b"",
     "stderr": b'DefI.txt:1:1: error: frame name "' + b"a" * 256 + b'..." (5,000 bytes) comes before the first header\n'},
    # A frame name before the first header: reported, nothing written.
    {"name": "frame_before_first_header",
     "given": {"DefI.txt": b"\n\n  lost.png other.png\n#a 1 x\n"},
     "stdout": stray(3, b"lost.png")},
    {"name": "frame_before_first_header_keeps_definition_file",
     "given": {"DefI.txt": b"h\xe9ros.png\r\n#a 1 x\r\n", "Def.txt": b"SPRITES 0\n\n"},
     "stdout": stray(1, b"h\xe9ros.png")},
    {"name": "frame_before_first_header_shown_without_its_control_bytes",
     "given": {"DefI.txt": b"\x1b]0;owned\x07\x1b[2J\x7fh\xe9ros\x01.png\n#a 1 x\n"},
     "stdout": stray(1, b"\\x1b]0;owned\\x07\\x1b[2J\\x7fh\xe9ros\\x01.png")},

    # Files that cannot be opened, read or written.
    {"name": "no_source_list",
     "given": {},
     "stdout": OPEN_ERROR},
    {"name": "no_source_list_keeps_definition_file",
     "given": {"Def.txt": b"SPRITES 1\n\nkeep.png\n\nANIM k 0 0 1.000000\n"},
     "stdout": OPEN_ERROR},
    {"name": "source_list_is_a_directory",
     "given": {"DefI.txt": DIRECTORY, "Def.txt": b"kept\n"},
     "stdout": OPEN_ERROR},
    {"name": "definition_file_is_a_directory",
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": DIRECTORY},
     "stdout": WRITE_ERROR},
    {"name": "definition_file_cannot_be_created",
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": symlink("missing/Def.txt")},
     "stdout": WRITE_ERROR,
     "posix_only": True},
    # Def.txt is replaced whole or left exactly as it was: the new content goes
    # to a temporary file renamed over it once written.
    {"name": "write_fails_midway_keeps_definition_file",
     "file_size_limit": 64,
     "given": {"DefI.txt": LONG_SOURCE_LIST, "Def.txt": OLD_DEFINITION_FILE},
     "stdout": WRITE_ERROR},
    {"name": "write_fails_midway_leaves_no_definition_file",
     "file_size_limit": 64,
     "given": {"DefI.txt": LONG_SOURCE_LIST},
     "stdout": WRITE_ERROR},
    {"name": "definition_file_keeps_its_mode",
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": OLD_DEFINITION_FILE},
     "modes": {"Def.txt": 0o640},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": NEW_DEFINITION_FILE},
     "modes_after": {"Def.txt": 0o640},
     "posix_only": True},
    {"name": "new_definition_file_gets_the_mode_of_a_plain_create",
     "umask": 0o027,
     "given": {"DefI.txt": b"#a 1 x\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": NEW_DEFINITION_FILE},
     "modes_after": {"Def.txt": 0o640},
     "posix_only": True},
    {"name": "symbolic_link_stays_a_link_to_the_new_content",
     "given": {"DefI.txt": b"#a 1 x\n", "out": DIRECTORY, "out/Real.txt": OLD_DEFINITION_FILE,
               "Def.txt": symlink("out/Real.txt")},
     "stdout": b"",
     "after": {"DefI.txt": ..., "out": ..., "out/Real.txt": NEW_DEFINITION_FILE, "Def.txt": ...},
     "posix_only": True},
    {"name": "symbolic_link_to_a_new_file",
     "given": {"DefI.txt": b"#a 1 x\n", "out": DIRECTORY, "Def.txt": symlink("out/New.txt")},
     "stdout": b"",
     "after": {"DefI.txt": ..., "out": ..., "out/New.txt": NEW_DEFINITION_FILE, "Def.txt": ...},
     "posix_only": True},
    # A Def.txt that leads to a file which is no definition file (a shell's
    # start-up file, through a link a project folder came with) is never
    # written over: only none, an empty file or a definition file is.
    {"name": "symbolic_link_to_a_file_that_is_no_definition_file",
     "given": {"DefI.txt": b"#a 1 {touch,/tmp/PWNED}\n", "home": DIRECTORY, "home/.bashrc": SHELL_START_UP,
               "Def.txt": symlink("home/.bashrc")},
     "stdout": FOREIGN_DEFINITION_FILE,
     "posix_only": True},
    {"name": "file_of_several_names_that_is_no_definition_file",
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": b"keep me\n", "notes.txt": hard_link("Def.txt")},
     "stdout": FOREIGN_DEFINITION_FILE,
     "after": {"DefI.txt": ..., "Def.txt": ..., "notes.txt": hard_link("Def.txt")}},
    {"name": "empty_file_is_replaced",
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": b""},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": NEW_DEFINITION_FILE}},
    {"name": "definition_file_of_crlf_lines_is_replaced",
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": b"\xef\xbb\xbfSPRITES 1\r\n\r\nold.png\r\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": NEW_DEFINITION_FILE}},
    {"name": "hard_link_keeps_showing_the_same_file",
     "given": {"DefI.txt": b"#a 1 x\n", "Copy.txt": OLD_DEFINITION_FILE, "Def.txt": hard_link("Copy.txt")},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Copy.txt": NEW_DEFINITION_FILE, "Def.txt": hard_link("Copy.txt")}},
    {"name": "definition_file_read_only_for_the_user",
     "user": "nobody",
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": OLD_DEFINITION_FILE},
     "modes": {".": 0o777, "DefI.txt": 0o644, "Def.txt": 0o644},
     "stdout": WRITE_ERROR,
     "modes_after": {"Def.txt": 0o644},
     "posix_only": True},
    {"name": "folder_the_user_cannot_write_into_is_written_in_place",
     "user": "nobody",
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": OLD_DEFINITION_FILE},
     "modes": {".": 0o755, "DefI.txt": 0o644, "Def.txt": 0o666},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": NEW_DEFINITION_FILE},
     "modes_after": {"Def.txt": 0o666},
     "posix_only": True},
    {"name": "shared_folder_where_only_owners_may_rename_is_written_in_place",
     "user": "nobody",
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": OLD_DEFINITION_FILE},
     "modes": {".": 0o1777, "DefI.txt": 0o644, "Def.txt": 0o666},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": NEW_DEFINITION_FILE},
     "modes_after": {"Def.txt": 0o666},
     "posix_only": True},
    # Where Def.txt is written in place, the whole list is read and accepted
    # before Def.txt is opened: a refused or unreadable list leaves it, and
    # its other names, byte for byte.
    {"name": "refused_list_keeps_a_definition_file_of_several_names",
     "given": {"DefI.txt": b"stray\n#a 1\n", "Def.txt": OLD_DEFINITION_FILE, "keep": hard_link("Def.txt")},
     "stdout": stray(1, b"stray")},
    {"name": "list_that_is_a_folder_keeps_a_definition_file_of_several_names",
     "given": {"DefI.txt": DIRECTORY, "Def.txt": OLD_DEFINITION_FILE, "keep": hard_link("Def.txt")},
     "stdout": OPEN_ERROR},
    {"name": "refused_list_keeps_the_definition_file_of_a_folder_the_user_cannot_write_into",
     "user": "nobody",
     "given": {"DefI.txt": b"\n\nstray\n#a 1 x\n", "Def.txt": OLD_DEFINITION_FILE},
     "modes": {".": 0o755, "DefI.txt": 0o644, "Def.txt": 0o666},
     "stdout": stray(3, b"stray"),
     "posix_only": True},
    {"name": "list_that_is_a_folder_keeps_the_definition_file_of_a_folder_the_user_cannot_write_into",
     "user": "nobody",
     "given": {"DefI.txt": DIRECTORY, "Def.txt": OLD_DEFINITION_FILE},
     "modes": {".": 0o755, "DefI.txt": 0o755, "Def.txt": 0o666},
     "stdout": OPEN_ERROR,
     "posix_only": True},
    {"name": "refused_list_keeps_the_definition_file_of_a_shared_folder",
     "user": "nobody",
     "given": {"DefI.txt": b"lost.png #a 1 x\n", "Def.txt": OLD_DEFINITION_FILE},
     "modes": {".": 0o1777, "DefI.txt": 0o644, "Def.txt": 0o666},
     "stdout": stray(1, b"lost.png"),
     "posix_only": True},
    # Written in place from the second reading, block after block.
    {"name": "long_list_written_in_place",
     "given": {"DefI.txt": b"#a 1\n" + b"x\n" * 300000, "Def.txt": OLD_DEFINITION_FILE, "keep": hard_link("Def.txt")},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 300000\n\n" + b"x\n" * 300000 + b"\nANIM a 0 299999 1.000000\n",
               "keep": hard_link("Def.txt")}},

    # A reader that closed its end ends nothing: the message is lost, the status is 0.
    {"name": "message_to_a_closed_pipe",
     "stdout_read_limit": 0,
     "given": {"Def.txt": OLD_DEFINITION_FILE},
     "stdout": b""},
    # The count line comes first: animdef leaves it as much room as the first
    # block's names spread over the list call for. Here a first block dense
    # with names, then one long name, call for seven digits where the count
    # has six: the file is written anew from a second reading.
    {"name": "count_wider_than_guessed",
     "given": {"DefI.txt": b"#a 1\n" + b"x\n" * 262200 + b"y" * 1500000 + b"\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 262201\n\n" + b"x\n" * 262200 + b"y" * 1500000
               + b"\n\nANIM a 0 262200 1.000000\n"}},
    # A Def.txt that is the list itself, under a second name or by a link,
    # is refused before either is opened: the list stays as it was.
    {"name": "definition_file_is_the_list_itself",
     "given": {"Def.txt": b"#a 1 x y\n", "DefI.txt": hard_link("Def.txt")},
     "stdout": LIST_IS_DEFINITION},
    {"name": "definition_file_is_a_symbolic_link_to_the_list",
     "given": {"DefI.txt": b"#w 1\nw.png\n", "Def.txt": symlink("DefI.txt")},
     "stdout": LIST_IS_DEFINITION,
     "posix_only": True},
    {"name": "list_and_definition_file_both_link_to_one_file",
     "given": {"shared.txt": b"#w 1\nw.png\n", "DefI.txt": symlink("shared.txt"), "Def.txt": symlink("shared.txt")},
     "stdout": LIST_IS_DEFINITION,
     "posix_only": True},

    # A token's bytes after its NUL are read and dropped: runs of NULs far
    # larger than the memory allowed, from a file or a pipe, with the lines
    # after them counted as typed.
    {"name": "nul_runs_read_in_bounded_memory",
     "memory_limit": MEMORY_LIMIT, "posix_only": True,
     "given": {"DefI.txt": long_file(b"#a 1\nx.png\n", (NUL_MEGABYTE, 300), b" y.png", (NUL_MEGABYTE, 300),
                                     b"\n#b 2 z.png\n")},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 3\n\nx.png\ny.png\n\nz.png\n\n"
                                           b"ANIM a 0 1 1.000000\nANIM b 2 2 2.000000\n"}},
    {"name": "stray_frame_line_counted_past_a_nul_run",
     "memory_limit": MEMORY_LIMIT, "posix_only": True,
     "given": {"DefI.txt": long_file(b"\n", (NUL_MEGABYTE, 300), b"\n\nstray\n#a 1\n"), "Def.txt": OLD_DEFINITION_FILE},
     "stdout": stray(4, b"stray")},
    {"name": "nul_run_from_a_pipe",
     "memory_limit": MEMORY_LIMIT, "posix_only": True,
     "given": {"DefI.txt": fed_fifo(b"#a 1\nx.png\ny", (NUL_MEGABYTE, 300), b"\n#b 2 z.png\n")},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 3\n\nx.png\ny\n\nz.png\n\n"
                                           b"ANIM a 0 1 1.000000\nANIM b 2 2 2.000000\n"}},
    # When the memory runs out anyway, the list is told unreadable, and
    # Def.txt and its folder are left as they were.
    {"name": "token_beyond_the_memory_limit",
     "memory_limit": MEMORY_LIMIT, "posix_only": True,
     "given": {"DefI.txt": long_file(b"#a 1\n", (b"a" * MEGABYTE, 100), b"\n"), "Def.txt": OLD_DEFINITION_FILE},
     "stdout": OPEN_ERROR},
    {"name": "token_beyond_the_memory_limit_from_a_pipe_written_in_place",
     "memory_limit": MEMORY_LIMIT, "posix_only": True,
     "given": {"DefI.txt": fed_fifo(b"#a 1\n", (b"a" * MEGABYTE, 100), b"\n"),
               "Def.txt": OLD_DEFINITION_FILE, "keep": hard_link("Def.txt")},
     "stdout": OPEN_ERROR},
    {"name": "animations_beyond_the_memory_limit",
     "memory_limit": MEMORY_LIMIT, "posix_only": True,
     "given": {"DefI.txt": fed_fifo((b"#a\n", 5_000_000)), "Def.txt": OLD_DEFINITION_FILE},
     "stdout": OPEN_ERROR},
    # A list from a pipe that is read twice is read again from a temporary
    # copy, not from memory: 100 MB of blanks under a smaller memory limit.
    {"name": "list_from_a_pipe_written_in_place",
     "memory_limit": MEMORY_LIMIT, "posix_only": True,
     "given": {"DefI.txt": fed_fifo(b"#a 1\nx.png\n", (b" " * MEGABYTE, 100), b"y.png\n"),
               "Def.txt": OLD_DEFINITION_FILE, "keep": hard_link("Def.txt")},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 2\n\nx.png\ny.png\n\nANIM a 0 1 1.000000\n",
               "keep": hard_link("Def.txt")}},
    {"name": "list_from_a_pipe_whose_count_is_wider_than_guessed",
     "memory_limit": MEMORY_LIMIT, "posix_only": True,
     "given": {"DefI.txt": fed_fifo(b"#a 1\n", (b"\n" * MEGABYTE, 100), b"".join(b"f%d\n" % i for i in range(12)))},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": b"SPRITES 12\n\n" + b"".join(b"f%d\n" % i for i in range(12))
               + b"\nANIM a 0 11 1.000000\n"}},
]

# The French messages in a locale that uses UTF-8: the same text in UTF-8
# bytes, the names between their quotes as the list holds them; Windows-1252
# in any other locale, and always on Windows.
UTF8_WRITE_ERROR = b"Erreur lors de l'\xc3\xa9criture de Def.txt\n"


def utf8_stray(line, name):
    return (b'Erreur dans "DefI.txt", ligne ' + str(line).encode() + b" : l'image \"" + name
            + b'" pr\xc3\xa9c\xc3\xa8de le premier en-t\xc3\xaate\n')


UTF8_NAME = "h\u00e9ros.png".encode()

CASES += [
    {"name": "utf8_locale_writes_the_messages_in_utf8",
     "env": {"LC_ALL": "C.UTF-8"},
     "given": {"DefI.txt": UTF8_NAME + b"\n#a 1 x\n", "Def.txt": OLD_DEFINITION_FILE},
     "stdout": utf8_stray(1, UTF8_NAME),
     "stdout_on_windows": stray(1, UTF8_NAME)},
    {"name": "utf8_locale_leaves_the_bytes_of_a_name_as_they_are",
     "env": {"LC_ALL": "C.UTF-8"},
     "given": {"DefI.txt": b"h\xe9ros\x01\x80.png #a 1 x\n"},
     "stdout": utf8_stray(1, b"h\xe9ros\\x01\\x80.png"),
     "stdout_on_windows": stray(1, b"h\xe9ros\\x01\x80.png")},
    # Nothing a terminal would take for a control or a reordering reaches it
    # raw: C1 controls in UTF-8 and alone, bidirectional overrides, separators.
    {"name": "stray_frame_message_escapes_what_a_terminal_would_act_on",
     "given": {"DefI.txt": b"a\xc2\x9b2J\x9b\xe2\x80\xaegnp.\xe2\x80\xa8x #a 1 x\n"},
     "stdout": stray(1, b"a\\xc2\\x9b2J\\x9b\\xe2\\x80\\xaegnp.\\xe2\\x80\\xa8x"),
     "stdout_on_windows": stray(1, b"a\xc2\x9b2J\x9b\xe2\x80\xaegnp.\xe2\x80\xa8x")},
    {"name": "utf8_locale_write_error",
     "env": {"LC_ALL": "C.UTF-8"},
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": DIRECTORY},
     "stdout": UTF8_WRITE_ERROR,
     "stdout_on_windows": WRITE_ERROR},
    # The open message is ASCII, its "ficher" kept as scripts match it.
    {"name": "utf8_locale_open_error_keeps_its_bytes",
     "env": {"LC_ALL": "C.UTF-8"},
     "given": {},
     "stdout": OPEN_ERROR},
    # The locale for characters, as setlocale reads it: LC_ALL, else
    # LC_CTYPE, else LANG.
    {"name": "utf8_locale_from_lang",
     "env": {"LC_ALL": None, "LC_CTYPE": None, "LANG": "C.UTF-8"},
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": DIRECTORY},
     "stdout": UTF8_WRITE_ERROR,
     "stdout_on_windows": WRITE_ERROR},
    {"name": "utf8_locale_from_lc_ctype_over_lang",
     "env": {"LC_ALL": None, "LC_CTYPE": "C.UTF-8", "LANG": "C"},
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": DIRECTORY},
     "stdout": UTF8_WRITE_ERROR,
     "stdout_on_windows": WRITE_ERROR},
    {"name": "c_locale_from_lc_ctype_over_lang",
     "env": {"LC_ALL": None, "LC_CTYPE": "C", "LANG": "C.UTF-8"},
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": DIRECTORY},
     "stdout": WRITE_ERROR},
    {"name": "c_locale_from_lc_all_over_lc_ctype",
     "env": {"LC_ALL": "C", "LC_CTYPE": "C.UTF-8", "LANG": "C.UTF-8"},
     "given": {"DefI.txt": b"x #a 1\n"},
     "stdout": stray(1, b"x")},
    # The locale changes the messages' bytes, not how numbers are written.
    {"name": "utf8_locale_writes_the_same_definition_file",
     "env": {"LC_ALL": "C.UTF-8"},
     "given": {"DefI.txt": b"#walk 0.1\nw0.png\nw1.png\nw2.png\n#jump 0.25\nj0.png\nj1.png\n"},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": WALK_AND_JUMP}},
]

# With arguments, animdef is a build step: `animdef [-o DEFINITION] [LIST]`.
# It prints nothing when it writes the definition file, never waits, and
# tells a failure on standard error in English, naming the files given,
# with status 1 (nothing written) or 2 (a bad command line).
USAGE = b"usage: animdef [-o DEFINITION] [LIST]\n"
HELP = Help(USAGE, [b"-o DEFINITION", b"--help", b"--version"])
WALK_AND_JUMP_LIST = b"#walk 0.1\nw0.png\nw1.png\nw2.png\n#jump 0.25\nj0.png\nj1.png\n"
# Five nested folders of sixty accented letters each: more than the 260
# characters of a Windows path of old.
LONG_FOLDER = "/".join(["\u00e9" * 60] * 5)


usage_error = usage_error_of("animdef", USAGE)


def cannot(verb, path, reason):
    return b"animdef: cannot " + verb + b' "' + path + b'": ' + reason + b"\n"


CASES += [
    # --help and --version print and touch no file, whatever else is given.
    {"name": "help_touches_no_file",
     "args": ["--help", "Other.txt"],
     "given": {"DefI.txt": WALK_AND_JUMP_LIST, "Def.txt": OLD_DEFINITION_FILE},
     "stdout": HELP},
    {"name": "version_touches_no_file",
     "args": ["--version"],
     "given": {"DefI.txt": WALK_AND_JUMP_LIST},
     "stdout": b"animdef " + VERSION.encode() + b"\n"},
    {"name": "help_to_a_closed_reader",
     "args": ["--help"], "stdout_read_limit": 0, "posix_only": True,
     "given": {"DefI.txt": WALK_AND_JUMP_LIST},
     "status": 2, "stdout": b"", "stderr": b"animdef: cannot write standard output: Broken pipe\n"},

    # The list and the definition file: the same bytes as without arguments.
    {"name": "list_named_writes_the_same_bytes",
     "args": ["DefI.txt"],
     "given": {"DefI.txt": WALK_AND_JUMP_LIST, "Def.txt": OLD_DEFINITION_FILE},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": WALK_AND_JUMP}},
    {"name": "definition_file_beside_the_list",
     "args": ["enemy/walk.txt"],
     "given": {"DefI.txt": b"#a 1 x\n", "enemy/walk.txt": WALK_AND_JUMP_LIST},
     "stdout": b"",
     "after": {"DefI.txt": ..., "enemy": DIRECTORY, "enemy/walk.txt": ..., "enemy/Def.txt": WALK_AND_JUMP}},
    # A folder named with accents and characters beyond any ANSI code page, or
    # at a length beyond the old limit of a Windows path, holds the list all the same.
    {"name": "definition_file_beside_a_list_in_a_folder_named_beyond_the_code_page",
     "args": ["h\u00e9ros/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8/DefI.txt"],
     "given": {"h\u00e9ros/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8/DefI.txt": WALK_AND_JUMP_LIST},
     "stdout": b"",
     "after": {"h\u00e9ros": DIRECTORY, "h\u00e9ros/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8": DIRECTORY,
               "h\u00e9ros/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8/DefI.txt": ...,
               "h\u00e9ros/\u0141ukasz-\u30b9\u30d7\u30e9\u30a4\u30c8/Def.txt": WALK_AND_JUMP}},
    {"name": "definition_file_beside_a_list_beyond_the_old_path_limit",
     "args": [LONG_FOLDER + "/DefI.txt"],
     "given": {LONG_FOLDER + "/DefI.txt": WALK_AND_JUMP_LIST},
     "stdout": b"",
     "after": {**{"/".join(LONG_FOLDER.split("/")[:depth]): DIRECTORY for depth in range(1, 6)},
               LONG_FOLDER + "/DefI.txt": ..., LONG_FOLDER + "/Def.txt": WALK_AND_JUMP}},
    {"name": "definition_file_given",
     "args": ["-o", "out/Game.def", "enemy.txt"],
     "given": {"enemy.txt": WALK_AND_JUMP_LIST, "out": DIRECTORY},
     "stdout": b"",
     "after": {"enemy.txt": ..., "out": DIRECTORY, "out/Game.def": WALK_AND_JUMP}},
    {"name": "definition_file_given_for_the_default_list",
     "args": ["-o", "Other.txt"],
     "given": {"DefI.txt": WALK_AND_JUMP_LIST, "Def.txt": OLD_DEFINITION_FILE},
     "stdout": b"",
     "after": {"DefI.txt": ..., "Def.txt": ..., "Other.txt": WALK_AND_JUMP}},
    {"name": "dash_dash_ends_the_options",
     "args": ["--", "-o"],
     "given": {"-o": WALK_AND_JUMP_LIST},
     "stdout": b"",
     "after": {"-o": ..., "Def.txt": WALK_AND_JUMP}},
    {"name": "large_list_written_through_the_same_replace",
     "args": ["DefI.txt"],
     "given": {"DefI.txt": b"#a 1\n" + b"x\n" * 262200 + b"y" * 1500000 + b"\n", "keep": hard_link("DefI.txt")},
     "stdout": b"",
     "after": {"DefI.txt": ..., "keep": hard_link("DefI.txt"),
               "Def.txt": b"SPRITES 262201\n\n" + b"x\n" * 262200 + b"y" * 1500000 + b"\n\nANIM a 0 262200 1.000000\n"}},

    # A refused list: its place as LIST:LINE:COLUMN, status 1, nothing written.
    {"name": "stray_frame_at_its_line_and_column",
     "args": ["enemy.txt"],
     "given": {"enemy.txt": b"\n\n    lost.png other.png\n#a 1 x\n", "Def.txt": OLD_DEFINITION_FILE},
     "status": 1, "stdout": b"",
     "stderr": b'enemy.txt:3:5: error: frame name "lost.png" comes before the first header\n'},
    {"name": "list_and_definition_file_in_other_folders",
     "args": ["-o", "out/Def.txt", "sprites/enemy.txt"],
     "given": {"sprites/enemy.txt": b"#a 1 x\n", "out/Def.txt": OLD_DEFINITION_FILE},
     "stdout": b"", "stderr": b"",
     "after": {"sprites": DIRECTORY, "sprites/enemy.txt": ..., "out": DIRECTORY, "out/Def.txt": NEW_DEFINITION_FILE}},
    {"name": "stray_frame_name_quoted_as_ascii",
     "args": ["DefI.txt"],
     "given": {"DefI.txt": b"\xef\xbb\xbfh\xe9ros\x1b[2J.png #a 1 x\n"},
     "status": 1, "stdout": b"",
     "stderr": b'DefI.txt:1:1: error: frame name "h\\xe9ros\\x1b[2J.png" comes before the first header\n'},
    {"name": "stray_frame_after_a_nul_run",
     "args": ["DefI.txt"], "memory_limit": MEMORY_LIMIT, "posix_only": True,
     "given": {"DefI.txt": long_file(b"\n", (NUL_MEGABYTE, 300), b"\n\n  stray\n#a 1\n"), "Def.txt": OLD_DEFINITION_FILE},
     "status": 1, "stdout": b"",
     "stderr": b'DefI.txt:4:3: error: frame name "stray" comes before the first header\n'},
    {"name": "stray_frame_keeps_a_definition_file_written_in_place",
     "args": ["DefI.txt"],
     "given": {"DefI.txt": b"lost\n#a 1 x\n",
               "Def.txt": OLD_DEFINITION_FILE, "keep": hard_link("Def.txt")},
     "status": 1, "stdout": b"",
     "stderr": b'DefI.txt:1:1: error: frame name "lost" comes before the first header\n'},
    {"name": "control_bytes_of_the_list_path_shown_escaped",
     "args": ["\x1b]0;x\x07.txt"], "posix_only": True,
     "given": {"\x1b]0;x\x07.txt": b"lost #a 1\n"},
     "status": 1, "stdout": b"",
     "stderr": b'\\x1b]0;x\\x07.txt:1:1: error: frame name "lost" comes before the first header\n'},

    # Files that cannot be read or written: the kit's message with the system's reason.
    {"name": "list_that_cannot_be_read",
     "args": ["sprites/missing.txt"],
     "given": {"Def.txt": OLD_DEFINITION_FILE},
     "status": 1, "stdout": b"", "stderr": cannot(b"read", b"sprites/missing.txt", b"No such file or directory")},
    {"name": "list_that_is_a_folder",
     "args": ["sprites"], "posix_only": True,
     "given": {"sprites": DIRECTORY},
     "status": 1, "stdout": b"", "stderr": cannot(b"read", b"sprites", b"Is a directory")},
    {"name": "definition_file_that_is_a_folder",
     "args": ["-o", "out", "DefI.txt"], "posix_only": True,
     "given": {"DefI.txt": b"#a 1 x\n", "out": DIRECTORY},
     "status": 1, "stdout": b"", "stderr": cannot(b"write", b"out", b"Is a directory")},
    {"name": "definition_file_in_no_folder",
     "args": ["-o", "missing/Def.txt"],
     "given": {"DefI.txt": b"#a 1 x\n"},
     "status": 1, "stdout": b"", "stderr": cannot(b"write", b"missing/Def.txt", b"No such file or directory")},
    {"name": "definition_file_read_only_for_the_user_with_arguments",
     "args": ["DefI.txt"], "user": "nobody", "posix_only": True,
     "given": {"DefI.txt": b"#a 1 x\n", "Def.txt": OLD_DEFINITION_FILE},
     "modes": {".": 0o777, "DefI.txt": 0o644, "Def.txt": 0o644},
     "status": 1, "stdout": b"", "stderr": cannot(b"write", b"Def.txt", b"Permission denied"),
     "modes_after": {"Def.txt": 0o644}},
    {"name": "write_fails_midway_with_arguments",
     "args": ["DefI.txt"], "file_size_limit": 64, "posix_only": True,
     "given": {"DefI.txt": LONG_SOURCE_LIST, "Def.txt": OLD_DEFINITION_FILE},
     "status": 1, "stdout": b"", "stderr": cannot(b"write", b"Def.txt", b"File too large")},
    {"name": "token_beyond_the_memory_limit_with_arguments",
     "args": ["DefI.txt"], "memory_limit": MEMORY_LIMIT, "posix_only": True,
     "given": {"DefI.txt": long_file(b"#a 1\n", (b"a" * MEGABYTE, 100), b"\n"), "Def.txt": OLD_DEFINITION_FILE},
     "status": 1, "stdout": b"", "stderr": cannot(b"read", b"DefI.txt", b"Cannot allocate memory")},

    # The definition file is never the list itself, under any name.
    {"name": "definition_file_that_is_the_list",
     "args": ["-o", "DefI.txt", "DefI.txt"],
     "given": {"DefI.txt": WALK_AND_JUMP_LIST},
     "status": 1, "stdout": b"",
     "stderr": b'animdef: the definition file "DefI.txt" would replace the source list "DefI.txt"\n'},
    {"name": "definition_file_that_is_the_list_under_another_spelling",
     "args": ["-o", "./sprites/../DefI.txt"],
     "given": {"DefI.txt": WALK_AND_JUMP_LIST, "sprites": DIRECTORY},
     "status": 1, "stdout": b"",
     "stderr": b'animdef: the definition file "./sprites/../DefI.txt" would replace the source list "DefI.txt"\n'},
    {"name": "definition_file_that_is_a_hard_link_to_the_list",
     "args": ["DefI.txt"],
     "given": {"Def.txt": WALK_AND_JUMP_LIST, "DefI.txt": hard_link("Def.txt")},
     "status": 1, "stdout": b"",
     "stderr": b'animdef: the definition file "Def.txt" would replace the source list "DefI.txt"\n'},
    {"name": "definition_that_would_replace_a_file_that_is_no_definition_file",
     "args": ["-o", "out.txt", "DefI.txt"], "posix_only": True,
     "given": {"DefI.txt": b"#a 1 x\n", "home": DIRECTORY, "home/.profile": SHELL_START_UP,
               "out.txt": symlink("home/.profile")},
     "status": 1, "stdout": b"",
     "stderr": b'animdef: cannot write "out.txt": it is not a definition file\n'},
    # A pipe or a device is written as a stream, by its own name: no temporary
    # file beside it, no rename.
    {"name": "definition_written_to_standard_output_through_its_name",
     "args": ["-o", "/dev/stdout", "DefI.txt"], "posix_only": True,
     "given": {"DefI.txt": b"#a 1 x\n"},
     "stdout": NEW_DEFINITION_FILE},
    {"name": "definition_written_to_a_device",
     "args": ["-o", "/dev/null", "DefI.txt"], "posix_only": True,
     "given": {"DefI.txt": b"#a 1 x\n"},
     "stdout": b""},
    {"name": "definition_file_that_is_a_symbolic_link_to_the_list",
     "args": ["DefI.txt"], "posix_only": True,
     "given": {"DefI.txt": WALK_AND_JUMP_LIST, "Def.txt": symlink("DefI.txt")},
     "status": 1, "stdout": b"",
     "stderr": b'animdef: the definition file "Def.txt" would replace the source list "DefI.txt"\n'},

    # Usage errors: status 2, nothing read or written; one anywhere wins over --help.
    {"name": "unknown_option",
     "args": ["--force"],
     "given": {"DefI.txt": WALK_AND_JUMP_LIST},
     "status": 2, "stdout": b"", "stderr": usage_error(b'unknown option "--force"')},
    {"name": "usage_error_wins_over_help",
     "args": ["--help", "--force"],
     "given": {"DefI.txt": WALK_AND_JUMP_LIST},
     "status": 2, "stdout": b"", "stderr": usage_error(b'unknown option "--force"')},
    {"name": "output_option_without_its_value",
     "args": ["DefI.txt", "-o"],
     "given": {"DefI.txt": WALK_AND_JUMP_LIST},
     "status": 2, "stdout": b"", "stderr": usage_error(b'option "-o" needs a definition')},
    {"name": "output_option_given_twice",
     "args": ["-o", "a.txt", "-o", "b.txt"],
     "given": {"DefI.txt": WALK_AND_JUMP_LIST},
     "status": 2, "stdout": b"", "stderr": usage_error(b'option "-o" given twice')},
    {"name": "second_list",
     "args": ["DefI.txt", "Other.txt"],
     "given": {"DefI.txt": WALK_AND_JUMP_LIST},
     "status": 2, "stdout": b"", "stderr": usage_error(b'extra operand "Other.txt"')},

    # The modern mode's messages are English whatever the locale.
    {"name": "utf8_locale_leaves_the_modern_messages_as_they_are",
     "args": ["DefI.txt"], "env": {"LC_ALL": "C.UTF-8"},
     "given": {"DefI.txt": UTF8_NAME + b" #a 1\n"},
     "status": 1, "stdout": b"",
     "stderr": b'DefI.txt:1:1: error: frame name "h\xc3\xa9ros.png" comes before the first header\n'},
]
