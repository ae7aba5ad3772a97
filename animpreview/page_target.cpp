/*
 * Decides whether a page may be written at a path, first by comparing it with the definition file
 * and then by looking for the page mark near the start of whatever file is there.
 */
#include "page_target.h"

#include "failure_message.h"
#include "file_contents.h"
#include "file_identity.h"
#include "native_path.h"
#include "preview_page.h"
#include "printable_text.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool holdsPageMark(std::string_view head)
{
    // The mark must end within the reach, even when the caller passes a longer head.
    return head.substr(0, pageMarkReach).find(pageMark) != std::string_view::npos;
}

std::string pageTargetProblem(const std::string& page, const std::string& definition)
{
    if (leadToOneFile(page, definition))
        return "the page " + quotedText(page) + " would replace the definition file";

    std::error_code error;
    fs::file_status status = fs::status(nativePath(page), error);
    // A status that could not be read counts as not existing, so it returns empty here as well.
    if (!fs::exists(status) || fs::is_directory(status))
        return {};
    std::string notOurs = "cannot write " + quotedText(page) + ": it is not a page that animpreview wrote";
    FileContents head;
    int reason = readRegularFileStart(page.c_str(), FileMode::text, pageMarkReach, head);
    // EINVAL stands for a file that is not regular, which can hold no page.
    if (reason == EINVAL)
        return notOurs;
    if (reason != 0)
        return cannotText("read", page, systemReason(reason));
    return holdsPageMark(head.bytes()) ? std::string() : notOurs;
}
