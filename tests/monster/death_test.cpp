/*
 * Kills monsters by several routes and checks what each death leaves behind: experience, corpses,
 * treasure, quest progress and the counts of the living. Some tests go through damage_creature or
 * a real attack, while others call handle_monster_death, drop_remains or award_kill_experience
 * directly to look at one step alone. Quests, species rows and the current level are global
 * tables, so each test sets up the rows it relies on before it places monsters.
 */
#include "monster/death/death.h"

#include <initializer_list>

#include "core/command_state.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "creature/damage.h"
#include "effect/projection/projection.h"
#include "game/move/walk.h"
#include "model/fixed_features.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "monster/creature_handle.h"
#include "monster/death/drops.h"
#include "monster/monster_test.h"
#include "monster/pet/relations.h"
#include "monster/placement/placement.h"
#include "monster/turn/monster_turn.h"
#include "support/random_mark.h"
#include "world/current_dungeon.h"

namespace {

enum class Killer { players_blow, players_ball, pet };

class Death : public MonsterTest {
protected:
    /// One attack on the victim east of the player: a step into it, a ball on its grid, or the pet's turn.
    void strike(Killer killer, Pos victim_pos, creature_record* pet) {
        switch (killer) {
        case Killer::players_blow:
            // Direction 6 is east, where the victim stands, so walking into its grid becomes an
            // attack.
            command_direction = 6;
            walk_command(false);
            break;
        case Killer::players_ball:
            launch_projection(&player, 2, victim_pos, 50, GF_MISSILE, PROJ_AFFECT_CREATURES | PROJ_NO_DRAW);
            break;
        case Killer::pet:
            pet->energy_to_act = 0;
            take_monster_turn(player, *pet);
            break;
        }
    }

    // Two points of damage against one hit point make the death certain in a single call, with the
    // player as the killer, and the whole path from damage to death is run.
    void kill(creature_record& monster) {
        monster.hp = 1;
        damage_creature(&player, monster, DamageKind::direct, 2, {});
    }

    // Clears every quest first, so that the one returned is the only one a death can advance. The
    // reference points into quest_list, which lets a test watch its status and count change after
    // later kills.
    quest_record& take_quest(int number, QuestType type, int species, int target) {
        for (quest_record& quest : quest_list) quest = {};
        quest_record& quest = quest_list[number];
        quest.status = QuestStatus::taken;
        quest.type = type;
        quest.level = current_level;
        quest.species = species;
        quest.kill_target = target;
        return quest;
    }

