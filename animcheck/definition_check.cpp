/*
 * Compares the definition file on disk with the text the compiler would write now, and queues any
 * difference at offset 0. The file's status is settled first, so that the costly expected text is
 * made only for a regular file.
 */
#include "definition_check.h"

#include "file_contents.h"
#include "native_path.h"

#include <algorithm>
#include <cstddef>
#include <system_error>

bool sameButForLineBreaks(std::string_view written, std::string_view expected)
{
    std::size_t at = 0;
    for (char c : expected) {
        // One CR is passed over only where an LF is expected: "a\r\n" matches "a\n", but in
        // "a\r\r\n" the second CR is compared with the LF and fails.
        if (c == '\n' && at < written.size() && written[at] == '\r')
            ++at;
        if (at == written.size() || written[at] != c)
            return false;
        ++at;
    }
    // Bytes left over in the written text also make it differ.
    return at == written.size();
}

void checkDefinitionFile(const DefinitionFile& definition, const std::function<std::string()>& expected,
                         FindingQueue& findings)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(definition.path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        if (definition.required)
            queueFinding(findings, makeFinding(CheckId::outOfDate, 0,
                                               definition.name + " does not exist: animdef has not written it"));
        return;
    }
    if (!std::filesystem::is_regular_file(status))
        return;
    const std::string text = expected();
    // A CR before each LF at most, and one byte more, which tells a longer file.
    const std::size_t longest = text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    FileContents written;
    // For an expected "a\nb\n", 4 bytes with 2 breaks, at most 7 bytes are read: 6 could match, a
    // seventh cannot.
    if (readRegularFileStart(nameFromPath(definition.path).c_str(), FileMode::text, longest + 1, written) != 0)
        return;
    if (!sameButForLineBreaks(written.bytes(), text))
        queueFinding(findings, makeFinding(CheckId::outOfDate, 0,
                                           definition.name + " is out of date: animdef would now write it differently"));
}
