/*
 * Starts a whole game through run_game and leaves it by an exception from the quit hook, checking
 * the state of the town in between from an action queued among the keys. The other tests call a
 * single step directly: apply_option_bits with all bits set and then cleared, and
 * revive_if_allowed for a dead character in the arena or under cheat_live.
 */
#include "game/run_game.h"

#include <algorithm>
#include <set>

#include "core/directories.h"
#include "core/file.h"
#include "core/input_options.h"
#include "core/path.h"
#include "core/process.h"
#include "creature/birth/birth.h"
#include "creature/character_name.h"
#include "creature/class_table.h"
#include "game/game_setup.h"
#include "game/revival.h"
#include "model/game_run.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/option_table.h"
#include "model/options.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "town/arena.h"
#include "town/bounty.h"

namespace {

// Thrown by quit_hook to unwind out of run_game, so that the test can still inspect the globals
// afterwards.
struct ProgramEnd {};

using RunGame = LibraryTest;
using Revival = GameTest;

TEST_F(RunGame, ANewGameReachesTheTownWithItsPetBountiesAndPreferences) {
    begin_quick_game({.class_index = Class::cavalry});
    previous_character = player_creature;
    quick_start_available = true;
    // The class's own preference file turns on auto_more, which the action below uses as proof
    // that it was read.
    open_file_by_name(build_file_path(user_dir, std::string(class_name(Class::cavalry)) + ".prf"), "w")
        .write_line("Y:auto_more");
    fixed_game_seed = 7;
    // Left from a game before; a quick start skips the choice of mode and its mark.
    unique_mode = true;
    savefile_path.clear();
    quit_hook = [](std::optional<std::string_view>) { throw ProgramEnd{}; };

    type("y");
    // Runs inside run_game once the key before it has been taken, when the pet and the town exist.
    screen.add_action([] {
        const creature_record* pet = monster_at(player_creature.pos() + Pos{0, -1});
        EXPECT_TRUE(pet != nullptr && pet->is_pet());
        EXPECT_TRUE(character_ready && floor_in_play && auto_more);
        EXPECT_NE(current_town, 0);
        EXPECT_FALSE(noscore_flags.has(NoScore::unique_mode));
    });
    // Octal 030 is Ctrl-X; ESC answers whatever is asked after it.
    type("\030");
    screen.on_keys_exhausted = [this] { type("\033"); };
    EXPECT_THROW(run_game(true), ProgramEnd);
    EXPECT_TRUE(screen.finished());

    // A set drops duplicates, so equal sizes mean that no species is wanted twice.
    EXPECT_EQ(std::set(wanted_species.begin(), wanted_species.end()).size(), wanted_species.size());
    EXPECT_TRUE(std::ranges::is_sorted(wanted_species, {}, [](int species) { return species_info[species].level; }));
    EXPECT_NE(today_target_species, 0);
}

TEST_F(RunGame, SavedOptionBitsComeBackAndARowBeyondTheWordsIsLeftAlone) {
    // Each flag starts opposite to the bits, so always_pickup must change while autosave_l, whose
    // row lies beyond the words, must not.
    option_bit_words.fill(~0U);
    always_pickup = autosave_l = false;
    apply_option_bits();
    EXPECT_TRUE(always_pickup);
    EXPECT_FALSE(autosave_l);

    option_bit_words.fill(0);
    autosave_l = true;
    apply_option_bits();
    EXPECT_FALSE(always_pickup);
    EXPECT_TRUE(autosave_l);
}

TEST_F(Revival, ADefeatInTheArenaIsRecordedAndSurvived) {
    // An index of 5 becomes -5 - 1 = -6, while 45 just moves on to 46.
    for (const auto& [before, after] : {std::pair{5, -6}, {45, 46}}) {
        in_arena = player.is_dead = true;
        arena_fight_index = static_cast<std::int16_t>(before);
        revive_if_allowed(player);
        EXPECT_EQ(arena_fight_index, after);
        EXPECT_FALSE(in_arena || player.is_dead);
    }
}

TEST_F(Revival, OnlyACheatWhoRefusesToDieWakesUpOnTheSurface) {
    player.is_dead = true;
    player.hp = -5;
    player.timed_cut = 500;
    // The first call has cheat_live off and the second is answered with y; the character must
    // still be dead after both.
    revive_if_allowed(player);
    cheat_live = true;
    type("y");
    revive_if_allowed(player);
    EXPECT_TRUE(player.is_dead);

    type("n");
    revive_if_allowed(player);
    EXPECT_FALSE(player.is_dead);
    EXPECT_EQ(player.hp, player.max_hp);
    EXPECT_EQ(player.timed_cut, 0);
    EXPECT_TRUE(is_outdoors() && noscore_flags.has(NoScore::cheated_death));
}

} // namespace
