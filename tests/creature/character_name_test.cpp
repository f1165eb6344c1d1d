/*
 * Turns character names into file names and checks which savefile each name leads to. The results
 * land in globals (player_base_name, savefile_path and savefile_base_name), so the tests set or
 * clear the ones they depend on first.
 */
#include "creature/character_name.h"

#include <gtest/gtest.h>

#include "core/directories.h"
#include "model/creature.h"
#include "model/species.h"
#include "support/temporary_folder.h"

namespace {

std::string base_name_for(std::string name, bool rebuild_savefile_path = true) {
    // The species table is cut to one named entry because a creature with an empty name borrows
    // its species' name, as the "旅人" case shows.
    species_info.reset(1);
    species_info[0].name = "旅人";
    creature_record creature;
    creature.name = std::move(name);
    process_character_name(creature, rebuild_savefile_path);
    return player_base_name;
}

TEST(CharacterName, TheBaseNameIsSafeAsAFileName) {
    // A backslash is replaced together with the character after it, even a double-byte one. The
    // base name holds 63 bytes at most, and a double-byte character that would cross that end is
    // dropped whole.
    const std::pair<std::string, std::string> cases[] = {
        {"a/b:c", "a_b_c"},
        {"a\\b", "a_"},
        {"a\\表/b", "a__b"},
        {"表示ｱｲ", "表示ｱｲ"},
        {"~root", "_root"},
        {"..", "__"},
        {"", "旅人"},
        {std::string(70, 'x'), std::string(63, 'x')},
        {std::string(62, 'x') + "表", std::string(62, 'x')},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(base_name_for(name), expected);
}

TEST(CharacterName, OnlyANewCharacterMovesTheSavefile) {
    save_dir = "/save";
    savefile_path = "/elsewhere/foo";
    savefile_base_name.clear();

    // With false the path stays, and the savefile's base name is read from its last part, "foo".
    base_name_for("bar", false);
    EXPECT_EQ(savefile_path, "/elsewhere/foo");
    EXPECT_EQ(savefile_base_name, "foo");

    base_name_for("bar", true);
    EXPECT_EQ(savefile_path, "/save/bar");
    EXPECT_EQ(savefile_base_name, "bar");
}

// A new character must never write over the savefile of another one that bears the same name.
TEST(CharacterName, ANewCharacterTakesASavefileNameNoOtherFileHas) {
    const TemporaryFolder folder;
    save_dir = folder.path();
    for (const char* kept : {"bar", "bar_2"}) folder.write(kept, "kept");
    savefile_path.clear();

    base_name_for("bar", true);
    // "bar" and "bar_2" are taken, so the first free number is 3. The suffix touches the savefile
    // only; the player's base name stays "bar".
    EXPECT_EQ(savefile_path, folder.path_of("bar_3"));
    EXPECT_EQ(savefile_base_name, "bar_3");
    EXPECT_EQ(player_base_name, "bar");

    // Named again before it is saved, it keeps the name it took.
    base_name_for("bar", true);
    EXPECT_EQ(savefile_path, folder.path_of("bar_3"));
    base_name_for("baz", true);
    EXPECT_EQ(savefile_path, folder.path_of("baz"));
}

TEST(CharacterName, AControlCodeEndsTheGame) {
    // The exit happens in a child process, so the test run itself goes on.
    EXPECT_EXIT(base_name_for("a\tb"), testing::ExitedWithCode(1), "");
}

} // namespace
