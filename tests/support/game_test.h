#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "creature/stat_tables.h"
#include "model/creature.h"
#include "model/placement_mode.h"
#include "model/species.h"
#include "model/terrain.h"
#include "support/quick_game.h"
#include "support/scratch_library.h"
#include "support/terminal_test.h"

/// The highest level without divine rank, and the level at which the sweeps play every power.
inline constexpr int mortal_level = 30;
inline constexpr int greatest_level = 50;
/// The granary's rat has no powers, companions or odd ways.
inline constexpr int plain_species = 1162;
/// The row of the stat tables for 18/220.
inline constexpr int high_stat_index = stat_index_of(18 + 220);
inline constexpr int top_stat_index = stat_index_count - 1;

/// A test on the shipped tables, with a fixed seed and its own copy of `lib/`. The game's state is global, so such a
/// test needs a process of its own; ctest gives it one. More-prompts are answered when the script has run out.
class LibraryTest : public TerminalTest {
protected:
    LibraryTest();

    /// Types each answer only once the game waits for it, so that it is neither taken by a more-prompt nor thrown
    /// away as typed ahead. `last_question` keeps the rows that were shown before the latest one.
    void answer_in_turn(std::vector<std::string> answers);
    std::vector<std::string> last_question;

    /// Whether a logged message holds the text.
    static testing::AssertionResult said(std::string_view text);

    /// The whole of a file in the player's own folder, or nothing when there is none.
    static std::string read_user_file(std::string_view name);

    /// The beginner's guide with its lines joined, so that a text broken over two lines is found whole.
    static std::string beginners_guide();

    /// How many times the part stands in the text, overlapping ones counted.
    static int occurrences(std::string_view text, std::string_view part);

    static FeatureId feature(std::string_view tag);

    /// The shallowest ordinary species that passes a test; fails the test when there is none.
    static int find_species(const std::function<bool(const Species&)>& fits);

    ScratchLibrary library;
};

/// A game under way: a newborn warrior stands at (3, 6) in a lit room on level 1 of the great labyrinth.
class GameTest : public LibraryTest {
protected:
    GameTest();

    /// Replaces the player by a newborn one, on the same grid.
    void become(const Character& character);

    /// Becomes a newborn of the class at the level, with stats near their best, 200 mana and these hit points, and
    /// no command under way.
    void become_ready(Class which, int level, int hp);

    /// Replaces the floor by these rows, whose first character is grid (0, 0), inside permanent rock.
    /// Known are @ player, . lit floor, blank dark floor, # granite, X permanent rock, + ' doors, < > stairs,
    /// ~ deep water, T tree and : rubble; `more` adds letters by terrain tag. Row 0 and column 0 are always rock.
    void build_floor(std::initializer_list<std::string_view> rows, const std::map<char, std::string_view>& more = {});

    /// Replaces the floor by a lit room of 11 by 5 grids with the player in its middle and, east of the player, a
    /// plain monster of these hit points to aim at.
    creature_record& build_room_with_target(int hp);

    /// An awake monster. The default species is a plain one that only bites.
    creature_record& add_monster(Pos pos, int species = 0, placement_mode mode = {});
    /// An awake plain monster with these hit points, so that what a test throws at it does not kill it.
    creature_record& add_tough_monster(Pos pos, int hp);

    /// Puts plain, unidentified items into the pack and gives their slot.
    int give(Tval tval, int sval, int number = 1);
    void empty_inventory();

    /// Starts the command of this key as the command reader does, so that its answers are recorded for a repeat.
    static void start_command(char key);
    /// Records a command of this key with one stored answer, and starts its repeat as the key 'n' does.
    static void start_repeat_of(char key, int answer);
    /// Runs the special power command as the key 'U' does, with no time taken and no direction chosen yet.
    static void use_special_power();

    /// Runs the pending passes, as the game does between commands.
    void settle();

    creature_record& player = player_creature;
};
