#include "compiler_driver.h"

#include "definition_file_writer.h"
#include "messages.h"
#include "replace_file.h"
#include "source_list_reader.h"
#include "wait_for_key.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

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
    std::FILE* in = std::fopen(sourceListName, "r");
    if (!in)
        return fail(sourceListError);
    std::error_code unknownSize;
    std::uintmax_t sizeHint = std::filesystem::file_size(sourceListName, unknownSize);
    if (unknownSize)
        sizeHint = 0;
    AnimTable table = readSourceList(in, sizeHint);
    std::fclose(in);
    if (table.unreadable)
        return fail(sourceListError);
    if (table.strayFrameLine > 0)
        return fail(strayFrameError(table.strayFrameLine, table.strayFrame));

    FileReplacement replacement;
    std::FILE* out = beginReplacement(replacement, definitionFileName);
    if (!out)
        return fail(definitionFileError);
    writeDefinitionFile(out, table);
    if (!commitReplacement(replacement))
        return fail(definitionFileError);
    return 0;
}
