#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "core/random.h"
#include "creature/experience.h"
#include "creature/stat_tables.h"
#include "effect/projection/effect_names.h"
#include "effect/projection/monster/hit.h"
#include "effect/projection/projection_fixture.h"
#include "model/creature.h"
#include "model/creature_marks.h"
#include "model/race.h"
#include "model/species.h"
#include "model/stat.h"
#include "model/trait.h"
#include "support/random_mark.h"

namespace {

class MonsterRules : public ProjectionFixture {
protected:
    MonsterHit strike(creature_record& monster, MonsterRule rule, int damage) {
        MonsterHit hit(&player, monster, 0, damage);
        rule(hit);
        return hit;
    }
};

} // namespace

TEST_F(MonsterRules, TraitsChangeTheDamage) {
    const struct {
        effect_type effect;
        Trait trait;
        int least;
        int most;
    } cases[] = {
        {GF_ICE, Trait::proof_cold_brand, 10, 10},        {GF_ICE, Trait::weak_to_cold, 180, 180},
        {GF_LITE, Trait::weak_to_light, 180, 180},        {GF_LITE, Trait::resists_light, 15, 25},
        {GF_LITE_WEAK, Trait::weak_to_light, 90, 90},     {GF_LITE_WEAK, Trait::talks, 0, 0},
        {GF_KILL_WALL, Trait::made_of_rock, 90, 90},      {GF_KILL_WALL, Trait::talks, 0, 0},
        {GF_DISINTEGRATE, Trait::made_of_rock, 180, 180}, {GF_DARK, Trait::resists_darkness, 15, 25},
        {GF_HAND_DOOM, Trait::one_of_a_kind, 0, 0},
    };
    int x = 1;
    for (const auto& row : cases) {
        const int damage = strike(add_monster({5, x++}, {row.trait}), damage_rule_for(row.effect), 90).damage;
        EXPECT_GE(damage, row.least) << row.effect;
        EXPECT_LE(damage, row.most) << row.effect;
    }
}

TEST_F(MonsterRules, NoDamagingEffectHurtsWhatIsImmuneToAll) {
    creature_record& monster = add_monster({5, 5}, {Trait::weak_to_light, Trait::made_of_rock, Trait::form_zombie});
    monster.immune_all = true;
    for (const EffectName& row : gf_name_table) {
        const MonsterRule rule = damage_rule_for(row.value);
        if (rule == nullptr) continue;
        const MonsterHit hit = strike(monster, rule, 90);
        EXPECT_TRUE(hit.damage == 0 || hit.result == false) << row.name;
    }
}

TEST_F(MonsterRules, SleepTakesTheWeakButNeitherUniquesNorTheSleepless) {
    const MonsterRule rule = status_rule_for(GF_OLD_SLEEP);
    const MonsterHit weak = strike(add_monster({5, 5}, {}, 11), rule, 5);
    EXPECT_EQ(weak.sleep, 500);
    EXPECT_EQ(weak.damage, 0);
    EXPECT_TRUE(weak.obvious);

    for (creature_record* monster : {&add_monster({5, 6}, {}, 12), &add_monster({5, 7}, {Trait::one_of_a_kind}),
                                     &add_monster({5, 8}, {Trait::never_put_to_sleep})}) {
        const MonsterHit hit = strike(*monster, rule, 5);
        EXPECT_EQ(hit.sleep, 0);
        EXPECT_FALSE(hit.obvious);
    }
}

TEST_F(MonsterRules, CharmFailsForGoodOnAMarkedMonster) {
    creature_record& monster = add_monster({5, 5});
    player.stat_index[Stat::charisma] = stat_index_count - 1;
    EXPECT_EQ(strike(monster, control_rule_for(GF_CHARM), 50).note, "は突然友好的になったようだ！");
    monster.monster_flags2.set(MonsterFlag2::never_pet);
    EXPECT_EQ(strike(monster, control_rule_for(GF_CHARM), 500).note, hit_note::no_effect);
}

