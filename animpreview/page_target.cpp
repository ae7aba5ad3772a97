#include "page_target.h"

#include "file_identity.h"
#include "preview_page.h"
#include "printable_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool holdsPageMark(std::string_view head)
{
    return head.substr(0, pageMarkReach).find(pageMark) != std::string_view::npos;
}

std::string pageTargetProblem(const std::string& page, const std::string& definition)
{
    FileIdentity pageFile, definitionFile;
    if (fileIdentity(page, pageFile) && fileIdentity(definition, definitionFile) && sameFile(pageFile, definitionFile))
        return "the page " + quotedText(page) + " would replace the definition file";

    std::error_code error;
    fs::file_status status = fs::status(page, error);
    if (!fs::exists(status) || fs::is_directory(status))
        return {};
    std::string notOurs = "cannot write " + quotedText(page) + ": it is not a page that animpreview wrote";
    if (!fs::is_regular_file(status))
        return notOurs;
    errno = 0;
    std::FILE* in = std::fopen(page.c_str(), "rb");
    if (!in)
        return "cannot read " + quotedText(page) + ": " + std::strerror(errno ? errno : EIO);
    char head[pageMarkReach];
    std::size_t got = std::fread(head, 1, sizeof head, in);
    bool failed = std::ferror(in) != 0;
    int reason = errno ? errno : EIO;
    std::fclose(in);
    if (failed)
        return "cannot read " + quotedText(page) + ": " + std::strerror(reason);
    return holdsPageMark(std::string_view(head, got)) ? std::string() : notOurs;
}
