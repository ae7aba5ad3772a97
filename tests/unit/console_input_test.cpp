#include "console_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>

// Every byte this program asks of operator new, counted, so that a test can
// tell what a call kept in memory.
static std::size_t bytesAllocated = 0;

void* operator new(std::size_t size)
{
    bytesAllocated += size;
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// A stream that holds `text`, read from its start.
std::FILE* streamOf(std::string_view text)
{
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    return file;
}

struct IntegerCase {
    std::string_view input;
    std::int32_t value;
    std::string_view rest; // the next token after the number
};

TEST(ReadInteger, SaturatesAndLeavesWhatIsNoNumberUnread)
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const IntegerCase cases[] = {
        {"3 .png", 3, ".png"},
        {"  \r\n+12abc", 12, "abc"},
        {"-7\n", -7, ""},
        {"007", 7, ""},
        {"2147483647 x", max, "x"},
        {"2147483648 x", max, "x"},
        {"99999999999999999999999999 x", max, "x"},
        {"-2147483648 x", min, "x"},
        {"-2147483649 x", min, "x"},
        {"-99999999999999999999999999 x", min, "x"},
        {"-x", -1, "-x"},
        {"+ .png", -1, "+"},
        {"- 5", -1, "-"},
        {".5", -1, ".5"},
        {"", -1, ""},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(std::string(c.input));
        std::FILE* file = streamOf(c.input);
        ConsoleInput input{file, {}};
        EXPECT_EQ(readInteger(input, -1), c.value);
        EXPECT_EQ(readToken(input), c.rest);
        std::fclose(file);
    }
}

TEST(ReadToken, TakesWholeTokensAndLeavesTheirEndUnread)
{
    std::string longToken(100000, 't');
    std::FILE* file = streamOf(" \t" + longToken + "\r\nb\xc3\xa9\n");
    ConsoleInput input{file, {}};
    EXPECT_EQ(readToken(input), longToken);
    EXPECT_EQ(readCharacter(input), '\n');
    EXPECT_EQ(readToken(input), "b\xc3\xa9");
    EXPECT_EQ(readCharacter(input), '\n');
    EXPECT_EQ(readCharacter(input), EOF);
    EXPECT_EQ(readToken(input), "");
    std::fclose(file);
}

TEST(ReadToken, EndsItsTextAtANulByte)
{
    using namespace std::string_view_literals;
    std::FILE* file = streamOf("ab\0cd \0ef g\n"sv);
    ConsoleInput input{file, {}};
    EXPECT_EQ(readToken(input), "ab");
    EXPECT_EQ(readToken(input), "");
    EXPECT_EQ(readToken(input), "g");
    std::fclose(file);
}

// 100 MB of NUL bytes, then more of the token: what follows the first NUL
// is dropped as it is read, so the reading keeps nothing of it.
TEST(ReadToken, DropsTheBytesAfterANulAsItReadsThem)
{
    constexpr long nulBytes = 100L << 20;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs("ab", file);
    // A hole in the file, read as NUL bytes.
    ASSERT_EQ(std::fseek(file, nulBytes, SEEK_CUR), 0);
    std::fputs("c d\n", file);
    std::rewind(file);
    ConsoleInput input{file, {}};
    std::size_t before = bytesAllocated;
    std::string token = readToken(input);
    std::size_t kept = bytesAllocated - before;
    EXPECT_EQ(token, "ab");
    EXPECT_LT(kept, 4096u) << "the bytes after the NUL were kept";
    EXPECT_EQ(readToken(input), "d");
    std::fclose(file);
}

TEST(ReadCharacter, TakesALoneCarriageReturnAlone)
{
    std::FILE* file = streamOf("\rx");
    ConsoleInput input{file, {}};
    EXPECT_EQ(readCharacter(input), '\r');
    EXPECT_EQ(readCharacter(input), 'x');
    std::fclose(file);
}

} // namespace
