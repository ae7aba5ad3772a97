#include "message_framing.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

constexpr std::string_view lengthHeader = "content-length:";

// Whether `text` begins with `prefix`, ASCII letters matched without regard to case.
bool startsWithFolded(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// Where `line` holds "Content-Length:" (without regard to case); npos when it does not.
std::size_t findLengthHeader(std::string_view line)
{
    for (std::size_t at = 0; at + lengthHeader.size() <= line.size(); ++at)
        if (startsWithFolded(line.substr(at), lengthHeader))
            return at;
    return std::string_view::npos;
}

// Reads one line into `line`, without its LF and a CR before it, keeping
// its last `mostLine` bytes; false when the stream ends first.
bool readLine(std::FILE* in, std::size_t mostLine, std::string& line)
{
    line.clear();
    for (;;) {
        const int c = std::getc(in);
        if (c == EOF)
            return false;
        if (c == '\n')
            break;
        line += static_cast<char>(c);
        // Dropped in halves, so that a long line costs its length.
        if (line.size() >= 2 * mostLine)
            line.erase(0, line.size() - mostLine);
    }
    if (line.size() > mostLine)
        line.erase(0, line.size() - mostLine);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// Reads the value of a Content-Length header into `length`: digits, with
// blanks around them; false when it is no whole number or a number too large to hold.
bool readLength(std::string_view value, std::uint64_t& length)
{
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    if (value.empty())
        return false;
    length = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return false;
        if (length > (UINT64_MAX - 9) / 10)
            return false;
        length = length * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

// Reads and drops `count` bytes; false when the stream ends first.
bool skipBytes(std::FILE* in, std::uint64_t count)
{
    char chunk[65536];
    while (count > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof chunk));
        const std::size_t got = std::fread(chunk, 1, want, in);
        count -= got;
        if (got < want)
            return false;
    }
    return true;
}

} // namespace

FrameRead readFrame(std::FILE* in, const FrameLimits& limits)
{
    FrameRead read;
    std::string line;
    bool inBlock = false;
    bool lengthGiven = false;
    bool lengthRead = true;
    std::uint64_t length = 0;
    for (;;) {
        if (!readLine(in, limits.mostHeaderLine, line))
            return read;
        if (line.empty()) {
            if (!inBlock)
                continue;
            break;
        }
        inBlock = true;
        std::string_view header = line;
        // Another header, or the end of a body longer than its length said.
        const std::size_t at = findLengthHeader(header);
        if (at == std::string_view::npos)
            continue;
        header.remove_prefix(at);
        lengthGiven = true;
        lengthRead = readLength(header.substr(lengthHeader.size()), length);
    }
    if (!lengthGiven) {
        read.status = FrameStatus::missingLength;
        return read;
    }
    if (!lengthRead) {
        read.status = FrameStatus::badLength;
        return read;
    }
    read.length = length;
    if (length > limits.mostBody) {
        read.status = skipBytes(in, length) ? FrameStatus::tooLarge : FrameStatus::endOfInput;
        return read;
    }
    read.body.resize(static_cast<std::size_t>(length));
    if (std::fread(read.body.data(), 1, read.body.size(), in) < read.body.size()) {
        read.body.clear();
        return read;
    }
    read.status = FrameStatus::message;
    return read;
}

std::string framedMessage(std::string_view body)
{
    std::string framed = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    framed += body;
    return framed;
}
