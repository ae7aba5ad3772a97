/*
 * Checks the reading and writing of messages framed by a Content-Length header, as they follow one
 * another on a stream. A case's bytes go into a temporary file, and readsOf calls readFrame until
 * the input ends, turning the results into short strings that can be compared as a list. The cases
 * therefore check where the reader stands after a fault as well as the status it returns.
 * framedMessage is checked both by its exact bytes and by reading its output back.
 */
#include "message_framing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// A stream that holds `bytes`, read from its start.
std::unique_ptr<std::FILE, int (*)(std::FILE*)> streamOf(const std::string& bytes)
{
    // The deleter closes the stream, and a file from tmpfile is removed once closed.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::tmpfile(), std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), stream.get());
    // Writing leaves the position at the end; C also requires a repositioning or flush between
    // writing to a stream and reading from it.
    std::rewind(stream.get());
    return stream;
}

// Each read of the stream of `bytes` to its end, as "STATUS" or "message:BODY".
std::vector<std::string> readsOf(const std::string& bytes, FrameLimits limits = {})
{
    // One stream serves all the reads, so its position carries over from one readFrame call to the
    // next.
    auto stream = streamOf(bytes);
    std::vector<std::string> reads;
    // Only endOfInput leaves the loop; `continue` inside the switch acts on the loop. A fault must
    // therefore consume input too, or the same status would come back for ever.
    for (;;) {
        const FrameRead read = readFrame(stream.get(), limits);
        switch (read.status) {
        case FrameStatus::message:
            reads.push_back("message:" + read.body);
            continue;
        case FrameStatus::missingLength:
            reads.push_back("missingLength");
            continue;
        case FrameStatus::badLength:
            reads.push_back("badLength");
            continue;
        case FrameStatus::tooLarge:
            reads.push_back("tooLarge:" + std::to_string(read.length));
            continue;
        case FrameStatus::endOfInput:
            return reads;
        }
    }
}

struct FramingCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> reads;
};

TEST(ReadFrame, ReadsEachMessageAndFindsTheNextAfterAFault)
{
    // Bodies may have 10 bytes: 10 are read and 11 are refused. The 40 bounds a header line, which
    // the case with 100 leading "x" bytes exceeds; the line's end is what must be kept, as the
    // Content-Length stands there.
    const FrameLimits small{10, 40};
    // A wrong length is recovered from at the next header. With length 5, "{}Content-Length: 2"
    // gives the body "{}Con"; the remaining "tent-Length: 2" is a block without a length, and
    // "okContent-Length: 3" is then found although "ok" precedes it. Input that ends within a
    // header or a body gives no message at all.
    const std::vector<FramingCase> cases = {
        {"two messages", "Content-Length: 2\r\n\r\n{}Content-Length: 3\r\n\r\n[1]", {"message:{}", "message:[1]"}},
        {"header names in any case, other headers passed over",
         "content-type: application/vscode-jsonrpc; charset=utf-8\r\nCONTENT-LENGTH:  4 \r\n\r\nnull",
         {"message:null"}},
        {"LF alone ends a header line", "Content-Length: 2\n\n{}", {"message:{}"}},
        {"empty lines before a block are skipped", "\r\n\r\nContent-Length: 2\r\n\r\n{}", {"message:{}"}},
        {"no Content-Length", "Content-Type: x\r\n\r\n{}Content-Length: 2\r\n\r\nok", {"missingLength", "message:ok"}},
        {"a length that is no number", "Content-Length: 2x\r\n\r\nContent-Length: 2\r\n\r\nok",
         {"badLength", "message:ok"}},
        {"an empty length", "Content-Length:\r\n\r\nContent-Length: 2\r\n\r\nok", {"badLength", "message:ok"}},
        {"a length too large to hold", "Content-Length: 99999999999999999999999\r\n\r\nContent-Length: 2\r\n\r\nok",
         {"badLength", "message:ok"}},
        {"a length shorter than the body: its rest is passed over",
         "Content-Length: 2\r\n\r\n{\"a\":1}Content-Length: 2\r\n\r\nok", {"message:{\"", "message:ok"}},
        {"a length longer than the body takes the next message's bytes, and the rest of its header is a fault",
         "Content-Length: 5\r\n\r\n{}Content-Length: 2\r\n\r\nokContent-Length: 3\r\n\r\nyes",
         {"message:{}Con", "missingLength", "message:yes"}},
        {"a body over the limit is skipped, the stream kept",
         "Content-Length: 11\r\n\r\n01234567890Content-Length: 2\r\n\r\nok", {"tooLarge:11", "message:ok"}},
        {"a body at the limit is read", "Content-Length: 10\r\n\r\n0123456789", {"message:0123456789"}},
        {"a header line over the limit keeps its end",
         std::string(100, 'x') + "Content-Length: 2\r\n\r\nok", {"message:ok"}},
        {"the input ends inside a body", "Content-Length: 5\r\n\r\nab", {}},
        {"the input ends inside the headers", "Content-Length: 5\r\n", {}},
        {"the input ends while a body over the limit is skipped", "Content-Length: 50\r\n\r\nab", {}},
        {"no input", "", {}},
    };
    for (const FramingCase& test : cases)
        EXPECT_EQ(readsOf(test.bytes, small), test.reads) << test.name;
}

TEST(ReadFrame, RefusesABodyOverTheDefaultLimitOf64MiB)
{
    // 64 << 20 is 67108864, so this length of 67108865 is the smallest one over the limit.
    const std::string header = "Content-Length: " + std::to_string((std::size_t{64} << 20) + 1) + "\r\n\r\n";
    // The whole body has to be in the stream: the reader skips that many bytes, and the second
    // message shows that it stopped exactly at their end.
    EXPECT_EQ(readsOf(header + std::string((std::size_t{64} << 20) + 1, ' ') + "Content-Length: 2\r\n\r\nok"),
              (std::vector<std::string>{"tooLarge:67108865", "message:ok"}));
}

TEST(FramedMessage, IsReadBackWhole)
{
    // The length counts bytes, not characters: the accented letter takes two, which makes 19 bytes
    // here. The closing CR LF belongs to the body and must not be taken for framing.
    const std::string body = "{\"text\":\"\xc3\xa9\\r\\n\"}\r\n";
    EXPECT_EQ(framedMessage(body), "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    // An empty body is still a message, with length 0, and differs from the end of input.
    EXPECT_EQ(readsOf(framedMessage(body) + framedMessage("")),
              (std::vector<std::string>{"message:" + body, "message:"}));
}

} // namespace
