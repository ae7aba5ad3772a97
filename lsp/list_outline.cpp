/*
 * Answers an editor's questions about an open list as JSON: inlay hints, document symbols, hovers
 * and definitions. Each answer reads the whole text anew through listTokens and keeps nothing
 * between calls, so an edit leaves nothing stale here. Byte offsets turn into the client's
 * positions through positionJson, and a client's position turns into a token through
 * tokenAtPosition. Hover and definition also look for a frame's file in the folder of the list.
 */
#include "list_outline.h"

#include "definition_file_writer.h"
#include "document_uri.h"
#include "frame_files.h"
#include "image_size.h"
#include "list_tokens.h"
#include "utf8_path.h"

#include <string>

namespace {

// The place of byte `offset` of `document` as the protocol's position.
Json positionJson(const OpenDocument& document, std::size_t offset, PositionEncoding encoding)
{
    const TextPosition at = positionAt(document.text, document.lines, offset, encoding);
    return {{"line", at.line}, {"character", at.character}};
}

// The range of bytes [from, to) of `document`.
Json rangeOf(const OpenDocument& document, std::size_t from, std::size_t to, PositionEncoding encoding)
{
    return {{"start", positionJson(document, from, encoding)}, {"end", positionJson(document, to, encoding)}};
}

// The token of `listed` at `position` of `document`; null outside any.
const ListedToken* tokenAtPosition(const OpenDocument& document, const ListedTokens& listed,
                                   TextPosition position, PositionEncoding encoding)
{
    return tokenAt(listed, offsetAt(document.text, document.lines, position, encoding));
}

// The file of the frame `token` for the list at `uri`; none for a URI that is no "file:" one.
std::optional<std::filesystem::path> frameFilePath(std::string_view uri, const ListedToken& token)
{
    const std::optional<std::filesystem::path> list = uriPath(uri);
    if (!list)
        return std::nullopt;
    return list->parent_path() / pathFromUtf8(token.name);
}

// `text` with each character that Markdown could read as markup inside a
// line escaped by a backslash, so that it shows as it is.
std::string markdownText(std::string_view text)
{
    constexpr std::string_view markup = "\\`*_[]<>()!|~#&";
    std::string escaped;
    for (const char c : text) {
        // The backslash is in the set too, so one already in the text is doubled instead of
        // escaping what follows it: "a_1" becomes "a\_1".
        if (markup.find(c) != std::string_view::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The lines of a hover on the frame `token`, its file looked up beside the list at `uri`.
std::string frameHover(std::string_view uri, const ListedToken& token)
{
    std::string text = "Global frame index " + std::to_string(token.index) + " in Def.txt";
    const std::optional<std::filesystem::path> list = uriPath(uri);
    // Without a folder to look in, the index alone is still a useful answer.
    if (!list)
        return text;
    FrameFiles files{list->parent_path()};
    const FrameFile& file = lookUpFrameFile(files, token.name);
    // A warning takes the place of the size and the image, so what follows runs only for a file
    // found without one. It is escaped because it is plain text put into Markdown.
    if (!file.warning.empty())
        return text + "\n\n" + markdownText(file.warning);
    text += "\n\nThe file exists";
    if (file.size.readable)
        text += ": " + std::string(imageFormatName(file.format)) + ", " + std::to_string(file.size.width) +
                " × " + std::to_string(file.size.height);
    // The dereference holds because frameFilePath is empty only when uriPath is, and that case has
    // returned above.
    const std::string address = fileUri(*frameFilePath(uri, token));
    return text + "\n\n![" + markdownText(token.name) + "](" + address + ")";
}

} // namespace

Json listInlayHints(const OpenDocument& document, PositionEncoding encoding, std::size_t from, std::size_t to)
{
    const ListedTokens listed = listTokens(document.text);
    Json hints = Json::array();
    for (const ListedToken& token : listed.tokens) {
        // Both ends are included: with a range of 10 to 20, a hint at byte 20 is kept. The place
        // of the hint decides, not that of the header, so a header before the range still counts
        // when its number ends inside.
        if (!token.header || token.numberEnd < from || token.numberEnd > to)
            continue;
        // The lookup stays in range because listTokens lists no header beyond the records.
        const AnimRecord& record = listed.table.records[token.animation];
        hints.push_back({{"position", positionJson(document, token.numberEnd, encoding)},
                         {"label", std::to_string(record.first) + "-" + std::to_string(record.last)},
                         {"paddingLeft", true}});
    }
    return hints;
}

Json listDocumentSymbols(const OpenDocument& document, PositionEncoding encoding)
{
    const ListedTokens listed = listTokens(document.text);
    Json symbols = Json::array();
    for (std::size_t at = 0; at < listed.tokens.size(); ++at) {
        const ListedToken& header = listed.tokens[at];
        if (!header.header)
            continue;
        // Starting from the number's end lets an animation without frames still cover its header
        // and number.
        std::size_t end = header.numberEnd;
        // Tokens stand in text order, so the last one before the next header ends the animation.
        for (std::size_t next = at + 1; next < listed.tokens.size() && !listed.tokens[next].header; ++next)
            end = listed.tokens[next].end;
        // One byte is skipped for the mark that opens a header: with a header at byte 10 named
        // "walk", the name is bytes 11 up to 15.
        const std::size_t nameEnd = header.begin + 1 + header.name.size();
        // The protocol does not allow an empty symbol name, so a nameless header is shown by its
        // mark. It also wants the selection inside the range, which holds as the range starts at
        // the mark and reaches at least the header's end.
        symbols.push_back({{"name", header.name.empty() ? std::string("#") : std::string(header.name)},
                           {"kind", 12}, // Function
                           {"range", rangeOf(document, header.begin, end, encoding)},
                           {"selectionRange", rangeOf(document, header.begin + 1, nameEnd, encoding)}});
    }
    return symbols;
}

Json listHover(const OpenDocument& document, std::string_view uri, TextPosition position,
               PositionEncoding encoding)
{
    const ListedTokens listed = listTokens(document.text);
    const ListedToken* token = tokenAtPosition(document, listed, position, encoding);
    if (token == nullptr)
        return nullptr;
    std::string text;
    if (token->header) {
        const AnimRecord& record = listed.table.records[token->animation];
        // Both ends belong to the animation, so first 12 and last 15 make 4 frames.
        const std::int64_t frames = record.last - record.first + 1;
        // The line stands in a code fence, where Markdown reads no markup, so it is not passed
        // through markdownText.
        text = std::to_string(frames) + (frames == 1 ? " frame" : " frames") + "\n\n```\n" +
               animationLineText(record) + "\n```";
    } else {
        text = frameHover(uri, *token);
    }
    return {{"contents", {{"kind", "markdown"}, {"value", text}}},
            {"range", rangeOf(document, token->begin, token->end, encoding)}};
}

Json listDefinition(const OpenDocument& document, std::string_view uri, TextPosition position,
                    PositionEncoding encoding)
{
    const ListedTokens listed = listTokens(document.text);
    const ListedToken* token = tokenAtPosition(document, listed, position, encoding);
    // A header names no file, so it has no place to go to.
    if (token == nullptr || token->header)
        return nullptr;
    const std::optional<std::filesystem::path> file = frameFilePath(uri, *token);
    if (!file)
        return nullptr;
    // The list's path is known to exist here, since frameFilePath has just given one for the same
    // URI.
    FrameFiles beside{uriPath(uri)->parent_path()};
    if (!lookUpFrameFile(beside, token->name).warning.empty())
        return nullptr;
    // An empty range at the very start opens the file without selecting anything.
    const Json start = {{"line", 0}, {"character", 0}};
    return {{"uri", fileUri(*file)}, {"range", {{"start", start}, {"end", start}}}};
}
