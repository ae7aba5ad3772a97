#!/usr/bin/env python3
"""animcheck --lsp driven by a small client over its standard input and
output: the session from initialize to exit, the diagnostics of an open list
and their ranges in both position encodings, incremental changes, the quick
fixes, and each fault of the input, after which the server answers on.

Responses are awaited with a deadline only so that a server that hangs fails
the test instead of stopping the suite; no assertion is about speed.

  test_lsp.py --animcheck PATH [--wine WINE] [TEST...]

With --wine, PATH is animcheck.exe, run through WINE.
"""

import argparse
import json
import os
import queue
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

PROGRAMS = {}
# How long a test waits for a message before it takes the server for hung.
HANG_GUARD_SECONDS = 60

PARSE_ERROR, INVALID_REQUEST, METHOD_NOT_FOUND, SERVER_NOT_INITIALIZED = -32700, -32600, -32601, -32002


def framed(body):
    """`body` (bytes, or a value to send as JSON) with its Content-Length header."""
    if not isinstance(body, bytes):
        body = json.dumps(body).encode()
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


def read_messages(stream, messages):
    """Reads the server's output into `messages`, each parsed; puts a string
    when the output is not framed JSON, and None at its end."""
    while True:
        headers = {}
        while True:
            line = stream.readline()
            if not line:
                messages.put(None)
                return
            if line == b"\r\n":
                break
            if not line.endswith(b"\r\n") or b":" not in line:
                messages.put(f"not a header line: {line!r}")
                return
            name, value = line[:-2].split(b":", 1)
            headers[name.strip().lower()] = value.strip()
        if b"content-length" not in headers:
            messages.put(f"no Content-Length among {headers!r}")
            return
        body = stream.read(int(headers[b"content-length"]))
        try:
            messages.put(json.loads(body.decode("utf-8")))
        except ValueError as error:
            messages.put(f"a body that is no JSON ({error}): {body[:200]!r}")
            return


def utf16_length(text):
    return len(text.encode("utf-16-le")) // 2


def character(text, encoding):
    """The length of `text` in the units of `encoding`."""
    return len(text.encode()) if encoding == "utf-8" else utf16_length(text)


class Server:
    """animcheck --lsp, and what it has sent."""

    def __init__(self):
        self.process = subprocess.Popen(PROGRAMS["run"] + [PROGRAMS["animcheck"], "--lsp"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.messages = queue.Queue()
        self.reader = threading.Thread(target=read_messages, args=(self.process.stdout, self.messages), daemon=True)
        self.reader.start()
        self.errors = b""
        self.error_reader = threading.Thread(target=self._read_errors, daemon=True)
        self.error_reader.start()
        self.next_id = 1

    def _read_errors(self):
        self.errors = self.process.stderr.read()

    def send_bytes(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def notify(self, method, params=None):
        message = {"jsonrpc": "2.0", "method": method}
        if params is not None:
            message["params"] = params
        self.send_bytes(framed(message))

    def request(self, method, params=None):
        """Sends a request; returns its id."""
        request_id = self.next_id
        self.next_id += 1
        message = {"jsonrpc": "2.0", "id": request_id, "method": method}
        if params is not None:
            message["params"] = params
        self.send_bytes(framed(message))
        return request_id

    def receive(self):
        """The next message the server sent; fails on a hang, the end of its
        output or output that is not the protocol."""
        try:
            message = self.messages.get(timeout=HANG_GUARD_SECONDS)
        except queue.Empty:
            raise AssertionError("the server sent nothing") from None
        if message is None:
            raise AssertionError(f"the server's output ended; its errors: {self.errors!r}")
        if isinstance(message, str):
            raise AssertionError("the server's output is not the protocol: " + message)
        return message

    def call(self, method, params=None):
        """Sends a request and returns its response, the messages before it left out."""
        request_id = self.request(method, params)
        while True:
            message = self.receive()
            if message.get("id") == request_id and "method" not in message:
                return message

    def initialize(self, encodings=None, capabilities=None):
        capabilities = dict(capabilities or {})
        if encodings is not None:
            capabilities["general"] = {"positionEncodings": encodings}
        response = self.call("initialize", {"processId": None, "rootUri": None, "capabilities": capabilities})
        self.notify("initialized", {})
        return response

    def diagnostics(self, uri):
        """The next diagnostics published for `uri`, as {"version", "diagnostics"}."""
        while True:
            message = self.receive()
            if message.get("method") == "textDocument/publishDiagnostics" and message["params"]["uri"] == uri:
                return message["params"]

    def finish(self):
        """Closes the server's input and returns its exit status."""
        self.process.stdin.close()
        status = self.process.wait(timeout=HANG_GUARD_SECONDS)
        self.reader.join(timeout=HANG_GUARD_SECONDS)
        return status

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout, self.process.stderr):
            try:
                stream.close()
            except OSError:
                pass


class ServerTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="lsp-"))
        self.uri = (self.folder / "DefI.txt").as_uri()
        self.server = Server()

    def tearDown(self):
        self.server.kill()
        for path in sorted(self.folder.rglob("*"), reverse=True):
            path.unlink() if not path.is_dir() else path.rmdir()
        self.folder.rmdir()

    def open(self, text, version=1):
        self.server.notify("textDocument/didOpen", {"textDocument": {
            "uri": self.uri, "languageId": "animlist", "version": version, "text": text}})
        return self.server.diagnostics(self.uri)

    def assert_answers_on(self):
        """The server still answers a request after what came before."""
        response = self.server.call("textDocument/codeAction", {
            "textDocument": {"uri": "file:///none"},
            "range": {"start": {"line": 0, "character": 0}, "end": {"line": 0, "character": 0}},
            "context": {"diagnostics": []}})
        self.assertEqual(response.get("result"), [], response)


