/*
 * Strikes the player with project_on_player and compares what the blow leaves behind: hit points,
 * mana, or the state of the random number generator. The generator tests take a RandomMark,
 * strike, put the mark back and strike again, so that the runs start from the same numbers and can
 * be compared by where they end. Such a test can fail over a single extra draw even when the
 * damage is right.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/random.h"
#include "effect/projection/on_player.h"
#include "effect/projection/projection_fixture.h"
#include "model/creature.h"
#include "model/creature_marks.h"
#include "model/effect_type.h"
#include "model/game_time.h"
#include "model/monster_power.h"
#include "support/random_mark.h"

namespace {

class ProjectionOnPlayer : public ProjectionFixture {
protected:
    /// The hit points lost.
    int suffer(effect_type effect, int damage, int distance = 0) {
        // Taken as a difference, so an effect that heals gives a negative result.
        const int before = player.hp;
        project_on_player(nullptr, {}, distance, middle, damage, effect, {}, MonsterPower::none);
        return before - player.hp;
    }
};

} // namespace

// 2000 is cut to 1600 and then halved one grid from the centre, which gives 800; halving first
// would give 1000, which is under the cap.
TEST_F(ProjectionOnPlayer, DamageIsCappedBeforeItFallsOff) {
    EXPECT_EQ(suffer(GF_MANA, 2000), 1600);
    EXPECT_EQ(suffer(GF_MANA, 2000, 1), 800);
    EXPECT_EQ(suffer(GF_CHARM, 2000), 0);
    EXPECT_FALSE(project_on_player(&player, {}, 0, middle, 9, GF_MANA, {}, MonsterPower::none));
}

// Where the two bounds differ, they fit a blow multiplied by a fixed number and divided by one
// from 8 to 11. With a factor of 6, 88 * 6 / 11 = 48 and 88 * 6 / 8 = 66; 88 divides evenly by
// both ends.
TEST_F(ProjectionOnPlayer, ResistancesWeakenTheDamage) {
    const struct {
        effect_type effect;
        Resist resist;
        int least;
        int most;
    } cases[] = {
        {GF_POIS, Resist::poison, 30, 30},   {GF_NUKE, Resist::poison, 35, 35},   {GF_NETHER, Resist::nether, 8, 11},
        {GF_SHARDS, Resist::shards, 48, 66}, {GF_ROCKET, Resist::shards, 44, 44}, {GF_SOUND, Resist::sound, 40, 55},
        {GF_LITE, Resist::light, 32, 44},    {GF_TIME, Resist::time, 32, 44},     {GF_NEXUS, Resist::nexus, 48, 66},
    };
    for (const auto& row : cases) {
        player.resist_counts = {};
        player.resist_counts[row.resist] = 1;
        // Drops any update still pending, so that it cannot count the bonuses again over the
        // resistance set by hand.
        player.update_word.clear();
        const int lost = suffer(row.effect, 88);
        EXPECT_GE(lost, row.least) << row.effect;
        EXPECT_LE(lost, row.most) << row.effect;
    }
}

TEST_F(ProjectionOnPlayer, HealingStopsAtTheMaximum) {
    // 10 below the maximum, so of the 500 points offered just 10 can be gained.
    player.hp -= 10;
    EXPECT_EQ(suffer(GF_OLD_HEAL, 500), -10);
}

TEST_F(ProjectionOnPlayer, HandOfDoomNeverKills) {
    player.hp = 100;
    player.reckless_attack = true;
    suffer(GF_HAND_DOOM, 60);
    EXPECT_EQ(player.hp, 1);
    EXPECT_FALSE(player.is_dead);
}

TEST_F(ProjectionOnPlayer, DrainedManaHealsTheCaster) {
    creature_record& caster = add_monster({20, 25});
    caster.hp = 10;
    // The caster gains 30 hit points although there are 5 points of mana to lose, and its maximum
    // of 100 is too far off to cut the gain short.
    player.mana = 5;
    project_on_player(&caster, {}, 0, middle, 30, GF_DRAIN_MANA, {}, MonsterPower::none);
    EXPECT_EQ(player.mana, 0);
    EXPECT_EQ(caster.hp, 40);
}

namespace {

// Pins the turn counter along with the timer, so that the cases meet the double in the same state.
void cast_a_shadow(creature_record& player) {
    player.timed_multi_shadow = 10;
    turn_counter = 1001;
}

// All three parts must go back together, or the numbers that follow would not repeat.
void restore(const RandomMark& mark) {
    rng_table = mark.table;
    rng_index = mark.index;
    rng_simple_state = mark.simple_state;
}

bool same_draws(const RandomMark& one, const RandomMark& other) {
    return one.table == other.table && one.index == other.index && one.simple_state == other.simple_state;
}

} // namespace

// A lasting harm that the player is proof against, or that falls on a shadow double, is not rolled for, and neither
// is the chance of harm to the pack on a double: such a hit draws what a plain missile (or, for ice, plain cold) of
// the same damage draws, besides the weakening of a resisted blow and a resisted shattering's own chance.
TEST_F(ProjectionOnPlayer, ASideEffectThatCannotTakeHoldRollsNoDice) {
    // Makes one hit from a given generator state and returns the state after it. Hit points and
    // timers are set afresh, because the second run would otherwise start from a player already
    // hurt or stunned by the first. The optional draws come before the hit and stand in for those
    // that the plain effect does not make itself.
    const auto draws_after = [&](effect_type effect, const RandomMark& from, void (*first)()) {
        restore(from);
        player.hp = player.max_hp = 1000;
        player.timed_stun = player.timed_confused = player.timed_blind = 0;
        if (first != nullptr) first();
        project_on_player(nullptr, {}, 0, middle, 10, effect, {}, MonsterPower::none);
        return RandomMark{};
    };
    const auto weakened = [] { random_between(8, 11); };
    const auto weakened_and_shattering = [] {
        random_between(8, 11);
        one_in(13);
    };
    const struct {
        effect_type effect;
        std::function<void(creature_record&)> proof;
        const char* what;
        // Rows that name no other effect are measured against a plain missile with no extra draws.
        effect_type like = GF_MISSILE;
        void (*resisted)() = nullptr;
    } cases[] = {
        {GF_FORCE, [](creature_record& p) { p.resist_counts[Resist::sound] = 1; }, "force, sound resisted"},
        {GF_PLASMA,
         [](creature_record& p) {
             p.resist_counts[Resist::sound] = 1;
             p.immune_fire = true;
         },
         "plasma, sound resisted and fire immune"},
        {GF_DARK, [](creature_record& p) { p.resists_blindness = true; }, "darkness, blindness resisted"},
        {GF_FORCE, cast_a_shadow, "force on a shadow double"},
        {GF_SOUND, [](creature_record& p) { p.resist_counts[Resist::sound] = 1; }, "sound, resisted", GF_MISSILE,
         weakened_and_shattering},
        {GF_CONFUSION, [](creature_record& p) { p.resists_confusion = true; }, "confusion, resisted", GF_MISSILE,
         weakened},
        {GF_WATER, cast_a_shadow, "water on a shadow double"},
        {GF_CHAOS, cast_a_shadow, "chaos on a shadow double"},
        {GF_CHAOS,
         [](creature_record& p) {
             cast_a_shadow(p);
             p.resist_counts[Resist::chaos] = 1;
         },
         "chaos on a resistant shadow double", GF_MISSILE, weakened},
        {GF_GRAVITY, cast_a_shadow, "gravity on a shadow double"},
        {GF_METEOR,
         [](creature_record& p) {
             cast_a_shadow(p);
             p.resist_counts[Resist::shards] = 1;
         },
         "meteor on a shard-resistant shadow double"},
        {GF_ICE,
         [](creature_record& p) {
             p.resist_counts[Resist::shards] = p.resist_counts[Resist::sound] = 1;
             p.immune_cold = true;
         },
         "ice, shards and sound resisted, cold immune", GF_COLD},
        {GF_ICE, cast_a_shadow, "ice on a shadow double", GF_COLD},
        {GF_MIND_BLAST, cast_a_shadow, "mind blast on a shadow double"},
        {GF_CAUSE_4, cast_a_shadow, "pressure point on a shadow double"},
    };
    for (const auto& row : cases) {
        // The proofs add to the player, so each row needs a new one; the starting mark is taken
        // after this, as both runs must share it.
        SetUp();
        row.proof(player);
        const RandomMark start;
        const RandomMark plain = draws_after(row.like, start, row.resisted);
        const RandomMark tested = draws_after(row.effect, start, nullptr);
        EXPECT_TRUE(same_draws(plain, tested)) << row.what;
    }
}

// With the substitution escape made ready, the chance of slipping away is drawn for any hit that does damage, before
// it is asked whether there is a caster to slip away from; the player's own blast and a trap then strike as usual.
TEST_F(ProjectionOnPlayer, TheEscapeIsDrawnForBeforeTheCasterIsKnown) {
    for (creature_record* caster : {&player, static_cast<creature_record*>(nullptr)}) {
        SetUp();
        const RandomMark start;
        project_on_player(caster, {}, 0, middle, 10, GF_MISSILE, {}, MonsterPower::none);
        const int hp_unready = player.hp;
        restore(start);
        // Stands for the escape's own draw, so the expected state is that of an ordinary hit with
        // one such draw ahead of it.
        random_below(55);
        project_on_player(caster, {}, 0, middle, 10, GF_MISSILE, {}, MonsterPower::none);
        const RandomMark expected;

        // Gives back the hit points that the two earlier blows may have cost. The generator is
        // restored after it, so that nothing drawn while setting up can shift the sequence.
        SetUp();
        restore(start);
        player.defence_bits.set(DefenceBit::substitution);
        project_on_player(caster, {}, 0, middle, 10, GF_MISSILE, {}, MonsterPower::none);
        EXPECT_TRUE(same_draws(expected, RandomMark{})) << (caster != nullptr ? "own blast" : "trap");
        EXPECT_EQ(player.hp, hp_unready);
    }
}
