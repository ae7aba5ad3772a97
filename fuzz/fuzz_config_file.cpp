// Feeds arbitrary bytes to the reader of the checker's settings file and
// checks what it must give: either one error, at a line and column of the
// text (or just past its end), its message one line with no control byte, or
// settings that hold only known checks, levels and non-empty names, and
// patterns that match as patterns. The bytes' first line is also matched as
// a frame pattern against the rest, which must end for any pattern.
#include "check_config.h"
#include "check_level.h"
#include "check_registry.h"
#include "frame_glob.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const ConfigReading reading = readConfigText(input);
    if (reading.error) {
        const ConfigError& error = *reading.error;
        const auto lines = static_cast<std::int64_t>(std::count(input.begin(), input.end(), '\n')) + 1;
        require(error.line >= 1 && error.line <= lines + 1, "an error stands at a line of the file");
        require(error.column >= 1 && error.column <= static_cast<std::int64_t>(size) + 1,
                "an error stands at a column of its line");
        require(!error.message.empty() && std::none_of(error.message.begin(), error.message.end(),
                                                       [](char c) {
                                                           const auto byte = static_cast<unsigned char>(c);
                                                           return byte < 0x20 || byte == 0x7f;
                                                       }),
                "an error's message is one line with no control byte");
    } else {
        const ConfigFile& file = reading.file;
        require(!file.definition || !file.definition->empty(), "a definition file read is named");
        for (const auto& [check, level] : file.levels)
            require(static_cast<std::size_t>(check) < checkCount && !checkLevelName(level).empty(), "each level read is known");
        if (file.unusedFrames)
            for (const std::string& pattern : *file.unusedFrames) {
                require(globProblem(pattern).empty(), "each pattern read is a pattern");
                require(globMatches(pattern, pattern) || pattern.find_first_of("[?*") != std::string::npos,
                        "a pattern of plain characters matches itself");
            }
    }
    const std::size_t firstLine = std::min(input.find('\n'), input.size());
    const std::string_view pattern = input.substr(0, firstLine), name = input.substr(std::min(firstLine + 1, size));
    const bool matches = globMatches(pattern, name);
    require(!matches || globProblem(pattern).empty(), "a pattern that is none matches nothing");
    require(!matches || pattern.find('/') != std::string_view::npos || name.find('/') == std::string_view::npos,
            "no pattern without a \"/\" matches a name with one");
    return 0;
}
