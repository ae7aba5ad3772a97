// Every definition file that animdef writes is one the strict reader takes,
// with animdef's own names and ranges.
#include "definition_file_writer.h"
#include "definition_reader.h"
#include "source_cursor.h"
#include "source_list_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A round trip: the list is read into a table, written out as definition text and parsed again by
// readDefinition. What comes back must agree with the table's records and the list's own frame
// names.
TEST(ReadCompiledDefinition, GivesTheCompilersTable)
{
    // Edge input stands beside plain lists: an empty text, headers without frames such as "#idle",
    // bytes that are not UTF-8, and 1e39, which lies beyond the largest float of about 3.4e38.
    const std::string_view sourceLists[] = {
        "",
        "#walk 0.1 w0.png w1.png w2.png #jump 0.25 j0.png j1.png",
        "#idle",
        "#a #b 2 x #c",
        "# 1 unnamed.png ## 2 hash.png #ANIM 3 ANIM",
        "#big 1e39 a #small -1e39 b #tiny 1e-45 c #neg -2 d",
        "#utf8 .5 \xc3\xa9t\xc3\xa9.png \xe9.png a#b.png \"><script>.png",
        "#crlf 1\r\nf0.png\r\nf1.png\r\n",
    };
    for (std::string_view source : sourceLists) {
        AnimTable table = readSourceList(source);
        std::string written = definitionFileText(table, source);
        // The frame names in order, as the source list's tokens give them.
        std::vector<std::string_view> frameNames;
        // The source is scanned a second time so that the expected names come from its tokens, not
        // from the written text being tested.
        SourceCursor cursor = startSourceList(source);
        SourceToken token;
        while (nextToken(cursor, token))
            if (token.kind == TokenKind::frameName)
                frameNames.push_back(token.name);

        Definition definition;
        DefinitionError error;
        ASSERT_TRUE(readDefinition(written, definition, error))
            << error.line << ":" << error.column << ": " << error.message << "\n" << written;
        // The loop below indexes definition.frames up to the count of frameNames, so a difference
        // in size must end the test here.
        ASSERT_EQ(definition.frames.size(), frameNames.size()) << written;
        for (std::size_t k = 0; k < frameNames.size(); ++k)
            EXPECT_EQ(definition.frames[k].name, frameNames[k]) << written;
        ASSERT_EQ(definition.animations.size(), table.records.size()) << written;
        for (std::size_t i = 0; i < table.records.size(); ++i) {
            EXPECT_EQ(definition.animations[i].name, table.records[i].name) << written;
            EXPECT_EQ(definition.animations[i].first, table.records[i].first) << written;
            EXPECT_EQ(definition.animations[i].last, table.records[i].last) << written;
        }
    }
}

} // namespace