    static int floor_objects_of(Tval tval) {
        int count = 0;
        // Counts object records, not the number in a pile: a pile of three would add one.
        for (const object_record& object : LiveObjects{}) count += object.tval == tval;
        return count;
    }
};

TEST_F(Death, EverySpeciesCanBePlacedAndKilled) {
    player.level = player.level_max;
    // The level goes back to its former value when the test leaves this scope.
    const ScopedValue deep(current_level, 127);
    for (int species = 1; species < species_info.count(); ++species) {
        if (species_info[species].name.empty()) continue;
        // A species whose limit is 0 could not be placed, so each row is given room for one
        // monster.
        species_info[species].max_alive = 1;
        creature_record* monster = place_single_monster(nullptr, {1, 1}, species, Placement::ignore_terrain);
        ASSERT_NE(monster, nullptr) << species;
        EXPECT_GT(monster->hp, 0) << species;
        handle_monster_death(player, *monster, true);
        // handle_monster_death gives out the rewards but leaves the monster's record in place. It
        // is deleted here, and the drops are cleared, so that the next species starts with empty
        // lists and the final count of the books can balance.
        delete_monster_record(*monster);
        clear_object_list();
    }
    expect_true_books();
}

TEST_F(Death, AKillIsRewardedOnceAndAUniqueStaysDead) {
    const struct {
        Killer killer;
        const char* label;
    } cases[] = {
        {Killer::players_blow, "the player's blow"},
        {Killer::players_ball, "the player's ball"},
        {Killer::pet, "a pet's bite"},
    };
    constexpr Pos victim_pos{3, 7};
    constexpr int attempts = 100;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        clear_monster_list();
        clear_object_list();
        // A unique always leaves its corpse; nine hit points at most make the kill worth nine.
        define_species(first_row, {Trait::one_of_a_kind, Trait::leaves_corpse}, 1);
        const quest_record& quest = take_quest(1, QuestType::kill_species, first_row, 2);
        creature_record& victim = add_monster(victim_pos, first_row);
        // One hit point lets the first hit that lands kill, while the maximum of 9 still sets the
        // worth of the kill.
        victim.hp = 1;
        victim.max_hp = 9;
        creature_record* pet = row.killer == Killer::pet ? &add_monster({3, 8}, 0, Placement::pet) : nullptr;
        creature_record& killer = pet != nullptr ? *pet : player;

        // The expected gain is worked out on a copy before the fight, since afterwards the victim
        // is gone and the killer has already been paid. Two awards are made, 1 for the damage
        // dealt and 9 for the kill, so a reward paid twice or left out shows in exp or
        // exp_fraction.
        creature_record expected = killer;
        award_kill_experience(expected, victim, 1); // the blow's own share
        award_kill_experience(expected, victim, 9);
        const std::int32_t player_exp = player.exp;
        // The handle turns false once the victim is dead, which ends the loop. Attacks can miss,
        // so up to 100 are allowed, and the plain reference must not be read after the death.
        const CreatureHandle target(&victim);
        for (int attempt = 0; attempt < attempts && target; ++attempt) {
            strike(row.killer, victim_pos, pet);
            settle();
        }
        ASSERT_FALSE(target);
        EXPECT_EQ(killer.exp, expected.exp);
        EXPECT_EQ(killer.exp_fraction, expected.exp_fraction);
        if (pet != nullptr) {
            EXPECT_EQ(player.exp, player_exp);
        }
        EXPECT_EQ(floor_objects_of(Tval::corpse), 1);
        // The quest asks for two kills, so a death counted twice would give 2 here instead of 1
        // and could end the quest.
        EXPECT_EQ(quest.killed, 1);
        EXPECT_EQ(quest.status, QuestStatus::taken);
        // A limit of 0 is what keeps the unique dead: the placement below is refused because of
        // it.
        EXPECT_EQ(species_info[first_row].max_alive, 0);
        EXPECT_EQ(place_single_monster(nullptr, {1, 1}, first_row, {}), nullptr);
        expect_true_books();
    }
}

TEST_F(Death, ARandomQuestEndsWithStairsAndTreasure) {
    define_species(first_row, {Trait::one_of_a_kind});
    const quest_record& quest = take_quest(quest_id::first_random, QuestType::random, first_row, 1);
    // Another monster dies first, to show that only the quest's own target ends the quest.
    kill(add_monster({1, 1}));
    EXPECT_EQ(quest.status, QuestStatus::taken);

    kill(add_monster({2, 3}, first_row));
    EXPECT_EQ(quest.status, QuestStatus::finished);
    EXPECT_EQ(cell_at({2, 3}).f_idx, terrain_down_stair);
    EXPECT_GT(object_live_count, 0);
    EXPECT_FALSE(place_single_monster(nullptr, {1, 1}, first_row, {}));
}

TEST_F(Death, ATamedTargetCountsOnce) {
    define_species(first_row);
    // With a target of 2, taming and killing the same monster would reach 2 if both counted. The
    // count is read only at the end, so the test does not say which of the two steps adds the one.
    const quest_record& quest = take_quest(1, QuestType::kill_species, first_row, 2);
    creature_record& target = add_monster({1, 1}, first_row);
    make_monster_pet(target);
    kill(target);
    EXPECT_EQ(quest.killed, 1);
}

TEST_F(Death, AClearanceWaitsForTheLastEnemy) {
    creature_record& first = add_monster({1, 1});
    creature_record& last = add_monster({1, 2});
    // The friendly monster is still alive when the quest completes, so it does not hold up the
    // clearance.
    add_monster({1, 3}, 0, Placement::friendly);
    const quest_record& quest = take_quest(1, QuestType::kill_all, 0, 0);
    kill(first);
    EXPECT_EQ(quest.status, QuestStatus::taken);
    kill(last);
    EXPECT_EQ(quest.status, QuestStatus::completed);
}

