/*
 * Plays the game without a person at the keyboard: whenever the game wants a key and none is
 * queued, a hook on the screen reads the display and the global game state and types the next
 * answer. One fixture runs a complete game this way, from birth to the score file; the other
 * repeats only the final duel over a range of random seeds. Both share the champion's kit and the
 * rule for each blow. The hook must queue a key or throw whenever it is called, because the game
 * loop is waiting for input.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/command_state.h"
#include "core/directories.h"
#include "core/file_descriptor.h"
#include "core/key_input.h"
#include "core/path.h"
#include "core/process.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/birth/birth.h"
#include "creature/character_name.h"
#include "creature/experience.h"
#include "creature/pending.h"
#include "debug/floor_debug.h"
#include "effect/teleport/teleport.h"
#include "game/loop/level_loop.h"
#include "game/run_game.h"
#include "model/creature.h"
#include "model/dungeon_id.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "model/slot.h"
#include "model/sval.h"
#include "model/wilderness.h"
#include "monster/monster_list.h"
#include "object/make/make_object.h"
#include "object/pack.h"
#include "save/score_file.h"
#include "save/score_record.h"
#include "support/game_test.h"
#include "support/windowless_start.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

// Thrown from the quit hook, so that quitting unwinds out of run_game into the test instead of
// ending the test process.
struct ProgramEnd {};

constexpr int last_foe = 1160;
/// The wilderness square of the altar's town, where the great labyrinth opens.
constexpr Pos altar_square = {66, 69};
constexpr int altar_town = 5;
constexpr int altar_building = 12;
constexpr int last_level = 50;

creature_record& player = player_creature;

// Points into the live monster list, so the result must not be kept past the monster's death.
// Callers take null as the sign that the duel is won.
creature_record* find_last_foe() {
    for (creature_record& monster : living_monsters()) {
        if (monster.species == last_foe) return &monster;
    }
    return nullptr;
}

// Takes the sign of each difference to get a single step: from {5, 5} to {2, 9} it is {-1, 1}, and
// the digit of that neighbour direction is returned. The key is "5" when no neighbour step
// matches.
std::string direction_key(Pos from, Pos to) {
    const Pos step = {(to.y > from.y) - (to.y < from.y), (to.x > from.x) - (to.x < from.x)};
    for (std::size_t way = 0; way < neighbour_steps.size(); ++way) {
        if (neighbour_steps[way] == step) return std::string(1, static_cast<char>('0' + neighbour_directions[way]));
    }
    return "5";
}

// Rows are filled in by position, so armour spells out two zeros before its armour bonus, while
// the sword stops after hit and damage and leaves to_ac at 0.
struct Kit {
    int which;
    Tval tval;
    int sval;
    int to_hit = 0;
    int to_dam = 0;
    int to_ac = 0;
};

/// What a warrior of level 30 might have gathered on the way down.
const Kit champion_kit[] = {
    {slot::first_hand, Tval::sword, sval::sword::bastard_sword, 14, 16},
    {slot::body, Tval::hard_armour, sval::hard_armour::brigandine, 0, 0, 14},
    {slot::second_hand, Tval::shield, sval::shield::large_leather, 0, 0, 10},
    {slot::first_head, Tval::helm, sval::helm::iron, 0, 0, 8},
    {slot::first_arms, Tval::gloves, sval::gloves::gauntlets, 0, 0, 8},
    {slot::legs, Tval::boots, sval::boots::hard_leather, 0, 0, 8},
    {slot::cloak, Tval::cloak, sval::cloak::fur, 0, 0, 8},
};

// Writes straight into the slots without the wield command, so the equipment count and the carried
// weight must be kept in step by hand.
void equip_champion() {
    for (const Kit& kit : champion_kit) {
        object_record& worn = player.inventory[kit.which];
        if (!worn.exists()) ++player.equip_count;
        // The old item's weight has to come off before the slot is overwritten below.
        player.carried_weight -= worn.total_weight();
        worn = make_plain_object(kit.tval, kit.sval).with_number(1);
        worn.tohit = static_cast<std::int16_t>(kit.to_hit);
        worn.todam = static_cast<std::int16_t>(kit.to_dam);
        worn.toac = static_cast<std::int16_t>(kit.to_ac);
        worn.ident |= Ident::known;
        player.carried_weight += worn.total_weight();
    }
    carry_into_pack(player, make_plain_object(Tval::potion, sval::potion::healing).with_number(5));
    player.update_word |= Update::bonuses | Update::hit_points;
    process_update_flags(player, false);
    // Comes last because the update above works out max_hp afresh with the new equipment.
    player.hp = player.max_hp;
}

/// One command of a duel: drink when badly hurt, else close in and strike.
std::string duel_command(const creature_record& foe) {
    // With a maximum of 300 the warrior drinks at 99, since 297 is below 300, but fights on at
    // 100. With no healing potion left, the search falls through to the attack.
    if (player.hp * 3 < player.max_hp) {
        for (int which = 0; which < slot::pack_size; ++which) {
            if (player.inventory[which].is(Tval::potion, sval::potion::healing))
                return std::string("q") + static_cast<char>('a' + which);
        }
    }
    return direction_key(player.pos(), foe.pos());
}

/// The altar's building on the surface of its town, and a free grid beside it.
std::pair<Pos, Pos> altar_and_approach() {
    // A matching building grid without a walkable, unoccupied neighbour is passed over, so the
    // exception means that none of them had a free side.
    for (const Pos pos : floor_area()) {
        if (!grid_has(pos, Terrain::bldg) || feature_at(pos).subtype != altar_building) continue;
        for (const Pos step : neighbour_steps) {
            if (grid_has(pos + step, Terrain::move) && cell_at(pos + step).monster_index == 0) return {pos, pos + step};
        }
    }
    throw std::runtime_error("the altar has no free grid beside it");
}

std::string score_path() {
    return build_file_path(apex_dir, "scores.raw");
}

/// A whole game through the real loop: born by a quick start, raised and equipped at once, sent down to the last
/// foe's level, where it fights in melee; then home by recall, the report at the altar, the retirement and the score.
class WholeGame : public LibraryTest {
protected:
    // A record left by an earlier run would spoil the count of scores, so the game starts with a
    // fresh file.
    WholeGame() {
        std::filesystem::remove(score_path());
        create_file_exclusive(score_path()).close();
    }

    // Known prompts are matched before the general cases, because the Escape sent for an unknown
    // screen could dismiss a question that needs a real answer.
    void play() {
        if (waits_at_more_prompt(screen)) return type(" ");
        if (contains_text(row(0), "[y/n]")) return type("y");
        if (contains_text(row(0), "確認のため '@'")) return type("@");
        if (contains_text(row(0), "*勝利*メッセージ")) return type("\r");
        if (screen_shows("どの能力値を上げますか")) return type("a");
        if (screen_shows("祭壇に向かう")) return type(reported++ == 0 ? "q" : "\033");
        // The stray counter is cleared whenever a command is reached, so it counts unknown screens
        // since the last command. The 101st throws with the screen's text, which keeps a stuck
        // game from hanging the test.
        if (player.is_dead || !at_command_prompt) {
            if (++strays > 100) throw std::runtime_error("stuck at\n" + screen.screen_utf8());
            return type("\033");
        }
        strays = 0;
        if (++commands > max_commands) throw std::runtime_error("the game went on too long");
        if (!raised) return raise_and_descend();
        if (current_level == last_level) return fight_last_foe();
        if (current_level > 0) return type("R&\r");
        if (winner_flag != 0) return type("Q");
        walk_into_altar();
    }

    // Runs once, at the first command prompt. Passing level 29 makes the character level 30, and
    // this comes before equip_champion so that the healing there fills the raised maximum.
    void raise_and_descend() {
        raised = true;
        gain_experience(player, static_cast<std::int32_t>(experience_to_pass_level(player, 29)));
        equip_champion();
        wilderness_position = altar_square;
        // debug_jump_level takes no arguments, so the dungeon and the depth are handed over in
        // these globals before the call.
        dungeon_type = dungeon_id::labyrinth;
        command_repeat_count = last_level;
        debug_jump_level();
        type("\033");
    }

    void fight_last_foe() {
        creature_record* foe = find_last_foe();
        if (foe == nullptr) {
            // Kept now because the altar's report changes it: the test expects completed here and
            // finished at the end.
            quest_after_kill = quest_list[quest_id::winning].status;
            const int scroll = carry_into_pack(player, make_plain_object(Tval::scroll, sval::scroll::recall));
            return type(std::string("r") + static_cast<char>('a' + scroll) + "R&\r");
        }
        // A duel: the others on the floor are sent away, as a debug command would.
        for (creature_record& other : living_monsters()) {
            if (&other != foe) delete_monster_record(other);
        }
        // The jump only brings the player near, so the turn is passed with Escape and the next
        // call measures the distance again.
        if (grid_distance(foe->pos(), player.pos()) > 1) {
            teleport_player_near_grid(foe->pos(), Teleport::forced);
            return type("\033");
        }
        type(duel_command(*foe));
    }

    // Sets the player down beside the altar but takes the last step with a real key, so that the
    // building is entered through the game's own movement.
    void walk_into_altar() {
        surfaced_in_town = current_town;
        const auto [altar, approach] = altar_and_approach();
        player.set_pos(approach);
        player.update_word |= Update::view | Update::light;
        type(direction_key(approach, altar));
    }

    static constexpr int max_commands = 3000;
    int commands = 0;
    int strays = 0;
    int reported = 0;
    bool raised = false;
    int surfaced_in_town = 0;
    QuestStatus quest_after_kill = QuestStatus::untaken;
};

TEST_F(WholeGame, TheLastFoeFallsTheAltarCrownsTheWinnerAndTheRetiredWinnerIsScored) {
    begin_quick_game({.class_index = Class::warrior});
    // The quick start builds on the previous character, so the warrior is copied there first; the
    // "y" queued below accepts the offer.
    previous_character = player_creature;
    quick_start_available = true;
    fixed_game_seed = 3;
    savefile_path.clear();
    quit_hook = [](std::optional<std::string_view>) { throw ProgramEnd{}; };
    type("y");
    screen.on_keys_exhausted = [this] { play(); };
    EXPECT_THROW(run_game(true), ProgramEnd);

    EXPECT_EQ(quest_after_kill, QuestStatus::completed);
    EXPECT_EQ(surfaced_in_town, altar_town);
    // The town that was built again after the report has laid out the reward.
    EXPECT_EQ(quest_list[quest_id::winning].status, QuestStatus::finished);
    EXPECT_TRUE(said("あなたはゲームをコンプリートしました。"));
    EXPECT_NE(winner_flag, 0);

    score_file = open_file_descriptor(score_path(), FileAccess::read);
    ASSERT_EQ(count_score_records(score_file), 1);
    const auto record = read_score_record(score_file, 0);
    score_file.close();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->cause, "ripe");
    EXPECT_EQ(std::stoi(record->max_level), 30);
}

/// A warrior of level 30 with the champion's kit, alone with the last foe in a lit hall of level 50.
class LastFoe : public GameTest {
protected:
    /// True when the warrior won.
    bool fight(std::uint32_t seed) {
        begin_quick_game({.class_index = Class::warrior, .level = 30});
        dungeon_type = dungeon_id::labyrinth;
        current_level = last_level;
        build_floor({
            "###############",
            "#.............#",
            "#.............#",
            "#......@......#",
            "#.............#",
            "#.............#",
            "###############",
        });
        equip_champion();
        // Seeding waits until the hall and the kit are ready, so the seed governs only the foe's
        // arrival and the duel.
        seed_random(seed);
        add_monster(player.pos() + Pos{0, 3}, last_foe);
        screen.on_keys_exhausted = [this] { act(); };
        run_level(false);
        return !player.is_dead;
    }

    void act() {
        if (waits_at_more_prompt(screen)) return type(" ");
        if (contains_text(row(0), "[y/n]")) return type("n");
        if (!at_command_prompt) return type("\r");
        const creature_record* foe = find_last_foe();
        if (foe == nullptr) {
            // Lets run_level return with the warrior alive, which fight() reads as a win.
            player.leaving_floor = true;
            return type("\033");
        }
        type(duel_command(*foe));
    }
};

// Between 1 and 23 wins out of 24 pass, so an unbeatable foe and a harmless one both fail the
// test. Fixed seeds make the result repeatable.
TEST_F(LastFoe, AWellEquippedWarriorOfLevelThirtyWinsSomeDuelsButNotAll) {
    constexpr int duels = 24;
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= duels; ++seed) wins += fight(seed) ? 1 : 0;
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, duels);
}

} // namespace
