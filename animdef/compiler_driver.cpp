#include "compiler_driver.h"

#include "definition_file_writer.h"
#include "messages.h"
#include "replace_file.h"
#include "source_list_reader.h"
#include "wait_for_key.h"
#include "whole_file.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* sourceListName = "DefI.txt";
constexpr const char* definitionFileName = "Def.txt";

int fail(std::string_view message)
{
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fflush(stdout);
    waitForKey();
    return 0;
}

} // namespace

int runCompiler()
{
    // The bytes are held until the process ends, as the table's names are views into them.
    WholeFile source;
    if (loadWholeFile(sourceListName, source) != 0)
        return fail(sourceListError);
    AnimTable table = readSourceList({source.data, source.size});
    if (table.strayFrameLine > 0)
        return fail(strayFrameError(table.strayFrameLine, table.strayFrame));

    FileReplacement replacement;
    std::FILE* out = beginReplacement(replacement, definitionFileName);
    if (!out)
        return fail(definitionFileError);
    if (!writeDefinitionFile(out, table)) {
        abandonReplacement(replacement);
        return fail(definitionFileError);
    }
    if (!commitReplacement(replacement))
        return fail(definitionFileError);
    return 0;
}
