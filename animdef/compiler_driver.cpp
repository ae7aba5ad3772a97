#include "compiler_driver.h"

#include "definition_file_writer.h"
#include "definition_target.h"
#include "file_identity.h"
#include "file_stamp.h"
#include "messages.h"
#include "native_path.h"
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

// The list being compiled: its file, the blocks it is read in, and what it
// was when it was opened.
struct OpenList {
    std::FILE* stream = nullptr;
    FileStamp stamp;
    SourceBlocks blocks;
};

// The failure the table of a list read whole tells, if any.
bool tableRefused(const AnimTable& table, const SourceBlocks& blocks, CompileOutcome& outcome)
{
    if (table.unreadable)
        outcome = failed(CompileFailure::listUnreadable, blocksError(blocks));
    else if (table.strayFrameLine > 0)
        outcome = {CompileFailure::strayFrame, 0, table.strayFrame, table.strayFrameLine, table.strayFrameColumn};
    else
        return false;
    return true;
}

// Writes the definition file from a second reading of the list, whose
// table is `table`. A list read again from its file must not have changed
// since it was opened when `checkStamp` (a file written in place), so that
// a change is told before the file is emptied.
CompileOutcome writeFromSecondReading(OpenList& list, const AnimTable& table, const std::string& definitionPath,
                                      bool checkStamp)
{
    if (!rewindBlocks(list.blocks))
        return failed(CompileFailure::listUnreadable, blocksError(list.blocks));
    if (checkStamp && !rereadsFromCopy(list.blocks) && !sameStamp(list.stamp, stampOf(list.stream)))
        return failed(CompileFailure::listChanged);
    WriteOutcome outcome = WriteOutcome::written;
    int error = replaceFileWith(definitionPath, [&](std::FILE* out) {
        outcome = writeDefinitionFile(out, table, list.blocks);
        return outcome == WriteOutcome::written;
    });
    if (outcome == WriteOutcome::sourceChanged)
        return failed(CompileFailure::listChanged);
    if (error != 0)
        return failed(CompileFailure::definitionUnwritable, error);
    return {};
}

// Two readings: the list is read for the table alone first, so that its
// own faults are reported first, and a file written in place is opened
// (emptied) only once the whole list is read and accepted, and the file
// there is found to be one a definition may replace.
CompileOutcome compileInTwoReadings(OpenList& list, const std::string& definitionPath, bool inPlace)
{
    const AnimTable table = readSourceList(list.blocks);
    CompileOutcome refused;
    if (tableRefused(table, list.blocks, refused))
        return refused;
    int targetError = 0;
    switch (definitionTarget(definitionPath, targetError)) {
    case DefinitionTarget::replaceable:
        break;
    case DefinitionTarget::foreign:
        return failed(CompileFailure::definitionForeign);
    case DefinitionTarget::unreadable:
        return failed(CompileFailure::definitionUnwritable, targetError);
    }
    return writeFromSecondReading(list, table, definitionPath, inPlace);
}

// One reading, for a file replaced through a temporary file: the names go
// out as they are read. The file is written anew from a second reading
// when the count needed another width than the room left for it. False,
// with nothing read, when the replacement cannot begin.
bool compileInOneReading(OpenList& list, const std::string& definitionPath, CompileOutcome& compiled)
{
    AnimTable table;
    bool begun = false;
    WriteOutcome outcome = WriteOutcome::written;
    int error = replaceFileWith(definitionPath, [&](std::FILE* out) {
        begun = true;
        outcome = readAndWriteDefinitionFile(out, list.blocks, table, list.stamp.known ? list.stamp.size : 0);
        return outcome == WriteOutcome::written;
    });
    if (!begun)
        return false;
    if (outcome == WriteOutcome::outputFailed)
        compiled = failed(CompileFailure::definitionUnwritable, error);
    else if (tableRefused(table, list.blocks, compiled))
        return true;
    else if (outcome == WriteOutcome::countMissed)
        compiled = writeFromSecondReading(list, table, definitionPath, false);
    else
        compiled = error != 0 ? failed(CompileFailure::definitionUnwritable, error) : CompileOutcome{};
    return true;
}

// Compiles the list at `listPath` into the definition file at
// `definitionPath`; the list is closed, and an unfinished replacement
// abandoned, before it returns.
CompileOutcome compile(const std::string& listPath, const std::string& definitionPath)
{
    if (leadToOneFile(listPath, definitionPath))
        return failed(CompileFailure::listIsDefinition);
    errno = 0;
    OpenFile file{openNamedFile(listPath.c_str(), "r")};
    if (!file.stream)
        return failed(CompileFailure::listUnreadable, errno);
    OpenList list{file.stream, stampOf(file.stream), blocksOf(file.stream)};
    const bool inPlace = replacesInPlace(definitionPath);
    int targetError = 0;
    CompileOutcome outcome;
    if (!inPlace && definitionTarget(definitionPath, targetError) == DefinitionTarget::replaceable
        && compileInOneReading(list, definitionPath, outcome))
        return outcome;
    return compileInTwoReadings(list, definitionPath, inPlace);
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
    case CompileFailure::listIsDefinition:
        return listIsDefinitionError();
    case CompileFailure::definitionForeign:
        return foreignDefinitionError();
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
