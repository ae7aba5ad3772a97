/*
 * Checks the text an editor keeps open and the file URIs that name it. Edits come as ranges of
 * line and character, and replaceRange applies them one after another to the same document,
 * keeping the line index in step with the text. uriPath and fileUri turn URIs into paths and back;
 * a URI that names no local file gives no path.
 */
#include "open_documents.h"

#include "document_uri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One change: the range from `start` to `end` becomes `text`.
struct Change {
    TextPosition start;
    TextPosition end;
    std::string text;
};

struct EditCase {
    const char* name;
    std::string text;
    // The unit in which a position's character counts: after "#" and an accented letter it is 2 in
    // UTF-16 and 3 in UTF-8.
    PositionEncoding encoding;
    std::vector<Change> changes;
    std::string result;
};

TEST(ReplaceRange, MakesEachChangeOnTheTextTheOneBeforeLeft)
{
    const std::vector<EditCase> cases = {
        {"a typed character", "#a 1\nb.png\n", PositionEncoding::utf16, {{{1, 1}, {1, 1}, "c"}}, "#a 1\nbc.png\n"},
        {"a deleted line", "#a 1\nb.png\nc.png\n", PositionEncoding::utf16, {{{1, 0}, {2, 0}, ""}}, "#a 1\nc.png\n"},
        {"changes in turn, lines shifted by the first",
         "#a 1\nb.png\n",
         PositionEncoding::utf16,
         {{{0, 4}, {0, 4}, "\nx.png"}, {{2, 0}, {2, 1}, "y"}},
         "#a 1\nx.png\ny.png\n"},
        {"after an accent, in UTF-16", "#\xc3\xa9 1\n", PositionEncoding::utf16, {{{0, 2}, {0, 2}, "t"}},
         "#\xc3\xa9t 1\n"},
        {"after an accent, in UTF-8", "#\xc3\xa9 1\n", PositionEncoding::utf8, {{{0, 3}, {0, 3}, "t"}},
         "#\xc3\xa9t 1\n"},
        {"an astral character replaced, in UTF-16", "a\xf0\x9d\x84\x9e" "b", PositionEncoding::utf16,
         {{{0, 1}, {0, 3}, "-"}}, "a-b"},
        {"inside CR LF: at the line's end", "a\r\nb", PositionEncoding::utf16, {{{0, 5}, {0, 5}, "!"}}, "a!\r\nb"},
        {"a range past the end appends", "ab", PositionEncoding::utf16, {{{3, 0}, {9, 9}, "c"}}, "abc"},
        {"an end before its start inserts", "abc", PositionEncoding::utf16, {{{0, 2}, {0, 1}, "-"}}, "ab-c"},
    };
    for (const EditCase& test : cases) {
        OpenDocument document;
        replaceText(document, test.text);
        for (const Change& change : test.changes)
            replaceRange(document, change.start, change.end, change.text, test.encoding);
        EXPECT_EQ(document.text, test.result) << test.name;
        // The index must equal one built afresh from the result, as a stale line start would put
        // the next change in the wrong place.
        EXPECT_EQ(document.lines.lineStarts, indexLines(test.result).lineStarts) << test.name;
    }
}

struct UriCase {
    const char* uri;
    const char* path; // null: no path
};

TEST(UriPath, DecodesAFileUri)
{
    // The scheme matches in any case, and an empty host or "localhost" is accepted. The slash
    // before a drive letter is dropped, and a query or fragment is cut off. A broken escape or an
    // encoded NUL refuses the whole URI.
    const std::vector<UriCase> cases = {
        {"file:///home/a/DefI.txt", "/home/a/DefI.txt"},
        {"FILE://localhost/home/a/DefI.txt", "/home/a/DefI.txt"},
        {"file:///home/a%20b/%C3%A9t%c3%a9.txt", "/home/a b/\xc3\xa9t\xc3\xa9.txt"},
        {"file:///C:/lists/DefI.txt", "C:/lists/DefI.txt"},
        {"file:///c%3A/lists/DefI.txt", "c:/lists/DefI.txt"},
        {"file:///a/DefI.txt?x#y", "/a/DefI.txt"},
        {"untitled:Untitled-1", nullptr},
        {"file://server/share/DefI.txt", nullptr},
        {"file:///a%2", nullptr},
        {"file:///a%zz", nullptr},
        {"file:///a%00b", nullptr},
        {"file:", nullptr},
    };
    for (const UriCase& test : cases) {
        const std::optional<std::filesystem::path> path = uriPath(test.uri);
        if (test.path == nullptr)
            EXPECT_FALSE(path.has_value()) << test.uri;
        else
            EXPECT_EQ(path.value_or("(none)").string(), test.path) << test.uri;
    }
}

TEST(FileUri, EscapesAllButPlainBytesAndReadsBackAsItsPath)
{
    // "%", "#" and "?" must be escaped, or reading back would take them for an escape, a fragment
    // or a query. A drive path gains a leading slash and its colon becomes %3A; uriPath undoes
    // both.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"/home/a/w_0.png", "file:///home/a/w_0.png"},
        {"/home/a b/\xc3\xa9t~-.png", "file:///home/a%20b/%C3%A9t~-.png"},
        {"/a/100%#?.png", "file:///a/100%25%23%3F.png"},
        {"C:/lists/w.png", "file:///C%3A/lists/w.png"},
    };
    for (const auto& [path, uri] : cases) {
        EXPECT_EQ(fileUri(path), uri) << path;
        EXPECT_EQ(uriPath(uri).value_or("(none)").string(), path) << path;
    }
}

} // namespace
