/*
 * Exercises the ways a creature changes for good or for a time: stat gains and losses, healing,
 * forgetting, experience and levels, race changes, polymorph and the rewards of a patron. The
 * tests act on the player or an added monster and then read its record, the message log or the
 * play record file. Several tests chain steps on one creature, so a later expectation often
 * depends on the numbers an earlier step left.
 */
#include <filesystem>
#include <numeric>

#include "core/file.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/text.h"
#include "creature/amnesia.h"
#include "creature/character_name.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/patron.h"
#include "creature/polymorph.h"
#include "creature/stats.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/object_list.h"
#include "model/sval.h"
#include "object/make/make_object.h"
#include "object/value.h"
#include "save/play_record.h"
#include "support/game_test.h"

namespace {

class Growth : public GameTest {
protected:
    // A current value below the undrained one stands for a drained stat; equal values mean no
    // drain.
    void set_strength(int current, int undrained) {
        player.stat_current[Stat::strength] = current;
        player.stat_undrained[Stat::strength] = undrained;
    }

    // Sums the undrained values, so a temporary drain does not change the total but a stat gained
    // with a level does.
    int stat_total() const { return std::accumulate(player.stat_undrained.begin(), player.stat_undrained.end(), 0); }

    // Gives just the experience still lacking to pass the level before, so the creature lands
    // exactly on the threshold and losing a single point drops it again.
    void reach_level(int level) { gain_experience(player, experience_to_pass_level(player, level - 1) - player.exp); }
};

} // namespace

TEST_F(Growth, StatLossesFollowTheScale) {
    const struct {
        int value;
        int amount;
        int left;
    } cases[] = {{18, 10, 17}, {18, 21, 16}, {18, 91, 14}, {4, 91, 3},
                 {3, 10, 3},   {20, 10, 18}, {20, 25, 17}, {58, 10, 53}};
    for (const auto& row : cases) {
        for (const bool permanent : {false, true}) {
            set_strength(row.value, row.value);
            // The return value tells whether the stat moved, so a stat already at 3 gives false.
            EXPECT_EQ(reduce_stat_values(row.amount, player, Stat::strength, permanent), row.left != row.value);
            EXPECT_EQ(player.stat_current[Stat::strength], row.left) << row.value << " by " << row.amount;
            EXPECT_EQ(player.stat_undrained[Stat::strength], permanent ? row.left : row.value);
        }
    }

    player.sustains[Stat::strength] = true;
    // A sustained stat still reports true, though the value stays at the 53 left by the last row
    // of the table.
    EXPECT_TRUE(decrease_stat(player, Stat::strength));
    EXPECT_EQ(player.stat_current[Stat::strength], 53);
}

TEST_F(Growth, GainsRestoreFirstAndEndAtTheLimit) {
    player.stat_limit[Stat::strength] = 88;
    set_strength(5, 18);
    ASSERT_TRUE(increase_stat(player, Stat::strength));
    // One call both restores and gains: the stat goes from 5 back to 18 and then beyond it.
    EXPECT_GT(player.stat_current[Stat::strength], 18);
    while (increase_stat(player, Stat::strength)) continue;
    // The loop ends only when a call returns false, which happens once the limit of 88 is reached.
    EXPECT_EQ(player.stat_undrained[Stat::strength], 88);
}

TEST_F(Growth, HealingStopsAtTheMaximumAndAmnesiaSparesWhatIsFullyKnown) {
    player.hp -= 3;
    player.hp_fraction = 9;
    EXPECT_TRUE(heal_hit_points(player, 20));
    EXPECT_FALSE(heal_hit_points(player, 20));
    EXPECT_EQ(player.hp, player.max_hp);
    // Reaching the maximum also clears the fraction, so no part of a point is held above it.
    EXPECT_EQ(player.hp_fraction, 0U);

    player.inventory[0] = player.inventory[1] = make_plain_object(Tval::sword, sval::sword::dagger);
    player.inventory[0].ident = Ident::known;
    player.inventory[1].ident = Ident::known | Ident::fully_known;
    forget_object_knowledge(player);
    EXPECT_TRUE(player.inventory[0].ident.none());
    EXPECT_TRUE(player.inventory[1].ident.has(Ident::known));
}

