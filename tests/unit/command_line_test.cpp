#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LineCase {
    std::u16string line;
    std::vector<std::u16string> args;
};

TEST(SplitCommandLine, SplitsAsTheWindowsRuntimeDoes)
{
    const LineCase cases[] = {
        {u"", {u""}},
        {u"animdef.exe", {u"animdef.exe"}},
        {u"animdef.exe h\u00e9ros/DefI.txt", {u"animdef.exe", u"h\u00e9ros/DefI.txt"}},
        {u"\"C:\\Program Files\\animdef.exe\" -o \"out dir\\Def.txt\" \u0141ukasz\\\u30b9.txt",
         {u"C:\\Program Files\\animdef.exe", u"-o", u"out dir\\Def.txt", u"\u0141ukasz\\\u30b9.txt"}},
        {u"\"C:\\a b\\\"animdef.exe x", {u"C:\\a b\\animdef.exe", u"x"}},
        {u"p \t a  \t b\t ", {u"p", u"a", u"b"}},
        {u"p \"\" x", {u"p", u"", u"x"}},
        {u"p a\"b c\"d", {u"p", u"ab cd"}},
        {u"p a\\\\b\\ c\\", {u"p", u"a\\\\b\\", u"c\\"}},
        {u"p a\\\"b", {u"p", u"a\"b"}},
        {u"p a\\\\\"b c\"", {u"p", u"a\\b c"}},
        {u"p a\\\\\\\"b", {u"p", u"a\\\"b"}},
        {u"p \"a\"\"b\" c", {u"p", u"a\"b", u"c"}},
        {u"p \"a b", {u"p", u"a b"}},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(splitCommandLine(c.line), c.args) << std::string(c.line.begin(), c.line.end());
}

} // namespace
