#include "frame_order.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Where the scan finds the slip when given `names` one at a time: the index
// of the slip and of the name that found it, "SLIP@FOUND", or "none".
std::string scanOneByOne(const std::vector<std::string_view>& names)
{
    TextOrderScan scan;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (scanTextOrder(scan, names[i], i))
            return std::to_string(scan.slipAt) + "@" + std::to_string(i) + " " + std::string(scan.slip) + " after "
                   + std::string(scan.before);
    return "none";
}

// The same, with each waiting slip settled at once with the name that comes
// next, as the walk settles it: the slip must be found at the same name, by
// the name before the one that would find it.
std::string scanLookingAhead(const std::vector<std::string_view>& names)
{
    TextOrderScan scan;
    for (std::size_t i = 0; i < names.size(); ++i) {
        bool found = scanTextOrder(scan, names[i], i);
        if (!found && slipWaiting(scan) && settleSlip(scan, i + 1 < names.size() ? names[i + 1] : ""))
            return std::to_string(scan.slipAt) + "@" + std::to_string(i + 1) + " " + std::string(scan.slip) + " after "
                   + std::string(scan.before);
        if (found)
            return std::to_string(scan.slipAt) + "@" + std::to_string(i) + " " + std::string(scan.slip) + " after "
                   + std::string(scan.before);
        EXPECT_FALSE(slipWaiting(scan)) << "a slip is left waiting after name " << i;
    }
    return "none";
}

// A scan's result without the index of the name that found the slip.
std::string withoutFinder(const std::string& result)
{
    std::size_t at = result.find('@');
    return at == std::string::npos ? result : result.substr(0, at) + result.substr(result.find(' '));
}

struct OrderCase {
    std::vector<std::string_view> names;
    std::string expected;
};

TEST(TextOrderScan, FindsTheFirstSlipOfARunOfThree)
{
    const OrderCase cases[] = {
        {{}, "none"},
        {{"w_0", "w_1", "w_10", "w_11", "w_2", "w_3"}, "4@4 w_2 after w_11"},
        {{"j1", "j10", "j2"}, "2@2 j2 after j10"},
        // The slip is the run's second name: the third one finds it.
        {{"j10", "j2", "j3"}, "1@2 j2 after j10"},
        {{"j10", "j2"}, "none"},
        {{"j10", "j2", "k3"}, "none"},
        {{"j10", "j2", "j1"}, "none"},
        // A run broken before its third name starts again at the breaking name.
        {{"a10", "a2", "b10", "b2", "b3"}, "3@4 b2 after b10"},
        {{"x", "a10", "a2", "a3", "a4"}, "2@3 a2 after a10"},
        // Numeric, reverse, ping-pong and zero-padded orders give none.
        {{"o_1", "o_2", "o_10", "o_11"}, "none"},
        {{"b_11", "b_10", "b_2", "b_1"}, "none"},
        {{"p8", "p9", "p10", "p11", "p10", "p9", "p8"}, "none"},
        {{"f_01", "f_02", "f_10", "f_11"}, "none"},
        // Names must differ only in their last number.
        {{"a1.png", "a10.png", "a2.jpg"}, "none"},
        {{"a1.png", "a10.png", "a2.png"}, "2@2 a2.png after a10.png"},
        {{"1", "10", "2"}, "2@2 2 after 10"},
        {{"x", "y", "z"}, "none"},
        // Only the first slip is found.
        {{"j1", "j10", "j2", "k1", "k10", "k2"}, "2@2 j2 after j10"},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(scanOneByOne(c.names), c.expected) << c.names.size() << " names";
        std::string ahead = scanLookingAhead(c.names);
        EXPECT_EQ(withoutFinder(ahead), withoutFinder(c.expected)) << c.names.size() << " names, looking ahead";
    }
}

} // namespace
