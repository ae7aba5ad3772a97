// What the writer writes for a source list, the strict reader reads back as
// the compiler's table: every frame name in order, every animation with its
// range and its number as written.
#include "definition_file_writer.h"
#include "definition_reader.h"
#include "definition_text.h"
#include "source_cursor.h"
#include "source_list_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The frame names of a list, in order, as its tokens give them.
std::vector<std::string_view> frameNames(std::string_view list)
{
    std::vector<std::string_view> names;
    SourceCursor cursor = startSourceList(list);
    SourceToken token;
    while (nextToken(cursor, token))
        if (token.kind == TokenKind::frameName)
            names.push_back(token.name);
    return names;
}

struct RoundTrip {
    std::string_view list;
    std::string_view expected; // the definition read back, as describe gives it
};

TEST(DefinitionRoundTrip, ReadsBackTheCompilersTable)
{
    using namespace std::string_view_literals;
    const RoundTrip cases[] = {
        {"", "|"},
        {"#walk 0.1 w0.png w1.png w2.png #jump 0.25 j0.png j1.png",
         "3:w0.png 4:w1.png 5:w2.png 7:j0.png 8:j1.png | walk[0,2]=0.100000@10 jump[3,4]=0.250000@11"},
        {"\xEF\xBB\xBF#crlf 1\r\nf0.png\r\nf1.png\r\n", "3:f0.png 4:f1.png | crlf[0,1]=1.000000@6"},
        // Animations with no frame, and names that look like the keywords.
        {"#idle", "| idle[0,-1]=0.000000@4"},
        {"#a #b 2 x #c", "4:x | a[0,-1]=0.000000@7 b[0,0]=2.000000@8 c[1,0]=0.000000@9"},
        {"# 1 unnamed.png ## 2 hash.png #ANIM 3 ANIM #SPRITES 4 SPRITES",
         "3:unnamed.png 5:hash.png 7:ANIM 9:SPRITES | [0,0]=1.000000@11 #[1,1]=2.000000@12 ANIM[2,2]=3.000000@13"
         " SPRITES[3,3]=4.000000@14"},
        // Numbers beyond single precision and below it, as "%f" prints them.
        {"#big 1e39 a #small -1e39 b #tiny 1e-45 c #neg -2 d",
         "3:a 5:b 7:c 9:d | big[0,0]=inf@11 small[1,1]=-inf@12 tiny[2,2]=0.000000@13 neg[3,3]=-2.000000@14"},
        // Names of any bytes but blanks; a NUL byte ends a token's text.
        {"#utf8 .5 \xc3\xa9t\xc3\xa9.png \xe9.png a#b.png \"><script>.png",
         "3:\xc3\xa9t\xc3\xa9.png 4:\xe9.png 5:a#b.png 6:\"><script>.png | utf8[0,3]=0.500000@8"},
        {"#a\0b 1 x\0y \0z"sv, "3:x | a[0,0]=1.000000@5"},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(std::string(c.list));
        AnimTable table = readSourceList(c.list);
        std::string written = definitionFileText(table, c.list);
        Definition definition;
        DefinitionError error;
        ASSERT_TRUE(readDefinition(written, definition, error))
            << error.line << ":" << error.column << ": " << error.message << "\n" << written;
        EXPECT_EQ(definitionText(definition), c.expected) << written;

        std::vector<std::string_view> names = frameNames(c.list);
        ASSERT_EQ(definition.frames.size(), names.size());
        for (std::size_t k = 0; k < names.size(); ++k)
            EXPECT_EQ(definition.frames[k].name, names[k]);
        ASSERT_EQ(definition.animations.size(), table.records.size());
        for (std::size_t i = 0; i < table.records.size(); ++i) {
            EXPECT_EQ(definition.animations[i].name, table.records[i].name);
            EXPECT_EQ(definition.animations[i].first, table.records[i].first);
            EXPECT_EQ(definition.animations[i].last, table.records[i].last);
        }
    }
}

TEST(DefinitionRoundTrip, ReadsBackACountOfManyDigits)
{
    std::string list = "#a 1\n";
    for (int i = 0; i < 12345; ++i) {
        list += 'f';
        list += std::to_string(i);
        list += i % 3 ? '\n' : ' ';
    }
    list += "#b 2 last";
    Definition definition;
    DefinitionError error;
    ASSERT_TRUE(readDefinition(definitionFileText(readSourceList(list), list), definition, error)) << error.message;
    ASSERT_EQ(definition.frames.size(), 12346u);
    EXPECT_EQ(definition.frames[12344].name, "f12344");
    EXPECT_EQ(definition.frames[12345].name, "last");
    ASSERT_EQ(definition.animations.size(), 2u);
    EXPECT_EQ(definition.animations[0].last, 12344);
    EXPECT_EQ(definition.animations[1].first, 12345);
}

} // namespace
