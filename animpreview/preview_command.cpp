#include "preview_command.h"

#include "definition_reader.h"
#include "frame_path.h"
#include "frame_url.h"
#include "page_target.h"
#include "preview_page.h"
#include "project_version.h"
#include "quoted_token.h"
#include "replace_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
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

// What the command line asks for.
struct Options {
    bool help = false;
    bool version = false;
    std::string definition = "Def.txt";
    std::string page;   // empty: beside the definition file
    std::string error;  // a usage error, empty when the arguments are valid
};

Options parseArguments(const std::vector<std::string>& args)
{
    Options options;
    bool definitionGiven = false;
    bool pageGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size() && options.error.empty(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--help") {
            options.help = true;
        } else if (!optionsEnded && arg == "--version") {
            options.version = true;
        } else if (!optionsEnded && arg == "-o") {
            if (i + 1 == args.size())
                options.error = "option \"-o\" needs a page";
            else if (pageGiven)
                options.error = "option \"-o\" given twice";
            else
                options.page = args[++i], pageGiven = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            options.error = "unknown option " + quotedToken(arg);
        } else if (definitionGiven) {
            options.error = "a second definition file " + quotedToken(arg);
        } else {
            options.definition = arg;
            definitionGiven = true;
        }
    }
    if (pageGiven && options.page.empty())
        options.error = "option \"-o\" needs a page";
    return options;
}

void print(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// The reason errno gives for the latest failure (an input/output error when it gives none).
std::string systemReason()
{
    return std::strerror(errno ? errno : EIO);
}

// Reads the whole file; false with errno's reason in `reason` when it cannot.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& reason)
{
    errno = 0;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        reason = systemReason();
        return false;
    }
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, got);
    bool failed = std::ferror(in) != 0;
    if (failed)
        reason = systemReason();
    std::fclose(in);
    return !failed;
}

// The warning for a frame file that is no regular file, or empty when it is one.
std::string frameFileProblem(const fs::path& file)
{
    std::error_code error;
    fs::file_status status = fs::status(file, error);
    if (fs::is_regular_file(status))
        return {};
    if (fs::exists(status))
        return "is no regular file";
    return "is missing";
}

int failure(std::FILE* err, const std::string& message)
{
    print(err, std::string(programName) + ": " + message + "\n");
    return 2;
}

// The page's frames, each frame file looked up where the page will load it
// from (once per distinct name) and each one missing warned about on `err`.
// Sets `anyMissing` when a frame file is missing.
std::vector<PageFrame> lookUpFrames(const Definition& definition, const std::string& definitionName,
                                    const fs::path& pagePath, std::FILE* err, bool& anyMissing)
{
    std::error_code noPath;
    fs::path definitionPath{definitionName};
    fs::path definitionFolder = fs::absolute(definitionPath, noPath).parent_path();
    fs::path pageFolder = fs::absolute(pagePath, noPath).parent_path();
    std::map<std::string, std::string> problems;
    std::vector<PageFrame> frames;
    anyMissing = false;
    for (const DefinitionFrame& frame : definition.frames) {
        std::string path = framePathFromPage(frame.name, definitionFolder, pageFolder);
        auto [known, fresh] = problems.try_emplace(frame.name);
        if (fresh)
            known->second = frameFileProblem(framePathAsBrowsed(pageFolder, path));
        if (!known->second.empty()) {
            print(err, definitionName + ":" + std::to_string(frame.line) + ":1: warning: frame file "
                           + quotedToken(frame.name) + " " + known->second + "\n");
            anyMissing = true;
        }
        frames.push_back({frame.name, frameUrl(path), known->second.empty()});
    }
    return frames;
}

// Replaces the file at `path` with the page of `content`; false with the system's reason when it cannot.
bool writePage(const std::string& path, const PageContent& content, std::string& reason)
{
    FileReplacement replacement;
    errno = 0;
    std::FILE* stream = beginReplacement(replacement, path);
    if (!stream) {
        reason = systemReason();
        return false;
    }
    writePreviewPage(stream, content);
    errno = 0;
    if (!commitReplacement(replacement)) {
        reason = systemReason();
        return false;
    }
    return true;
}

} // namespace

int runPreview(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    Options options = parseArguments(args);
    if (!options.error.empty()) {
        print(err, std::string(programName) + ": " + options.error + "\n" + usageLine);
        return 2;
    }
    if (options.help) {
        print(out, helpText);
        return 0;
    }
    if (options.version) {
        print(out, std::string(programName) + " " + projectVersion + "\n");
        return 0;
    }

    std::string bytes;
    std::string reason;
    if (!readWholeFile(options.definition, bytes, reason))
        return failure(err, "cannot read " + quotedToken(options.definition) + ": " + reason);
    Definition definition;
    DefinitionError error;
    if (!readDefinition(bytes, definition, error)) {
        print(err, options.definition + ":" + std::to_string(error.line) + ":" + std::to_string(error.column)
                       + ": error: " + error.message + "\n");
        return 2;
    }

    fs::path pagePath = options.page.empty() ? fs::path(options.definition).replace_extension(".html")
                                             : fs::path(options.page);
    std::string targetProblem = pageTargetProblem(pagePath.string(), options.definition);
    if (!targetProblem.empty())
        return failure(err, targetProblem);

    PageContent content;
    content.title = options.definition;
    content.animations = std::move(definition.animations);
    bool anyMissing = false;
    content.frames = lookUpFrames(definition, options.definition, pagePath, err, anyMissing);
    if (!writePage(pagePath.string(), content, reason))
        return failure(err, "cannot write " + quotedToken(pagePath.string()) + ": " + reason);
    return anyMissing ? 1 : 0;
}
