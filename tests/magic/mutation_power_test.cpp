/*
 * Runs mutation powers through the special power command, from the menu letter to the mana paid
 * and the effect seen. The first test walks a table of cases: each one rebuilds the player and the
 * floor, sets a single mutation, tries the power below its level, then uses it until its roll
 * succeeds. The second test declines a prompt and checks that nothing was spent. The cases share
 * the global player, message log and command state, so each must reset what it relies on before it
 * acts.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/command_state.h"
#include "core/message_log.h"
#include "data/terrain_tags.h"
#include "magic/power/mutation.h"
#include "magic/power/mutation_table.h"
#include "magic/power/special_power.h"
#include "model/object_flag.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "world/current_dungeon.h"

namespace {

// Serves as both the starting hit points and the mark that monster_hurt compares against, so a
// single point of damage is noticed.
constexpr int plenty = 30000;
// Row 3, column 8: the place of the @ in the floor drawing below. Moving one means moving the
// other, or moved() would report a teleport that never happened.
constexpr Pos start = {3, 8};
constexpr Pos east = {3, 9};

// The sword slots and carry_a_cursed_item are public because the case lambdas receive a
// MutationPowerTest reference and cannot reach its protected members through it.
class MutationPowerTest : public GameTest {
public:
    /// A pack of two swords, one of them cursed.
    void carry_a_cursed_item() {
        empty_inventory();
        plain_slot = give(Tval::sword, 1);
        cursed_slot = give(Tval::sword, 2);
        // Adds the bit without clearing any others that the item already carries.
        player.inventory[cursed_slot].cursed |= CURSED;
    }
    int plain_slot = 0;
    int cursed_slot = 0;

protected:
    creature_record& add_tough_monster(Pos pos) {
        creature_record& monster = add_monster(pos);
        monster.hp = monster.max_hp = plenty;
        return monster;
    }

    // Builds the list afresh from the player at each call, so it follows the mutations set at that
    // moment. A list fetched earlier does not change with them.
    static std::vector<power_entry> powers() { return special_power_list(player_creature); }

    /// The menu letter of the row with this name.
    static std::string letter_of(std::string_view name) {
        const std::vector<power_entry> list = powers();
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (list[index].name == name) return std::string(1, static_cast<char>('a' + index));
        }
        return "?";
    }

    /// Runs the command as the key 'U' does, answering each question in turn.
    void use_power(std::vector<std::string> answers) {
        answer_in_turn(std::move(answers));
        // Energy and direction left by an earlier use are cleared, so what is read afterwards
        // belongs to this use.
        command_energy = 0;
        command_direction = 0;
        current_command_key = 'U';
        record_repeat_key();
        command_special_power();
    }

    /// Uses the power until its roll succeeds; a failed roll is paid too. Gives the mana paid by the last use.
    int use_until_it_works(const std::vector<std::string>& answers) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            // Refilled for each attempt, so failed rolls cannot drain the mana that a later
            // attempt needs.
            player.mana = player.max_mana;
            const int mana = player.mana;
            const int count = message_count();
            // The log may still be empty, so the newest message is read only when there is one.
            const std::string last = message_count() > 0 ? get_recent_message(0) : "";
            use_power(answers);
            // A change in either the count or the newest text counts as a new message, so a log
            // whose count stands still is covered too.
            const bool new_message = message_count() != count || get_recent_message(0) != last;
            // Without the check for a new message, a silent success after a failed roll would
            // still see the old failure text and be repeated.
            if (!new_message || !get_recent_message(0).starts_with("充分に集中できなかった。"))
                return mana - player.mana;
        }
        // Marks the test as failed by itself, because the 0 returned next would look like a free
        // use to the test of declined powers.
        ADD_FAILURE() << "the roll never succeeded";
        return 0;
    }
};

// One row of the table: the power's listing, the answers to give, and how to prepare and judge its
// use.
struct PowerCase {
    Trait trait;
    const char* name;
    int level;
    int cost; ///< At level 30.
    // Given after the menu letter, which the test puts in front; empty for a power that asks
    // nothing more.
    std::vector<std::string> answers;
    /// Sets the scene; by default a tough monster east of the player.
    bool monster = true;
    // Judges the effect after the power has worked; it sees the state left by failed attempts as
    // well.
    std::function<bool(MutationPowerTest& test)> done;
    // Runs once the floor, the mutation and the default monster are in place. Left empty, it tests
    // as false and is skipped.
    std::function<void(MutationPowerTest& test)> setup = nullptr;
};

bool monster_hurt(MutationPowerTest&) {
    for (const creature_record& monster : living_monsters()) {
        if (monster.hp < plenty) return true;
    }
    return false;
}

bool moved(MutationPowerTest&) {
    return player_creature.pos() != start;
}

// Joins the whole log from the oldest message to the newest, so a sentence split over two entries
// is still found.
bool said_text(const char* text) {
    std::string log;
    for (int age = message_count() - 1; age >= 0; --age) log += get_recent_message(age);
    return log.find(text) != std::string::npos;
}

// Each power of the first group: listed at its level and cost, refused below its level, and used through the
// command: the mana is paid and the effect is seen.
TEST_F(MutationPowerTest, EachMutationPowerIsUsedThroughTheCommand) {
    // The names must equal those in the power list, since the menu letter is looked up by name.
    // Where the check simply returns true, the row tests the level, the cost and the payment
    // alone.
    const std::vector<PowerCase> cases = {
        {Trait::mut_acid_spit, "酸の唾", 9, 9, {"6"}, true, monster_hurt},
        {Trait::breathes_fire, "炎のブレス", 20, 30, {"6"}, true, monster_hurt},
        {Trait::mut_charming_gaze,
         "催眠睨み",
         12,
         12,
         {"6"},
         true,
         [](auto&) { return said_text("あなたの目は幻惑的になった..."); }},
        {Trait::mut_fetch_object, "念動力", 9, 9, {"6"}, false, [](auto&) { return said_text("集中している..."); }},
        {Trait::mut_teleport_at_will, "テレポート", 7, 7, {}, false, moved},
        {Trait::mut_psychic_bolt, "精神攻撃", 5, 3, {"6"}, true, monster_hurt},
        {Trait::mut_radiation_burst, "放射能", 15, 15, {}, true, monster_hurt},
        {Trait::mut_draining_bite, "吸血ドレイン", 2, 11, {"6"}, true, monster_hurt},
        {Trait::mut_sniff_treasure, "金属嗅覚", 3, 2, {}, false, [](auto&) { return true; }},
        {Trait::mut_sniff_monsters, "敵臭嗅覚", 5, 4, {}, false, [](auto&) { return true; }},
        {Trait::mut_short_teleport, "ショート・テレポート", 3, 3, {}, false, moved},
        {Trait::mut_devour_walls, "岩食い", 8, 12, {"8"}, false, [](auto&) { return player_creature.food > 10000; }},
        {Trait::mut_trade_places, "位置交換", 15, 12, {"6"}, true, [](auto&) { return player_creature.pos() == east; }},
        {Trait::piercing_scream, "叫び", 20, 14, {}, true, monster_hurt},
        {Trait::mut_light_area, "照明", 3, 2, {}, false, [](auto&) { return cell_at(start).is_glowing_undimmed(); }},
        {Trait::mut_sense_curses,
         "呪い感知",
         7,
         14,
         {},
         false,
         [](auto& test) {
             const object_record& cursed = player_creature.inventory[test.cursed_slot];
             // Both halves are needed: a power that marked each item as cursed would pass the
             // first and fail on the plain sword.
             return cursed.feeling == Feeling::cursed &&
                    player_creature.inventory[test.plain_slot].feeling == Feeling::none;
         },
         [](auto& test) { test.carry_a_cursed_item(); }},
        {Trait::mut_rage_at_will, "狂戦士化", 8, 8, {}, false, [](auto&) { return player_creature.timed_berserk > 0; }},
        {Trait::mut_sprout_molds,
         "カビ発生",
         1,
         6,
         {},
         false,
         [](auto&) {
             int pets = 0;
             for (const creature_record& monster : living_monsters()) pets += monster.is_pet();
             return pets > 0;
         }},
        {Trait::mut_harden_to_elements,
         "エレメント耐性",
         10,
         12,
         {},
         false,
         [](auto&) {
             const creature_record& p = player_creature;
             // Summed, so the check does not depend on how the turns are spread over the five
             // resistances.
             return p.timed_resist_acid + p.timed_resist_elec + p.timed_resist_fire + p.timed_resist_cold +
                        p.timed_resist_poison >
                    20;
         }},
        {Trait::mut_cause_quake,
         "地震",
         12,
         12,
         {},
         false,
         [](auto&) {
             // The room was all floor but for one wall.
             const FeatureId floor = *find_terrain_by_tag("FLOOR");
             // The loops cover the 5 by 16 interior and leave out the border. The inner wall
             // counts as 1 before the quake, so a result above 1 needs at least one more altered
             // grid.
             int changed = 0;
             for (int y = 1; y <= 5; ++y) {
                 for (int x = 1; x <= 16; ++x) changed += cell_at({y, x}).f_idx != floor;
             }
             return changed > 1;
         }},
        {Trait::mut_sense_own_effects, "魔力感知", 6, 6, {" "}, false, [](auto&) { return true; }},
        {Trait::mut_stop_breeding,
         "増殖阻止",
         12,
         23,
         {},
         false,
         [](auto&) { return said_text("突然頭が痛くなった！") && player_creature.hp < player_creature.max_hp; }},
        {Trait::mut_strike_and_flee,
         "ヒット＆アウェイ",
         10,
         12,
         {"6"},
         true,
         [](auto& test) { return monster_hurt(test) || said_text("うまく逃げられなかった。") || moved(test); }},
        {Trait::mut_bewildering_flash,
         "眩惑",
         7,
         15,
         {},
         true,
         [](auto&) {
             const creature_record* monster = monster_at(east);
             // The flash may leave no monster on that grid, which is accepted; the null test must
             // come first, since the other two read the monster.
             return monster == nullptr || monster->timed_confused > 0 || monster->timed_stun > 0;
         }},
        {Trait::mut_eye_beam, "レーザー・アイ", 7, 10, {"6"}, true, monster_hurt},
        {Trait::mut_return_at_will,
         "帰還",
         17,
         50,
         {},
         false,
         [](auto&) { return player_creature.recall_countdown > 0; }},
        {Trait::mut_expel_evil,
         "邪悪消滅",
         25,
         25,
         {"6"},
         true,
         [](auto&) { return said_text("祈りは効果がなかった！"); }},
        {Trait::mut_freezing_hand, "凍結の手", 2, 2, {"6"}, true, monster_hurt},
    };
    for (const PowerCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The highest level that a mortal reaches.
        become({.class_index = Class::mage, .first_realm = Realm::arcane, .level = 30});
        // The costs in the table hold for level 30, so any other level would make the comparisons
        // below meaningless.
        ASSERT_EQ(player.level, 30);
        for (const Stat stat : all_stats) player.stat_current[stat] = 18 + 100;
        settle();
        // Set after settle, so that each case starts from the same 100 points, enough for the
        // dearest power at 50. The value is kept to show that a refusal takes nothing.
        const int full = player.mana = player.max_mana = 100;
        // Dark floor, with a wall north of the player to eat.
        build_floor({
            "##################",
            "#                #",
            "#       #        #",
            "#       @.       #",
            "#                #",
            "#                #",
            "##################",
        });
        // Drops the mutation of the case before; otherwise the powers would pile up from row to
        // row.
        player.mutation_words = {};
        set_mutation(player, test.trait, true);
        if (test.monster) add_tough_monster(east);
        if (test.setup) test.setup(*this);
        const std::string letter = letter_of(test.name);
        const std::vector<power_entry> list = powers();
        // Must stop the case here: "?" minus 'a' is -34, which the next line would use as an
        // index.
        ASSERT_NE(letter, "?");
        // Refers into the local list, which therefore has to outlive it; taking it straight from
        // powers() would leave it dangling.
        const power_entry& entry = list[letter[0] - 'a'];
        EXPECT_EQ(entry.level, test.level);
        EXPECT_EQ(entry.cost, test.cost);

        // A level 1 power has no lower level to be refused at. For the others the player drops to
        // one below, so a level 9 power is tried at 8.
        if (test.level > 1) {
            player.level = test.level - 1;
            // The letter alone is queued, because the refusal comes before any direction is asked.
            use_power({letter});
            EXPECT_TRUE(said_text("この能力を使用するにはレベル"));
            EXPECT_EQ(command_energy, 0);
            EXPECT_EQ(player.mana, full);
            // Restored before the real use, which would otherwise be refused again.
            player.level = 30;
        }

        // Starts well under the 10000 that the wall-eating case looks for, so the meal itself has
        // to make up the difference.
        player.food = 5000;
        std::vector<std::string> answers = {letter};
        answers.insert(answers.end(), test.answers.begin(), test.answers.end());
        const int paid = use_until_it_works(answers);
        EXPECT_EQ(command_energy, normal_action_energy);
        // The price varies between half the cost plus one and the full cost: a cost of 9 takes 5
        // to 9 points, and a cost of 2 takes exactly 2.
        EXPECT_GE(paid, test.cost / 2 + 1);
        EXPECT_LE(paid, test.cost);
        EXPECT_TRUE(test.done(*this));
    }
}

// Powers whose question or item prompt is left: no time passes and nothing is paid.
TEST_F(MutationPowerTest, DeclinedPowersCostNothing) {
    struct Case {
        Trait trait;
        const char* name;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {Trait::mut_reshape_self, "変身", {"n"}},          {Trait::mut_item_to_gold, "ミダスの手", {"\033"}},
        {Trait::mut_absorb_magic, "魔力食い", {"\033"}},   {Trait::mut_hurl_object, "アイテム投げ", {"\033"}},
        {Trait::mut_eye_beam, "レーザー・アイ", {"\033"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        become({.class_index = Class::commoner, .level = 30});
        for (const Stat stat : all_stats) player.stat_current[stat] = 18 + 100;
        settle();
        player.mutation_words = {};
        set_mutation(player, test.trait, true);
        const std::string letter = letter_of(test.name);
        ASSERT_NE(letter, "?");
        // A copy of the whole record, not a reference, so later changes to the player leave it
        // alone.
        const creature_record before = player;
        std::vector<std::string> answers = {letter};
        answers.insert(answers.end(), test.answers.begin(), test.answers.end());
        // Declining brings no failure message, so the helper stops after this use and reports the
        // mana it took.
        EXPECT_EQ(use_until_it_works(answers), 0);
        EXPECT_EQ(command_energy, 0);
        EXPECT_EQ(player.hp, before.hp);
        // Matters for the reshaping power, where answering no must leave the race as it was.
        EXPECT_EQ(player.race1, before.race1);
    }
}

} // namespace
