/*
 * Exercises casting monster spells as a blue mage, who learns them, and as an imitator, who
 * replays remembered ones, together with the power table both draw on. Fixture tests set up the
 * player, queue answers with answer_in_turn, then run a command or call a casting function
 * directly; the answers must be queued first, because the prompts consume them. The results are
 * read from shared state: the player, the monster's hit points, command_energy and the messages.
 * Several tests also compare the random generator's state before and after a call, so they fix
 * which dice are drawn and when.
 */
#include <algorithm>
#include <set>

#include "core/command_state.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "magic/monster_power/imitation.h"
#include "magic/monster_power/learned_power.h"
#include "magic/monster_power/monster_power_table.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "support/game_test.h"
#include "support/random_mark.h"

namespace {

// Large enough that the spells used here leave the monster alive, so the damage can be read as
// plenty minus its hit points.
constexpr int plenty = 5000;

class MonsterPowers : public GameTest {
protected:
    void become_class(Class which, int level) { become_ready(which, level, 300); }

    // Appends one entry to the imitator's memory. The power and its damage sit in parallel arrays
    // under the same slot, so both are written before the count moves on. The caller must keep the
    // count within the arrays and the damage within 16 bits; the largest used here is 1600.
    void remember(MonsterPower power, int damage) {
        player.imitated_powers[player.imitation_count] = static_cast<std::int16_t>(index_of(power));
        player.imitated_power_levels[player.imitation_count] = static_cast<std::int16_t>(damage);
        ++player.imitation_count;
    }
};

TEST(MonsterPowerTable, CategoriesHoldEachUsablePowerOnceAndFitTheScreen) {
    std::set<MonsterPower> seen;
    for (int category = 0; category < power_category_count; ++category) {
        const auto powers = powers_in_category(static_cast<PowerCategory>(category));
        EXPECT_LE(powers.size(), 22U);
        // Sorting alone would let equal neighbours through; the set below catches those.
        EXPECT_TRUE(std::ranges::is_sorted(powers));
        // insert reports false for a power already in the set, so a repeat fails whether it is in
        // the same category or in an earlier one.
        for (const MonsterPower power : powers) EXPECT_TRUE(seen.insert(power).second) << index_of(power);
    }
    // Since repeats are ruled out above, 91 is the number of distinct powers over all categories.
    // Adding or removing a usable power means changing this number.
    EXPECT_EQ(seen.size(), 91U);
    for (const int unused : {1, 5, 6, 7, 71}) EXPECT_FALSE(is_learnable_power(static_cast<MonsterPower>(unused)));
    EXPECT_TRUE(is_learnable_power(MonsterPower::summon_uniques));
    EXPECT_EQ(monster_power_row(MonsterPower::breathe_acid).imitation_damage, 1600);
}

TEST_F(MonsterPowers, ABlueMageLearnsOnlyWhileStudyingAndWithClearSenses) {
    become_class(Class::blue_mage, 50);
    // The player is not yet studying here, so this try must teach nothing.
    try_learn_monster_spell(MonsterPower::magic_missile, player);
    EXPECT_FALSE(player.has_learned_power(index_of(MonsterPower::magic_missile)));

    player.action = Action::learning;
    player.timed_confused = 3;
    // Fifty tries, so that a confused mage who could still learn would almost surely do so and
    // fail the check.
    for (int tries = 0; tries < 50; ++tries) try_learn_monster_spell(MonsterPower::magic_missile, player);
    EXPECT_FALSE(player.has_learned_power(index_of(MonsterPower::magic_missile)));

    player.timed_confused = 0;
    const int experience = player.exp;
    // Level 50 rolls 1d120 against 43: most tries succeed.
    for (int tries = 0; tries < 50; ++tries) try_learn_monster_spell(MonsterPower::magic_missile, player);
    EXPECT_TRUE(player.has_learned_power(index_of(MonsterPower::magic_missile)));
    EXPECT_TRUE(said("マジック・ミサイルを学習した！"));
    EXPECT_GT(player.exp, experience);
    EXPECT_TRUE(new_power_highlight);
}

TEST_F(MonsterPowers, LearnedCostsAndChancesFollowTheLevelAndTheGear) {
    become_class(Class::blue_mage, 10);
    // All stats get the same index, so the bonus of 9 and the floor of 4 hold whichever stat the
    // power uses.
    player.stat_index.fill(20);
    // A power above the level: its fail, plus the gap, less the stat's bonus.
    EXPECT_EQ(learned_spell_fail_chance(player, MonsterPower::fire_bolt), 50 + 5 - 9);
    // A power far below the level is held up by the stat's floor.
    EXPECT_EQ(learned_spell_fail_chance(player, MonsterPower::magic_missile), 4);
    player.mana = 0;
    // The bolt costs 9, so empty mana is 9 points short, and at 5 a point that adds 45: 46 becomes
    // 91.
    EXPECT_EQ(learned_spell_fail_chance(player, MonsterPower::fire_bolt), 50 + 5 - 9 + 45);
    player.low_cost_spells = true;
    // The discount takes three quarters, rounded up: (27 + 3) / 4 gives 7, where 27 / 4 would give
    // 6.
    EXPECT_EQ(learned_spell_cost(player, MonsterPower::fire_bolt), (9 * 3 + 3) / 4);
}

TEST_F(MonsterPowers, ABlueMageCastsALearnedBoltAtAMonster) {
    become_class(Class::blue_mage, 20);
    player.learn_power(index_of(MonsterPower::magic_missile));
    creature_record& monster = add_tough_monster({3, 8}, plenty);
    const int mana = player.mana;
    // Bolts are category A; the missile is its twelfth entry.
    answer_in_turn({"a", "l", "6"});
    EXPECT_TRUE(command_cast_learned_spell());
    EXPECT_TRUE(said("マジック・ミサイルの呪文を唱えた。"));
    EXPECT_LT(monster.hp, plenty);
    EXPECT_EQ(player.mana, mana - 1);
    EXPECT_EQ(command_energy, 100);

    // Nothing learned among the breaths.
    command_energy = 0;
    answer_in_turn({"c"});
    EXPECT_FALSE(command_cast_learned_spell());
    EXPECT_TRUE(said("その種類の魔法は覚えていない！"));
    EXPECT_EQ(command_energy, 0);
}

TEST_F(MonsterPowers, TheListLeavesTheRowOfAnUnlearnedPowerBlank) {
    // Whatever the list covers, the row of a power not yet learned shows nothing of what was under it.
    become_class(Class::blue_mage, 30);
    player.learn_power(index_of(MonsterPower::rocket));
    player.learn_power(index_of(MonsterPower::acid_bolt));
    // Planted at column 18 of row 3, the row between the two learned powers, so that a list which
    // skips that row leaves the text visible.
    put_text_at_default(18, 3, "under the list");
    const ScopedValue shown(always_show_list, true);
    // The first answer picks the category and the escape leaves the list; last_question then holds
    // the screen rows seen at the prompt.
    answer_in_turn({"a", "\033"});
    EXPECT_FALSE(select_learned_spell());
    // Stops the test here if the screen was not captured, because rows 2 to 4 are indexed below.
    ASSERT_GT(last_question.size(), 4U);
    EXPECT_TRUE(contains_text(last_question[2], "ロケット")) << last_question[2];
    EXPECT_TRUE(contains_text(last_question[4], "アシッド・ボルト")) << last_question[4];
    // The search starts at column 18, where the planted text began, and npos means that only
    // blanks follow.
    EXPECT_EQ(last_question[3].find_first_not_of(' ', 18), std::string::npos) << last_question[3];
}

TEST_F(MonsterPowers, ALearnedPowerDrawsItsDamageOnlyOnceItIsAimed) {
    // The direction comes first; a cast called off at the prompt leaves the dice alone.
    become_class(Class::blue_mage, 30);
    using enum MonsterPower;
    for (const MonsterPower power :
         {radiation_ball, acid_ball, poison_ball, mind_blast, fire_bolt, mana_bolt, psycho_spear, mana_drain}) {
        SCOPED_TRACE(index_of(power));
        answer_in_turn({"\033"});
        const RandomMark before;
        // Called with success set to true, so the cancelled direction is the only reason for the
        // cast to return false.
        EXPECT_FALSE(use_learned_spell(player, power, true));
        EXPECT_TRUE(before.untouched());
    }
}

TEST_F(MonsterPowers, LearnedInfoFollowsTheCastersHitPointsAndLevel) {
    become_class(Class::blue_mage, 25);
    empty_inventory();
    player.hp = 300;
    // Breath damage is a third of the current hit points: 300 / 3 = 100.
    EXPECT_EQ(learned_spell_info_text(player, MonsterPower::breathe_fire), std::string(" 損傷:100"));
    player.hp = 900;
    // A third of 900 would be 300, so the 250 shown is the upper limit for this breath.
    EXPECT_EQ(learned_spell_info_text(player, MonsterPower::breathe_nexus), std::string(" 損傷:250"));
    EXPECT_EQ(learned_spell_info_text(player, MonsterPower::arrow), std::string(" 損傷:1"));
    EXPECT_EQ(learned_spell_info_text(player, MonsterPower::fire_ball), std::string(" 損傷:10+d140"));
    EXPECT_EQ(learned_spell_info_text(player, MonsterPower::heal_self), std::string(" 回復:80"));
    EXPECT_EQ(learned_spell_info_text(player, MonsterPower::scream), std::string());
}

TEST_F(MonsterPowers, AnImitatorRepeatsTheDamageItSawAndForgetsTheEntry) {
    become_class(Class::imitator, 20);
    remember(MonsterPower::scream, 0);
    remember(MonsterPower::magic_missile, 12);
    creature_record& monster = add_tough_monster({3, 8}, plenty);
    answer_in_turn({"b", "6"});
    EXPECT_TRUE(command_imitate(false));
    // The remembered damage is dealt exactly, with no new roll: 5000 - 12 = 4988.
    EXPECT_EQ(monster.hp, plenty - 12);
    EXPECT_EQ(player.imitation_count, 1);
    // Using entry b removes that entry alone; the scream stays in slot 0, so the missile
    // remembered next is b again.
    EXPECT_EQ(player.imitated_powers[0], index_of(MonsterPower::scream));
    EXPECT_EQ(command_energy, 100);

    // Doubled, the missile strikes twice as hard.
    remember(MonsterPower::magic_missile, 12);
    answer_in_turn({"b", "6"});
    EXPECT_TRUE(command_imitate(true));
    // The earlier 12 and the doubled 24 add up to 36, because the monster is not healed between
    // the casts.
    EXPECT_EQ(monster.hp, plenty - 36);

    // Clearing the count is enough to empty the memory; the array slots keep their old values.
    player.imitation_count = 0;
    EXPECT_FALSE(command_imitate(false));
    EXPECT_TRUE(said("まねられるものが何もない！"));
}

TEST_F(MonsterPowers, ImitationChancesGrowWithTheDamage) {
    become_class(Class::imitator, 20);
    player.stat_index.fill(20);
    const int single = imitated_spell_fail_chance(player, MonsterPower::breathe_fire, 400);
    const int twice = imitated_spell_fail_chance(player, MonsterPower::breathe_fire, 800);
    // The product comes before the division: 86 * 400 / 1600 is 21.5, cut to 21, while the doubled
    // damage gives exactly 43. The second chance is therefore not simply twice the first.
    EXPECT_EQ(single, (95 - 9) * 400 / 1600);
    EXPECT_EQ(twice, (95 - 9) * 800 / 1600);
    // A power without a damage weight does not care.
    EXPECT_EQ(imitated_spell_fail_chance(player, MonsterPower::scream, 1000),
              imitated_spell_fail_chance(player, MonsterPower::scream, 0));
    EXPECT_EQ(imitated_spell_info(player, MonsterPower::breathe_fire, 400), std::string(" 損傷:400"));
    EXPECT_EQ(imitated_spell_info(player, MonsterPower::heal_self, 0), std::string(" 回復:120"));
}

TEST_F(MonsterPowers, AFailedImitationStillUsesUpTheEntry) {
    become_class(Class::imitator, 1);
    player.stat_index.fill(0);
    // With 1600 the damage weight is 1600 / 1600, so none of the failure chance is scaled away.
    remember(MonsterPower::breathe_fire, 1600);
    answer_in_turn({"a", "6"});
    command_imitate(false);
    EXPECT_TRUE(said("ものまねに失敗した！"));
    EXPECT_EQ(player.imitation_count, 0);
    EXPECT_EQ(command_energy, 100);
}

TEST_F(MonsterPowers, EverySummonsThatMayBringAUniqueRollsItsOwnChanceOfOne) {
    // In the arena no summons finds a grid, so a casting draws only its summoning level and the unique chances:
    // one for each summons that may bring a unique (a crowd of three at level 30), none where uniques come always
    // or never.
    become_class(Class::blue_mage, 30);
    const ScopedValue arena(in_arena, true);
    constexpr int level_spread = 30 / 2;
    constexpr int unique_chance = 25 + 50; // the effective level at level 30 is 25
    struct Row {
        MonsterPower power;
        bool success;
        int unique_rolls;
    };
    using enum MonsterPower;
    const Row rows[] = {
        {summon_many_monsters, true, 3},   {summon_many_monsters, false, 0}, {summon_greater_undead, true, 1},
        {summon_greater_undead, false, 0}, {summon_hydras, true, 0},         {summon_uniques, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << index_of(row.power) << (row.success ? " cast" : " failed"));
        // Taken right before the cast, because this state is restored below to replay the draws by
        // hand.
        const RandomMark before;
        EXPECT_TRUE(use_learned_spell(player, row.power, row.success));
        const RandomMark after;
        // All three parts of the generator are put back, since a partial restore would start the
        // replay from a different state.
        rng_table = before.table;
        rng_index = before.index;
        rng_simple_state = before.simple_state;
        // The summoning level is drawn first, even for a failed casting; the unique rolls follow
        // it. Only the draw matters here, so the result is dropped.
        random_below(level_spread);
        for (int roll = 0; roll < row.unique_rolls; ++roll) random_below(unique_chance);
        // Holds when the replay ends in the very state the cast left, so an extra, missing or
        // differently ordered draw shows up here.
        EXPECT_TRUE(after.untouched());
    }
}

TEST_F(MonsterPowers, ACancelledSummonsTargetDrawsNothingButTheRocketDemonCount) {
    become_class(Class::imitator, 40);
    // Walks the enum by index, so the summoning powers must stay contiguous between these two
    // ends.
    for (int power = index_of(MonsterPower::summon_kin); power <= index_of(MonsterPower::summon_uniques); ++power) {
        SCOPED_TRACE(power);
        answer_in_turn({"\033"});
        const RandomMark before;
        // Calls the casting function directly, so no entry has to be remembered first.
        EXPECT_FALSE(cast_imitated_spell(player, static_cast<MonsterPower>(power)));
        // Checks both directions: the rocket demons must have drawn from the generator, and each
        // other summons must not have.
        EXPECT_EQ(before.untouched(), power != index_of(MonsterPower::summon_rocket_demons));
    }
}

} // namespace
