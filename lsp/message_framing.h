// The framing of the protocol's messages on a byte stream: a block of
// "Name: value" header lines, an empty line, then Content-Length bytes of
// body. Read with limits, so that no input makes the reader hold more than
// a message's worth of memory or wait for bytes it was not promised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// How much the reader accepts.
struct FrameLimits {
    std::size_t mostBody = std::size_t{64} << 20; // a message's body, in bytes
    std::size_t mostHeaderLine = 8192;            // one header line, in bytes
};

// What one read found.
enum class FrameStatus {
    message,       // a whole message: its body
    missingLength, // a header block without Content-Length: no body read
    badLength,     // a Content-Length that is no whole number: no body read
    tooLarge,      // a body over the limit: skipped, the stream kept
    endOfInput,    // the stream ended, before or inside a message
};

// The result of one read.
struct FrameRead {
    FrameStatus status = FrameStatus::endOfInput;
    std::string body;        // message: its bytes
    std::uint64_t length = 0; // message, tooLarge: the Content-Length given
};

// Reads the next message from `in`. Header lines end with CR LF or LF;
// names are matched without regard to case; headers other than
// Content-Length are passed over; empty lines before a block are skipped.
// A line that is no header but holds "Content-Length:" is read from there
// on, so that the stream finds its next message again after a body whose
// length was a lie. A header line longer than the limit is cut, keeping its
// end. Never fails: what it cannot read is its status.
FrameRead readFrame(std::FILE* in, const FrameLimits& limits = {});

// The message `body` framed: its Content-Length header, an empty line, the body.
std::string framedMessage(std::string_view body);
