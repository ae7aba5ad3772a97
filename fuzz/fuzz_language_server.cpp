// Feeds arbitrary bytes to animcheck --lsp as its client's input and holds
// that it ends, and that its output is the protocol alone: a run of
// messages, each framed with its exact Content-Length and a JSON object of
// JSON-RPC 2.0.
#include "checked_output.h"
#include "fuzz_streams.h"
#include "json_fields.h"
#include "language_server.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* in = openBytes(data, size);
    std::FILE* err = std::fopen("/dev/null", "w");
    require(err != nullptr, "the error stream opens");
    const std::string written = captured([&](std::FILE* out) {
        CheckedOutput output{out};
        const int status = serveLanguageClient(in, output, err);
        require(status == 0 || status == 1, "the status is 0 or 1");
    });
    std::fclose(in);
    std::fclose(err);

    std::string_view rest = written;
    constexpr std::string_view header = "Content-Length: ";
    while (!rest.empty()) {
        require(rest.substr(0, header.size()) == header, "each message starts with its Content-Length");
        rest.remove_prefix(header.size());
        const std::size_t end = rest.find("\r\n\r\n");
        require(end != std::string_view::npos, "the header ends with an empty line");
        const std::size_t length = std::stoul(std::string(rest.substr(0, end)));
        rest.remove_prefix(end + 4);
        require(length <= rest.size(), "the body is as long as its header says");
        const Json message = parseJson(rest.substr(0, length));
        require(!message.is_discarded() && message.is_object(), "the body is a JSON object");
        require(jsonString(message, {"jsonrpc"}) == "2.0", "the message is JSON-RPC 2.0");
        rest.remove_prefix(length);
    }
    return 0;
}
