#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/scoped_value.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "monster/monster_test.h"
#include "monster/placement/placement.h"
#include "monster/turn/monster_turn.h"
#include "support/consistency.h"
#include "world/current_dungeon.h"

namespace {

constexpr int turns_each = 8;
constexpr int sturdy = 30000;
/// Enough blows to get through any barrier.
constexpr int killing_blows = 2000;

/// Each species of the shipped tables, deep in the dungeon, first beside the player and then beside a pet that stands
/// between it and the player: it takes its turns as the game loop gives them, is killed, and afterwards the books
/// agree.
class SpeciesSweep : public MonsterTest {
protected:
    void SetUp() override {
        // At the top, so that no kill brings a level up, which would ask for a stat.
        become({.class_index = Class::warrior, .level = greatest_level});
        player.divine_rank = greatest_level - mortal_level;
        recompute_level_quietly(player);
        player.level_highest = player.level; // so that levels drained and won back ask for nothing
        // Sturdy at every level: a level drained in the middle of a turn counts the most hit points again and cuts
        // the player's down to it, and a colossus then trampling the player would kill.
        std::ranges::fill(player.hp_table, sturdy);
        player.update_word |= Update::hit_points;
        build_floor(
            {"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "X@...........................X", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"});
    }

    /// Puts the player back at the corridor's end, unhurt and on the floor, whatever the last monster did.
    void restore_player() {
        if (player.pos() != home && monster_at(home) == nullptr) {
            player.set_pos(home);
            player.update_word |= Update::view | Update::light | Update::flow;
        }
        player.is_dead = player.leaving_floor = false;
        player.is_playing = true;
        player.hp = sturdy;
    }

    void take_turn(creature_record& monster) {
        if (!monster_exists(monster)) return;
        restore_player();
        monster.monster_flags.clear(MonsterFlag::just_born);
        monster.energy_to_act = 0;
        take_monster_turn(player, monster);
        settle();
    }

    void kill(creature_record& monster) {
        for (int blow = 0; blow < killing_blows && monster_exists(monster); ++blow) {
            monster.hp = 1;
            monster.timed_invulnerable = 0;
            damage_creature(&player, monster, DamageKind::direct, sturdy, {});
        }
        EXPECT_FALSE(monster_exists(monster));
    }

    /// Deletes whatever else came up (summons, clones, the pet) and checks the books.
    void clear_and_check(const std::string& label) {
        settle();
        for (const std::string& fault : find_inconsistencies()) ADD_FAILURE() << label << ": " << fault;
        for (creature_record& other : living_monsters()) delete_monster_record(other);
        settle();
        SCOPED_TRACE(label);
        expect_true_books();
        clear_object_list();
    }

    creature_record* place(int species, Pos pos, placement_mode mode = {}) {
        species_info[species].max_alive = 1;
        return place_single_monster(nullptr, pos, species, mode | Placement::ignore_terrain);
    }

    const Pos home{1, 1};
    const Pos far_end{1, 28};
};

TEST_F(SpeciesSweep, EverySpeciesActsAgainstThePlayerAndAPetAndDies) {
    const ScopedValue deep(current_level, 127);
    for (int species = 1; species < species_info.count(); ++species) {
        if (species_info[species].name.empty()) continue;
        const std::string name = std::to_string(species);

        restore_player();
        creature_record* monster = place(species, {1, 2});
        ASSERT_NE(monster, nullptr) << name;
        for (int turn = 0; turn < turns_each; ++turn) take_turn(*monster);
        if (monster_exists(*monster)) kill(*monster);
        clear_and_check(name + " beside the player");

        restore_player();
        monster = place(species, far_end);
        ASSERT_NE(monster, nullptr) << name << " once more";
        creature_record& pet = add_monster({far_end.y, far_end.x - 1}, 0, Placement::pet);
        pet.hp = pet.max_hp = sturdy;
        for (int turn = 0; turn < turns_each; ++turn) {
            take_turn(*monster);
            take_turn(pet);
        }
        if (monster_exists(*monster)) kill(*monster);
        clear_and_check(name + " beside a pet");

        restore_player();
        monster = place(species, far_end, Placement::pet);
        ASSERT_NE(monster, nullptr) << name << " as a pet";
        creature_record& enemy = add_tough_monster({far_end.y, far_end.x - 1}, sturdy);
        for (int turn = 0; turn < turns_each; ++turn) {
            take_turn(*monster);
            take_turn(enemy);
        }
        if (monster_exists(*monster)) kill(*monster);
        clear_and_check(name + " as a pet");
    }
}

} // namespace
