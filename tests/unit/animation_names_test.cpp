/*
 * Checks how nameAnimations turns path stems into animation names, one name for each stem in the
 * same order. Trailing separators are cut, and the last part alone serves unless two different
 * paths would share it. Stems resolve against the folder given as second argument, which can
 * itself supply a part of a name.
 */
#include "animation_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct NamesCase {
    const char* name;
    std::vector<std::string_view> stems;
    std::vector<std::string> names;
};

TEST(NameAnimations, TakesTheShortestPathThatTellsEachRunApart)
{
    // In "walk_" with "hero/walk_", the first must borrow the folder's name to become "game/walk".
    // Equal paths get numbers instead, skipping those in use: since "walk-2_" already claims
    // "walk-2", the second "walk" becomes "walk-3".
    const NamesCase cases[] = {
        {"the last part, its separators cut", {"hero/walk_", "hero/run-", "hero/idle", "hero/jump. ", "fx/boom__"},
         {"walk", "run", "idle", "jump", "boom"}},
        {"a run named by its folder", {"hero/walk/", "hero/run/_"}, {"walk", "run"}},
        {"two walks", {"hero/walk_", "enemy/walk_", "hero/run_"}, {"hero/walk", "enemy/walk", "run"}},
        {"deeper", {"a/x/walk_", "b/x/walk_", "c/y/walk_"}, {"a/x/walk", "b/x/walk", "y/walk"}},
        {"one path the end of another", {"walk_", "hero/walk_"}, {"game/walk", "hero/walk"}},
        {"the current folder's name", {"./", "", "../art/walk/"}, {"game", "game-2", "walk"}},
        {"dots resolved", {"hero/./walk_", "hero/../fx/boom_", "hero/walk."}, {"walk", "boom", "walk-2"}},
        {"the same path, numbered past the names taken", {"walk_", "walk/", "walk-2_"}, {"walk", "walk-3", "walk-2"}},
        {"each name numbered on from its own last number", {"walk_", "walk/", "walk-3_", "walk.", "run_", "run/"},
         {"walk", "walk-2", "walk-3", "walk-4", "run", "run-2"}},
        {"a run named early beside one named deep", {"fx/boom_", "a/x/x/x/walk_", "b/x/x/x/walk_"},
         {"boom", "a/x/x/x/walk", "b/x/x/x/walk"}},
        {"an absolute path", {"/srv/art/walk_"}, {"walk"}},
        {"no run", {}, {}},
    };
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nameAnimations(c.stems, "/home/ann/game"), c.names);
    }
}

TEST(NameAnimations, MakesWhitespaceOfTheFolderAnUnderscore)
{
    // Blanks and tabs from the folder's name become underscores. At the root there is no folder
    // name to borrow, so an empty stem keeps an empty name.
    EXPECT_EQ(nameAnimations({"./"}, "/home/ann/my game"), std::vector<std::string>{"my_game"});
    EXPECT_EQ(nameAnimations({"./", "../other/"}, "/home/ann/my\tgame"),
              (std::vector<std::string>{"my_game", "other"}));
    EXPECT_EQ(nameAnimations({"0"}, "/"), std::vector<std::string>{"0"});
    EXPECT_EQ(nameAnimations({""}, "/"), std::vector<std::string>{""});
}

} // namespace
