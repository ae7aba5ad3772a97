/*
 * Turns what the list checker finds in an open document into JSON for the editor. Both entry
 * points run the checker over the text in memory, gather findings through a callback and convert
 * byte offsets into line and character positions in the agreed encoding. A finding gives only
 * where its token starts, so the end is worked out from the text. Diagnostics may also look at
 * files in the list's folder and share remembered lookups through the caller's map, while code
 * actions rest on the text alone.
 */
#include "list_diagnostics.h"

#include "document_uri.h"
#include "fix_edits.h"
#include "list_check.h"
#include "source_cursor.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// The protocol's number for `severity`: error 1, warning 2, a note 3 (information).
int protocolSeverity(Severity severity)
{
    switch (severity) {
    case Severity::error:
        return 1;
    case Severity::warning:
        return 2;
    case Severity::note:
        break;
    }
    // A note leaves the switch by its break and gets its number here.
    return 3;
}

// Where the token that starts at `offset` of `text` ends: at the next blank or the end.
std::size_t tokenEnd(std::string_view text, std::size_t offset)
{
    // An offset past the text is pulled back to its end, which gives an empty token there.
    std::size_t end = std::min(offset, text.size());
    while (end < text.size() && !isSeparator(static_cast<unsigned char>(text[end])))
        ++end;
    return end;
}

// {start, end} as the protocol's range.
Json rangeJson(TextPosition start, TextPosition end)
{
    return {{"start", {{"line", start.line}, {"character", start.character}}},
            {"end", {{"line", end.line}, {"character", end.character}}}};
}

// The range of bytes [from, to) of `document`.
Json byteRange(const OpenDocument& document, std::size_t from, std::size_t to, PositionEncoding encoding)
{
    return rangeJson(positionAt(document.text, document.lines, from, encoding),
                     positionAt(document.text, document.lines, to, encoding));
}

// The settings the command line checks a list with, for the list at `uri`.
CheckSettings settingsFor(std::string_view uri)
{
    CheckSettings settings;
    const std::optional<std::filesystem::path> path = uriPath(uri);
    // Only a URI that yields a path has a folder to look in; for the others the frame files are
    // left alone.
    settings.lookAtFiles = path.has_value();
    if (path)
        settings.folder = path->parent_path();
    // Diagnostics carry no edits; listCodeActions runs its own check to get them.
    settings.fixes = false;
    return settings;
}

// The diagnostic of `finding`, whose token spans `range`.
Json diagnosticJson(const Finding& finding, Json range)
{
    return {{"range", std::move(range)},
            {"severity", protocolSeverity(finding.severity)},
            {"code", std::string(checkName(finding.check))},
            {"source", "animcheck"},
            {"message", finding.message}};
}

// Whether the code action kind `kind` is among `only` (null: any is).
bool kindAsked(const Json* only, std::string_view kind)
{
    if (only == nullptr || !only->is_array())
        return true;
    for (const Json& asked : *only) {
        if (!asked.is_string())
            continue;
        const std::string& prefix = asked.get_ref<const std::string&>();
        // A kind covers its sub-kinds at a dot only: "source" matches "source.fixAll", but
        // "source.fix" does not, as the next character is 'A'. The size test comes first so that
        // the index stays inside `kind`.
        if (kind == prefix || (kind.size() > prefix.size() && kind.substr(0, prefix.size()) == prefix &&
                               kind[prefix.size()] == '.'))
            return true;
    }
    return false;
}

// A workspace edit of the document at `uri` by `edits`.
Json workspaceEdit(std::string_view uri, Json edits)
{
    Json changes = Json::object();
    changes[std::string(uri)] = std::move(edits);
    return {{"changes", std::move(changes)}};
}

// For each header of `text` whose name an earlier header has, where that
// first header stands: by the offsets of the headers.
std::unordered_map<std::size_t, std::size_t> firstUsesOfNames(std::string_view text)
{
    std::unordered_map<std::string_view, std::size_t> first;
    // Headers of one name at offsets 0, 40 and 90 give 40 -> 0 and 90 -> 0: try_emplace keeps the
    // first offset, and the first header itself gets no entry.
    std::unordered_map<std::size_t, std::size_t> uses;
    SourceCursor cursor = startSourceList(text);
    SourceToken token;
    while (nextToken(cursor, token))
        if (token.kind == TokenKind::header)
            if (auto [at, isNew] = first.try_emplace(token.name, token.offset); !isNew)
                uses.emplace(token.offset, at->second);
    return uses;
}

} // namespace

