#include "compiler_driver.h"

#include "definition_file_writer.h"
#include "file_identity.h"
#include "file_stamp.h"
#include "messages.h"
#include "open_file.h"
#include "replace_file.h"
#include "source_list_reader.h"
#include "wait_for_key.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>

namespace {

// The outcome of a failure other than a stray frame, with its errno value.
CompileOutcome failed(CompileFailure failure, int error = 0)
{
    return {failure, error, {}, 0, 0};
}

// Compiles the list at `listPath` into the definition file at
// `definitionPath`; the list is closed, and an unfinished replacement
// abandoned, before it returns.
CompileOutcome compile(const std::string& listPath, const std::string& definitionPath)
{
    errno = 0;
    OpenFile list{std::fopen(listPath.c_str(), "r")};
    if (!list.stream)
        return failed(CompileFailure::listUnreadable, errno);
    const FileStamp listStamp = stampOf(list.stream);
    SourceBlocks source = blocksOf(list.stream);
    const std::uintmax_t listSize = listStamp.known ? listStamp.size : 0;
    // A definition file that is the list itself, under a second name, is
    // written in place, and the list is copied to a temporary file for the writing.
    const bool listIsDefinition = leadToOneFile(listPath, definitionPath);
    bool inPlace = listIsDefinition || replacesInPlace(definitionPath);

    // One reading when the file is replaced through a temporary file: the
    // names go out as they are read. Else the list is read for the table
    // alone first, so that its own faults are reported first, and a file
    // written in place is opened (emptied) only once the whole list is read
    // and accepted.
    AnimTable table;
    PendingReplacement replacement;
    std::FILE* out = inPlace ? nullptr : beginReplacement(replacement.file, definitionPath);
    bool written = false;
    if (out) {
        errno = 0;
        WriteOutcome outcome = readAndWriteDefinitionFile(out, source, table, listSize);
        if (outcome == WriteOutcome::outputFailed)
            return failed(CompileFailure::definitionUnwritable, errno);
        written = outcome == WriteOutcome::written;
    } else {
        source.keepBytes |= listIsDefinition;
        table = readSourceList(source);
    }
    if (table.unreadable)
        return failed(CompileFailure::listUnreadable, source.error);
    if (table.strayFrameLine > 0)
        return {CompileFailure::strayFrame, 0, table.strayFrame, table.strayFrameLine, table.strayFrameColumn};

    // Nothing written yet, or the count needed another width than the room
    // left for it: the file is written anew, from a second reading.
    if (!written) {
        abandonReplacement(replacement.file);
        if (!rewindBlocks(source))
            return failed(CompileFailure::listUnreadable, source.error);
        // A list read again from its file must not have changed since it
        // was opened, so that a change is told before the file is emptied.
        if (inPlace && !source.keepBytes && !sameStamp(listStamp, stampOf(list.stream)))
            return failed(CompileFailure::listChanged);
        errno = 0;
        out = beginReplacement(replacement.file, definitionPath);
        if (!out)
            return failed(CompileFailure::definitionUnwritable, errno);
        errno = 0;
        WriteOutcome outcome = writeDefinitionFile(out, table, source);
        if (outcome == WriteOutcome::sourceChanged)
            return failed(CompileFailure::listChanged);
        if (outcome != WriteOutcome::written)
            return failed(CompileFailure::definitionUnwritable, errno);
    }
    errno = 0;
    if (!commitReplacement(replacement.file))
        return failed(CompileFailure::definitionUnwritable, errno);
    return {};
}

// The French message of a failure, in the bytes the locale reads.
std::string frenchMessage(const CompileOutcome& outcome)
{
    switch (outcome.failure) {
    case CompileFailure::none:
        return {};
    case CompileFailure::listUnreadable:
    case CompileFailure::listChanged:
        return sourceListError();
    case CompileFailure::strayFrame:
        return strayFrameError(outcome.strayLine, outcome.strayFrame);
    case CompileFailure::definitionUnwritable:
        break;
    }
    return definitionFileError();
}

} // namespace

CompileOutcome compileSourceList(const std::string& listPath, const std::string& definitionPath)
{
    try {
        return compile(listPath, definitionPath);
    } catch (const std::bad_alloc&) {
        // The memory ran out reading the list: its guards have closed it and
        // removed the temporary file as the stack unwound.
        return failed(CompileFailure::listUnreadable, ENOMEM);
    }
}

int runCompiler()
{
    std::string message;
    try {
        message = frenchMessage(compileSourceList("DefI.txt", "Def.txt"));
    } catch (const std::bad_alloc&) {
        message = sourceListError();
    }
    if (!message.empty()) {
        std::fwrite(message.data(), 1, message.size(), stdout);
        std::fflush(stdout);
        waitForKey();
    }
    return 0;
}