# A list with slips on lines with accents and a character outside the
# Basic Multilingual Plane: a decimal comma, frames on disk or not, the
# same animation name twice.
HEADER = "#h\u00e9ros\U0001d11e 0,1"
FRAMES = "\u00e9cu_1.png \U0001f3acx.png f.png"
LIST = HEADER + "\r\n" + FRAMES + "\n#h\u00e9ros\U0001d11e 2\nf.png\n"


class SessionTest(ServerTest):
    def test_initialize_agrees_on_utf8_when_offered_else_utf16(self):
        for offered, agreed in ((None, "utf-16"), (["utf-16"], "utf-16"), (["utf-8", "utf-16"], "utf-8"),
                                (["utf-32", "utf-8"], "utf-8"), ("utf-8", "utf-16")):
            with self.subTest(offered=offered):
                server = Server()
                try:
                    capabilities = server.initialize(offered)["result"]["capabilities"]
                    self.assertEqual(capabilities["positionEncoding"], agreed)
                    self.assertEqual(capabilities["textDocumentSync"]["change"], 2)
                    self.assertTrue(capabilities["textDocumentSync"]["openClose"])
                finally:
                    server.kill()

    def test_diagnostics_stand_on_their_tokens_in_either_encoding(self):
        (self.folder / "f.png").write_bytes(b"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\0")
        self.server.kill()
        for encoding in ("utf-16", "utf-8"):
            with self.subTest(encoding=encoding):
                self.server = Server()
                self.server.initialize([encoding])
                published = self.open(LIST)
                self.assertEqual(published["version"], 1)
                found = {(d["code"], d["range"]["start"]["line"], d["range"]["start"]["character"],
                          d["range"]["end"]["line"], d["range"]["end"]["character"]) for d in published["diagnostics"]}
                number_at = character(HEADER[:HEADER.index("0,1")], encoding)
                second_frame_at = character(FRAMES[:FRAMES.index("\U0001f3ac")], encoding)
                expected = {
                    ("cut-number", 0, number_at, 0, number_at + 3),
                    ("missing-file", 1, 0, 1, character("\u00e9cu_1.png", encoding)),
                    ("missing-file", 1, second_frame_at, 1, second_frame_at + character("\U0001f3acx.png", encoding)),
                    ("duplicate-name", 2, 0, 2, character("#h\u00e9ros\U0001d11e", encoding)),
                }
                self.assertTrue(expected <= found, (expected - found, found))
                for diagnostic in published["diagnostics"]:
                    self.assertEqual(diagnostic["source"], "animcheck")
                    self.assertIn(diagnostic["severity"], (1, 2, 3))
                    self.assertTrue(diagnostic["message"])
                duplicate = next(d for d in published["diagnostics"] if d["code"] == "duplicate-name")
                self.assertEqual(duplicate["relatedInformation"], [{"location": {"uri": self.uri, "range": {
                    "start": {"line": 0, "character": 0},
                    "end": {"line": 0, "character": character("#h\u00e9ros\U0001d11e", encoding)}}},
                    "message": "first used here"}])
                missing = [d for d in published["diagnostics"] if d["code"] == "missing-file"]
                self.assertEqual(missing[0]["severity"], 2)
                self.assertIn("\u00e9cu_1.png", missing[0]["message"])
                self.server.kill()

    def test_the_diagnostics_are_those_of_the_command_line(self):
        (self.folder / "DefI.txt").write_bytes(LIST.encode())
        run = subprocess.run(PROGRAMS["run"] + [PROGRAMS["animcheck"], "--format=json", str(self.folder / "DefI.txt")],
                             capture_output=True, check=False)
        command_line = [(f["check"], f["message"]) for f in json.loads(run.stdout)]
        self.server.initialize()
        published = self.open(LIST)
        self.assertEqual([(d["code"], d["message"]) for d in published["diagnostics"]], command_line)

    def test_changes_are_made_in_the_text_in_the_agreed_encoding(self):
        for encoding in ("utf-16", "utf-8"):
            with self.subTest(encoding=encoding):
                self.server = Server()
                self.server.initialize([encoding])
                codes = [d["code"] for d in self.open(LIST)["diagnostics"]]
                self.assertIn("cut-number", codes)
                comma = character(HEADER[:HEADER.index(",")], encoding)
                self.server.notify("textDocument/didChange", {
                    "textDocument": {"uri": self.uri, "version": 2},
                    "contentChanges": [{"range": {"start": {"line": 0, "character": comma},
                                                  "end": {"line": 0, "character": comma + 1}}, "text": "."}]})
                published = self.server.diagnostics(self.uri)
                self.assertEqual(published["version"], 2)
                codes = [d["code"] for d in published["diagnostics"]]
                self.assertNotIn("cut-number", codes)
                self.assertIn("duplicate-name", codes)
                # A second name on the third line ends the duplicate; then the whole text at once.
                end_of_name = character("#h\u00e9ros\U0001d11e", encoding)
                self.server.notify("textDocument/didChange", {
                    "textDocument": {"uri": self.uri, "version": 3},
                    "contentChanges": [{"range": {"start": {"line": 2, "character": end_of_name},
                                                  "end": {"line": 2, "character": end_of_name}}, "text": "2"}]})
                codes = [d["code"] for d in self.server.diagnostics(self.uri)["diagnostics"]]
                self.assertNotIn("duplicate-name", codes)
                self.server.notify("textDocument/didChange", {
                    "textDocument": {"uri": self.uri, "version": 4}, "contentChanges": [{"text": "#a 1,5\n"}]})
                published = self.server.diagnostics(self.uri)
                self.assertEqual(published["version"], 4)
                self.assertEqual([(d["code"], d["range"]["start"]) for d in published["diagnostics"]
                                  if d["code"] == "cut-number"], [("cut-number", {"line": 0, "character": 3})])
                self.server.kill()

    def test_save_checks_again_and_close_clears_the_diagnostics(self):
        self.server.initialize()
        missing = [d for d in self.open("#a 1\nf.png\n")["diagnostics"] if d["code"] == "missing-file"]
        self.assertEqual(len(missing), 1)
        (self.folder / "f.png").write_bytes(b"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\0")
        self.server.notify("textDocument/didSave", {"textDocument": {"uri": self.uri}})
        codes = [d["code"] for d in self.server.diagnostics(self.uri)["diagnostics"]]
        self.assertNotIn("missing-file", codes)
        self.server.notify("textDocument/didClose", {"textDocument": {"uri": self.uri}})
        self.assertEqual(self.server.diagnostics(self.uri)["diagnostics"], [])

    def test_lists_are_checked_again_when_watched_files_change(self):
        self.server.initialize(capabilities={"workspace": {"didChangeWatchedFiles": {"dynamicRegistration": True}}})
        registration = self.server.receive()
        self.assertEqual(registration["method"], "client/registerCapability", registration)
        self.assertEqual([r["method"] for r in registration["params"]["registrations"]],
                         ["workspace/didChangeWatchedFiles"])
        self.server.send_bytes(framed({"jsonrpc": "2.0", "id": registration["id"], "result": None}))
        codes = [d["code"] for d in self.open("#a 1\nf.png\n")["diagnostics"]]
        self.assertIn("missing-file", codes)
        (self.folder / "f.png").write_bytes(b"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\0")
        self.server.notify("workspace/didChangeWatchedFiles", {"changes": [
            {"uri": (self.folder / "f.png").as_uri(), "type": 1}]})
        codes = [d["code"] for d in self.server.diagnostics(self.uri)["diagnostics"]]
        self.assertNotIn("missing-file", codes)

    def test_a_client_that_cannot_watch_files_is_not_asked_to(self):
        self.server.initialize(capabilities={"workspace": {"didChangeWatchedFiles": {"dynamicRegistration": False}}})
        request_id = self.server.request("shutdown")
        self.assertEqual(self.server.receive(), {"jsonrpc": "2.0", "id": request_id, "result": None})

    def test_quick_fixes_carry_the_edits_of_fix(self):
        text = "#b 1\nw_1.png w_10.png w_2.png\n#a 0,5\nx.png\n"
        path = self.folder / "DefI.txt"
        path.write_bytes(text.encode())
        subprocess.run(PROGRAMS["run"] + [PROGRAMS["animcheck"], "--fix", "--no-files", str(path)], capture_output=True, check=False)
        fixed = path.read_bytes().decode()
        self.assertNotEqual(fixed, text)
        self.server.initialize()
        self.open(text)
        everything = {"start": {"line": 0, "character": 0}, "end": {"line": 9, "character": 0}}
        actions = self.server.call("textDocument/codeAction", {
            "textDocument": {"uri": self.uri}, "range": everything, "context": {"diagnostics": []}})["result"]
        kinds = [action["kind"] for action in actions]
        self.assertEqual(kinds.count("source.fixAll"), 1)
        self.assertGreaterEqual(kinds.count("quickfix"), 2)
        fix_all = next(action for action in actions if action["kind"] == "source.fixAll")
        self.assertEqual(apply_edits(text, fix_all["edit"]["changes"][self.uri]), fixed)
        # Each quick fix alone, made one after the other, ends where --fix ends.
        made = text
        for action in reversed([action for action in actions if action["kind"] == "quickfix"]):
            self.assertEqual(len(action["diagnostics"]), 1)
            made = apply_edits(made, action["edit"]["changes"][self.uri])
        self.assertEqual(made, fixed)
        # A range on the decimal comma alone offers its fix, and "only" leaves out the others.
        comma = {"start": {"line": 2, "character": 3}, "end": {"line": 2, "character": 3}}
        actions = self.server.call("textDocument/codeAction", {
            "textDocument": {"uri": self.uri}, "range": comma,
            "context": {"diagnostics": [], "only": ["quickfix"]}})["result"]
        self.assertEqual([(a["kind"], a["diagnostics"][0]["code"]) for a in actions], [("quickfix", "cut-number")])
        self.assertEqual(apply_edits(text, actions[0]["edit"]["changes"][self.uri]), text.replace("0,5", "0.5"))

    def test_shutdown_then_exit_ends_with_status_0(self):
        self.server.initialize()
        self.assertEqual(self.server.call("shutdown"), {"jsonrpc": "2.0", "id": 2, "result": None})
        after = self.server.call("textDocument/codeAction", {})
        self.assertEqual(after["error"]["code"], INVALID_REQUEST)
        self.server.notify("exit")
        self.assertEqual(self.server.process.wait(timeout=HANG_GUARD_SECONDS), 0)

    def test_exit_without_shutdown_ends_with_status_1(self):
        self.server.initialize()
        self.server.notify("exit")
        self.assertEqual(self.server.process.wait(timeout=HANG_GUARD_SECONDS), 1)

    def test_the_end_of_input_ends_the_server(self):
        self.server.initialize()
        self.open(LIST)
        self.assertEqual(self.server.finish(), 1)

    def test_the_end_of_input_inside_a_message_ends_the_server(self):
        self.server.send_bytes(b"Content-Length: 100\r\n\r\n{\"jsonrpc\"")
        self.assertEqual(self.server.finish(), 1)