TEST_F(MonsterRules, PsionicsNeedALineOfSightAndAMind) {
    put({20, 22}, rock);
    EXPECT_EQ(strike(add_monster({20, 24}), mental_rule_for(GF_PSI), 90).result, false);
    EXPECT_EQ(strike(add_monster({21, 20}, {Trait::mindless}), mental_rule_for(GF_PSI), 90).damage, 0);
    EXPECT_EQ(strike(add_monster({19, 20}, {Trait::strange_mind}), mental_rule_for(GF_PSI), 90).damage, 30);
    EXPECT_EQ(strike(add_monster({20, 19}), mental_rule_for(GF_PSI), 90).damage, 90);
}

// A unique shrugs off a death ray unless the 888-sided die shows 666. Any monster that then outmatches the caster
// (its level and a d20 above a d(caster level + d10)) shrugs it off too, unless the 100-sided die shows 66.
TEST_F(MonsterRules, ADeathRayTakesOnlyOnItsFatedFaces) {
    player.level = 50;
    const auto resists = [&](const creature_record& monster, bool unique) {
        if (unique && roll_die(888) != 666) return true;
        const int defence = species_info[monster.species].level + roll_die(20);
        const int inner = roll_die(10);
        return defence > roll_die(player.level + inner) && roll_die(100) != 66;
    };
    int wrong = 0;
    for (const bool unique : {false, true}) {
        creature_record& monster =
            unique ? add_monster({5, 5}, {Trait::one_of_a_kind}, 1) : add_monster({5, 6}, {}, 60);
        for (int shot = 0; shot < 4000; ++shot) {
            const RandomMark before;
            const bool expected = resists(monster, unique);
            rng_table = before.table;
            rng_index = before.index;
            rng_simple_state = before.simple_state;
            wrong += (strike(monster, damage_rule_for(GF_DEATH_RAY), 50).damage == 0) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A charm or a control that cannot take the monster, for its trait or for the mark of an earlier failure, fails at
// once: it draws nothing but the one-in-4 chance of marking the monster.
TEST_F(MonsterRules, CharmAndControlFailAtOnceOnAMonsterTheyCanNeverTake) {
    const struct {
        effect_type effect;
        std::initializer_list<Trait> traits;
        bool marked;
        const char* what;
    } cases[] = {
        {GF_CHARM, {}, true, "charm, marked"},
        {GF_CHARM, {Trait::quest_monster}, false, "charm, quest monster"},
        {GF_CONTROL_UNDEAD, {Trait::form_zombie}, true, "undead control, marked"},
        {GF_CONTROL_UNDEAD, {Trait::form_zombie, Trait::quest_monster}, false, "undead control, quest monster"},
        {GF_CONTROL_LIVING, {}, true, "control of the living, marked"},
        {GF_CONTROL_LIVING, {Trait::quest_monster}, false, "control of the living, quest monster"},
    };
    int x = 1;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        creature_record& monster = add_monster({5, x++}, row.traits);
        if (row.marked) monster.monster_flags2.set(MonsterFlag2::never_pet);
        const RandomMark before;
        random_below(4);
        const RandomMark expected;
        rng_table = before.table;
        rng_index = before.index;
        rng_simple_state = before.simple_state;
        EXPECT_EQ(strike(monster, control_rule_for(row.effect), 50).note, hit_note::no_effect);
        EXPECT_TRUE(expected.untouched());
        EXPECT_FALSE(monster.is_pet());
    }
}

// When a psychic blast shakes a mind, it first picks one of confusion, stun, fear and sleep, and then how long.
TEST_F(MonsterRules, AShakenMindIsAfflictedFirstByKindAndThenByLength) {
    creature_record& monster = add_monster({5, 5});
    const int damage = 40;
    int shaken = 0;
    int wrong = 0;
    for (int shot = 0; shot < 400; ++shot) {
        const RandomMark before;
        roll_die(3 * damage);
        std::array<int, 4> expected{};
        if (one_in(4)) {
            const int kind = random_below(4);
            expected[kind] = random_below(damage) + 4;
            ++shaken;
        }
        rng_table = before.table;
        rng_index = before.index;
        rng_simple_state = before.simple_state;
        const MonsterHit hit = strike(monster, mental_rule_for(GF_PSI), damage);
        wrong += std::array{hit.confusion, hit.stun, hit.fear, hit.sleep} != expected;
    }
    EXPECT_GT(shaken, 0);
    EXPECT_EQ(wrong, 0);
}

// A confusion, stun or fear that a save may cancel draws how long it lasts first, and only then the monster's save.
TEST_F(MonsterRules, AHindranceDrawsItsLengthBeforeTheSaveThatMayCancelIt) {
    player.level = 30;
    const int damage = 40;
    const int level = 20;
    const struct {
        effect_type effect;
        std::initializer_list<Trait> traits;
        int MonsterHit::*counter;
        int dice;
        int sides;
        bool cancelled;
        const char* what;
    } cases[] = {
        {GF_OLD_CONF, {}, &MonsterHit::confusion, 3, damage / 2, false, "confusion"},
        {GF_OLD_CONF, {Trait::one_of_a_kind}, &MonsterHit::confusion, 3, damage / 2, true, "confusion of a unique"},
        {GF_OLD_CONF, {Trait::never_confused}, &MonsterHit::confusion, 3, damage / 2, true, "confusion, unconfusable"},
        {GF_STUN, {}, &MonsterHit::stun, 2 * 30 / 20 + 3, damage, false, "stun"},
        {GF_STUN, {Trait::one_of_a_kind}, &MonsterHit::stun, 2 * 30 / 20 + 3, damage, true, "stun of a unique"},
        {GF_TURN_UNDEAD, {Trait::form_zombie}, &MonsterHit::fear, 3, damage / 2, false, "turning the undead"},
        {GF_TURN_ALL, {}, &MonsterHit::fear, 3, damage / 2, false, "turning any"},
        {GF_TURN_ALL, {Trait::never_afraid}, &MonsterHit::fear, 3, damage / 2, true, "turning the fearless"},
    };
    int x = 1;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        creature_record& monster = add_monster({5, x++}, row.traits, level);
        int wrong = 0;
        for (int shot = 0; shot < 200; ++shot) {
            const RandomMark before;
            const int turns = roll_dice(row.dice, row.sides) + 1;
            const bool saved = row.cancelled || level > roll_die(damage - 10) + 10;
            const RandomMark after;
            rng_table = before.table;
            rng_index = before.index;
            rng_simple_state = before.simple_state;
            const MonsterHit hit = strike(monster, status_rule_for(row.effect), damage);
            wrong += hit.*row.counter != (saved ? 0 : turns) || !after.untouched();
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A corrupt mind that throws a psychic blast back never holds a caster with free action, and so draws no length of
// paralysis for one: the same blasts then draw one number less exactly where they paralyse a caster without it.
TEST_F(MonsterRules, AThrownBackBlastDrawsNoParalysisForACasterWithFreeAction) {
    creature_record& monster = add_monster({20, 22}, {Trait::form_zombie, Trait::strange_mind}, 60);
    species_info[monster.species].race1 = Race::demon;
    // The wound that the blast deals its caster pays the caster experience, so the level has the experience it
    // stands for: a level gained would count the bonuses again, and the free action set here with them.
    player.level = player.level_highest = 10;
    player.exp = experience_to_pass_level(player, player.level - 1);
    player.skill_willpower = 0;
    player.hp = player.max_hp = 30000;
    const int damage = 30;
    // Each blast starts from the same caster, so that nothing but free action tells the two apart.
    const creature_record rested = player;
    const auto blast = [&](bool free_action) {
        player = rested;
        player.free_action = free_action;
        strike(monster, mental_rule_for(GF_PSI), damage);
        return player.timed_paralyzed != 0;
    };
    int paralysed = 0;
    int wrong = 0;
    for (int shot = 0; shot < 400; ++shot) {
        const RandomMark before;
        const bool held = blast(false);
        const RandomMark held_end;
        rng_table = before.table;
        rng_index = before.index;
        rng_simple_state = before.simple_state;
        EXPECT_FALSE(blast(true));
        if (held) {
            ++paralysed;
            random_below(damage);
        }
        wrong += !held_end.untouched();
        rng_table = held_end.table;
        rng_index = held_end.index;
        rng_simple_state = held_end.simple_state;
    }
    EXPECT_GT(paralysed, 0);
    EXPECT_EQ(wrong, 0);
}