TEST_F(Growth, TheTenthLevelOffersAStatOnlyOnce) {
    reach_level(9);
    ASSERT_EQ(player.level, 9);
    player.stat_current[Stat::wisdom] = player.stat_undrained[Stat::wisdom] = 8;
    // "z" names no stat, "a" is turned down with "n", and "c" is confirmed with "y", which raises
    // wisdom.
    answer_in_turn({"z", "a", "n", "c", "y"});
    reach_level(10);
    EXPECT_TRUE(said("レベル 10 にようこそ。"));
    EXPECT_GT(player.stat_undrained[Stat::wisdom], 8);

    const int stats = stat_total();
    // One point below the threshold costs the level. Winning it back must not bring the stat a
    // second time, so the total is compared.
    lose_experience(player, 1);
    EXPECT_EQ(player.level, 9);
    EXPECT_TRUE(restore_experience_level(player));
    EXPECT_EQ(player.level, 10);
    EXPECT_EQ(stat_total(), stats);
}

TEST_F(Growth, DrainedExperienceRecoversAndFractionsCarry) {
    player.exp = 0;
    player.exp_max = 1000;
    player.exp_fraction = 0xC0000000;
    gain_experience(player, 10, 0x80000000);
    // The fractions are in units of 1/2^32: three quarters and a half make one and a quarter, so
    // 10 becomes 11 and a quarter stays.
    EXPECT_EQ(player.exp, 11);
    EXPECT_EQ(player.exp_fraction, 0x40000000U);
    // While experience is below its maximum, the maximum grows by a fifth of the gain, here 2.
    EXPECT_EQ(player.exp_max, 1002);

    player.hold_life = true;
    // The last argument is the percentage chance that hold life stops the drain altogether. At 100
    // nothing is lost; at 0 the smaller amount, 1, is taken instead of 10.
    EXPECT_FALSE(drain_experience(player, 10, 1, 100));
    EXPECT_TRUE(drain_experience(player, 10, 1, 0));
    EXPECT_EQ(player.exp, 10);
}

TEST_F(Growth, DivineRankSetsTheLastLevel) {
    creature_record& monster = add_monster({3, 8});
    // The same monster goes through falling ranks with its experience already at the maximum, so
    // the later rows also show that a lower rank takes levels away.
    for (const auto& [rank, level] : {std::pair{40, 60}, {5, 35}, {-1, 30}}) {
        monster.divine_rank = rank;
        gain_experience(monster, max_experience);
        EXPECT_EQ(monster.level, level);
        EXPECT_EQ(monster.exp, max_experience);
        recompute_level_quietly(monster);
        EXPECT_EQ(monster.level, level);
    }
    EXPECT_FALSE(said("にようこそ"));
}

TEST_F(Growth, AnAndroidIsAsGoodAsItsEquipment) {
    trait_level_table& traits = species_info[player.species].trait_levels;
    traits.gain[index_of(Trait::form_android)] = 1;
    // The form is gained at level 1 and lost at 61, which keeps the creature an android at the
    // levels between.
    traits.lose[index_of(Trait::form_android)] = 61;
    empty_inventory();
    const object_record armour = make_plain_object(Tval::hard_armour, sval::hard_armour::chain_mail);
    k_info[armour.kind].level = 10;
    player.inventory[slot::body] = armour;
    // The discount is set on the worn piece only. The expected points come from the undiscounted
    // copy, so a discount must not lower the experience.
    player.inventory[slot::body].discount = 50;
    player.inventory[slot::first_ring] = make_plain_object(Tval::ring, sval::ring::resistance);

    android_experience_from_equipment(player);
    // Neither the gain nor the loss may show in the result, because an android's experience comes
    // from its equipment alone. The ring adds nothing to it either.
    gain_experience(player, 500);
    lose_experience(player, 5);
    const int points = 2 * object_true_value(armour);
    EXPECT_EQ(player.exp, points / 16 + points / 32);
}

TEST_F(Growth, ARaceChangeAltersTheFirstRaceOnly) {
    player.knowledge_bits = Knowledge::life_rating;
    player.personality = Personality::weak;
    change_creature_race(player, Race::elf, "奇形の");
    EXPECT_EQ(player.race1, Race::elf);
    EXPECT_EQ(player.race2, Race::human);
    EXPECT_EQ(player.former_races[0], 1U << index_of(Race::human));
    EXPECT_GE(player.hit_die, 1);
    EXPECT_TRUE(player.knowledge_bits.none());
}