TEST_F(Death, OnlyTheRealGuardianLeavesTreasureAndACorpse) {
    define_species(first_row, {Trait::one_of_a_kind, Trait::dungeon_guardian, Trait::leaves_corpse});
    Dungeon& dungeon = d_info[dungeon_type];
    dungeon.final_guardian = first_row;
    dungeon.final_artifact = dungeon.final_object = 0;
    creature_record& guardian = add_monster({2, 3}, first_row);

    guardian.relation_flags |= Relation::clone;
    // The same guardian can be put through its death twice because the handler does not remove it;
    // only the clone flag differs between the two calls.
    handle_monster_death(player, guardian, true);
    EXPECT_EQ(object_live_count, 0);

    guardian.relation_flags.clear(Relation::clone);
    handle_monster_death(player, guardian, true);
    EXPECT_EQ(floor_objects_of(Tval::scroll), 1);
    EXPECT_EQ(floor_objects_of(Tval::corpse), 1);
    EXPECT_TRUE(said("を制覇した！"));
}

TEST_F(Death, ExperienceIsScaledAndCapped) {
    creature_record& victim = add_monster({1, 1});
    victim.level = 3;
    const auto gain_from = [&](int base) {
        // Each gain is measured on a fresh copy with no experience, held at level 1 by level_max,
        // so that no gain raises the level and changes the next sum.
        creature_record killer = player;
        killer.player_flag = false;
        killer.level = killer.level_highest = killer.level_max = 1;
        killer.exp = killer.exp_max = killer.exp_fraction = 0;
        award_kill_experience(killer, victim, base);
        // The fraction counts in units of 1/2^32, so a stored 2147483648 adds 0.5 to the whole
        // points.
        return killer.exp + killer.exp_fraction / 4294967296.0;
    };
    EXPECT_NEAR(gain_from(1), 4.5, 1e-6);
    // A huge base does not overflow or run away: the gain stops at 6. On level 0 the gain from a
    // base of 1 falls from 4.5 to 0.9, a fifth.
    EXPECT_NEAR(gain_from(2'000'000'000), 6, 1e-6);
    current_level = 0;
    EXPECT_NEAR(gain_from(1), 0.9, 1e-6);
    make_monster_pet(victim);
    EXPECT_EQ(gain_from(1), 0);
}

TEST_F(Death, BarriersLetLittleThrough) {
    creature_record& monster = add_monster({1, 1});
    monster.immune_all = true;
    // 250 comes down to 2, a hundredth with the remainder dropped.
    EXPECT_EQ(adjust_damage_for_barrier(monster, 250, false), 2);

    monster.immune_all = false;
    monster.timed_invulnerable = 5;
    // The last argument lets the blow pass the invulnerability whole; with false, a blow of 1 gets
    // through about once in 13, or 100 times in 1300, give or take 35.
    EXPECT_EQ(adjust_damage_for_barrier(monster, 50, true), 50);
    int hits = 0;
    for (int blow = 0; blow < 1300; ++blow) hits += adjust_damage_for_barrier(monster, 1, false);
    EXPECT_NEAR(hits, 100, 35);
}

} // namespace

// The one-in-4 chance of remains is drawn for every monster but a unique before anything else about it is asked, so
// a beast that leaves no remains, or a clone that may not leave them, still spends that draw and nothing more.
TEST_F(Death, TheChanceOfRemainsIsDrawnBeforeAskingWhetherThereCanBeAny) {
    define_species(first_row);
    define_species(second_row, {Trait::leaves_corpse});
    creature_record& bare = add_monster({1, 1}, first_row);
    creature_record& clone = add_monster({1, 2}, second_row);
    clone.relation_flags |= Relation::clone;
    for (const creature_record* monster : {&bare, &clone}) {
        // Notes the stream, makes the one expected draw and notes it again, then puts the
        // generator back to the start. After drop_remains the stream must stand exactly at the
        // second mark, so an extra draw fails as surely as a missing one.
        const RandomMark start;
        random_below(4);
        const RandomMark expected;
        rng_table = start.table;
        rng_index = start.index;
        rng_simple_state = start.simple_state;
        drop_remains(*monster, player);
        EXPECT_TRUE(expected.untouched()) << (monster == &bare ? "no remains" : "a clone");
        EXPECT_EQ(object_live_count, 0);
    }
}
