#include "check_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(CheckRegistry, NamesEachCheckOnceAndFindsItByName)
{
    std::set<std::string_view> names;
    for (const CheckInfo& check : checkRegistry) {
        EXPECT_TRUE(names.insert(check.name).second) << check.name;
        EXPECT_FALSE(check.summary.empty()) << check.name;
        EXPECT_EQ(check.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string_view::npos)
            << check.name;
        ASSERT_NE(checkNamed(check.name), nullptr) << check.name;
        EXPECT_EQ(checkNamed(check.name)->id, check.id);
        EXPECT_EQ(&checkInfo(check.id), &check);
        EXPECT_EQ(defaultSeverities()[static_cast<std::size_t>(check.id)], check.severity);
    }
    EXPECT_EQ(checkNamed("missing-files"), nullptr);
    EXPECT_EQ(checkNamed(""), nullptr);
}

} // namespace
