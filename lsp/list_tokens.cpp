/*
 * Reads a list twice and joins the results: readSourceList gives the table of animations, then a
 * walk over the tokens gives each header and frame name its place in the text. The two are matched
 * by count alone, the nth header taking the nth record.
 */
#include "list_tokens.h"

#include "source_cursor.h"
#include "source_list_reader.h"

ListedTokens listTokens(std::string_view text)
{
    ListedTokens listed{readSourceList(text, true), {}};
    const std::vector<AnimRecord>& records = listed.table.records;
    SourceCursor cursor = startSourceList(text);
    SourceToken token;
    std::size_t headers = 0;
    std::int64_t next = 0;
    while (nextToken(cursor, token)) {
        const std::size_t end = token.offset + token.text.size();
        if (token.kind == TokenKind::header) {
            // The table may hold fewer animations than the text has headers; stopping here keeps
            // every listed animation a valid index.
            if (headers >= records.size())
                break;
            next = records[headers].first;
            listed.tokens.push_back({true, token.offset, end, end, headers, 0, token.name});
            ++headers;
        } else if (token.kind == TokenKind::number) {
            // A number counts only while its header is still the last token listed, so one after a
            // frame name changes nothing.
            if (!listed.tokens.empty() && listed.tokens.back().header)
                listed.tokens.back().numberEnd = token.offset + token.numberLength;
        } else if (token.kind == TokenKind::frameName && headers > 0) {
            // Indices run on from the record's first: with first 7, the names get 7, 8, 9.
            listed.tokens.push_back({false, token.offset, end, end, headers - 1, next++, token.name});
        }
    }
    return listed;
}

const ListedToken* tokenAt(const ListedTokens& tokens, std::size_t offset)
{
    for (const ListedToken& token : tokens.tokens)
        if (token.begin <= offset && offset < token.end)
            return &token;
    return nullptr;
}