def apply_edits(text, edits):
    """`text`, whose lines end with LF, with the protocol's `edits` made, positions in UTF-16 units."""
    utf16 = text.encode("utf-16-le")
    starts, at = [0], 0
    for c in text:
        at += utf16_length(c)
        if c == "\n":
            starts.append(at)

    def unit_offset(position):
        if position["line"] >= len(starts):
            return at
        return starts[position["line"]] + position["character"]

    for edit in sorted(edits, key=lambda e: unit_offset(e["range"]["start"]), reverse=True):
        begin, end = unit_offset(edit["range"]["start"]) * 2, unit_offset(edit["range"]["end"]) * 2
        utf16 = utf16[:begin] + edit["newText"].encode("utf-16-le") + utf16[end:]
    return utf16.decode("utf-16-le")


class FaultTest(ServerTest):
    def assert_error(self, message, code, request_id=None):
        self.assertIn("error", message, message)
        self.assertEqual(message["error"]["code"], code, message)
        self.assertEqual(message["id"], request_id, message)

    def test_malformed_json_is_a_parse_error(self):
        self.server.initialize()
        for body in (b"{\"jsonrpc\": \"2.0\", \"id\": 5, ", b"not json", b"{\"text\": \"\xff\xfe\"}", b""):
            with self.subTest(body=body):
                self.server.send_bytes(framed(body))
                self.assert_error(self.server.receive(), PARSE_ERROR)
                self.assert_answers_on()

    def test_a_missing_content_length_is_a_parse_error(self):
        self.server.initialize()
        self.server.send_bytes(b"Content-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n{}")
        self.assert_error(self.server.receive(), PARSE_ERROR)
        self.assert_answers_on()

    def test_a_content_length_that_is_no_number_is_a_parse_error(self):
        self.server.initialize()
        self.server.send_bytes(b"Content-Length: twelve\r\n\r\n")
        self.assert_error(self.server.receive(), PARSE_ERROR)
        self.assert_answers_on()

    def test_a_lying_content_length_is_a_parse_error_and_the_next_message_is_found(self):
        self.server.initialize()
        body = json.dumps({"jsonrpc": "2.0", "id": 77, "method": "shutdown"}).encode()
        self.server.send_bytes(b"Content-Length: %d\r\n\r\n" % (len(body) - 5) + body)
        self.assert_error(self.server.receive(), PARSE_ERROR)
        self.assert_answers_on()

    def test_an_oversized_message_is_refused_and_the_connection_kept(self):
        self.server.initialize()
        size = (64 << 20) + 1
        self.server.send_bytes(b"Content-Length: %d\r\n\r\n" % size)
        chunk = b" " * (1 << 20)
        for _ in range(64):
            self.server.send_bytes(chunk)
        self.server.send_bytes(b" ")
        self.assert_error(self.server.receive(), INVALID_REQUEST)
        self.assert_answers_on()

    def test_a_header_line_of_64_mib_is_passed_over(self):
        self.server.initialize()
        chunk = b"x" * (1 << 20)
        for _ in range(64):
            self.server.send_bytes(chunk)
        self.server.send_bytes(b"\r\n\r\n")
        self.assert_error(self.server.receive(), PARSE_ERROR)
        self.assert_answers_on()

    def test_an_unknown_request_is_method_not_found(self):
        self.server.initialize()
        response = self.server.call("textDocument/frobnicate", {})
        self.assert_error(response, METHOD_NOT_FOUND, response["id"])
        response = self.server.call("$/unknownRequest", {})
        self.assert_error(response, METHOD_NOT_FOUND, response["id"])

    def test_an_unknown_notification_is_passed_over(self):
        self.server.initialize()
        self.server.notify("textDocument/frobnicate", {"x": 1})
        self.server.notify("$/setTrace", {"value": "off"})
        # The next message is the answer to the next request: nothing answered the notifications.
        request_id = self.server.request("shutdown")
        self.assertEqual(self.server.receive(), {"jsonrpc": "2.0", "id": request_id, "result": None})

    def test_a_request_before_initialize_is_server_not_initialized(self):
        self.server.notify("textDocument/didOpen", {"textDocument": {
            "uri": self.uri, "languageId": "animlist", "version": 1, "text": LIST}})
        response = self.server.call("shutdown")
        self.assert_error(response, SERVER_NOT_INITIALIZED, response["id"])
        # The notification before it was dropped: the first message after initialize is its answer.
        request_id = self.server.request("initialize", {"capabilities": {}})
        self.assertEqual(self.server.receive()["id"], request_id)
        response = self.server.call("initialize", {"capabilities": {}})
        self.assert_error(response, INVALID_REQUEST, response["id"])

    def test_cancel_request_is_taken_and_the_server_goes_on(self):
        self.server.initialize()
        self.server.notify("$/cancelRequest", {"id": 1})
        self.server.notify("$/cancelRequest", {"id": 999})
        self.assert_answers_on()

    def test_messages_that_are_no_request_get_invalid_request(self):
        self.server.initialize()
        for message in ([1, 2], {"jsonrpc": "2.0", "id": 3}, {"jsonrpc": "2.0", "id": {"a": 1}, "method": "shutdown"},
                        "text"):
            with self.subTest(message=message):
                self.server.send_bytes(framed(message))
                reply = self.server.receive()
                self.assertEqual(reply["error"]["code"], INVALID_REQUEST, reply)
        self.server.send_bytes(framed({"jsonrpc": "2.0", "id": 9, "method": "shutdown", "params": 3}))
        self.assert_error(self.server.receive(), -32602, 9)
        self.assert_answers_on()

    def test_json_nested_a_million_deep_is_answered(self):
        self.server.initialize()
        body = b'{"jsonrpc": "2.0", "id": 4, "method": "x", "params": ' + b"[" * 10**6 + b"]" * 10**6 + b"}"
        self.server.send_bytes(framed(body))
        self.assert_error(self.server.receive(), METHOD_NOT_FOUND, 4)
        self.server.send_bytes(framed(b"[" * 10**6))
        self.assert_error(self.server.receive(), PARSE_ERROR)
        self.assert_answers_on()

    def test_notifications_of_any_shape_are_passed_over(self):
        self.server.initialize()
        for params in ({}, {"textDocument": 3}, {"textDocument": {"uri": 5, "text": None}},
                       {"textDocument": {"uri": self.uri}, "contentChanges": [{"range": {"start": 1}, "text": "x"}]},
                       [1, 2]):
            for method in ("textDocument/didOpen", "textDocument/didChange", "textDocument/didSave",
                           "textDocument/didClose"):
                self.server.notify(method, params)
        self.assert_answers_on()

    def test_a_binary_document_of_megabytes_gets_its_diagnostics(self):
        self.server.initialize(["utf-16"])
        binary = "".join(chr(byte) for byte in range(256)) * 4096 + "\U0001d11e\0#\0 \r\r\n" * 1000
        published = self.open(binary)
        self.assertTrue(published["diagnostics"])
        self.assertLessEqual(len(published["diagnostics"]), 1000)
        self.server.notify("textDocument/didChange", {
            "textDocument": {"uri": self.uri, "version": 2},
            "contentChanges": [{"range": {"start": {"line": 0, "character": 3}, "end": {"line": 400, "character": 9}},
                                "text": "\0\ud83c\udfac"}]})
        self.assertEqual(self.server.diagnostics(self.uri)["version"], 2)
        self.assert_answers_on()
        self.assertEqual(self.server.call("shutdown")["result"], None)