Json listDiagnostics(const OpenDocument& document, std::string_view uri, PositionEncoding encoding,
                     FrameFileMemory* memory)
{
    const std::string_view text = document.text;
    std::vector<Finding> findings;
    bool duplicates = false;
    CheckSettings settings = settingsFor(uri);
    // The subscript makes an empty entry the first time a folder is seen. Lists in the same folder
    // share it, and a map's entries stay in place, so the pointer holds during the check.
    if (memory != nullptr && settings.lookAtFiles)
        settings.rememberedFiles = &(*memory)[settings.folder];
    checkListText(text, settings, [&](const Finding& finding) {
        // Findings past the limit are dropped here, before any positions are worked out for them.
        if (findings.size() < mostDiagnostics) {
            findings.push_back(finding);
            duplicates |= finding.check == CheckId::duplicateName;
        }
    });
    // Reading the whole text a second time is worth it only when a kept finding reports a
    // duplicate name.
    const std::unordered_map<std::size_t, std::size_t> firstUses =
        duplicates ? firstUsesOfNames(text) : std::unordered_map<std::size_t, std::size_t>{};

    Json diagnostics = Json::array();
    // Two cursors, because starts and ends alternate: two findings on a token at 10 to 14 ask for
    // 10, 14, 10, 14, which would send a single cursor backwards.
    PositionCursor starts, ends;
    for (const Finding& finding : findings) {
        const TextPosition start = advancePosition(starts, text, document.lines, finding.offset, encoding);
        const TextPosition end =
            advancePosition(ends, text, document.lines, tokenEnd(text, finding.offset), encoding);
        Json diagnostic = diagnosticJson(finding, rangeJson(start, end));
        // The lookup works by the offset of the repeated header. The check's id is tested too,
        // since another finding may stand on the same header.
        if (const auto first = firstUses.find(finding.offset);
            finding.check == CheckId::duplicateName && first != firstUses.end())
            diagnostic["relatedInformation"] = Json::array(
                {{{"location", {{"uri", uri}, {"range", byteRange(document, first->second,
                                                                  tokenEnd(text, first->second), encoding)}}},
                  {"message", "first used here"}}});
        diagnostics.push_back(std::move(diagnostic));
    }
    return diagnostics;
}

Json listCodeActions(const OpenDocument& document, std::string_view uri, TextPosition start, TextPosition end,
                     const Json* only, PositionEncoding encoding)
{
    const std::string_view text = document.text;
    const std::size_t from = offsetAt(text, document.lines, start, encoding);
    // An end before the start becomes an empty range at the start.
    const std::size_t to = std::max(from, offsetAt(text, document.lines, end, encoding));
    std::vector<Finding> fixable;
    CheckSettings listAlone;
    listAlone.lookAtFiles = false;
    checkListText(text, listAlone, [&](const Finding& finding) {
        if (!finding.fix.edits.empty())
            fixable.push_back(finding);
    });

    Json actions = Json::array();
    if (kindAsked(only, "quickfix"))
        for (const Finding& finding : fixable) {
            const std::size_t tokenTo = tokenEnd(text, finding.offset);
            // Touching counts as meeting: for a token at 10 to 14, a caret at 14 still gets the
            // fix and one at 15 does not.
            if (tokenTo < from || finding.offset > to)
                continue;
            Json edits = Json::array();
            // Each range is measured in the unchanged text, as the protocol wants for the edits of
            // one document, so no edit shifts another.
            for (const TextEdit& edit : finding.fix.edits)
                edits.push_back({{"range", byteRange(document, edit.offset, edit.offset + edit.size, encoding)},
                                 {"newText", edit.text}});
            actions.push_back({{"title", finding.fix.message},
                               {"kind", "quickfix"},
                               {"diagnostics", Json::array({diagnosticJson(finding, byteRange(document, finding.offset,
                                                                                                tokenTo, encoding))})},
                               {"edit", workspaceEdit(uri, std::move(edits))}});
        }
    // This action takes in the whole list, whatever range was asked for.
    if (!fixable.empty() && kindAsked(only, "source.fixAll")) {
        std::vector<Finding> made;
        const std::string fixed = applyFixes(text, fixable, made);
        // The one edit: the bytes between what the fixed text and the list share at both ends.
        std::size_t head = 0;
        while (head < text.size() && head < fixed.size() && text[head] == fixed[head])
            ++head;
        std::size_t tail = 0;
        // Taking `head` off both sizes keeps the two shared parts from overlapping. From "walk 1
        // 2" to "walk 3 2", head is 5 and tail 2, so the edit replaces bytes 5 to 6 with "3".
        while (tail < text.size() - head && tail < fixed.size() - head &&
               text[text.size() - 1 - tail] == fixed[fixed.size() - 1 - tail])
            ++tail;
        // Both ends on a character's start and off a CR LF's middle, where positions can stand.
        const auto inside = [&](std::size_t at) {
            // A byte of the form 10xxxxxx continues a UTF-8 character, so a cut before it would
            // split that character.
            return at > 0 && at < text.size() &&
                   ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 || (text[at - 1] == '\r' && text[at] == '\n'));
        };
        while (inside(head))
            --head;
        // Shrinking the shared parts only widens the edit, so the result stays the same. From
        // "a\r\nb" to "a\nb", tail drops from 2 to 1, and the edit replaces the whole "\r\n" with
        // "\n".
        while (tail > 0 && inside(text.size() - tail))
            --tail;
        const Json edit = {{"range", byteRange(document, head, text.size() - tail, encoding)},
                           {"newText", fixed.substr(head, fixed.size() - head - tail)}};
        actions.push_back({{"title", "Make every certain fix"},
                           {"kind", "source.fixAll"},
                           {"edit", workspaceEdit(uri, Json::array({edit}))}});
    }
    return actions;
}
