"""End-to-end cases of framelist.

Each case feeds `stdin` to framelist and expects exit status 0 and exactly
`stdout`: the three prompts, the names, three empty lines. Bytes are as on
Linux; on Windows every "\\n" written is "\\r\\n" (the answers are given as
they stand). Optional: `stdout_read_limit` (the reader of standard output
takes that many bytes of `stdout`, then closes its end; 0 closes it before
the run): framelist then stops writing, with no message and status 0;
`stderr` (what standard error must hold, empty when absent); `env`,
`memory_limit` and `posix_only`, as animdef's cases tell (the locale is
pinned to C unless `env` sets it).
"""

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