# A list whose accents and astral characters count differently in the two
# encodings: an animation of two frames (one on disk), an empty one without
# a number, then one frame.
EDITOR_LIST = "#h\u00e9ros\U0001d11e 3\n\u00e9cu_1.png \U0001f3acx.png\n#vide\n\n#run 2.5 c.png\n"
PNG_16_BY_8 = b"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x08\x08\x06\0\0\0"


def place(line, text, encoding):
    """The protocol's position at the end of `text` on `line`."""
    return {"line": line, "character": character(text, encoding)}


class EditorTest(ServerTest):
    """Inlay hints, document symbols, hover and go to definition."""

    def start(self, encoding):
        self.server = Server()
        capabilities = self.server.initialize([encoding])["result"]["capabilities"]
        for provider in ("inlayHintProvider", "documentSymbolProvider", "hoverProvider", "definitionProvider"):
            self.assertTrue(capabilities.get(provider), provider)
        self.open(EDITOR_LIST)

    def ask(self, method, line, text, encoding, uri=None):
        """The result of `method` at the end of `text` on `line`."""
        return self.server.call(method, {"textDocument": {"uri": uri or self.uri},
                                         "position": place(line, text, encoding)})["result"]

    def in_each_encoding(self, check):
        """Runs check(encoding) on a server started in each encoding."""
        self.server.kill()
        for encoding in ("utf-16", "utf-8"):
            with self.subTest(encoding=encoding):
                self.start(encoding)
                check(encoding)
                self.server.kill()

    def test_inlay_hints_give_the_anim_ranges_after_each_number(self):
        def check(encoding):
            hints = self.server.call("textDocument/inlayHint", {"textDocument": {"uri": self.uri}, "range": {
                "start": {"line": 0, "character": 0}, "end": {"line": 9, "character": 0}}})["result"]
            self.assertEqual([(h["label"], h["position"]) for h in hints], [
                ("0-1", place(0, "#h\u00e9ros\U0001d11e 3", encoding)),
                ("2-1", place(2, "#vide", encoding)),
                ("2-2", place(4, "#run 2.5", encoding))])
            middle = self.server.call("textDocument/inlayHint", {"textDocument": {"uri": self.uri}, "range": {
                "start": {"line": 1, "character": 0}, "end": place(2, "#vide", encoding)}})["result"]
            self.assertEqual([h["label"] for h in middle], ["2-1"])
        self.in_each_encoding(check)

    def test_document_symbols_are_the_animations(self):
        def check(encoding):
            symbols = self.server.call("textDocument/documentSymbol", {"textDocument": {"uri": self.uri}})["result"]
            self.assertEqual([(s["name"], s["range"]["start"], s["range"]["end"], s["selectionRange"]["start"],
                               s["selectionRange"]["end"]) for s in symbols], [
                ("h\u00e9ros\U0001d11e", place(0, "", encoding), place(1, "\u00e9cu_1.png \U0001f3acx.png", encoding),
                 place(0, "#", encoding), place(0, "#h\u00e9ros\U0001d11e", encoding)),
                ("vide", place(2, "", encoding), place(2, "#vide", encoding), place(2, "#", encoding),
                 place(2, "#vide", encoding)),
                ("run", place(4, "", encoding), place(4, "#run 2.5 c.png", encoding), place(4, "#", encoding),
                 place(4, "#run", encoding))])
        self.in_each_encoding(check)

    def test_hover_tells_of_headers_and_frames(self):
        (self.folder / "\u00e9cu_1.png").write_bytes(PNG_16_BY_8)
        def check(encoding):
            header = self.ask("textDocument/hover", 0, "#h\u00e9", encoding)
            self.assertEqual(header["contents"]["kind"], "markdown")
            self.assertEqual(header["contents"]["value"],
                             "2 frames\n\n```\nANIM h\u00e9ros\U0001d11e 0 1 3.000000\n```")
            self.assertEqual(header["range"]["end"], place(0, "#h\u00e9ros\U0001d11e", encoding))
            empty = self.ask("textDocument/hover", 2, "#v", encoding)["contents"]["value"]
            self.assertEqual(empty, "0 frames\n\n```\nANIM vide 2 1 0.000000\n```")
            on_disk = self.ask("textDocument/hover", 1, "\u00e9c", encoding)["contents"]["value"]
            image = (self.folder / "\u00e9cu_1.png").as_uri()
            self.assertEqual(on_disk, "Global frame index 0 in Def.txt\n\nThe file exists: PNG, 16 \u00d7 8\n\n"
                                      f"![\u00e9cu\\_1.png]({image})")
            missing = self.ask("textDocument/hover", 1, "\u00e9cu_1.png \U0001f3ac", encoding)
            self.assertEqual(missing["contents"]["value"],
                             'Global frame index 1 in Def.txt\n\nframe file "\U0001f3acx.png" does not exist')
            self.assertEqual(missing["range"]["start"], place(1, "\u00e9cu_1.png ", encoding))
            self.assertEqual(self.ask("textDocument/hover", 4, "#run 2.5 c", encoding)["contents"]["value"],
                             'Global frame index 2 in Def.txt\n\nframe file "c.png" does not exist')
        self.in_each_encoding(check)

    def test_definition_opens_the_frame_file(self):
        (self.folder / "\u00e9cu_1.png").write_bytes(PNG_16_BY_8)
        def check(encoding):
            location = self.ask("textDocument/definition", 1, "\u00e9", encoding)
            self.assertEqual(location["uri"], (self.folder / "\u00e9cu_1.png").as_uri())
            self.assertEqual(location["range"]["start"], {"line": 0, "character": 0})
            self.assertIsNone(self.ask("textDocument/definition", 1, "\u00e9cu_1.png \U0001f3ac", encoding))
            self.assertIsNone(self.ask("textDocument/definition", 0, "#h", encoding))
        self.in_each_encoding(check)

    def test_a_list_that_is_no_file_gets_its_indices_and_no_files(self):
        def check(encoding):
            uri = "untitled:Untitled-1"
            self.server.notify("textDocument/didOpen", {"textDocument": {
                "uri": uri, "languageId": "animlist", "version": 1, "text": EDITOR_LIST}})
            self.server.diagnostics(uri)
            hover = self.ask("textDocument/hover", 1, "\u00e9", encoding, uri=uri)
            self.assertEqual(hover["contents"]["value"], "Global frame index 0 in Def.txt")
            self.assertIsNone(self.ask("textDocument/definition", 1, "\u00e9", encoding, uri=uri))
        self.in_each_encoding(check)

    def test_nothing_outside_tokens_or_documents(self):
        def check(encoding):
            for method in ("textDocument/hover", "textDocument/definition"):
                with self.subTest(method=method):
                    self.assertIsNone(self.ask(method, 0, "#h\u00e9ros\U0001d11e", encoding))
                    self.assertIsNone(self.ask(method, 3, "", encoding))
                    self.assertIsNone(self.ask(method, 0, "#h", encoding, uri="file:///none/DefI.txt"))
            for method in ("textDocument/inlayHint", "textDocument/documentSymbol"):
                with self.subTest(method=method):
                    self.assertIsNone(self.server.call(method, {"textDocument": {"uri": "file:///none"}})["result"])
        self.in_each_encoding(check)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--animcheck", required=True)
    parser.add_argument("--wine")
    options, rest = parser.parse_known_args()
    PROGRAMS.update(animcheck=os.path.abspath(options.animcheck), run=[options.wine] if options.wine else [])
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
