/*
 * Checks how warn_of_danger turns the threats around a step into a shiver, a question and a stored
 * danger level. The fixture lays out one corridor, removes the player's resistance to fire and
 * zeroes warning_danger_level, which outlives a call, so the order of calls inside a test matters.
 * Breathers with 3000 hit points supply the threat, and one test calls estimate_spell_damage
 * directly to see single estimates.
 */
#include "model/options.h"
#include "monster/danger_warning.h"
#include "monster/monster_test.h"

namespace {

class DangerWarning : public MonsterTest {
protected:
    DangerWarning() {
        build_floor({"XXXXXXXXXX", "X@.......X", "XXXXXXXXXX"});
        player.hp = player.max_hp = 100;
        player.resist_counts = {}; // Only what a test gives counts.
        player.immune_fire = false;
        player.timed_resist_fire = 0;
        warning_danger_level = 0;
        define_species(first_row, {Trait::breathes_fire});
    }

    creature_record& breather(placement_mode mode = {}, Pos pos = {1, 6}) {
        creature_record& monster = add_monster(pos, first_row, mode);
        monster.hp = monster.max_hp = 3000;
        return monster;
    }
};

TEST_F(DangerWarning, AFireBreatherWarnsOnceUntilTheDangerGrows) {
    breather();
    answer_in_turn({"n"});
    EXPECT_FALSE(warn_of_danger(player, {1, 2}));
    EXPECT_TRUE(said("体が鋭く震えた！"));
    // A breath is worth a third of the 3000 hit points, 1000, and the warning stores half as much
    // again, 1500. The quiet second call leaves half of that, 750.
    EXPECT_EQ(warning_danger_level, 1000 * 3 / 2);

    EXPECT_TRUE(warn_of_danger(player, {1, 2})) << "the same danger does not warn again";
    EXPECT_EQ(warning_danger_level, 750);
}

TEST_F(DangerWarning, SleepersAndPetsAreNoDanger) {
    breather().timed_paralyzed = 10;
    breather(Placement::pet, {1, 7});
    EXPECT_TRUE(warn_of_danger(player, {1, 2}));
    EXPECT_EQ(warning_danger_level, 0);
}

TEST_F(DangerWarning, ResistanceLowersTheEstimate) {
    const creature_record& monster = breather();
    int highest = 0;
    estimate_spell_damage(3000 / 3, 1600, monster, player, GF_FIRE, highest);
    EXPECT_EQ(highest, 1000);
    player.resist_counts[Resist::fire] = 1;
    player.timed_wraith_form = 10;
    // The estimate is written through this argument, so it starts from 0 again and the earlier
    // 1000 cannot pass for a new result.
    highest = 0;
    estimate_spell_damage(3000 / 3, 1600, monster, player, GF_FIRE, highest);
    EXPECT_LT(highest, 1000 / 3);
    highest = 0;
    estimate_spell_damage(300, 0, monster, player, GF_PSY_SPEAR, highest);
    EXPECT_EQ(highest, 300) << "nothing stops the psychic spear";
}

TEST_F(DangerWarning, AKnownTrapWarnsOnlyWithoutEasyDisarming) {
    cell_at({1, 3}).f_idx = feature("TRAP_TRAPDOOR");
    easy_disarm = true;
    EXPECT_TRUE(warn_of_danger(player, {1, 3}));
    easy_disarm = false;
    bool warned = false;
    // A step may pass without a shiver, so up to ten are tried, each with its own answer queued.
    for (int step = 0; step < 10 && !warned; ++step) {
        answer_in_turn({"y"});
        warn_of_danger(player, {1, 3});
        warned = said("体が震えた！");
    }
    EXPECT_TRUE(warned);
}

} // namespace
