#include "compiler_driver.h"

#include "definition_file_writer.h"
#include "file_stamp.h"
#include "messages.h"
#include "replace_file.h"
#include "source_list_reader.h"
#include "wait_for_key.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* sourceListName = "DefI.txt";
constexpr const char* definitionFileName = "Def.txt";

// The source list, open for reading; closed when the guard goes.
struct OpenList {
    std::FILE* stream = nullptr;
    ~OpenList()
    {
        if (stream)
            std::fclose(stream);
    }
};

// Compiles the source list into the definition file. Returns the failure's
// message, or nothing on success; the list is closed, and an unfinished
// replacement abandoned, before it returns.
std::string compile()
{
    OpenList list{std::fopen(sourceListName, "r")};
    if (!list.stream)
        return std::string(sourceListError);
    const FileStamp listStamp = stampOf(list.stream);
    SourceBlocks source = blocksOf(list.stream);
    std::error_code unknown;
    std::uintmax_t listSize = std::filesystem::file_size(sourceListName, unknown);
    if (unknown)
        listSize = 0;
    // A Def.txt that is the list itself, under a second name, is written in
    // place, and the list is copied to a temporary file for the writing.
    bool sameFile = std::filesystem::equivalent(sourceListName, definitionFileName, unknown) && !unknown;
    bool inPlace = sameFile || replacesInPlace(definitionFileName);

    // One reading when Def.txt is replaced through a temporary file: the
    // names go out as they are read. Else the list is read for the table
    // alone first, so that its own faults are reported first, and a Def.txt
    // written in place is opened (emptied) only once the whole list is read
    // and accepted.
    AnimTable table;
    PendingReplacement replacement;
    std::FILE* out = inPlace ? nullptr : beginReplacement(replacement.file, definitionFileName);
    bool written = false;
    if (out) {
        WriteOutcome outcome = readAndWriteDefinitionFile(out, source, table, listSize);
        if (outcome == WriteOutcome::outputFailed)
            return std::string(definitionFileError);
        written = outcome == WriteOutcome::written;
    } else {
        source.keepBytes |= sameFile;
        table = readSourceList(source);
    }
    if (table.unreadable)
        return std::string(sourceListError);
    if (table.strayFrameLine > 0)
        return strayFrameError(table.strayFrameLine, table.strayFrame);

    // Nothing written yet, or the count needed another width than the room
    // left for it: the file is written anew, from a second reading.
    if (!written) {
        abandonReplacement(replacement.file);
        if (!rewindBlocks(source))
            return std::string(sourceListError);
        // A list read again from its file must not have changed since it
        // was opened, so that a change is told before Def.txt is emptied.
        if (inPlace && !source.keepBytes && !sameStamp(listStamp, stampOf(list.stream)))
            return std::string(sourceListError);
        out = beginReplacement(replacement.file, definitionFileName);
        if (!out)
            return std::string(definitionFileError);
        WriteOutcome outcome = writeDefinitionFile(out, table, source);
        if (outcome == WriteOutcome::sourceChanged)
            return std::string(sourceListError);
        if (outcome != WriteOutcome::written)
            return std::string(definitionFileError);
    }
    if (!commitReplacement(replacement.file))
        return std::string(definitionFileError);
    return {};
}

} // namespace

int runCompiler()
{
    std::string message;
    try {
        message = compile();
    } catch (const std::bad_alloc&) {
        // The memory ran out reading the list: its guards have closed it and
        // removed the temporary file as the stack unwound.
        message = sourceListError;
    }
    if (!message.empty()) {
        std::fwrite(message.data(), 1, message.size(), stdout);
        std::fflush(stdout);
        waitForKey();
    }
    return 0;
}
