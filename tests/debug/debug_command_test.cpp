/*
 * Drives the debug commands as a player would, by queueing keys with answer_in_turn, and checks
 * the game state or the messages they leave. Answers are used up in the order the command prompts
 * for them, so each list must follow its prompts. Out-of-range numbers are tried throughout: some
 * are clamped, others make nothing.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "core/command_state.h"
#include "core/directories.h"
#include "core/format.h"
#include "core/path.h"
#include "debug/character_debug.h"
#include "debug/debug_command.h"
#include "debug/floor_debug.h"
#include "debug/object_debug.h"
#include "debug/option_bits.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/ego_id.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/object_list.h"
#include "monster/monster_list.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "support/game_test.h"

namespace {

class DebugCommands : public GameTest {};

TEST_F(DebugCommands, EditedStatsAreClampedToTheirLimits) {
    const int limit = player.stat_limit[Stat::strength];
    // Strength is pulled down to its limit and intelligence raised from 1 to 3. Escape then ends
    // the editing at the third prompt.
    answer_in_turn({"999\r", "1\r", "\033"});
    debug_edit_character();
    EXPECT_EQ(player.stat_undrained[Stat::strength], limit);
    EXPECT_EQ(player.stat_current[Stat::strength], limit);
    EXPECT_EQ(player.stat_undrained[Stat::intelligence], 3);
}

TEST_F(DebugCommands, AJumpIsHeldWithinTheDungeonsDepths) {
    struct Case {
        int count;
        int level;
        int dungeon;
    };
    dungeon_type = 3;
    // Bound before the loop, so it still refers to dungeon 3 after the first jump has set
    // dungeon_type to 0.
    const Dungeon& mines = d_info[dungeon_type];
    for (const Case& jump : {Case{mines.min_depth - 1, 0, 0}, Case{99, mines.max_depth, 3}}) {
        dungeon_type = 3;
        // The repeat count gives the level directly, so no answers are queued. One above the
        // shallowest level leads out of the dungeon to level 0; 99 stops at its deepest.
        command_repeat_count = static_cast<std::int16_t>(jump.count);
        player.leaving_floor = false;
        debug_jump_level();
        EXPECT_EQ(current_level, jump.level);
        EXPECT_EQ(dungeon_type, jump.dungeon);
        EXPECT_TRUE(player.leaving_floor);
    }
}

TEST_F(DebugCommands, RemovingNearbyMonstersSparesTheFarOnes) {
    build_floor({
        "##############################",
        "#@...........................#",
        "#............................#",
        "##############################",
    });
    // One monster stands right beside the player and the other 27 columns away, so only the first
    // counts as near.
    add_monster({2, 1});
    add_monster({1, 28});
    settle();
    const auto count_monsters = [] {
        int count = 0;
        for ([[maybe_unused]] const creature_record& monster : living_monsters()) ++count;
        return count;
    };
    debug_remove_nearby_monsters();
    EXPECT_EQ(count_monsters(), 1);
    debug_remove_all_monsters();
    EXPECT_EQ(count_monsters(), 0);
}

TEST_F(DebugCommands, KindNamesLoseTheirArticleAndPluralMarks) {
    k_info[1].name = " & Dagger~";
    EXPECT_EQ(strip_kind_name(1), "Dagger");
    // The second byte of this character is the same as '~'.
    k_info[1].name = "&\x81\x7E~";
    EXPECT_EQ(strip_kind_name(1), "\x81\x7E");
}

TEST_F(DebugCommands, TheOptionTableIsAppendedToTheFileEachTime) {
    // Nothing empties the file between the two calls, so the count below is double: 2 * 268 = 536
    // lines.
    write_option_bits_file();
    write_option_bits_file();
    std::ifstream file(build_file_path(user_dir, "opt_info.txt"));
    int lines = 0;
    for (std::string line; std::getline(file, line);) ++lines;
    // A header of four lines, then 8 words of 32 bits, each word ended by a blank line.
    EXPECT_EQ(lines, 2 * (4 + 8 * (32 + 1)));
}

TEST_F(DebugCommands, TheOptionTableFileIsNamedInTheGamesOwnLettersInAFolderOfAnyName) {
    // The host names files in UTF-8; these bytes are a two-kanji folder name as the host sees it.
    const std::string kept = std::exchange(user_dir, build_file_path(user_dir, "") + "\xE5\x86\x92\xE9\x99\xBA");
    std::filesystem::create_directory(user_dir);
    write_option_bits_file();
    EXPECT_TRUE(said(format_text("オプションbit使用状況をファイル %s に書き出しました。",
                                 path_as_text(build_file_path(user_dir, "opt_info.txt")))));
    user_dir = kept;
}

TEST_F(DebugCommands, AJumpToADungeonPastTheLastFallsBackOnTheFourth) {
    // With no repeat count the command asks for the dungeon and then the level. The count of
    // d_info is one past its last row, so it names no dungeon.
    command_repeat_count = 0;
    answer_in_turn({std::to_string(d_info.count()) + "\r", "5\r"});
    debug_jump_level();
    EXPECT_EQ(dungeon_type, 4);
}

TEST_F(DebugCommands, NumbersThatNameNoRecordMakeNothing) {
    const int before = object_live_count;
    debug_create_artifact_object(a_info.count());
    EXPECT_FALSE(said("Allocated."));
    const std::string armour = std::to_string(find_object_kind(Tval::soft_armour, 1)) + "\r";
    const std::string ego = std::to_string(ego_id::resistance) + "\r";
    // The ego is asked for first, then the kind. The three tries fail in turn on an ego past the
    // table, a kind past the table, and ego 0; the valid half of each pair shows which number was
    // refused.
    answer_in_turn({"999\r", armour});
    debug_create_ego_object();
    answer_in_turn({ego, "999\r"});
    debug_create_ego_object();
    answer_in_turn({"0\r", armour});
    debug_create_ego_object();
    EXPECT_EQ(object_live_count, before);

    // The same two numbers together do make an object, so the refusals above were not caused by
    // the pair itself.
    answer_in_turn({ego, armour});
    debug_create_ego_object();
    EXPECT_EQ(object_live_count, before + 1);
}

TEST_F(DebugCommands, AcceptingARerolledFloorObjectKeepsTheRestOfItsPile) {
    // With nothing carried, the potions on the player's grid are the objects left to choose from.
    empty_inventory();
    for (int copies = 0; copies < 2; ++copies) {
        object_record potion = make_plain_object(find_object_kind(Tval::potion, 1));
        potion.marks.set(ObjectMark::seen);
        add_object_to_grid(potion, player.pos());
    }
    answer_in_turn({"-", "r", "n", "a", "a"});
    debug_play_with_object();
    EXPECT_TRUE(said("Changes accepted."));
    int pile = 0;
    for ([[maybe_unused]] const object_record& object : objects_at(player.pos())) ++pile;
    // The accepted object takes the place of one potion, and the other must still be linked into
    // the pile.
    EXPECT_EQ(pile, 2);
}

TEST_F(DebugCommands, AnUnknownKeyIsRefused) {
    answer_in_turn({"Y"});
    run_debug_command();
    EXPECT_TRUE(said("That is not a valid debug command."));
}

} // namespace
