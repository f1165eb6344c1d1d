/*
 * Exercises the hex realm from two sides: casting, which goes through dispatch_realm_spell, and
 * the calls that carry a running chant on, chant_upkeep, tick_hex_delayed_spell and the stop
 * commands. A lasting spell sets the bit of its own number in chant_word, raises chant_count and
 * puts the caster in Action::chanting, so the tests check these three against each other. Spells 7
 * and 31 run instead on a turn counter with stored damage. The tests work on the shared player and
 * often set levels, mana or counters directly between calls, so the order of lines within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "core/message.h"
#include "creature/timed_effects.h"
#include "game/exact_points.h"
#include "magic/realm/chant.h"
#include "magic/realm/realm_spell.h"
#include "model/creature.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

namespace {

class Hexes : public GameTest {
protected:
    Hexes() {
        become({.class_index = Class::high_mage, .first_realm = Realm::hex, .level = 40});
        player.mana = player.max_mana = 500;
    }
    // The result converts to true when there is one, even with empty text, so EXPECT_TRUE on it
    // means that the spell went through and EXPECT_FALSE that it was refused or cancelled.
    SpellResult hex(int spell, spell_mode mode = spell_mode::cast) {
        return dispatch_realm_spell(player, Realm::hex, spell, mode);
    }
    // The stand-by text keeps a spell that returns no result apart from one whose info line is
    // empty, such as spell 0.
    std::string info(int spell) { return hex(spell, spell_mode::info).value_or("(none)"); }
};

TEST_F(Hexes, InfoLinesFollowTheChantersLevel) {
    const std::tuple<int, int, const char*> cases[] = {
        {3, 30, "損傷:1d20"}, {28, 35, "効力:140"},  {15, 41, "効力:61"}, {1, 10, "回復:1d10"},
        {6, 10, "範囲:20"},   {22, 20, "損傷:1d30"}, {0, 10, ""},
    };
    for (const auto& [spell, level, shown] : cases) {
        player.level = static_cast<std::int16_t>(level);
        EXPECT_EQ(info(spell), shown) << spell;
    }
    // Both delayed spells read the same store. Spell 31 shows the 150 as it stands, while spell 7
    // shows 200, less than the 300 that plain doubling would give.
    player.revenge_damage() = 150;
    EXPECT_EQ(info(7), "損傷:200");
    EXPECT_EQ(info(31), "損傷:150");
}

TEST_F(Hexes, AChantStartsAtItsCastAndOnceSpellsNever) {
    EXPECT_TRUE(hex(2));
    EXPECT_TRUE(said("体が炎のオーラで覆われた。"));
    EXPECT_TRUE(player.chants(Hex::demonic_aura));
    EXPECT_EQ(player.chant_count(), 1);
    EXPECT_EQ(player.action, Action::chanting);

    // Each of these asks something first and gets ESC. The checks after the loop show that a
    // refused cast leaves neither a bit nor a count behind.
    for (const int refused : {5, 18, 20, 26}) {
        answer_in_turn({"\033"});
        EXPECT_FALSE(hex(refused)) << refused;
    }
    EXPECT_EQ(player.chant_word(), 1U << 2);
    EXPECT_EQ(player.chant_count(), 1);
}

// The expected limits equal level / 15 + 1 in whole numbers: 14 gives 1, 15 gives 2, 50 gives 4.
// Only the count is set here, with no bits in chant_word, so the limit has to be judged from the
// count alone.
TEST_F(Hexes, TheChantLimitGrowsWithLevel) {
    const std::pair<int, int> cases[] = {{14, 1}, {15, 2}, {29, 2}, {30, 3}, {45, 4}, {50, 4}};
    for (const auto& [level, limit] : cases) {
        player.level = static_cast<std::int16_t>(level);
        player.chant_count() = static_cast<std::uint8_t>(limit - 1);
        EXPECT_FALSE(chant_limit_reached()) << level;
        player.chant_count() = static_cast<std::uint8_t>(limit);
        EXPECT_TRUE(chant_limit_reached()) << level;
    }
}

TEST_F(Hexes, ChantsArePaidToTheFractionEachTurn) {
    // Adjusted costs 5 and 4 for a novice: nine thirds, and a point for the second chant.
    EXPECT_TRUE(hex(3));
    EXPECT_TRUE(hex(0));
    player.mana = 10;
    player.mana_fraction = 0;
    chant_upkeep();
    EXPECT_EQ(player.mana, 6);
    EXPECT_EQ(player.mana_fraction, 0U);

    // One chant of adjusted cost 2 takes two thirds of a point; with nothing left every chant stops.
    stop_all_chants(player);
    // Full proficiency brings the cost of spell 0 from 4 down to 2, so a single chant now takes
    // less than one point and the fraction has to carry the rest.
    player.spell_proficiency[0] = 1600;
    EXPECT_TRUE(hex(0));
    player.mana = 1;
    chant_upkeep();
    EXPECT_EQ(player.mana, 0);
    // One point less two thirds leaves a third, all of it in the fraction. The extra 1 remains
    // because the charge is rounded down.
    EXPECT_EQ(exact_mana(player), one_point / 3 + 1);
    player.mana_fraction = 0;
    chant_upkeep();
    EXPECT_EQ(player.chant_word(), 0U);
    EXPECT_EQ(player.action, Action::none);
}

TEST_F(Hexes, ChantingTeachesUntilMastery) {
    EXPECT_TRUE(hex(2));
    // One upkeep adds 5 to the proficiency of the chanted spell, 899 to 904, and adds nothing once
    // it stands at 1600.
    player.spell_proficiency[2] = 899;
    chant_upkeep();
    EXPECT_EQ(player.spell_proficiency[2], 904);
    player.spell_proficiency[2] = 1600;
    chant_upkeep();
    EXPECT_EQ(player.spell_proficiency[2], 1600);
}

TEST_F(Hexes, StoppingAllRunsEveryStopAndEndsTheChanting) {
    EXPECT_TRUE(hex(2));
    EXPECT_TRUE(hex(8));
    stop_all_chants(player);
    EXPECT_TRUE(said("炎のオーラが消え去った。"));
    EXPECT_TRUE(said("氷の鎧が消え去った。"));
    EXPECT_EQ(player.chant_word(), 0U);
    EXPECT_EQ(player.chant_count(), 0);
    EXPECT_EQ(player.action, Action::none);
}

TEST_F(Hexes, TheStopCommandAsksOnlyFromLevelThirtyFive) {
    player.level = 34;
    // Three chants are just what level 34 allows. No answers are queued, since below level 35 the
    // command drops them all without a question.
    for (const int spell : {2, 8, 16}) EXPECT_TRUE(hex(spell));
    EXPECT_TRUE(command_stop_chant());
    EXPECT_EQ(player.chant_word(), 0U);
    EXPECT_FALSE(command_stop_chant());
    EXPECT_TRUE(said("呪文を詠唱していません。"));

    player.level = 40;
    EXPECT_TRUE(hex(2));
    EXPECT_TRUE(hex(8));
    // With two chants running, "c" names neither and is passed over. "B" then picks the second,
    // spell 8, so only bit 2 stays set.
    answer_in_turn({"c", "B"});
    EXPECT_TRUE(command_stop_chant());
    EXPECT_EQ(player.chant_word(), 1U << 2);
    EXPECT_EQ(player.chant_count(), 1);
    EXPECT_TRUE(hex(16));
    answer_in_turn({"\033"});
    EXPECT_FALSE(command_stop_chant());
    // ESC has left both chants running, so an empty chant word after this one key shows that "L"
    // stops them all.
    answer_in_turn({"L"});
    EXPECT_TRUE(command_stop_chant());
    EXPECT_EQ(player.chant_word(), 0U);
}

TEST_F(Hexes, ADispelledChantResumesAndIsPaidAtOnce) {
    EXPECT_TRUE(hex(2));
    EXPECT_TRUE(hex(8));
    // Dispelling clears the chant word but does not forget the chants: the next upkeep brings both
    // back and charges for them in that same call. Under anti-magic, tested below, they stay
    // silent.
    dispel_timed_effects(player);
    EXPECT_EQ(player.chant_word(), 0U);
    const int mana = player.mana;
    chant_upkeep();
    EXPECT_TRUE(said("詠唱を再開した。"));
    EXPECT_EQ(player.chant_word(), (1U << 2) | (1U << 8));
    EXPECT_EQ(player.action, Action::chanting);
    EXPECT_LT(player.mana, mana);

    dispel_timed_effects(player);
    player.anti_magic = true;
    chant_upkeep();
    EXPECT_EQ(player.chant_word(), 0U);
}

TEST_F(Hexes, RestorationStopsWhenNothingIsLeftToRestore) {
    EXPECT_TRUE(hex(2));
    // No experience is missing, so the chant ends itself within its own cast. The cast still
    // counts as done, and the count drops back to 1 for the aura alone, which keeps the caster
    // chanting.
    EXPECT_TRUE(hex(25));
    EXPECT_TRUE(said("生命力復活の呪文の詠唱をやめた。"));
    EXPECT_FALSE(player.chants(Hex::restore_life));
    EXPECT_EQ(player.chant_count(), 1);
    EXPECT_EQ(player.action, Action::chanting);

    player.exp_max = player.exp + 1000;
    EXPECT_TRUE(hex(25));
    EXPECT_TRUE(player.chants(Hex::restore_life));
    // The bound of 40 turns keeps the test from hanging if the chant never finishes.
    for (int turn = 0; turn < 40 && player.chants(Hex::restore_life); ++turn) chant_upkeep();
    EXPECT_FALSE(player.chants(Hex::restore_life));
    EXPECT_EQ(player.exp, player.exp_max);
    EXPECT_EQ(player.chant_count(), 1);
}

TEST_F(Hexes, TheShadowCloakNeedsACursedCloakAndEndsWithoutOne) {
    EXPECT_FALSE(hex(21));
    EXPECT_TRUE(said("クロークを身につけていない！"));
    // The reference stays bound to the cloak slot, so the later changes through it, cursing the
    // cloak and emptying the slot, act on what the player wears.
    object_record& cloak = player.inventory[slot::cloak] = make_plain_object(Tval::cloak, sval::cloak::plain);
    EXPECT_FALSE(hex(21));
    EXPECT_TRUE(said("クロークは呪われていない！"));
    cloak.cursed = CURSED;
    EXPECT_TRUE(hex(21));
    chant_upkeep();
    EXPECT_TRUE(player.chants(Hex::cloak_of_shadows));

    cloak = {};
    // The upkeep looks at the cloak again, so losing it ends the chant even though the cast was
    // valid. As it was the only chant, the action is cleared too.
    chant_upkeep();
    EXPECT_TRUE(said("影のオーラが消え去った。"));
    EXPECT_FALSE(player.chants(Hex::cloak_of_shadows));
    EXPECT_EQ(player.chant_count(), 0);
    EXPECT_EQ(player.action, Action::none);
}

TEST_F(Hexes, EnduranceLastsLongerForTheSlowAndReturnsTwiceTheHurt) {
    // Speed, then the fewest and most turns, since the length is partly random. The range falls
    // from 7-9 at speed 110 to 6-8 at 120 and 4-6 at 140. Beyond those ends it stays put: 100 gets
    // no more than 110, and 150 no less than 140.
    const std::tuple<int, int, int> cases[] = {{110, 7, 9}, {140, 4, 6}, {150, 4, 6}, {100, 7, 9}, {120, 6, 8}};
    for (const auto& [speed, least, most] : cases) {
        player.speed = static_cast<std::uint8_t>(speed);
        // A delayed spell still counting down refuses a new one, as the checks after the loop show
        // for both 7 and 31, so the counter is cleared before each case.
        player.delayed_hex_turns() = 0;
        EXPECT_TRUE(hex(7));
        EXPECT_GE(player.delayed_hex_turns(), least) << speed;
        EXPECT_LE(player.delayed_hex_turns(), most) << speed;
    }
    EXPECT_FALSE(hex(7));
    EXPECT_TRUE(said("すでに我慢をしている。"));
    EXPECT_FALSE(hex(31));

    creature_record& monster = add_tough_monster({3, 7}, 30000);
    player.revenge_damage() = 100;
    // The last case left 6 to 8 turns on the counter, yet this single tick releases the spell. The
    // release therefore comes from the stored 100 and not from the count running out.
    tick_hex_delayed_spell();
    EXPECT_TRUE(said("我慢が解かれた！"));
    EXPECT_EQ(player.delayed_hex_turns(), 0);
    EXPECT_EQ(player.revenge_damage(), 0);
    EXPECT_LT(monster.hp, 30000);
}

TEST_F(Hexes, RevengeWithNothingToAvengeFadesAway) {
    // Nothing is stored in revenge_damage, so the ticks run the counter down to zero and the spell
    // ends with its own message.
    player.speed = 150;
    EXPECT_TRUE(hex(31));
    while (player.delayed_hex_turns() > 0) tick_hex_delayed_spell();
    EXPECT_TRUE(said("復讐する気が失せた。"));
}

TEST_F(Hexes, BarriersHoldOnlyWhileChanted) {
    creature_record& monster = add_monster({3, 8});
    // Level 20 leaves room for two chants, the two that the test needs. It is also far above the
    // species level of 1 set below, so the barriers are expected to hold in all twenty tries.
    player.level = 20;
    EXPECT_FALSE(hex_barrier_blocks_teleport(monster, player));
    EXPECT_TRUE(hex(15));
    EXPECT_TRUE(hex(24));
    species_info[monster.species].level = 1; // this process's own copy of the table
    for (int test = 0; test < 20; ++test) {
        EXPECT_TRUE(hex_barrier_blocks_teleport(monster, player));
        EXPECT_TRUE(hex_barrier_blocks_breeding(monster.list_index, player));
    }
    // The barrier against spells is not raised by either of the two running chants.
    EXPECT_FALSE(hex_barrier_blocks_spell(player, monster));
}

} // namespace
