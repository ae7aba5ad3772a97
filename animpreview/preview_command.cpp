/*
 * Runs the animpreview command: it reads the options, loads and parses the definition file,
 * settles and checks the page's path, looks up the frame files and writes the page. Each step
 * before the writing can end the run with its own message, so the order decides which problem the
 * user hears of first. Missing frame files do not stop the run; they are warned about and change
 * only the exit status. The page goes out through replaceFileWith, which calls back to have the
 * content written to its stream.
 */
#include "preview_command.h"

#include "checked_output.h"
#include "definition_reader.h"
#include "device_path.h"
#include "diagnostic_line.h"
#include "failure_message.h"
#include "file_contents.h"
#include "frame_file_check.h"
#include "frame_name_path.h"
#include "frame_path.h"
#include "frame_url.h"
#include "native_path.h"
#include "option_table.h"
#include "program_run.h"
#include "page_target.h"
#include "preview_page.h"
#include "printable_text.h"
#include "replace_file.h"

#include <cerrno>
#include <filesystem>
#include <map>
#include <new>
#include <string_view>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* programName = "animpreview";
constexpr const char* usageLine = "usage: animpreview [-o PAGE] [DEFINITION]\n";
constexpr const char* helpText =
    "usage: animpreview [-o PAGE] [DEFINITION]\n"
    "Writes one HTML page that plays every animation of the definition file\n"
    "DEFINITION (Def.txt by default), with a strip of each one's frames.\n"
    "\n"
    "  -o PAGE     write the page to PAGE (default: DEFINITION with the extension\n"
    "              .html, Def.html for Def.txt); frame paths are made relative\n"
    "              to the page's folder\n"
    "  --help      print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Exit status: 0 when the page is written and every frame file was found,\n"
    "1 when it is written but some frame files are missing, 2 when nothing is\n"
    "written.\n";

const OptionTable optionTable{programName, usageLine, helpText, {{"-o", "page"}}, 1};

// What the command line asks for.
struct Options {
    std::string definition = "Def.txt";
    std::string page;   // empty: beside the definition file
};

// Returns the status for "nothing is written", so that a caller can report and leave in one
// statement.
int failure(std::FILE* err, const std::string& message)
{
    writeMessage(err, programMessage(programName, message));
    return 2;
}

// The page's frames, each frame file looked up where the page will load it
// from (once per distinct name) and each one missing warned about on `err`.
// Sets `anyMissing` when a frame file is missing.
std::vector<PageFrame> lookUpFrames(const Definition& definition, const std::string& definitionName,
                                    const fs::path& pagePath, std::FILE* err, bool& anyMissing)
{
    std::error_code noPath;
    fs::path definitionPath = nativePath(definitionName);
    // A bare name such as "Def.txt" has no parent folder until it is made absolute, and
    // framePathFromPage needs both folders absolute.
    fs::path definitionFolder = fs::absolute(definitionPath, noPath).parent_path();
    fs::path pageFolder = fs::absolute(pagePath, noPath).parent_path();
    // Each name's address and warning, made once however often it stands.
    struct LookedUp {
        std::string url;
        std::string warning;
    };
    std::map<std::string, LookedUp> names;
    std::vector<PageFrame> frames;
    anyMissing = false;
    for (const DefinitionFrame& frame : definition.frames) {
        // try_emplace leaves an existing entry alone and reports `fresh` as false, so a name used
        // by ten frames is looked up on disk once.
        auto [known, fresh] = names.try_emplace(frame.name);
        LookedUp& name = known->second;
        if (fresh) {
            std::string path = framePathFromPage(frame.name, definitionFolder, pageFolder);
            name.url = frameUrl(path);
            // The check takes the path before percent-encoding, because the encoded form in `url`
            // would not name the file on disk.
            name.warning = frameFileWarning(frame.name, framePathAsBrowsed(pageFolder, path));
        }
        // This stands outside the `fresh` branch: a missing file is warned about at each line that
        // names it, though it was looked up once.
        if (!name.warning.empty()) {
            writeMessage(err, diagnosticLine(printableText(definitionName), frame.line, 1, Severity::warning, name.warning));
            anyMissing = true;
        }
        // A frame is added even when its file is missing, so that `frames` keeps the order and the
        // count of the definition's frames.
        frames.push_back({textOfFrameName(frame.name), name.url, name.warning.empty()});
    }
    return frames;
}

// Writes the page as the command line asks, read into `options`; returns
// the exit status.
int preview(const std::vector<std::string>& args, Options& options, CheckedOutput& out, std::FILE* err)
{
    CommandLine line = readCommandLine(optionTable, args);
    if (!line.operands.empty())
        options.definition = line.operands[0];
    options.page = optionValue(optionTable, line, "-o");
    // The default page name comes from the definition's path, so "/dev/stdin" would lead to
    // "/dev/stdin.html"; such a definition needs -o. Only a plain run is turned into a usage
    // error, which leaves other requests such as the help to be answered.
    if (line.request == CommandRequest::run && options.page.empty() && isSpecialFile(options.definition)) {
        line.request = CommandRequest::usageError;
        line.error = "the definition file " + quotedText(options.definition) + " is not a regular file: give the page with -o";
    }
    // A negative status means that the command line asks for a run and there is nothing to answer
    // yet.
    if (int status = answerCommandLine(optionTable, line, out, err); status >= 0)
        return status;

    FileContents file;
    if (int readError = readWholeFile(options.definition.c_str(), FileMode::binary, file); readError != 0) {
        writeMessage(err, cannotMessage(programName, "read", options.definition, readError));
        return 2;
    }
    Definition definition;
    DefinitionError error;
    if (!readDefinition(file.bytes(), definition, error)) {
        writeMessage(err, diagnosticLine(printableText(options.definition), error.line, error.column, Severity::error,
                                         error.message));
        return 2;
    }

    // Only the last extension is replaced: "a/list.v2.txt" gives "a/list.v2.html". The folder is
    // kept, which puts the page beside the definition file.
    fs::path pagePath = options.page.empty() ? nativePath(options.definition).replace_extension(".html")
                                             : nativePath(options.page);
    const std::string pageName = nameFromPath(pagePath);
    // Checked before the frames are looked up, so a refused page is reported without a list of
    // frame warnings before it.
    std::string targetProblem = pageTargetProblem(pageName, options.definition);
    if (!targetProblem.empty())
        return failure(err, targetProblem);

    PageContent content;
    content.title = options.definition;
    // The animations are moved out while `definition` is still needed: lookUpFrames below reads
    // only its `frames`, which the move leaves untouched.
    content.animations = std::move(definition.animations);
    bool anyMissing = false;
    content.frames = lookUpFrames(definition, options.definition, pagePath, err, anyMissing);
    if (int writeError = replaceFileWith(pageName, [&](std::FILE* stream) {
            try {
                // Running out of memory is turned into a failed write with errno set to ENOMEM, so
                // that it does not leave the callback as an exception. Other exceptions still pass
                // through.
                writePreviewPage(stream, content);
            } catch (const std::bad_alloc&) {
                errno = ENOMEM;
                return false;
            }
            return true;
        });
        writeError != 0) {
        writeMessage(err, cannotMessage(programName, "write", pageName, writeError));
        return 2;
    }
    // By now the page is written in either case; 1 tells a calling script that some of its frames
    // will not load.
    return anyMissing ? 1 : 0;
}

} // namespace

int runPreview(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    Options options;
    return runProgram(programName, out, err, options.definition,
                      [&](CheckedOutput& output) { return preview(args, options, output, err); });
}