TEST_F(Growth, AFormerRaceFromThirtyTwoOnIsKeptInTheSecondWord) {
    player.race1 = Race::cyclops;
    change_creature_race(player, Race::elf, "奇形の");
    EXPECT_EQ(player.former_races[0], 0U);
    // A word holds 32 races, so later ones go to the second word with 32 taken off the index.
    // Shifting a 32-bit value by 32 or more is undefined in C++.
    EXPECT_EQ(player.former_races[1], 1U << (index_of(Race::cyclops) - 32));
    EXPECT_TRUE(player.had_former_race(Race::cyclops));
    EXPECT_FALSE(player.had_former_race(Race::human));
}

TEST_F(Growth, PolymorphKeepsTheRecordSoundOrKillsCleanly) {
    // The outcome is random, so many rounds are played, each on a new floor with a new monster.
    for (int round = 0; round < 60; ++round) {
        build_floor({"#####", "#@..#", "#####"});
        creature_record& monster = add_monster({1, 3});
        gain_experience(monster, max_experience);
        polymorph_self(monster);
        // Species 0 means that the change killed the monster and its record was emptied, so no
        // wound may be left in it.
        if (monster.species == 0) {
            EXPECT_EQ(monster.timed_cut, 0);
            continue;
        }
        EXPECT_GE(monster.hit_die, 1);
        for (const int value : monster.stat_current) EXPECT_GE(value, 3);
    }
}

TEST_F(Growth, APatronChoosesOncePerWorldStepAndKeepsSilentWithoutAWeapon) {
    empty_inventory();
    apply_patron_reward(20, player);
    apply_patron_reward(21, player);
    EXPECT_EQ(message_count(), 0);

    apply_patron_reward(0, player);
    EXPECT_GT(message_count(), 0);
    clear_message_log();
    // The game time has not moved since the first call, so the second choice is refused without a
    // word. Reward 40 below still speaks in the same step.
    apply_patron_reward(0, player);
    EXPECT_EQ(message_count(), 0);

    apply_patron_reward(40, player);
    EXPECT_TRUE(said("/33。質問は何？」"));
}

TEST_F(Growth, APatronRecordsOnlyExperienceThatChangedHands) {
    savefile_base_name = "Ann";
    const struct {
        int reward;
        std::int32_t exp;
        std::int32_t after;
        const char* recorded; ///< Nothing when no line is written.
    } cases[] = {
        {2, 10, 25, "パトロンの報酬で経験値を得た"},
        {3, 60, 50, "パトロンの報酬で経験値を失った。"},
        {3, 5, 5, nullptr},
    };
    for (const auto& test : cases) {
        // The old file is removed for each case, or a line from an earlier one would satisfy the
        // search.
        std::filesystem::remove(play_record_path());
        player.exp = test.exp;
        apply_patron_reward(test.reward, player);
        EXPECT_EQ(player.exp, test.after) << test.reward << " from " << test.exp;
        const std::string record =
            file_exists(play_record_path()) ? open_file_by_name(play_record_path(), "r").read_rest() : "";
        EXPECT_EQ(contains_text(record, "パトロンの報酬で"), test.recorded != nullptr)
            << test.reward << " from " << test.exp;
        if (test.recorded != nullptr) {
            EXPECT_TRUE(contains_text(record, test.recorded));
        }
    }
}

TEST_F(Growth, APatronGivesExperienceAndASword) {
    player.exp = 10;
    apply_patron_reward(2, player);
    EXPECT_EQ(player.exp, 25);

    current_level = 0;
    player.level = 1;
    apply_patron_reward(6, player);
    // Takes the first object in the list, so nothing else may lie on the floor before the reward.
    const object_record& sword = *LiveObjects{}.begin();
    EXPECT_TRUE(sword.is(Tval::sword, sval::sword::dagger));
    EXPECT_EQ(sword.tohit, 4);
    EXPECT_EQ(sword.todam, 4);
    EXPECT_TRUE(sword.is_ego());
}
