#include "preview_page.h"

#include "page_assets.h"
#include "page_escaping.h"
#include "project_version.h"

namespace {

constexpr std::size_t pieceSize = std::size_t{1} << 16;

// The page being written, and what of it is made and not yet written.
struct PageStream {
    std::FILE* stream;
    std::string pending;
};

// Writes what is pending, unless a write already failed.
void writePending(PageStream& page)
{
    if (!std::ferror(page.stream))
        std::fwrite(page.pending.data(), 1, page.pending.size(), page.stream);
    page.pending.clear();
}

// Adds `text` to the page; writes what is pending once it fills a piece.
void add(PageStream& page, std::string_view text)
{
    page.pending += text;
    if (page.pending.size() >= pieceSize)
        writePending(page);
}

// One line of the script's `frames` table: the name alone when the page
// loads the frame by that very name and it was found, else [name, url, found].
void addFrameEntry(PageStream& page, const PageFrame& frame)
{
    if (frame.found && frame.url == frame.name) {
        add(page, '"' + escapeScriptString(frame.name) + "\",\n");
        return;
    }
    add(page, "[\"" + escapeScriptString(frame.name) + "\",\"" + escapeScriptString(frame.url) + "\","
                  + (frame.found ? "1],\n" : "0],\n"));
}

// One line of the script's `animations` table: [name, first, last, number].
void addAnimationEntry(PageStream& page, const DefinitionAnimation& animation)
{
    add(page, "[\"" + escapeScriptString(animation.name) + "\"," + std::to_string(animation.first) + ","
                  + std::to_string(animation.last) + ",\"" + escapeScriptString(animation.number) + "\"],\n");
}

} // namespace

void writePreviewPage(std::FILE* stream, const PageContent& content)
{
    PageStream page{stream, {}};
    page.pending.reserve(pieceSize + 4096);
    std::string title = escapeHtml(content.title);
    add(page, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n");
    add(page, std::string(pageMark) + escapeHtml(projectVersion) + "\">\n");
    add(page, "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    add(page, "<title>" + title + " - animation preview</title>\n<style>\n");
    add(page, pageStyle);
    add(page, "</style>\n</head>\n<body data-background=\"checker\">\n<header>\n");
    add(page, "<h1>" + title + "</h1>\n<p class=\"summary\">" + std::to_string(content.frames.size())
                  + " frames, " + std::to_string(content.animations.size()) + " animations</p>\n");
    add(page, "<form class=\"settings\">\n"
              "<label>The number is <select id=\"unit\">"
              "<option value=\"spf\">seconds per frame</option>"
              "<option value=\"fps\">frames per second</option>"
              "<option value=\"mspf\">milliseconds per frame</option></select></label>\n"
              "<label>Zoom <select id=\"zoom\">"
              "<option value=\"fit\">fit, up to 256 px</option>"
              "<option value=\"1\">1&times;</option><option value=\"2\">2&times;</option>"
              "<option value=\"4\">4&times;</option><option value=\"8\">8&times;</option></select></label>\n"
              "<label>Background <select id=\"background\">"
              "<option value=\"checker\">checkerboard</option><option value=\"dark\">dark</option>"
              "<option value=\"light\">light</option></select></label>\n"
              "</form>\n</header>\n<main>\n");
    if (content.animations.empty())
        add(page, "<p class=\"empty\">No animations.</p>\n");
    add(page, "</main>\n<script>\n\"use strict\";\nconst frames = [\n");
    for (const PageFrame& frame : content.frames)
        addFrameEntry(page, frame);
    add(page, "];\nconst animations = [\n");
    for (const DefinitionAnimation& animation : content.animations)
        addAnimationEntry(page, animation);
    add(page, "];\n");
    add(page, playerScript);
    add(page, pageScript);
    add(page, "</script>\n</body>\n</html>\n");
    writePending(page);
}
