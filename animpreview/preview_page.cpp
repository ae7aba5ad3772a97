#include "preview_page.h"

#include "page_assets.h"
#include "page_escaping.h"

namespace {

void appendFrameStage(std::string& html, const PageFrame& frame, const std::string& extraAttributes)
{
    std::string name = escapeHtml(frame.name);
    html += "<div class=\"stage";
    html += frame.found ? "" : " missing";
    html += "\"><img class=\"frame\"";
    html += extraAttributes;
    html += " src=\"";
    html += escapeHtml(frame.url);
    html += "\" alt=\"";
    html += name;
    html += "\"><span class=\"missing-box\">missing<br><span class=\"missing-name\">";
    html += name;
    html += "</span></span></div>";
}

void appendAnimation(std::string& html, const PageContent& content, std::size_t index)
{
    const DefinitionAnimation& animation = content.animations[index];
    std::string name = escapeHtml(animation.name);
    html += "<section class=\"animation\" data-index=\"" + std::to_string(index) + "\">\n<h2>";
    html += "<span class=\"animation-name\">" + name + "</span> ";
    html += "<span class=\"animation-number\">" + escapeHtml(animation.number) + "</span></h2>\n";
    if (animation.last < animation.first) {
        html += "<p class=\"empty\">No frames: the range " + std::to_string(animation.first) + " to "
                + std::to_string(animation.last) + " is empty.</p>\n</section>\n";
        return;
    }
    html += "<p class=\"note\" hidden></p>\n<div class=\"player\">";
    appendFrameStage(html, content.frames[static_cast<std::size_t>(animation.first)],
                     " data-animation=\"" + name + "\"");
    html += "\n<div class=\"controls\">"
            "<button type=\"button\" class=\"step-back\" title=\"Previous frame\">&#9664;&#9646;</button>"
            "<button type=\"button\" class=\"play\">Pause</button>"
            "<button type=\"button\" class=\"step-forward\" title=\"Next frame\">&#9646;&#9654;</button>"
            " <span class=\"position\"></span></div></div>\n<ol class=\"strip\">\n";
    for (std::int64_t k = animation.first; k <= animation.last; ++k) {
        const PageFrame& frame = content.frames[static_cast<std::size_t>(k)];
        html += "<li class=\"strip-frame\" data-frame=\"" + std::to_string(k - animation.first) + "\">";
        appendFrameStage(html, frame, "");
        html += "<span class=\"caption\"><b>" + std::to_string(k) + "</b> " + escapeHtml(frame.name)
                + "</span></li>\n";
    }
    html += "</ol>\n</section>\n";
}

// The table the script plays from: per animation its number and its frames
// as [url, name, found].
void appendAnimationTable(std::string& html, const PageContent& content)
{
    html += "const animations = [\n";
    for (const DefinitionAnimation& animation : content.animations) {
        html += "{number: \"" + escapeScriptString(animation.number) + "\", frames: [";
        for (std::int64_t k = animation.first; k <= animation.last; ++k) {
            const PageFrame& frame = content.frames[static_cast<std::size_t>(k)];
            html += k > animation.first ? ", [\"" : "[\"";
            html += escapeScriptString(frame.url) + "\", \"" + escapeScriptString(frame.name) + "\", ";
            html += frame.found ? "true]" : "false]";
        }
        html += "]},\n";
    }
    html += "];\n";
}

} // namespace

std::string previewPage(const PageContent& content)
{
    std::string title = escapeHtml(content.title);
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    html += "<title>" + title + " - animation preview</title>\n<style>\n";
    html += pageStyle;
    html += "</style>\n</head>\n<body data-background=\"checker\">\n<header>\n";
    html += "<h1>" + title + "</h1>\n<p class=\"summary\">" + std::to_string(content.frames.size())
            + " frames, " + std::to_string(content.animations.size()) + " animations</p>\n";
    html += "<form class=\"settings\">\n"
            "<label>The number is <select id=\"unit\">"
            "<option value=\"spf\">seconds per frame</option>"
            "<option value=\"fps\">frames per second</option>"
            "<option value=\"mspf\">milliseconds per frame</option></select></label>\n"
            "<label>Zoom <select id=\"zoom\">"
            "<option value=\"1\">1&times;</option><option value=\"2\">2&times;</option>"
            "<option value=\"4\">4&times;</option><option value=\"8\">8&times;</option></select></label>\n"
            "<label>Background <select id=\"background\">"
            "<option value=\"checker\">checkerboard</option><option value=\"dark\">dark</option>"
            "<option value=\"light\">light</option></select></label>\n"
            "</form>\n</header>\n<main>\n";
    for (std::size_t i = 0; i < content.animations.size(); ++i)
        appendAnimation(html, content, i);
    if (content.animations.empty())
        html += "<p class=\"empty\">No animations.</p>\n";
    html += "</main>\n<script>\n\"use strict\";\n";
    appendAnimationTable(html, content);
    html += pageScript;
    html += "</script>\n</body>\n</html>\n";
    return html;
}
