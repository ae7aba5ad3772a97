#include "source_list_reader.h"

#include "header_number.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The separators of the source list: the C locale's white space, by byte.
constexpr auto blanks = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'})
        table[c] = true;
    return table;
}();

bool isBlank(char c) { return blanks[static_cast<unsigned char>(c)]; }

// Fills `text` with everything `in` holds; false on a read error.
bool readWhole(std::FILE* in, std::uintmax_t sizeHint, SourceText& text)
{
    constexpr std::size_t minimumGrowth = std::size_t{1} << 16;
    // One byte more than expected, so that the last read meets the end.
    text.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(sizeHint, text.max_size() / 2)) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == text.size())
            text.resize(used + std::max(used, minimumGrowth));
        std::size_t wanted = text.size() - used;
        std::size_t got = std::fread(text.data() + used, 1, wanted, in);
        used += got;
        if (got < wanted) {
            if (std::ferror(in))
                return false;
            break;
        }
    }
    text.resize(used);
    return true;
}

} // namespace

AnimTable readSourceList(std::FILE* in, std::uintmax_t sizeHint)
{
    SourceText text;
    if (!readWhole(in, sizeHint, text)) {
        AnimTable table;
        table.unreadable = true;
        return table;
    }
    return scanSourceList(std::move(text));
}

AnimTable scanSourceList(SourceText text)
{
    AnimTable table;
    table.text = std::move(text);
    const std::string_view all(table.text.data(), table.text.size());
    const std::size_t size = all.size();
    // Room for one name every 16 bytes, more than real lists need: the views
    // then never move, and the part left unused is never touched.
    table.frameNames.reserve(all.size() / 16);
    std::size_t pos = 0;
    auto skipBlanks = [&](std::size_t i) {
        while (i < size && isBlank(all[i]))
            ++i;
        return i;
    };

    for (;;) {
        std::size_t start = skipBlanks(pos);
        if (start == size)
            break;
        pos = start + 1;
        while (pos < size && !isBlank(all[pos]))
            ++pos;
        std::string_view token = all.substr(start, pos - start);

        if (token[0] == '#') {
            AnimRecord& record = table.records.emplace_back();
            record.name = token.substr(1);
            record.first = table.spriteCount;
            record.last = table.spriteCount - 1;
            ++table.animCount;
            std::size_t numberStart = skipBlanks(pos);
            HeaderNumber number = parseHeaderNumber(all.substr(numberStart));
            if (number.length > 0) {
                record.value = number.value;
                pos = numberStart + number.length;
            }
        } else if (table.records.empty()) {
            table.strayFrame = token;
            table.strayFrameLine = std::count(all.begin(), all.begin() + start, '\n') + 1;
            break;
        } else {
            table.frameNames.push_back(token);
            table.records.back().last = table.spriteCount++;
        }
    }
    return table;
}
