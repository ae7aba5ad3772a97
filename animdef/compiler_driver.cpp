#include "compiler_driver.h"

#include "definition_file_writer.h"
#include "messages.h"
#include "replace_file.h"
#include "source_list_reader.h"
#include "wait_for_key.h"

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
    // The list is read twice through one fixed buffer: once for the table,
    // once for the names; it stays open in between.
    std::FILE* in = std::fopen(sourceListName, "r");
    if (!in)
        return fail(sourceListError);
    SourceBlocks source = blocksOf(in);
    AnimTable table = readSourceList(source);
    if (table.unreadable || !rewindBlocks(source)) {
        std::fclose(in);
        return fail(sourceListError);
    }
    if (table.strayFrameLine > 0) {
        std::fclose(in);
        return fail(strayFrameError(table.strayFrameLine, table.strayFrame));
    }

    FileReplacement replacement;
    std::FILE* out = beginReplacement(replacement, definitionFileName);
    if (!out) {
        std::fclose(in);
        return fail(definitionFileError);
    }
    WriteOutcome outcome = writeDefinitionFile(out, table, source);
    std::fclose(in);
    if (outcome != WriteOutcome::written) {
        abandonReplacement(replacement);
        return fail(outcome == WriteOutcome::sourceChanged ? sourceListError : definitionFileError);
    }
    if (!commitReplacement(replacement))
        return fail(definitionFileError);
    return 0;
}
