#include "definition_check.h"

#include "file_contents.h"
#include "native_path.h"

#include <algorithm>
#include <cstddef>

bool sameButForLineBreaks(std::string_view written, std::string_view expected)
{
    std::size_t at = 0;
    for (char c : expected) {
        if (c == '\n' && at < written.size() && written[at] == '\r')
            ++at;
        if (at == written.size() || written[at] != c)
            return false;
        ++at;
    }
    return at == written.size();
}

void checkDefinitionFile(const std::filesystem::path& folder, std::string_view expected, FindingQueue& findings)
{
    // A CR before each LF at most, and one byte more, which tells a longer file.
    const std::size_t longest = expected.size() + static_cast<std::size_t>(std::count(expected.begin(), expected.end(), '\n'));
    FileContents definition;
    if (readRegularFileStart(nameFromPath(folder / "Def.txt").c_str(), FileMode::text, longest + 1, definition) != 0)
        return;
    if (!sameButForLineBreaks(definition.bytes(), expected))
        queueFinding(findings,
                     makeFinding(CheckId::outOfDate, 0, "Def.txt is out of date: animdef would now write it differently"));
}
