#include "compiler_driver.h"

#include "definition_file_writer.h"
#include "messages.h"
#include "replace_file.h"
#include "source_list_reader.h"
#include "wait_for_key.h"

#include <cstdint>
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
    SourceBlocks source = blocksOf(in);
    std::error_code unknown;
    std::uintmax_t listSize = std::filesystem::file_size(sourceListName, unknown);
    if (unknown)
        listSize = 0;
    // A Def.txt that is the list itself, under a second name, is written in
    // place: the list is then read whole before it is emptied.
    bool sameFile = std::filesystem::equivalent(sourceListName, definitionFileName, unknown) && !unknown;

    // One reading when the definition file can be opened: the names go out
    // as they are read. Else the list is read for the table alone, so that
    // its own faults are reported first.
    AnimTable table;
    FileReplacement replacement;
    std::FILE* out = sameFile ? nullptr : beginReplacement(replacement, definitionFileName);
    WriteOutcome outcome = WriteOutcome::countMissed;
    if (out) {
        outcome = readAndWriteDefinitionFile(out, source, table, listSize);
    } else {
        source.keepBytes |= sameFile;
        table = readSourceList(source);
    }
    if (table.unreadable || table.strayFrameLine > 0) {
        if (out)
            abandonReplacement(replacement);
        std::fclose(in);
        return fail(table.unreadable ? sourceListError : strayFrameError(table.strayFrameLine, table.strayFrame));
    }

    // The count had another width than the room left for it, or nothing was
    // written yet: the file is written anew, from a second reading.
    if (outcome == WriteOutcome::countMissed) {
        if (out)
            abandonReplacement(replacement);
        if (!rewindBlocks(source)) {
            std::fclose(in);
            return fail(sourceListError);
        }
        out = beginReplacement(replacement, definitionFileName);
        if (!out) {
            std::fclose(in);
            return fail(definitionFileError);
        }
        outcome = writeDefinitionFile(out, table, source);
    }
    std::fclose(in);
    if (outcome != WriteOutcome::written) {
        abandonReplacement(replacement);
        return fail(outcome == WriteOutcome::sourceChanged ? sourceListError : definitionFileError);
    }
    if (!commitReplacement(replacement))
        return fail(definitionFileError);
    return 0;
}
